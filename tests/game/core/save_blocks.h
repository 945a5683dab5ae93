// A small savable component for the save registry tests: returns a set block,
// records every block it receives, and can fail reading or writing.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "game/core/savedata.h"
#include "game/core/savegame.h"
#include "game/core/save_values.h"

class TestBlock : public ISavedata {
public:
    explicit TestBlock(int _id, std::string _data = "") : data(std::move(_data)) { saveId = _id; }

    std::string data;                                  // what GetSaveData returns
    std::vector<std::pair<int, std::string>> received; // every SetSaveData (version, text)
    bool failRead = false;
    bool failWrite = false;
    bool failWriteForeign = false;                     // throws something that is no std::exception

    void Awake() override { Savegame::AddClass(this); }
    std::string GetSaveData() override {
        if (failWrite) throw std::runtime_error("no block today");
        if (failWriteForeign) throw 42;
        return data;
    }
    void SetSaveData(int _version, const std::string& _in) override {
        received.emplace_back(_version, _in);
        if (failRead) (void)ReadInt("x");
    }

    // A new object named `_name` holding one block; registers at once.
    static TestBlock* Create(int _id, std::string _data = "", const std::string& _name = "Block") {
        return engine::CreateObject(_name)->AddComponent<TestBlock>(_id, std::move(_data));
    }
};
