// Boxes: the care table, the night, sweeping and hosing, the to-do marker,
// adding animals, routing dropped items and choosing where the animal goes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "game/animals/box_dirt.h"
#include "game/animals/box_position.h"
#include "tests/game/park_fixture.h"

namespace {

// Takes boxes of the park through their care cycle and checks what each step leaves behind in the
// slots, the dirt, the litter piles and the animal. A box runs from occupied through vacated,
// swept and hosed to free again, and Vacated and SweepAll bring it to the middle of that path.
// Slot charges are the state most checks share: bowls count portions, while the litter tray has 1
// for fresh, 0 for used and -1 for swept. Tests with several nights or care states rebuild the
// world for each case, so pointers must be fetched again after SetUp.
class BoxTest : public ParkFixture {
protected:
    // An animal adopted: the box is left uncleaned.
    AnimalBox* Vacated(AnimalType _type) {
        // The box that Occupied fills must be the one Box returns for this species, otherwise
        // RemoveAnimal would act on an empty box.
        Occupied(_type);
        AnimalBox* box = Box(_type);
        box->RemoveAnimal();
        Frame();
        return box;
    }

    // The slots without the scene's nightly bonuses, so a case sets only its own.
    static void ClearBonuses(AnimalBox* _box) {
        // Call it before setting a case's own bonus, as it wipes all of them, on every slot.
        for (auto& slot : _box->equipments) {
            slot->healthBonus = slot->wellnessBonus = 0.0f;
            slot->weightBonusOverweight = slot->weightBonusUnderweight = 0.0f;
        }
    }

    static void SweepAll(AnimalBox* _box) {
        for (auto& pile : _box->litterPiles) {
            // The pile is marked first and reported second, the same order as in the sweeping
            // test, because OnLitterRemoved has to find it already picked.
            pile->FadeOut();
            _box->OnLitterRemoved();
        }
    }
};

TEST_F(BoxTest, CareTableOfAnOccupiedBox) {
    struct Case {
        const char* name;
        int water, food, litter;
        int affliction, medication;
        // The care actions that must still be open; the others must count as done, so a row also
        // catches an action that opens by mistake.
        std::vector<ActionType> open;
    };
    const Case cases[] = {
        {"all done", 1, 1, 1, -1, 0, {}},
        {"no water", 0, 2, 1, -1, 0, {ActionType::giveWater}},
        {"no food, used litter", 1, 0, 0, -1, 0, {ActionType::giveFood, ActionType::giveLitter}},
        {"swept tray", 1, 1, -1, -1, 0, {ActionType::giveLitter}},
        {"ill", 1, 1, 1, 2, 0, {ActionType::giveMedication}},
        {"ill but medicated today", 1, 1, 1, 2, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture has already been set up once for the test, so the world is cleared before
        // SetUp builds the park again. This keeps the last case's animal out of the box.
        engine::ResetWorld();
        SetUp();
        Animal* animal = Occupied(AnimalType::raccoon, c.affliction, 0.5f);
        animal->numMedication(c.medication);
        AnimalBox* box = animal->box();
        box->GetEquipment(BoxEquipmentType::water)->SetCharge(c.water);
        box->GetEquipment(BoxEquipmentType::food)->SetCharge(c.food);
        box->litter()->SetCharge(c.litter);
        for (ActionType action : ParkManager::kCareActions) {
            const bool open = std::find(c.open.begin(), c.open.end(), action) != c.open.end();
            // An action counts as done when nothing is left to do. In the row with no food and
            // used litter, giveFood and giveLitter answer false while giveWater answers true.
            EXPECT_EQ(box->IsActionDone(action), !open) << static_cast<int>(action);
        }
        EXPECT_TRUE(box->IsActionDone(ActionType::strokeAnimal));
    }
}

TEST_F(BoxTest, AnEmptyCleanBoxNeedsNothing) {
    AnimalBox* box = Box(AnimalType::eagle);
    // With no animal and no dirt there is no work left, so the same question gets true for each
    // care action.
    for (ActionType action : ParkManager::kCareActions) EXPECT_TRUE(box->IsActionDone(action));
}

TEST_F(BoxTest, AfterAnAdoptionTheBoxMustBeSweptAndHosed) {
    AnimalBox* box = Vacated(AnimalType::wolf);
    EXPECT_FALSE(box->cleaned());
    // This takes in the litter tray: 0 means used litter, not a swept tray, and that is why
    // sweeping is still open below.
    for (auto& slot : box->equipments) EXPECT_EQ(slot->charge(), 0) << slot->Name();
    EXPECT_FALSE(box->IsActionDone(ActionType::sweepBox));
    EXPECT_FALSE(box->IsActionDone(ActionType::cleanBox));
    EXPECT_FALSE(box->clipboard->ActiveSelf());
    for (auto& patch : box->dirt) EXPECT_TRUE(patch->GetObject().ActiveSelf());
    EXPECT_TRUE(box->trashBucket->GetObject().ActiveSelf());
    // A box without an animal is not enough to be free; it also has to be cleaned before the next
    // one can move in.
    EXPECT_FALSE(park->IsBoxFree(box));
}

TEST_F(BoxTest, SweepingCountsEveryPileAndFinishesWithTheLast) {
    AnimalBox* box = Vacated(AnimalType::wolf);
    // Read beforehand, so the test does not depend on the bucket starting empty.
    const int bucket = box->trashBucket->charge();
    const size_t piles = box->litterPiles.size();
    for (size_t i = 0; i < piles; ++i) {
        box->litterPiles[i]->FadeOut();
        // True comes with the last pile alone: three piles would give false, false, true.
        EXPECT_EQ(box->OnLitterRemoved(), i + 1 == piles) << "pile " << i;
        EXPECT_EQ(box->trashBucket->charge(), bucket + static_cast<int>(i) + 1);
    }
    // The tray changes to swept as part of the last OnLitterRemoved, with no further call.
    EXPECT_EQ(box->litter()->charge(), -1);
    EXPECT_TRUE(box->IsActionDone(ActionType::sweepBox));
    EXPECT_FALSE(box->trashBucket->GetObject().ActiveSelf());
    // The marks are cleared once the sweep is complete, so the piles can be picked again after the
    // next adoption.
    for (auto& pile : box->litterPiles) EXPECT_FALSE(pile->fadeOut());
}

TEST_F(BoxTest, HosingEveryPatchCleansTheBox) {
    AnimalBox* box = Vacated(AnimalType::wolf);
    SweepAll(box);
    for (size_t i = 0; i < box->dirt.size(); ++i) {
        // Asking early must not clean the box: as long as one patch is left, OnCleaned refuses.
        EXPECT_FALSE(box->OnCleaned()) << "patch " << i << " still there";
        BoxDirt* patch = box->dirt[i].Get();
        // OnClean returns true when the patch vanishes, which ends the loop. From 1 the charge
        // goes 0.85, 0.7, 0.55, and the fourth call takes it under half.
        while (!patch->OnClean(0.15f)) {
        }
    }
    EXPECT_TRUE(box->OnCleaned());
    EXPECT_TRUE(box->cleaned());
    EXPECT_TRUE(box->IsActionDone(ActionType::cleanBox));
    EXPECT_TRUE(park->IsBoxFree(box));
}

TEST_F(BoxTest, DirtFadesToHalfThenVanishes) {
    BoxDirt* patch = Vacated(AnimalType::wolf)->dirt.front().Get();
    const engine::MaterialRef original = patch->matOrg();
    ASSERT_NE(original, nullptr);
    struct Step { float amount; bool vanished; float charge; };
    // The amounts add up: 1 - 0.25 = 0.75, then 0.6, then 0.45, which is under half, so the patch
    // vanishes. Its charge is back at 1 in that same call, ready for the next time.
    const Step steps[] = {{0.25f, false, 0.75f}, {0.15f, false, 0.6f}, {0.15f, true, 1.0f}};
    for (const Step& s : steps) {
        EXPECT_EQ(patch->OnClean(s.amount), s.vanished);
        EXPECT_NEAR(patch->charge(), s.charge, 1e-5f);
        // Each step draws with its own copy; the shared dirt material stays as it was.
        ASSERT_NE(patch->CurrentMaterial(), original);
        EXPECT_NEAR(patch->CurrentMaterial()->color.a, s.charge, 1e-5f);
        // Other patches may draw with the same material, so fading it directly would fade them as
        // well.
        EXPECT_EQ(original->color.a, 1.0f);
    }
    EXPECT_FALSE(patch->GetObject().ActiveSelf());
    patch->Restore();
    // Restore gives back the shared material itself and not a copy that looks like it.
    EXPECT_EQ(patch->CurrentMaterial(), original);
    EXPECT_TRUE(patch->GetObject().ActiveSelf());
}

TEST_F(BoxTest, APatchWithNothingToDrawItIsReportedButStillVanishes) {
    BoxDirt* bare = engine::CreateObject("BareDirt")->AddComponent<BoxDirt>();
    // The report is due once the patch has lived through a frame, so one has to run before the log
    // is read.
    Frame();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Dirt has neither projector nor renderer"));
    // The charge falls to 0.7 and then to 0.4, so the patch vanishes by the same rule as one that
    // is drawn, and no step may need a material.
    EXPECT_FALSE(bare->OnClean(0.3f));
    EXPECT_TRUE(bare->OnClean(0.3f));
    EXPECT_FALSE(bare->GetObject().ActiveSelf());
}

TEST_F(BoxTest, APickedPileShrinksAwayInHalfASecond) {
    AnimalBox* box = Vacated(AnimalType::wolf);
    LitterPile* pile = box->litterPiles.front().Get();
    pile->FadeOut();
    EXPECT_TRUE(pile->fadeOut());
    // One frame is 1/30 s of the half second, enough to see the pile smaller but not yet gone.
    Frame();
    EXPECT_LT(pile->GetTransform().localScale.x, 1.0f);
    // Together with the frame above this makes 21 frames, or 0.7 s, well past the 15 that the
    // shrinking takes.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(pile->GetTransform().localScale.x, 1.0f);   // gone, scale back
    // The mark outlasts the animation: it says the pile has been picked, and it stays until the
    // whole box is swept.
    EXPECT_TRUE(pile->fadeOut());
    EXPECT_FALSE(pile->IsShown());
    const auto* collider = pile->GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    // With its collider off, the hidden pile cannot be hit again by a ray.
    EXPECT_FALSE(collider->Enabled());
}

TEST_F(BoxTest, AnOccupiedBoxCannotBeMadeUncleaned) {
    AnimalBox* box = Occupied(AnimalType::bear)->box();
    // Must have no effect with an animal inside, since an uncleaned box would ask for sweeping and
    // hosing around it.
    box->SetCleaned(false);
    EXPECT_TRUE(box->cleaned());
}

TEST_F(BoxTest, TheNightEmptiesBowlsAndUsesTheLitter) {
    Animal* animal = Occupied(AnimalType::deer);
    AnimalBox* box = animal->box();
    box->GetEquipment(BoxEquipmentType::water)->SetCharge(1);
    // Three portions and still 0 in the morning: the night takes the whole charge, not one
    // portion.
    box->GetEquipment(BoxEquipmentType::food)->SetCharge(3);
    box->litter()->SetCharge(1);
    box->OnDayFinished();
    EXPECT_EQ(box->GetEquipment(BoxEquipmentType::water)->charge(), 0);
    EXPECT_EQ(box->GetEquipment(BoxEquipmentType::food)->charge(), 0);
    EXPECT_EQ(box->litter()->charge(), 0);
    EXPECT_EQ(animal->days(), 1);

    AnimalBox* swept = Vacated(AnimalType::owl);
    SweepAll(swept);
    swept->OnDayFinished();
    // A swept tray stays at -1. Lowering it to 0 would turn it into used litter that nobody put
    // there.
    EXPECT_EQ(swept->litter()->charge(), -1);
}

TEST_F(BoxTest, SlotBonusesApplyAtNightTowardsTheIdealWeight) {
    struct Case { float weight; float overweight; float underweight; float expected; };
    // The night takes 0.2 off the weight in each row. 0.9 goes to 0.7 and the bonus brings it to
    // 0.6; 0.75 goes to 0.55, where another 0.1 would give 0.45, past the ideal 0.5, so the bonus
    // is left out; 0.3 goes to 0.1 and is raised to 0.2.
    const Case cases[] = {
        {0.9f, 0.1f, 0.0f, 0.6f},          // the night's loss first (0.7), then lowered
        {0.75f, 0.1f, 0.0f, 0.55f},        // lowering would cross 0.5: untouched
        {0.3f, 0.0f, 0.1f, 0.2f},          // the night's loss (0.1), then raised
    };
    for (const Case& c : cases) {
        engine::ResetWorld();
        SetUp();
        Animal* animal = Occupied(AnimalType::deer);
        // Comes before the sleep slot gets its values, so that no other slot adds to the result.
        ClearBonuses(animal->box());
        BoxEquipment* sleep = animal->box()->GetEquipment(BoxEquipmentType::sleep);
        sleep->weightBonusOverweight = c.overweight;
        sleep->weightBonusUnderweight = c.underweight;
        sleep->healthBonus = 0.1f;
        animal->weight(c.weight);
        animal->health(0.5f);
        animal->box()->OnDayFinished();
        EXPECT_NEAR(animal->weight(), c.expected, 1e-5f) << c.weight;
        // The health bonus is added whole and does not depend on the weight: 0.5 + 0.1.
        EXPECT_NEAR(animal->health(), 0.6f, 1e-5f);
    }
}

// The bonus follows the slot's own switch: while the camera is elsewhere the
// house interior is hidden, and its boxes still get their night.
TEST_F(BoxTest, SlotBonusesApplyWhileTheHouseIsHidden) {
    struct Case { const char* what; bool houseShown; bool slotOn; float health; };
    const Case cases[] = {
        {"house shown", true, true, 0.6f},
        {"house hidden", false, true, 0.6f},
        {"slot switched off", true, false, 0.5f},
        {"slot switched off in a hidden house", false, false, 0.5f},
    };
    for (const Case& c : cases) {
        engine::ResetWorld();
        SetUp();
        Animal* animal = Occupied(AnimalType::deer);
        AnimalBox* box = animal->box();
        ClearBonuses(box);
        BoxEquipment* sleep = box->GetEquipment(BoxEquipmentType::sleep);
        sleep->healthBonus = 0.1f;
        sleep->GetObject().SetActive(c.slotOn);
        park->GetHouse(AnimalType::deer)->contentObject->SetActive(c.houseShown);
        // Makes sure the row really produces the state it describes before the night is judged.
        ASSERT_EQ(sleep->GetObject().ActiveInHierarchy(), c.houseShown && c.slotOn) << c.what;
        animal->health(0.5f);
        box->OnDayFinished();
        EXPECT_NEAR(animal->health(), c.health, 1e-5f) << c.what;
    }
}

// As the park is built, the bed and the decoration place carry nightly
// bonuses: a night in such a box ends better than in a box without them.
TEST_F(BoxTest, BedAndDecorationPlacesOfTheParkGiveNightlyBonuses) {
    struct Case { const char* what; float weight; };
    const Case cases[] = {{"overweight", 0.9f}, {"underweight", 0.2f}};
    for (const Case& c : cases) {
        engine::ResetWorld();
        SetUp();
        // Two boxes of one species, so that the bonuses are the difference being compared.
        AnimalBox* equipped = Box(AnimalType::deer, 0);
        AnimalBox* bare = Box(AnimalType::deer, 1);
        ClearBonuses(bare);
        for (AnimalBox* box : {equipped, bare}) {
            AnimalInfo info = Record(AnimalType::deer);
            info.weight = c.weight;
            ASSERT_TRUE(box->AddAnimal(info));
            box->OnDayFinished();
        }
        const Animal& rested = *equipped->animal;
        const Animal& plain = *bare->animal;
        EXPECT_GT(rested.wellness(), plain.wellness()) << c.what;
        // Measured as distance from the ideal 0.5, so one check serves both rows: the overweight
        // animal must end lower than its neighbour, the underweight one higher.
        EXPECT_LT(std::abs(rested.weight() - 0.5f), std::abs(plain.weight() - 0.5f)) << c.what;
        // Health is equal to the last bit, so a health bonus on a slot of the park would fail
        // here.
        EXPECT_EQ(rested.health(), plain.health()) << c.what;
    }
}

TEST_F(BoxTest, TheMarkerOfTheBoxThePlayerIsInStaysOff) {
    AnimalBox* box = Box(AnimalType::skunk);
    AnimalBox* other = Box(AnimalType::skunk, 1);
    park->EnterBox(box);
    // The player has to be inside first: SetTodo looks at where the player is and leaves this
    // marker off, while the other box gets its own.
    box->SetTodo(true);
    other->SetTodo(true);
    EXPECT_FALSE(box->HasTodo());
    EXPECT_TRUE(other->HasTodo());
    other->SetTodo(false);
    EXPECT_FALSE(other->HasTodo());
}

TEST_F(BoxTest, AddAnimalReportsWhatItCannotBuild) {
    struct Case { AnimalInfo info; const char* log; };
    AnimalInfo badVariation = Record(AnimalType::wolf);
    // The size of the list is the first index past its end. The expected text names variation 2,
    // so it also fixes that wolves have two variations, 0 and 1.
    badVariation.variation = static_cast<int>(catalogue->GetVariations(AnimalType::wolf).size());
    AnimalInfo noTemplate = Record(AnimalType::wolf);
    noTemplate.prefab = "animals/not_there";
    // A template that can be built but carries no animal component. The report names the object,
    // Rock, and not the template's path.
    engine::RegisterPrefab("animals/no_component", [] { return engine::CreateObject("Rock"); });
    AnimalInfo noComponent = Record(AnimalType::wolf);
    noComponent.prefab = "animals/no_component";
    const Case cases[] = {
        {badVariation, "AddAnimal: variation 2 not found in wolfs"},
        {noTemplate, "AddAnimal: create instance failed"},
        {noComponent, "AddAnimal: component missing in Rock"},
    };
    AnimalBox* box = Box(AnimalType::wolf);
    for (const Case& c : cases) {
        EXPECT_FALSE(box->AddAnimal(c.info));
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, c.log)) << c.log;
        // A failed attempt leaves the box empty, which is what lets the next case use the same
        // box.
        EXPECT_FALSE(box->animal);
    }
    // Done last, because it empties the wolf list that the cases above need. With no variation at
    // all the report differs from that of an index out of range.
    catalogue->animalAssetData.animalList[static_cast<size_t>(AnimalType::wolf)].animals.clear();
    EXPECT_FALSE(box->AddAnimal(Record(AnimalType::wolf)));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "AddAnimal: no wolf variation found"));
}

TEST_F(BoxTest, ADroppedItemGoesToTheSlotOrAnimalUnderTheFinger) {
    Animal* animal = Occupied(AnimalType::wolf);
    AnimalBox* box = animal->box();
    park->EnterBox(box);
    BoxEquipment* water = box->GetEquipment(BoxEquipmentType::water);
    BoxEquipment* food = box->GetEquipment(BoxEquipmentType::food);

    // A drop needs the drag before it, which turns on the receivers that accept the item; DropOn
    // is used where the finger ends on a receiver.
    EXPECT_TRUE(DropOn(box, Item("water"), water->itemBox.Get()));
    EXPECT_EQ(water->charge(), 1);
    EXPECT_FALSE(water->IsDragFeedbackOn());
    EXPECT_FALSE(water->itemBox->Enabled());                 // receivers are off again after the drop

    // The same call reaches the animal when its receiver lies under the finger, so a snack is
    // counted there and not in a slot.
    EXPECT_TRUE(DropOn(box, Item("snack_fish"), animal->itemBox.Get()));
    EXPECT_EQ(animal->numSnacks(), 1);

    // Food over the water bowl: that receiver is off while food is dragged.
    water->SetCharge(0);
    EXPECT_FALSE(DropOn(box, Item("food"), water->itemBox.Get()));
    EXPECT_EQ(water->charge(), 0);
    EXPECT_EQ(food->charge(), 0);
    EXPECT_FALSE(food->IsDragFeedbackOn());

    // Nothing under the finger (a corner of the screen).
    box->OnItemDrag(&Item("food"));
    EXPECT_FALSE(box->OnItemDrop(&Item("food"), {1.0f, 1.0f}));
    EXPECT_FALSE(food->IsDragFeedbackOn());

    // Without a main camera there is no ray: refused, reported.
    camera->SetEnabled(false);
    box->OnItemDrag(&Item("food"));
    EXPECT_FALSE(box->OnItemDrop(&Item("food"), ScreenPoint(food->itemBox.Get())));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "AnimalBox: OnItemDrop without a main camera"));
    EXPECT_FALSE(food->IsDragFeedbackOn());
}

TEST_F(BoxTest, AnimalStaysWhenNoPositionIsFarEnough) {
    Animal* animal = Occupied(AnimalType::wolf);
    AnimalBox* box = animal->box();
    // Shows that a choice exists with the places as built, so the null further down comes from
    // moving them.
    EXPECT_NE(animal->ChooseNextPosition(), nullptr);
    // Every registered position on top of the ready position.
    for (auto& position : box->boxPositions) {
        position->GetTransform().SetPosition(box->readyPosition->GetTransform().Position());
    }
    EXPECT_EQ(animal->ChooseNextPosition(), nullptr);
    animal->OnActionFinished(true);                    // returns instead of drawing for ever
    EXPECT_FALSE(animal->IsWalking());
}

TEST_F(BoxTest, AnAnimalStandingAtTheReadyPlaceIsReadyAtOnce) {
    Animal* animal = Occupied(AnimalType::wolf);        // a new animal stands at the ready place
    AnimalBox* box = animal->box();
    park->EnterBox(box);
    // EnterBox would call the animal to the ready place. It is already there, so no walk starts
    // and it is not busy for even one frame.
    EXPECT_FALSE(animal->busy());
    EXPECT_FALSE(animal->IsWalking());
    animal->OnActionFinished(true);                    // it waits there while the player is in
    EXPECT_FALSE(animal->IsWalking());
    EXPECT_EQ(animal->target(), box->readyPosition.Get());
}

TEST_F(BoxTest, OutsideThePlayersBoxTheAnimalWandersAndComesWhenEntered) {
    Animal* animal = Occupied(AnimalType::wolf);
    AnimalBox* box = animal->box();
    animal->OnActionFinished(true);
    EXPECT_TRUE(animal->IsWalking());
    EXPECT_NE(animal->target(), box->readyPosition.Get());
    park->EnterBox(box);
    // A walking animal is turned round within EnterBox itself, before any frame runs; one that
    // idles finishes its wait first.
    EXPECT_EQ(animal->target(), box->readyPosition.Get());
    // At most 200 frames, about 6.7 s, so an animal that does not arrive fails the checks below
    // and does not hang the test.
    for (int i = 0; i < 200 && animal->IsWalking(); ++i) Frame();
    EXPECT_FALSE(animal->busy());
    EXPECT_NEAR(glm::length(animal->GetTransform().Position() - box->readyPosition->TargetPosition()), 0.0f, 1e-4f);
}

} // namespace
