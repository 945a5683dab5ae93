// Caring for boxes with the finger alone, headless: scripted touches go
// through the gesture recognisers, the focus manager, the item bar, the
// camera, the ray casts and the slots of the real park scene. The test only
// reads where things appear on screen; it calls nothing of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "game/animals/box_dirt.h"
#include "game/park/park_tuning.h"
#include "tests/game/interaction/park_scene_fixture.h"

namespace {

class ParkTouchCare : public ParkSceneFixture {};

TEST_F(ParkTouchCare, FingerFillsBowlsSweepsAndHosesBoxes) {
    AnimalBox* home = Home();
    Animal* squirrel = home->animal.Get();
    ASSERT_NE(squirrel, nullptr) << "the new game's starter animal";
    // The box beside it has just been left by an animal that was adopted.
    AnimalBox* emptied = Emptied();
    ASSERT_EQ(emptied, Box(1));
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
    Path({{0.7f * w, 0.85f * h}, {0.3f * w, 0.85f * h}}, 10);
    ASSERT_EQ(ParkManager::actAnimalBox(), emptied);
    host.RunFrames(kSecond + 10);
    ASSERT_FALSE(emptied->cleaned());
    ASSERT_EQ(emptied->GetLitterCharge(), 0);

    // The spade carries each pile into the bucket, slowly enough not to count as a swipe.
    const auto* bucket =
        emptied->trashBucket->GetTransform().Find("TrashReceiver")->GetObject().GetComponent<engine::BoxCollider>();
    for (size_t n = 0; n < emptied->litterPiles.size(); ++n) {
        LitterPile* next = nullptr;
        for (auto& pile : emptied->litterPiles) {
            if (!pile->fadeOut()) next = next ? next : pile.Get();
        }
        ASSERT_NE(next, nullptr);
        const glm::vec3 heap = next->GetTransform().Position() + glm::vec3(0.0f, 0.1f, 0.0f);
        Path({Where("box/spade_empty"), OnScreen(heap), OnScreen(bucket)}, 35);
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
