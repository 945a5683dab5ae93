// The shipped park scene, played headless with scripted touches: the fixture
// loads it, starts a new game and offers what the tests read on screen.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/gui/gui.h"
#include "engine/host/headless_host.h"
#include "engine/input/input_script.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/box_equipment.h"
#include "game/core/game.h"
#include "game/interaction/box_interaction.h"
#include "game/interaction/cam_control.h"
#include "game/interaction/inventory.h"
#include "game/park/animal_house.h"
#include "game/park/park_manager.h"
#include "hud/gui/gui_scaling.h"
#include "scenes/game_scenes.h"
#include "shell/loca/loca_manager.h"

class ParkSceneFixture : public testing::Test {
protected:
    static constexpr int kSecond = 60;   // frames of the host's default step

    engine::HeadlessHost host;
    engine::InputScript input{host};
    ParkManager* park = nullptr;
    Inventory* bar = nullptr;
    BoxInteraction* interaction = nullptr;

    void SetUp() override {
        LoadPark();
        Play();
    }

    // The park scene on the start screen, with the language table of the
    // device's locale ("": the environment's).
    void LoadPark(const char* _locale = "") {
        engine::Screen::SetSize(1920, 1080);
        engine::Device::SetLocale(_locale);
        engine::CreateObject("LocaManager")->AddComponent<LocaManager>();
        RegisterGameScenes();
        engine::LoadScene(kParkSceneIndex);
        host.RunFrames(2);
        park = ParkManager::instance;
        bar = Inventory::instance;
        interaction = BoxInteraction::instance;
        ASSERT_TRUE(park && bar && interaction);
    }
    // Into play, as the play button does: a new game starts.
    void Play() {
        Game::SetNextState(Game::GameState::ingame);
        host.RunFrames(2 * kSecond);
    }

    AnimalBox* Box(int _index, AnimalType _type = AnimalType::squirrel) const {
        return park->GetHouse(_type)->boxes[static_cast<size_t>(_index)].Get();
    }
    // The starter animal's box (a new game puts the squirrel there).
    AnimalBox* Home() const { return Box(0); }
    // A box whose animal has just left: litter used, dirt everywhere.
    AnimalBox* Emptied() {
        AnimalInfo guest;
        guest.animalType = AnimalType::squirrel;
        EXPECT_TRUE(park->AddAnimal(guest, true));
        AnimalBox* box = park->newAnimalBox.Get();
        box->RemoveAnimal();
        return box;
    }

    // Enters the box and waits for the camera to arrive; with `_ready` also
    // for the animal to be ready (the item bar fully in).
    void Enter(AnimalBox* _box, bool _ready) {
        park->EnterBox(_box);
        host.RunFrames(kSecond + 2);
        if (_ready) {
            ASSERT_TRUE(host.RunUntil([] { return Inventory::IsAtPosition(); }, 20 * kSecond));
        }
    }

    static glm::vec2 OnScreen(const glm::vec3& _world) {
        const glm::vec3 s = engine::Camera::Main()->WorldToScreenPoint(_world);
        return {s.x, s.y};
    }
    static glm::vec2 OnScreen(const engine::Collider* _collider) {
        glm::vec3 centre = _collider->GetTransform().Position();
        if (const auto* box = dynamic_cast<const engine::BoxCollider*>(_collider)) {
            centre = _collider->GetTransform().TransformPoint(box->center);
        }
        return OnScreen(centre);
    }
    // A point of the virtual GUI screen as a touch position.
    static glm::vec2 FromGui(glm::vec2 _virtual) {
        return {_virtual.x * GuiScaling::factor, GuiScaling::realHeight - _virtual.y * GuiScaling::factor};
    }
    static const engine::gui::DrawCommand* Drawn(const std::string& _texture) {
        return engine::gui::LastFrame().FindTexture(_texture);
    }
    static int Plays(const std::string& _clip) { return engine::AudioLog::CountOf(_clip); }
    static int CoinPlays() { return Plays("coins_a") + Plays("coins_b"); }

    // Where a drawn picture is, as a touch position.
    static glm::vec2 Where(const std::string& _texture) {
        const engine::gui::DrawCommand* drawn = Drawn(_texture);
        EXPECT_NE(drawn, nullptr) << _texture;
        return drawn ? drawn->TouchPosition() : glm::vec2(-1.0f);
    }

    // Drags an item from the bar and lifts the finger over a receiver (a slot's or an animal's).
    void DropItem(const std::string& _sprite, const engine::Collider* _receiver) {
        ASSERT_TRUE(host.RunUntil([] { return Inventory::IsAtPosition(); }, 20 * kSecond));
        host.RunFrame();
        Path({Where(_sprite), OnScreen(_receiver)}, 20);
    }
    void DropItem(const std::string& _sprite, const BoxEquipment& _slot) { DropItem(_sprite, _slot.itemBox.Get()); }

    // The button drawing this picture in the last GUI pass; null while there
    // is none (or the picture is drawn as a label, as a sliding group's are).
    static const engine::gui::DrawCommand* DrawnButton(std::string_view _texture) {
        for (const engine::gui::DrawCommand& command : engine::gui::LastFrame().commands) {
            if (command.kind == engine::gui::CommandKind::Button && command.texture == _texture) return &command;
        }
        return nullptr;
    }
    // Waits until the button is drawn and stands still (a sliding popup's
    // would move away under the finger), then taps it; the HUD acts on it
    // one late-frame pass after the release, and a state change it asks for
    // follows in the next frame.
    void TapButton(std::string_view _texture, int _waitFrames = 10 * kSecond) {
        engine::Rect last{-1.0f, -1.0f, 0.0f, 0.0f};
        const bool still = host.RunUntil(
            [_texture, &last] {
                const engine::gui::DrawCommand* button = DrawnButton(_texture);
                const engine::Rect now = button ? button->rect : engine::Rect{-1.0f, -1.0f, 0.0f, 0.0f};
                const bool same = button && now == last;
                last = now;
                return same;
            },
            _waitFrames);
        ASSERT_TRUE(still) << _texture;
        input.Tap(1, DrawnButton(_texture)->TouchPosition());
        host.RunFrames(4);
    }

    // Taps a drawn picture (a GUI button acts one frame after it is released).
    void TapDrawn(const std::string& _texture) {
        const engine::gui::DrawCommand* drawn = Drawn(_texture);
        ASSERT_NE(drawn, nullptr) << _texture;
        input.Tap(1, drawn->TouchPosition());
        host.RunFrames(4);
    }

    // One finger down at the first point, moved through the others (`_steps`
    // frames per leg), held `_hold` frames at the end, then lifted; the frames
    // run until two after the lift.
    void Path(std::initializer_list<glm::vec2> _points, int _steps, int _hold = 1, int _finger = 0) {
        const glm::vec2* p = _points.begin();
        int frame = 1;
        input.Down(frame, *p, _finger);
        for (const glm::vec2* next = p + 1; next != _points.end(); ++p, ++next) {
            for (int i = 1; i <= _steps; ++i) {
                input.Move(++frame, *p + (*next - *p) * (static_cast<float>(i) / static_cast<float>(_steps)), _finger);
            }
        }
        input.Up(frame + _hold, _finger);
        host.RunFrames(frame + _hold + 2);
    }
};
