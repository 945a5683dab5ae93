// Caring for boxes with the finger alone, headless: scripted touches go
// through the gesture recognisers, the focus manager, the item bar, the
// camera, the ray casts and the slots of the real park scene. The test only
// reads where things appear on screen; it calls nothing of the game.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/host/headless_host.h"
#include "engine/input/input_script.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/box_dirt.h"
#include "game/animals/box_equipment.h"
#include "game/core/game.h"
#include "game/interaction/cam_control.h"
#include "game/interaction/inventory.h"
#include "game/park/animal_house.h"
#include "game/park/park_manager.h"
#include "game/park/park_tuning.h"
#include "scenes/game_scenes.h"
#include "shell/loca/loca_manager.h"

namespace {

constexpr int kSecond = 60;   // frames of the host's default step

class ParkTouchCare : public testing::Test {
protected:
    engine::HeadlessHost host;
    engine::InputScript input{host};

    void SetUp() override {
        engine::Screen::SetSize(1920, 1080);
        engine::CreateObject("LocaManager")->AddComponent<LocaManager>();
        RegisterGameScenes();
        engine::LoadScene(kParkSceneIndex);
        host.RunFrames(2);
        // The start screen's play button.
        Game::SetNextState(Game::GameState::ingame);
        host.RunFrames(2 * kSecond);   // the new game is loaded and the camera is over the park
        park = ParkManager::instance;
        ASSERT_NE(park, nullptr);
        house = park->GetHouse(AnimalType::squirrel);
        ASSERT_NE(house, nullptr);
    }

    static glm::vec2 OnScreen(const glm::vec3& _world) {
        const glm::vec3 s = engine::Camera::Main()->WorldToScreenPoint(_world);
        return {s.x, s.y};
    }
    static glm::vec2 OnScreen(const engine::BoxCollider& _collider) {
        return OnScreen(_collider.GetTransform().TransformPoint(_collider.center));
    }
    static glm::vec2 Drawn(const std::string& _texture) {
        const engine::gui::DrawCommand* drawn = engine::gui::LastFrame().FindTexture(_texture);
        EXPECT_NE(drawn, nullptr) << _texture;
        return drawn ? drawn->TouchPosition() : glm::vec2(-1.0f);
    }
    static const engine::BoxCollider& Receiver(const BoxEquipment& _slot) {
        return *dynamic_cast<const engine::BoxCollider*>(_slot.itemBox.Get());
    }

    // One finger down at the first point, moved through the others
    // (`_steps` frames per leg), held `_hold` frames at the end, then lifted.
    void Stroke(std::initializer_list<glm::vec2> _points, int _steps, int _hold = 1) {
        const glm::vec2* p = _points.begin();
        int frame = 1;
        input.Down(frame, *p);
        for (const glm::vec2* next = p + 1; next != _points.end(); ++p, ++next) {
            for (int i = 1; i <= _steps; ++i) input.Move(++frame, *p + (*next - *p) * (float(i) / float(_steps)));
        }
        input.Up(frame + _hold);
        host.RunFrames(frame + _hold + 2);
    }

    // Drags an item from the bar and lifts the finger over a slot's receiver.
    void DropItem(const std::string& _sprite, const BoxEquipment& _slot) {
        ASSERT_TRUE(host.RunUntil([] { return Inventory::IsAtPosition(); }, 20 * kSecond));
        host.RunFrame();
        Stroke({Drawn(_sprite), OnScreen(Receiver(_slot))}, 20);
    }

    ParkManager* park = nullptr;
    AnimalHouse* house = nullptr;
};

TEST_F(ParkTouchCare, FingerFillsBowlsSweepsAndHosesBoxes) {
    AnimalBox* home = house->boxes[0].Get();
    Animal* squirrel = home->animal.Get();
    ASSERT_NE(squirrel, nullptr) << "the new game's starter animal";
    // The box beside it has just been left by an animal that was adopted.
    AnimalBox* emptied = house->boxes[1].Get();
    AnimalInfo guest;
    guest.animalType = AnimalType::squirrel;
    ASSERT_TRUE(park->AddAnimal(guest, true));
    ASSERT_EQ(park->newAnimalBox.Get(), emptied);
    emptied->RemoveAnimal();
    host.RunFrame();

    // A tap on the box: the camera flies in and comes to rest at the box's pose.
    input.Tap(1, OnScreen(home->GetTransform().Position() + glm::vec3(0.0f, 1.5f, 0.0f)));
    host.RunFrames(3);
    ASSERT_EQ(ParkManager::actAnimalBox(), home);
    EXPECT_EQ(CamControl::state.get(), CamState::box);
    host.RunFrames(kSecond + 2);
    const glm::vec3 eye = engine::Camera::Main()->GetTransform().Position();
    EXPECT_LT(glm::distance(eye, home->camPosition->GetTransform().Position()), 1e-3f);

    // Water from the bar into the empty bowl.
    BoxEquipment* water = home->GetEquipment(BoxEquipmentType::water);
    BoxEquipment* food = home->GetEquipment(BoxEquipmentType::food);
    ASSERT_EQ(water->charge(), 0);
    const float wellness = squirrel->wellness();
    DropItem("items/water", *water);
    EXPECT_EQ(water->charge(), 1);
    EXPECT_NEAR(squirrel->wellness(), wellness + ParkTuning::Current().wellnessOnWater, 1e-5f);
    EXPECT_TRUE(engine::Log::Contains("RICHTIG"));

    // Food likewise.
    const float weight = squirrel->weight();
    DropItem("items/food", *food);
    EXPECT_EQ(food->charge(), 1);
    EXPECT_NEAR(squirrel->weight(), weight + ParkTuning::Current().weightOnFood, 1e-5f);

    // A swipe to the left moves on to the next box, which waits to be cleaned.
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    Stroke({{0.7f * w, 0.85f * h}, {0.3f * w, 0.85f * h}}, 10);
    ASSERT_EQ(ParkManager::actAnimalBox(), emptied);
    host.RunFrames(kSecond + 10);
    ASSERT_FALSE(emptied->cleaned());
    ASSERT_EQ(emptied->GetLitterCharge(), 0);

    // The spade carries each pile into the bucket, slowly enough not to count as a swipe.
    const auto& bucket = *emptied->trashBucket->GetObject().GetTransform().Find("TrashReceiver")
                              ->GetObject().GetComponent<engine::BoxCollider>();
    for (size_t n = 0; n < emptied->litterPiles.size(); ++n) {
        LitterPile* next = nullptr;
        for (auto& pile : emptied->litterPiles) {
            if (!pile->fadeOut()) next = next ? next : pile.Get();
        }
        ASSERT_NE(next, nullptr);
        const glm::vec3 heap = next->GetTransform().Position() + glm::vec3(0.0f, 0.1f, 0.0f);
        Stroke({Drawn("box/spade_empty"), OnScreen(heap), OnScreen(bucket)}, 35);
    }
    EXPECT_EQ(emptied->GetLitterCharge(), -1);
    EXPECT_TRUE(emptied->IsActionDone(ActionType::sweepBox));
    ASSERT_TRUE(emptied->IsHoseVisible());

    // One long hose stroke rests on each patch until it is washed away.
    std::vector<glm::vec2> patches;
    for (auto& patch : emptied->dirt) patches.push_back(OnScreen(patch->GetTransform().Position()));
    const glm::vec2 nudge{8.0f, 0.0f};
    int frame = 1;
    input.Down(frame, patches[0]);
    for (const glm::vec2& at : patches) {
        input.Move(++frame, at + nudge);
        frame += 3 * kSecond;
    }
    input.Up(frame);
    host.RunFrames(frame + 2);
    EXPECT_TRUE(emptied->cleaned());
    EXPECT_TRUE(emptied->IsActionDone(ActionType::cleanBox));
    EXPECT_FALSE(emptied->IsHoseVisible());
    for (auto& patch : emptied->dirt) EXPECT_FALSE(patch->GetObject().ActiveSelf());
    // A cleaned box takes a new animal, and the bar comes back for it.
    EXPECT_TRUE(park->IsBoxFree(emptied));
    EXPECT_TRUE(host.RunUntil([] { return Inventory::IsAtPosition(); }, kSecond));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

} // namespace
