// The shipped park scene, played headless with scripted touches: the fixture
// loads it, starts a new game and offers what the tests read on screen, and
// the player's moves: into a box, care from the item bar, a stroke, the
// HUD's buttons and popups, deliveries and requests, a day brought to its end.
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
#include "engine/ui/rect_transform.h"
#include "game/animals/animal.h"
#include "game/animals/animal_data.h"
#include "game/animals/item_data.h"
#include "game/animals/animal_box.h"
#include "game/animals/box_dirt.h"
#include "game/animals/box_equipment.h"
#include "game/core/game.h"
#include "game/interaction/box_interaction.h"
#include "game/interaction/cam_control.h"
#include "game/interaction/inventory.h"
#include "game/park/animal_delivery.h"
#include "game/park/animal_house.h"
#include "game/park/day_manager.h"
#include "game/park/park_manager.h"
#include "game/progress/tutorial.h"
#include "hud/gui/gui_scaling.h"
#include "hud/hud/hud.h"
#include "scenes/park_hud.h"
#include "scenes/game_scenes.h"
#include "shell/crosspromo/crosspromo_wrapper.h"
#include "shell/loca/loca_manager.h"
#include "shell/popups/options_menu.h"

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
    // device's locale ("": the environment's), on a screen of that size.
    void LoadPark(const char* _locale = "", glm::ivec2 _screen = {1920, 1080}) {
        engine::Screen::SetSize(_screen.x, _screen.y);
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
    // A game started as the app starts it (tests/e2e/app_runs.h) has reached
    // the start screen; the park's components are found.
    void OnStartScreen() {
        ASSERT_TRUE(host.RunUntil([] { return Game::state == Game::GameState::start; }, 60 * kSecond));
        park = ParkManager::instance;
        bar = Inventory::instance;
        interaction = BoxInteraction::instance;
        ASSERT_TRUE(park && bar && interaction);
    }

    // Into play, as the play button does: a new game starts, and the start
    // screen's cross-promotion and options button go. Unless `keepTutorial`
    // is set, play goes on after the tutorial.
    bool keepTutorial = false;
    void Play() {
        Game::SetNextState(Game::GameState::ingame);
        CrossPromoWrapper::Show(false);
        OptionsMenu::SetState(OptionsMenu::State::hide);
        host.RunFrames(2 * kSecond);
        if (!keepTutorial) EndTutorial();
    }
    // The tutorial ends at once; the player is outside any box, the camera over the park.
    void EndTutorial() {
        Tutorial::FinishTutorialAdhoc();
        park->OnLeaveBox();
        CamControl::SetStartPosition();
        host.RunFrames(kSecond + 2);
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

    // A tap on a control of a retained-UI screen.
    void TapUi(const engine::Object& _control) {
        input.Tap(1, _control.GetComponent<engine::ui::RectTransform>()->WorldRect().Center());
        host.RunFrames(4);
    }

    // Taps a drawn picture (a GUI button acts one frame after it is released).
    void TapDrawn(const std::string& _texture) {
        const engine::gui::DrawCommand* drawn = Drawn(_texture);
        ASSERT_NE(drawn, nullptr) << _texture;
        input.Tap(1, drawn->TouchPosition());
        host.RunFrames(4);
    }

    // Into the box by a tap on it; the camera flies in.
    void TapBox(AnimalBox* _box) {
        input.Tap(1, OnScreen(_box->GetTransform().Position() + glm::vec3(0.0f, 1.5f, 0.0f)));
        host.RunFrames(3);
        ASSERT_EQ(ParkManager::actAnimalBox(), _box);
        host.RunFrames(kSecond + 2);
    }

    // The HUD's home button: out of the box, the camera back over the park.
    void GoHome() {
        TapButton(kHudHomeButton);
        EXPECT_EQ(ParkManager::actAnimalBox(), nullptr);
        EXPECT_EQ(Game::state.get(), Game::GameState::ingame);
        host.RunFrames(kSecond + 2);
    }

    // The vehicle has arrived: a tap on it (or, when it is out of sight, on
    // the HUD's truck button) brings the camera, the doors open, and closing
    // the stats popup moves the animal into a free box.
    AnimalBox* TakeIn(bool _tapVehicle) {
        AnimalDelivery* vehicle = ParkManager::transporter.get().Get();
        EXPECT_NE(vehicle, nullptr);
        if (!vehicle) return nullptr;
        if (_tapVehicle) {
            input.Tap(1, OnScreen(vehicle->GetComponent<engine::Collider>()));
            host.RunFrames(3);
        } else {
            const int picture = ParkManager::newAnimal.get()->deliveryVar;
            TapButton(AnimalData::instance->transporterPics[static_cast<size_t>(picture)]);
        }
        EXPECT_EQ(CamControl::state.get(), CamState::transporter);
        host.RunFrames(kSecond + 2);                     // the flight, then the doors
        host.RunFrames(kSecond + 2);
        EXPECT_TRUE(ParkManager::newAnimal.get().has_value());   // in play the popup waits for the player
        EXPECT_EQ(HUD::GetActivePopup(), PopupType::animalStats);
        TapButton(kPopupClose);
        EXPECT_FALSE(ParkManager::newAnimal.get().has_value());
        host.RunFrames(kSecond + 2);                     // into the new animal's box
        return ParkManager::actAnimalBox();
    }

    // The HUD's map: a tap on a house's button flies the camera in front of it.
    void GotoHouse(AnimalType _type) {
        TapButton(kHudMapButton);
        ASSERT_EQ(HUD::GetActivePopup(), PopupType::map);
        TapButton(std::string(kPopupMapHouse) + EnumToString(_type));
        ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup() && !CamControl::IsZooming(); }, 3 * kSecond));
    }

    // Takes in and cares for a newcomer once its vehicle has arrived (through
    // the truck button), and says no to a pending adoption request.
    void SettlePendingEvents() {
        if (ParkManager::newAnimal.get()) {
            ASSERT_TRUE(host.RunUntil([] { return ParkManager::newAnimal.get()->ready; }, 60 * kSecond));
            AnimalBox* box = TakeIn(false);
            ASSERT_NE(box, nullptr);
            CareFor(box);
            GoHome();
        }
        if (park->IsRequestActive()) {
            TapButton(AnimalData::instance->adoptionPics[static_cast<size_t>(ParkManager::requestPic.get())].iconN);
            ASSERT_EQ(HUD::GetActivePopup(), PopupType::adoption);
            TapButton(kPopupNo);
            EXPECT_FALSE(park->IsRequestActive());
            GoHome();
        }
    }

    // Plays on past the day's first minute, settling every animal event, then
    // fills `_home`'s bowl again (its animal drank it dry) as the care action
    // that makes the day ready; ends inside `_home`.
    void CareUntilTheDayMayEnd(AnimalBox* _home) {
        DayManager* day = DayManager::instance;
        for (int frame = 0; frame < 300 * kSecond && day->dayTime < 61.0f; ++frame) {
            if (ParkManager::newAnimal.get() && ParkManager::newAnimal.get()->ready) SettlePendingEvents();
            host.RunFrame();
        }
        ASSERT_GE(day->dayTime, 61.0f);
        day->animalCounter += 60.0f;   // no arrival while the last care is done
        for (int attempt = 0; attempt < 4 && !day->ReadyToFinish(); ++attempt) {
            SettlePendingEvents();
            _home->GetEquipment(BoxEquipmentType::water)->SetCharge(0);
            GotoHouse(_home->animalType);
            TapBox(_home);
            CareFor(_home);
            if (!day->ReadyToFinish()) GoHome();
        }
        ASSERT_TRUE(day->ReadyToFinish());
    }

    // A level reached: its popup holds the park's touches until it is closed.
    void CloseLevelUp() {
        if (HUD::GetActivePopup() != PopupType::levelup) return;
        TapButton(kPopupOk);
        ASSERT_TRUE(host.RunUntil([] { return HUD::HasNoActivePopup(); }, kSecond));
    }

    // Whatever care the box's animal still lacks, by finger.
    void CareFor(AnimalBox* _box) {
        const std::pair<BoxEquipmentType, const char*> bowls[] = {
            {BoxEquipmentType::water, "water"}, {BoxEquipmentType::food, "food"}, {BoxEquipmentType::litter, "litter"}};
        const ActionType care[] = {ActionType::giveWater, ActionType::giveFood, ActionType::giveLitter};
        for (size_t i = 0; i < 3; ++i) {
            if (_box->IsActionDone(care[i])) continue;
            CloseLevelUp();
            DropItem("items/" + std::string(bowls[i].second), _box->GetEquipment(bowls[i].first)->itemBox.Get());
            EXPECT_TRUE(_box->IsActionDone(care[i])) << _box->Name() << " " << bowls[i].second;
        }
        Animal* animal = _box->animal.Get();
        if (_box->IsActionDone(ActionType::giveMedication)) return;
        const ItemType cure =
            AnimalData::instance->afflictions.afflictionInfo[static_cast<size_t>(animal->affliction())].medicationItem;
        for (const ItemData& item : BuildItemTable()) {
            if (item.type != cure) continue;
            CloseLevelUp();
            TapDrawn("itembar/tab_med");
            DropItem(item.sprite, animal->itemBox.Get());
            TapDrawn("itembar/tab_std");
            break;
        }
        EXPECT_TRUE(_box->IsActionDone(ActionType::giveMedication)) << _box->Name();
        CloseLevelUp();
    }

    // An emptied box cleaned by touch: the spade carries each pile into the
    // bucket, then one long hose stroke rests on each patch until it is gone.
    void Sweep(AnimalBox& _box) {
        ASSERT_TRUE(host.RunUntil([this] { return interaction->posSpade.IsReady(); }, 3 * kSecond));
        const auto* bucket =
            _box.trashBucket->GetTransform().Find("TrashReceiver")->GetObject().GetComponent<engine::BoxCollider>();
        for (size_t n = 0; n < _box.litterPiles.size(); ++n) {
            LitterPile* next = nullptr;
            for (auto& pile : _box.litterPiles) {
                if (!pile->fadeOut() && pile->IsShown()) next = next ? next : pile.Get();
            }
            if (!next) break;
            const glm::vec3 heap = next->GetTransform().Position() + glm::vec3(0.0f, 0.1f, 0.0f);
            Path({Where("box/spade_empty"), OnScreen(heap), OnScreen(bucket)}, 35);
        }
    }

    void Hose(AnimalBox& _box) {
        std::vector<glm::vec2> patches;
        for (auto& patch : _box.dirt) {
            if (patch->GetObject().ActiveSelf()) patches.push_back(OnScreen(patch->GetTransform().Position()));
        }
        if (patches.empty()) return;
        int frame = 1;
        input.Down(frame, patches[0]);
        for (const glm::vec2& at : patches) {
            input.Move(++frame, at + glm::vec2(8.0f, 0.0f));
            frame += 3 * kSecond;
        }
        input.Up(frame);
        host.RunFrames(frame + 2);
    }

    // Queues a finger down on the animal and `_moving` frames of small motion
    // over it (a stroke begins after 5.2 s of it); returns the last frame queued.
    int StrokeMotion(const Animal& _animal, int _moving, int _finger = 0) {
        const glm::vec2 at = OnScreen(_animal.GetComponent<engine::BoxCollider>());
        input.Down(1, at, _finger);
        int frame = 2;
        input.Move(frame, at + glm::vec2(6.0f, 0.0f), _finger);   // the drag starts
        for (int i = 0; i < _moving; ++i) input.Move(++frame, at + glm::vec2(i % 2 ? 9.0f : 3.0f, 0.0f), _finger);
        return frame;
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
