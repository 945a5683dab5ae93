// What the boxes, slots, animals and the park record in the action sink,
// and what they do not: care done by drops through the real ray casts.
#include <gtest/gtest.h>

#include "game/animals/box_dirt.h"
#include "tests/game/park_fixture.h"
#include "tests/game/progress/progress_world.h"

namespace {

// Each test aims real drops at a box and then reads the static counters. SetUp goes from the
// outside in: the park first, then a ProgressWorld whose only experience entry is 4 for giveSnack,
// then one frame before the first drop.
class RecordedActionsTest : public ParkFixture {
protected:
    void SetUp() override {
        ParkFixture::SetUp();
        world = ProgressWorld::Build({{ActionType::giveSnack, 4}});
        Frame();
    }

    static int Count(ActionType _action, AnimalType _type) { return ActionCounter::GetCount(_action, _type); }

    // Gives the collider that belongs to one equipment slot, so a drop aimed at it is judged by
    // that slot and not by another one in the same box.
    engine::Collider* Receiver(AnimalBox* _box, BoxEquipmentType _slot) const {
        return _box->GetEquipment(_slot)->itemBox.Get();
    }

    ProgressWorld world;
};

// The second drop meets a slot that is still full, so it is refused and the count stays at 1. The
// same single action is found under the fox's own type and under the type all.
TEST_F(RecordedActionsTest, WaterIsRecordedOnceAndARefillRecordsNothing) {
    Animal* fox = Occupied(AnimalType::polar_fox);
    AnimalBox* box = fox->box();
    EXPECT_TRUE(DropOn(box, Item("water"), Receiver(box, BoxEquipmentType::water)));
    EXPECT_FALSE(DropOn(box, Item("water"), Receiver(box, BoxEquipmentType::water)));
    EXPECT_EQ(Count(ActionType::giveWater, AnimalType::polar_fox), 1);
    EXPECT_EQ(Count(ActionType::giveWater, AnimalType::all), 1);
}

TEST_F(RecordedActionsTest, OnlyTheFirstFoodPortionIsAFoodAction) {
    Animal* bear = Occupied(AnimalType::bear);
    AnimalBox* box = bear->box();
    // All three portions are accepted, yet the count is checked inside the loop: it reaches 1 with
    // the first portion and must still be 1 after the second and third.
    for (int portion = 1; portion <= 3; ++portion) {
        EXPECT_TRUE(DropOn(box, Item("food"), Receiver(box, BoxEquipmentType::food))) << portion;
        EXPECT_EQ(Count(ActionType::giveFood, AnimalType::bear), 1) << portion;
    }
    EXPECT_FALSE(DropOn(box, Item("food"), Receiver(box, BoxEquipmentType::food)));   // a fourth is refused
    EXPECT_EQ(Count(ActionType::giveFood, AnimalType::bear), 1);
    EXPECT_EQ(Count(ActionType::give3food, AnimalType::bear), 0);   // the tutorial's word, no statistic
}

TEST_F(RecordedActionsTest, LitterIsRecordedOnlyForAnOccupiedBox) {
    AnimalBox* empty = Box(AnimalType::deer, 1);
    // The charge of -1 makes room for the drop. Because the drop is accepted, the zero count that
    // follows comes from the missing animal and not from a refusal.
    empty->litter()->SetCharge(-1);
    EXPECT_TRUE(DropOn(empty, Item("litter"), Receiver(empty, BoxEquipmentType::litter)));
    EXPECT_EQ(Count(ActionType::giveLitter, AnimalType::all), 0);
    AnimalBox* box = Occupied(AnimalType::deer)->box();
    EXPECT_TRUE(DropOn(box, Item("litter"), Receiver(box, BoxEquipmentType::litter)));
    EXPECT_EQ(Count(ActionType::giveLitter, AnimalType::deer), 1);
}

TEST_F(RecordedActionsTest, SnacksCarryAHalvingFactorIntoTheExperience) {
    Animal* squirrel = Occupied(AnimalType::squirrel);
    const int gains[] = {4, 2, 1, 0};                   // 4 x 0.5^n, halves to even
    for (int gain : gains) {
        // Experience adds up over the loop, so each drop is measured as a difference. The fourth
        // snack would give 4 x 0.125 = 0.5, which rounds to 0.
        const int before = Progress::xp;
        EXPECT_TRUE(DropOn(squirrel->box(), Item("snack_nuts"), squirrel->itemBox.Get()));
        EXPECT_EQ(Progress::xp - before, gain);
    }
    // The snack that earned nothing is still an action: four drops, four counts.
    EXPECT_EQ(Count(ActionType::giveSnack, AnimalType::squirrel), 4);
}

TEST_F(RecordedActionsTest, TheRightMedicationRecordsHealingOnlyWhenItCures) {
    struct Case {
        bool rare;
        float health;
        int heal, medication, medicationRare;
    };
    const Case cases[] = {
        {true, 0.5f, 0, 1, 1},     // 0.8: still ill
        {true, 0.7f, 1, 1, 1},     // 1.0: cured
        {false, 0.7f, 1, 1, 0},
    };
    int box = 0;
    for (const Case& c : cases) {
        // The statistics are static and outlive a case, so they are emptied here; otherwise the
        // expected 0 and 1 would include the wolves before.
        ActionCounter::count = ActionCounter::Statistics{};
        AnimalInfo info = Record(AnimalType::wolf, 0, c.health);   // a cold: cured by pills
        info.rare = c.rare;
        // Each case takes the next wolf box, since the wolf of the case before still lives in its
        // own.
        AnimalBox* home = Box(AnimalType::wolf, box++);
        ASSERT_TRUE(home->AddAnimal(info));
        Animal* wolf = home->animal.Get();
        ASSERT_EQ(wolf->rare, c.rare);
        EXPECT_TRUE(DropOn(home, Item("med_pill"), wolf->itemBox.Get()));
        EXPECT_EQ(Count(ActionType::heal, AnimalType::wolf), c.heal) << c.health;
        EXPECT_EQ(Count(ActionType::giveMedication, AnimalType::wolf), c.medication);
        EXPECT_EQ(Count(ActionType::giveMedicationRare, AnimalType::wolf), c.medicationRare);
        // A second dose, or the wrong medicine, records nothing.
        EXPECT_FALSE(DropOn(home, Item("med_pill"), wolf->itemBox.Get()));
        EXPECT_EQ(Count(ActionType::giveMedication, AnimalType::wolf), c.medication);
    }
}

TEST_F(RecordedActionsTest, SweepingAndCleaningAnEmptiedBoxAreRecordedOnce) {
    AnimalBox* box = Occupied(AnimalType::otter)->box();
    box->RemoveAnimal();
    Frame();
    for (size_t i = 0; i < box->litterPiles.size(); ++i) {
        // The pile fades first and the box is told afterwards. With three piles, for example, the
        // count reads 0, 0 and then 1, because only the last removal finishes the sweeping.
        box->litterPiles[i]->FadeOut();
        box->OnLitterRemoved();
        EXPECT_EQ(Count(ActionType::sweepBox, AnimalType::otter), i + 1 == box->litterPiles.size() ? 1 : 0) << i;
    }
    for (auto& patch : box->dirt) {
        // Checked before each patch is worked on: neither single strokes nor finished patches
        // count while another patch is left. OnClean returns true on the stroke that finishes its
        // patch, and the call after the inner loop reports that last stroke to the box.
        EXPECT_EQ(Count(ActionType::cleanBox, AnimalType::otter), 0);
        while (!patch->OnClean(0.2f)) box->OnCleaned();
        box->OnCleaned();
    }
    EXPECT_EQ(Count(ActionType::cleanBox, AnimalType::otter), 1);
}

TEST_F(RecordedActionsTest, PlacingADecorationIsRecordedForTheBoxUnlessItIsRestored) {
    AnimalBox* box = Box(AnimalType::reindeer);
    BoxEquipment* sleep = box->GetEquipment(BoxEquipmentType::sleep);
    // The second argument marks a restored item. It is accepted like a placed one but leaves the
    // count at 0, so loading a game would not add to the statistics.
    EXPECT_TRUE(sleep->OnItem(&Item("bed_cushion"), true));
    EXPECT_EQ(Count(ActionType::giveDeco, AnimalType::reindeer), 0);
    EXPECT_TRUE(sleep->OnItem(&Item("bed_straw"), false));
    EXPECT_EQ(Count(ActionType::giveDeco, AnimalType::reindeer), 1);
}

TEST_F(RecordedActionsTest, EnteringLeavingAndTakingInAreRecorded) {
    // Nobody is in a box yet, so leaving has nothing to record.
    park->OnLeaveBox();
    EXPECT_EQ(Count(ActionType::leaveBox, AnimalType::all), 0);
    park->EnterBox(Box(AnimalType::beaver));
    // Entering the horse's box straight from the beaver's also leaves the beaver's, which is why
    // both show one leaveBox although OnLeaveBox is called only once from inside a box.
    park->EnterBox(Box(AnimalType::horse));
    park->OnLeaveBox();
    EXPECT_EQ(Count(ActionType::enterBox, AnimalType::beaver), 1);
    EXPECT_EQ(Count(ActionType::enterBox, AnimalType::horse), 1);
    EXPECT_EQ(Count(ActionType::leaveBox, AnimalType::beaver), 1);
    EXPECT_EQ(Count(ActionType::leaveBox, AnimalType::horse), 1);

    // The second argument differs between the two marmots and makes no difference to the count.
    ASSERT_TRUE(park->AddAnimal(Record(AnimalType::marmot), true));
    ASSERT_TRUE(park->AddAnimal(Record(AnimalType::marmot), false));
    EXPECT_EQ(ActionCounter::GetNumAnimalsOverall(AnimalType::marmot), 2);
    EXPECT_FALSE(park->AddAnimal(Record(AnimalType::none), false));   // no box: not counted
    EXPECT_EQ(Count(ActionType::animalAccepted, AnimalType::all), 2);
}

} // namespace
