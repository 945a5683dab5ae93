// game/core/savedata.h - the base of every savable scene component.
//
// A savable component has a block id (`saveId`, unique and stable across
// versions) and turns its state into one line of text and back. It registers
// itself with Savegame when it is created (in Awake, after the scene has set
// its editor values).
//
//   class DayManager : public ISavedata {
//       std::string GetSaveData() override;                      // "3|120.5"
//       void SetSaveData(int _version, const std::string& _in) override;
//   };
#pragma once

#include <string>

#include "engine/core/component.h"

class ISavedata : public engine::Component {
public:
    int saveId = 0;             // editor value: the block's id

    // The component's current block; must not contain a line feed.
    virtual std::string GetSaveData() = 0;
    // Restores from a block; version 0 or an empty text means a new game.
    virtual void SetSaveData(int _version, const std::string& _in) = 0;
    // Every component has read its block: the load stands. What a block makes
    // a component write outside the save belongs here, not into SetSaveData,
    // since a later component's failing block leaves the save unloaded.
    virtual void OnSaveLoaded() {}
};
