// The park model: houses and boxes, entering and leaving, adding animals,
// the box queries and the park-wide night, morning and reminders.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/core/savegame.h"
#include "shell/loca/loca_table.h"
#include "tests/game/park_fixture.h"

namespace {

// Adds nothing to its fixture, which supplies the park and the helpers Box, Occupied and Record.
class ParkManagerTest : public ParkFixture {};

TEST_F(ParkManagerTest, EveryDeliverableKindHasAHouseOfBoxes) {
    // Together with the lookup of each kind below, the equal count rules out a house for a kind
    // that is not deliverable.
    EXPECT_EQ(park->houses.size(), DeliverableAnimalTypes().size());
    for (AnimalType type : DeliverableAnimalTypes()) {
        AnimalHouse* house = park->GetHouse(type);
        ASSERT_NE(house, nullptr) << EnumToString(type);
        EXPECT_EQ(house->boxes.size(), 3u);
        for (auto& box : house->boxes) {
            EXPECT_EQ(box->animalType, type);
            EXPECT_TRUE(park->IsBoxFree(box.Get()));
            // A box must offer somewhere to go besides the ready position.
            EXPECT_NE(box->boxPositions.size(), 0u);
        }
    }
    // A kind without a house gives null, so callers have to check the result.
    EXPECT_EQ(park->GetHouse(AnimalType::none), nullptr);
}

// Boxes are numbered through the houses in order. With three boxes to a house, indices 0 to 2 lie
// in the first house and 3 is the first box of the second.
TEST_F(ParkManagerTest, FlatIndexCountsBoxesInHouseOrder) {
    EXPECT_EQ(park->GetBox(0), park->houses[0]->boxes[0].Get());
    EXPECT_EQ(park->GetBox(kBoxesPerHouse), park->houses[1]->boxes[0].Get());
    const int total = kBoxesPerHouse * static_cast<int>(park->houses.size());
    EXPECT_NE(park->GetBox(total - 1), nullptr);
    // The first index past the end and a negative one both give null instead of reaching outside
    // the lists.
    EXPECT_EQ(park->GetBox(total), nullptr);
    EXPECT_EQ(park->GetBox(-1), nullptr);
}

// The flag picks the direction: true is the next box, false the one before. The row neither wraps
// round nor runs on into another house, so each end has one null neighbour, and a null box has
// none.
TEST_F(ParkManagerTest, NeighboursEndAtTheRowsEnds) {
    AnimalBox* first = Box(AnimalType::owl, 0);
    AnimalBox* last = Box(AnimalType::owl, kBoxesPerHouse - 1);
    EXPECT_EQ(park->GetNeightbour(first, true), Box(AnimalType::owl, 1));
    EXPECT_EQ(park->GetNeightbour(first, false), nullptr);
    EXPECT_EQ(park->GetNeightbour(last, true), nullptr);
    EXPECT_EQ(park->GetNeightbour(last, false), Box(AnimalType::owl, kBoxesPerHouse - 2));
    EXPECT_EQ(park->GetNeightbour(nullptr, true), nullptr);
}

TEST_F(ParkManagerTest, AddAnimalFillsTheFirstFreeBoxAndSkipsUncleanedOnes) {
    AnimalBox* first = Box(AnimalType::beaver, 0);
    AnimalBox* second = Box(AnimalType::beaver, 1);
    ASSERT_TRUE(park->AddAnimal(Record(AnimalType::beaver), false));
    EXPECT_TRUE(first->animal);
    // The park remembers the box it filled last, which is how a caller learns where the animal
    // went.
    EXPECT_EQ(park->newAnimalBox.Get(), first);
    first->RemoveAnimal();                                // adopted: uncleaned, not free
    ASSERT_TRUE(park->AddAnimal(Record(AnimalType::beaver), false));
    EXPECT_FALSE(first->animal);
    EXPECT_TRUE(second->animal);
    EXPECT_EQ(park->FindBox(second->animal.Get()), second);
    // One, not two: the animal taken out no longer counts, although its box is still waiting to be
    // cleaned.
    EXPECT_EQ(park->GetNumAnimals(), 1);
}

// A full house refuses the animal with false and an error in the log, and a kind without a house
// is refused as well, so the result must be checked before the animal is taken as housed.
TEST_F(ParkManagerTest, AddAnimalFailsWhenTheHouseIsFull) {
    for (int i = 0; i < kBoxesPerHouse; ++i) ASSERT_TRUE(park->AddAnimal(Record(AnimalType::horse), false));
    EXPECT_FALSE(park->IsAnyBoxFree(AnimalType::horse));
    EXPECT_FALSE(park->AddAnimal(Record(AnimalType::horse), false));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "ParkManager- AddAnimal: no free box found for horse"));
    EXPECT_FALSE(park->AddAnimal(Record(AnimalType::none), false));
}

TEST_F(ParkManagerTest, ReadyForAdoptionNeedsConditionAndFullHealth) {
    struct Case { float weight, health, wellness; bool ready; };
    // The second row has full health and fails on its condition alone; the third fails because
    // 0.99 is not full health. The last shows that weight and wellness may be a little off and the
    // animal is still ready.
    const Case cases[] = {
        {0.5f, 1.0f, 1.0f, true}, {0.5f, 1.0f, 0.6f, false}, {0.5f, 0.99f, 1.0f, false}, {0.55f, 1.0f, 0.95f, true},
    };
    Animal* animal = Occupied(AnimalType::wolf);
    for (const Case& c : cases) {
        animal->weight(c.weight);
        animal->health(c.health);
        animal->wellness(c.wellness);
        // Comes after the three setters, so that the condition belongs to this row's values and
        // not to those of the row before.
        animal->CalculateCondition();
        EXPECT_EQ(park->AnimalReadyForAdoption(animal), c.ready) << c.weight << " " << c.health << " " << c.wellness;
    }
    EXPECT_FALSE(park->AnimalReadyForAdoption(nullptr));
}

// A free box can receive an animal and a ready animal can leave, so each counts as one. A box
// whose animal is not ready counts as neither: the ill wolf lowers the total by one, and bringing
// it to its optimal condition restores it.
TEST_F(ParkManagerTest, PossibleEventsCountFreeBoxesAndReadyAnimals) {
    const int boxes = kBoxesPerHouse * static_cast<int>(park->houses.size());
    EXPECT_EQ(park->GetNumPossibleAnimalEvents(), boxes);
    Animal* ill = Occupied(AnimalType::wolf, 1, 0.2f);
    EXPECT_EQ(park->GetNumPossibleAnimalEvents(), boxes - 1);
    ill->SetOptimalCondition();
    EXPECT_EQ(park->GetNumPossibleAnimalEvents(), boxes);
}

TEST_F(ParkManagerTest, EnteringAndLeavingBoxes) {
    AnimalBox* a = Box(AnimalType::squirrel);
    AnimalBox* b = Box(AnimalType::skunk);
    park->OnLeaveBox();                                   // outside a box: nothing
    EXPECT_EQ(ParkManager::actAnimalBox(), nullptr);
    park->EnterBox(a);
    EXPECT_EQ(ParkManager::actAnimalBox(), a);
    // Inside, the box's own collider is off so that touches reach what is in it.
    const auto* collider = a->GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->Enabled());
    // Enters the second box without leaving the first. The switch must turn the first box's
    // collider on again, or that box could not be touched from outside any more.
    park->EnterBox(b);
    EXPECT_EQ(ParkManager::actAnimalBox(), b);
    EXPECT_TRUE(collider->Enabled());
    park->GotoAnimalHouse(AnimalType::none);              // no such house: stays in the box
    EXPECT_EQ(ParkManager::actAnimalBox(), b);
    // A house that exists does take the visitor out of the box, unlike the call with none.
    park->GotoAnimalHouse(AnimalType::owl);
    EXPECT_EQ(ParkManager::actAnimalBox(), nullptr);
    park->EnterTutorialBox();
    // The tutorial box is the first squirrel box, whereas the tutorial's target in the next test
    // is a skunk box.
    EXPECT_EQ(ParkManager::actAnimalBox(), park->GetHouse(AnimalType::squirrel)->boxes[0].Get());
}

TEST_F(ParkManagerTest, TutorialTargetIsTheFirstSkunkBox) {
    engine::Collider* target = park->GetTutorialTarget(TutorialTarget::box);
    ASSERT_NE(target, nullptr);
    // Compares the objects, since the target is a collider and the box another component on the
    // same object.
    EXPECT_EQ(&target->GetObject(), &Box(AnimalType::skunk)->GetObject());
    EXPECT_EQ(park->GetTutorialTarget(TutorialTarget::btnShop), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "ParkManager: GetTutorialTarget(btnShop not found!"));
}

// Both boxes have food and both lack litter, but only the owl's lacks water. Water is therefore
// the first kind missing anywhere, and only the owl's box is marked; the wolf's stays unmarked
// despite its litter.
TEST_F(ParkManagerTest, OnlyTheFirstMissingCareKindIsMarked) {
    Animal* fed = Occupied(AnimalType::wolf);
    AnimalBox* thirsty = Box(AnimalType::owl);
    ASSERT_TRUE(thirsty->AddAnimal(Record(AnimalType::owl)));
    for (AnimalBox* box : {fed->box(), thirsty}) {
        box->GetEquipment(BoxEquipmentType::food)->SetCharge(1);
        box->litter()->SetCharge(0);                       // litter missing in both: a later kind
    }
    fed->box()->GetEquipment(BoxEquipmentType::water)->SetCharge(1);
    park->MarkUnfinishedBoxes();
    EXPECT_TRUE(thirsty->HasTodo());
    EXPECT_FALSE(fed->box()->HasTodo());
    // An empty box has nothing to do, whatever its equipment holds.
    EXPECT_FALSE(Box(AnimalType::horse)->HasTodo());
}

TEST_F(ParkManagerTest, HelperRewardsActOnEveryOccupiedBox) {
    Animal* a = Occupied(AnimalType::wolf, 0, 0.5f);
    Animal* b = Occupied(AnimalType::owl, AnimalData::kAfflictionDirtyFur, 0.5f);
    // Set to 0 so that the 1 read after CleanAllBoxes can only come from the cleaning.
    a->box()->litter()->SetCharge(0);
    park->CleanAllBoxes();
    EXPECT_EQ(a->box()->litter()->charge(), 1);
    EXPECT_EQ(Box(AnimalType::horse)->litter()->charge(), -1);   // empty boxes are left alone
    park->GiveAllAnimalsMed();
    // Compared with a tolerance, as 0.7 has no exact float value.
    EXPECT_NEAR(a->health(), 0.7f, 1e-5f);
    EXPECT_EQ(b->affliction(), -5);
    // The helper also records the medication as done on the box, just as the health alone would
    // not show.
    EXPECT_TRUE(a->box()->IsActionDone(ActionType::giveMedication));
}

TEST_F(ParkManagerTest, TheNightRunsForEveryBoxAndDropsPendingWork) {
    Animal* animal = Occupied(AnimalType::wolf);
    park->EnterBox(animal->box());
    // Pending work is written straight into the park's fields, so the test needs no real request
    // or delivery; -1 in both request fields means that none is open.
    park->requestedHouse = 2;
    park->requestedBox = 1;
    ParkManager::newAnimal = Record(AnimalType::owl);
    park->OnDayFinished();
    // The night also takes the visitor out of the box entered above.
    EXPECT_EQ(ParkManager::actAnimalBox(), nullptr);
    EXPECT_EQ(animal->days(), 1);
    EXPECT_EQ(park->requestedHouse, -1);
    EXPECT_EQ(park->requestedBox, -1);
    EXPECT_FALSE(ParkManager::newAnimal.get().has_value());
}

// The hooks are called directly, without a moving camera, and the entered deer box stays the same
// throughout. Arriving at the box leaves only its house's interior on, setting off for the free
// view turns all on, and arriving at the transporter turns all off.
TEST_F(ParkManagerTest, CameraHooksSwitchInteriors) {
    AnimalBox* box = Box(AnimalType::deer);
    park->EnterBox(box);
    ParkManager::CamAtTarget(CamState::box);
    for (auto& house : park->houses) {
        EXPECT_EQ(house->contentObject->ActiveSelf(), house->animalType == AnimalType::deer);
    }
    ParkManager::CamStarts(CamState::box, CamState::free);
    for (auto& house : park->houses) EXPECT_TRUE(house->contentObject->ActiveSelf());
    ParkManager::CamAtTarget(CamState::transporter);
    for (auto& house : park->houses) EXPECT_FALSE(house->contentObject->ActiveSelf());
    // The deer interior returns when the camera sets off, not when it arrives, so it is already
    // there during the approach.
    ParkManager::CamStarts(CamState::transporter, CamState::box);
    EXPECT_TRUE(park->GetHouse(AnimalType::deer)->contentObject->ActiveSelf());
    EXPECT_FALSE(park->GetHouse(AnimalType::owl)->contentObject->ActiveSelf());
}

TEST_F(ParkManagerTest, ANewGameMovesTheStarterAnimalInUnderItsLocalisedName) {
    // The park must be the only registered save class here, as the list is compared as a whole.
    ASSERT_EQ(Savegame::SaveClasses(), std::vector<ISavedata*>{park});   // registered when created
    const AnimalInfo& starter = catalogue->specialAnimals[1];
    // The table is loaded before SetSaveData, which creates the animal and gives it its name. The
    // starter's name serves as the key, so the animal is called "Nutty" and not by the key itself.
    ZembrantTools::ILocaManager::Instance().LoadFromText("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                                         "<language id=\"en\"><Default><" + starter.name +
                                                         ">Nutty</" + starter.name + "></Default></language>");
    // An empty block starts a new game, which is what brings the starter in.
    park->SetSaveData(0, "");
    AnimalBox* box = Box(starter.animalType);
    ASSERT_TRUE(box->animal);
    EXPECT_EQ(box->animal->animalName(), "Nutty");
    EXPECT_EQ(park->GetNumAnimals(), 1);
}

} // namespace
