// Equipment slots: the charge rules, filling bowls and the litter tray, and
// placing decorations.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/animals/box_position.h"
#include "tests/game/park_fixture.h"

namespace {

// Drives the equipment slots of the park's boxes through charges, items, hiding, loading and drag
// feedback. A test takes a slot from a box, changes it with SetCharge, RestoreCharge or OnItem,
// and compares the stored number, charge(), with what the slot shows, GetCharge() and the
// animator's "charge" value. OnItem either raises the charge, which can also improve the animal's
// wellness and weight, or replaces the placed object; its second argument says that the placement
// comes from loading. A hidden slot only stores its charge, and the look catches up when the slot
// is activated again.
class EquipmentTest : public ParkFixture {
protected:
    BoxEquipment* Slot(AnimalBox* _box, BoxEquipmentType _type) { return _box->GetEquipment(_type); }
};

TEST_F(EquipmentTest, SetChargeRulesPerSlotType) {
    struct Case { BoxEquipmentType type; int from; int to; bool accepted; };
    // Filling to the level already held is refused (1->1, 2->2), and so is going past the top,
    // which is 1 for water and 3 for food. Of these three types only litter goes below zero, down
    // to -1.
    const Case cases[] = {
        {BoxEquipmentType::water, 0, 1, true},   {BoxEquipmentType::water, 1, 1, false},
        {BoxEquipmentType::water, 1, 2, false},  {BoxEquipmentType::water, 1, 0, true},
        {BoxEquipmentType::food, 1, 2, true},    {BoxEquipmentType::food, 2, 3, true},
        {BoxEquipmentType::food, 3, 4, false},   {BoxEquipmentType::food, 2, 2, false},
        {BoxEquipmentType::litter, 0, 1, true},  {BoxEquipmentType::litter, 1, 1, false},
        {BoxEquipmentType::litter, 0, -1, true}, {BoxEquipmentType::water, 0, -1, false},
        {BoxEquipmentType::food, 0, -1, false},
    };
    for (const Case& c : cases) {
        BoxEquipment* slot = Slot(Box(AnimalType::wolf), c.type);
        // The box is not rebuilt between cases, so each one starts by emptying the slot. That has
        // to be accepted even when the slot is already empty: the water case 1->0 leaves 0 behind
        // for the next water case.
        ASSERT_TRUE(slot->SetCharge(0));
        if (c.from != 0) {
            ASSERT_TRUE(slot->SetCharge(c.from));
        }
        EXPECT_EQ(slot->SetCharge(c.to), c.accepted) << static_cast<int>(c.type) << ": " << c.from << "->" << c.to;
        // A refused call must leave the old charge untouched.
        EXPECT_EQ(slot->charge(), c.accepted ? c.to : c.from);
        // What the slot shows is its animator's mirror of the charge.
        ASSERT_NE(slot->animator(), nullptr);
        EXPECT_EQ(slot->animator()->GetInteger("charge"), slot->charge());
        EXPECT_EQ(slot->GetCharge(), slot->charge());
    }
    BoxEquipment* bucket = Box(AnimalType::wolf)->trashBucket.Get();
    EXPECT_TRUE(bucket->SetCharge(42));                  // the bucket takes any value
}

TEST_F(EquipmentTest, BucketStartsAtCapacityLessThePiles) {
    AnimalBox* box = Box(AnimalType::owl);
    // The charge counts room left, not trash collected: a box with 3 piles starts at
    // maxBucketCharge - 3. The cast keeps the subtraction signed.
    EXPECT_EQ(box->trashBucket->charge(), park->maxBucketCharge - static_cast<int>(box->litterPiles.size()));
}

TEST_F(EquipmentTest, AnInactiveSlotStoresAnyChargeForLater) {
    BoxEquipment* water = Slot(Box(AnimalType::deer), BoxEquipmentType::water);
    ASSERT_TRUE(water->SetCharge(1));
    water->GetObject().SetActive(false);
    // 7 is far above water's limit of 1, yet it is stored, because the range is enforced only
    // while the slot is active.
    EXPECT_TRUE(water->SetCharge(7));
    // While the slot is hidden, GetCharge gives the stored number and not the animator's, which
    // still says 1.
    EXPECT_EQ(water->GetCharge(), 7);
    EXPECT_EQ(water->animator()->GetInteger("charge"), 1);   // the look waits
    EXPECT_TRUE(water->SetCharge(0));
    water->GetObject().SetActive(true);
    EXPECT_EQ(water->GetCharge(), 0);
    EXPECT_TRUE(water->animator()->GetBool("empty"));       // emptied while hidden: the empty look
    // The "empty" flag behaves as a trigger: the first animator update uses it up to enter the
    // "emptying" state, so it has to be read before this frame runs.
    Frame();
    EXPECT_FALSE(water->animator()->GetBool("empty"));
    EXPECT_TRUE(water->animator()->GetCurrentAnimatorStateInfo().IsName("emptying"));

    // Stored while hidden and not emptied: the look catches up without the trigger.
    water->GetObject().SetActive(false);
    water->SetCharge(1);
    water->GetObject().SetActive(true);
    EXPECT_EQ(water->animator()->GetInteger("charge"), 1);
    EXPECT_FALSE(water->animator()->GetBool("empty"));
}

TEST_F(EquipmentTest, AnActiveSlotWithoutAnAnimatorShowsNoCharge) {
    BoxEquipment* deco = Slot(Box(AnimalType::deer), BoxEquipmentType::deco);
    ASSERT_EQ(deco->animator(), nullptr);
    deco->GetObject().SetActive(false);
    deco->SetCharge(1);
    deco->GetObject().SetActive(true);
    EXPECT_EQ(deco->charge(), 1);
    // An active slot reports what its animator shows, and without an animator that is 0, even
    // though charge() still holds 1. Code that needs the stored number must use charge().
    EXPECT_EQ(deco->GetCharge(), 0);
}

TEST_F(EquipmentTest, RestoredChargesAreClampedToTheSlotsRange) {
    AnimalBox* box = Box(AnimalType::beaver);
    struct Case { BoxEquipmentType type; int saved; int restored; };
    // Each type has its own range: water 0 to 1, food 0 to 3, litter -1 to 1. A saved 3 on the
    // sleep slot comes back as 0.
    const Case cases[] = {
        {BoxEquipmentType::water, 5, 1}, {BoxEquipmentType::food, 9, 3},     {BoxEquipmentType::food, -2, 0},
        {BoxEquipmentType::litter, -7, -1}, {BoxEquipmentType::litter, 1, 1}, {BoxEquipmentType::sleep, 3, 0},
    };
    for (const Case& c : cases) {
        BoxEquipment* slot = Slot(box, c.type);
        slot->GetObject().SetActive(false);               // a load may fill hidden slots
        // SetCharge would store any number on a hidden slot, so RestoreCharge has to clamp by
        // itself. Otherwise a saved water charge of 5 would show up once the slot is activated.
        slot->RestoreCharge(c.saved);
        slot->GetObject().SetActive(true);
        EXPECT_EQ(slot->GetCharge(), c.restored) << static_cast<int>(c.type) << " saved " << c.saved;
    }
    box->trashBucket->RestoreCharge(1000);
    // Restoring limits the bucket too, although SetCharge accepts any value for it.
    EXPECT_EQ(box->trashBucket->charge(), park->maxBucketCharge);
}

TEST_F(EquipmentTest, WaterFillsAnEmptyBowlOnce) {
    Animal* animal = Occupied(AnimalType::wolf);
    BoxEquipment* water = Slot(animal->box(), BoxEquipmentType::water);
    const float wellness = animal->wellness();
    EXPECT_TRUE(water->OnItem(&Item("water"), false));
    EXPECT_EQ(water->charge(), 1);
    EXPECT_NEAR(animal->wellness(), wellness + park->wellnessOnWater, 1e-5f);
    EXPECT_FALSE(water->OnItem(&Item("water"), false));
    // The refused second filling pays no wellness, so tapping water onto a full bowl cannot raise
    // it.
    EXPECT_NEAR(animal->wellness(), wellness + park->wellnessOnWater, 1e-5f);
}

TEST_F(EquipmentTest, FoodTakesThreePortionsWellnessOnlyForTheFirst) {
    Animal* animal = Occupied(AnimalType::wolf);
    // Low starting values leave room for the gains of three portions to add up in full.
    animal->weight(0.2f);
    animal->wellness(0.2f);
    BoxEquipment* food = Slot(animal->box(), BoxEquipmentType::food);
    for (int portion = 1; portion <= 3; ++portion) {
        EXPECT_TRUE(food->OnItem(&Item("food"), false));
        EXPECT_EQ(food->charge(), portion);
        EXPECT_NEAR(animal->weight(), 0.2f + park->weightOnFood * static_cast<float>(portion), 1e-5f);
        // The expected value has no portion factor: wellness rises with the first portion and then
        // stays, while weight grows with each one.
        EXPECT_NEAR(animal->wellness(), 0.2f + park->wellnessOnFood, 1e-5f);
    }
    EXPECT_FALSE(food->OnItem(&Item("food"), false));
    EXPECT_EQ(food->charge(), 3);
}

TEST_F(EquipmentTest, BowlsNeedAPlacedBowl) {
    Animal* animal = Occupied(AnimalType::wolf);
    for (BoxEquipmentType type : {BoxEquipmentType::water, BoxEquipmentType::food}) {
        BoxEquipment* slot = Slot(animal->box(), type);
        // Reset takes the placed bowl away. Without one the item is refused and the charge stays
        // at 0.
        slot->Reset();
        EXPECT_FALSE(slot->OnItem(&Item(type == BoxEquipmentType::water ? "water" : "food"), false));
        EXPECT_EQ(slot->charge(), 0);
    }
}

TEST_F(EquipmentTest, LitterRenewsASweptOrUsedTrayButNotFreshLitter) {
    struct Case { int from; bool withAnimal; bool accepted; bool wellness; };
    // Litter is accepted at any charge below 1 and sets the tray to 1. An empty box accepts it as
    // well, there is just no animal whose wellness could rise.
    const Case cases[] = {
        {-1, false, true, false}, {-1, true, true, true}, {0, true, true, true}, {1, true, false, false},
    };
    for (const Case& c : cases) {
        // Each case needs a new park, since the previous one changed the tray and may have left an
        // animal in the box. SetUp is called by hand because the framework runs it only once per
        // test.
        engine::ResetWorld();
        SetUp();
        AnimalBox* box = Box(AnimalType::marmot);
        Animal* animal = c.withAnimal ? Occupied(AnimalType::marmot) : nullptr;
        BoxEquipment* litter = box->litter();
        // Going through 0 first matters for the case that starts at 1: a tray that already holds 1
        // would refuse to be set to 1.
        litter->SetCharge(0);
        if (c.from != 0) litter->SetCharge(c.from);
        const float wellness = animal ? animal->wellness() : 0.0f;
        EXPECT_EQ(litter->OnItem(&Item("litter"), false), c.accepted) << "from " << c.from;
        EXPECT_EQ(litter->charge(), c.accepted ? 1 : c.from);
        if (animal) {
            EXPECT_NEAR(animal->wellness() - wellness, c.wellness ? park->wellnessOnLitter : 0.0f, 1e-5f);
        }
    }
}

TEST_F(EquipmentTest, ItemsNoSlotTakesAreRefused) {
    AnimalBox* box = Box(AnimalType::wolf);
    ItemData hose;
    hose.type = ItemType::hose;
    ItemData broom;
    broom.type = ItemType::broom;
    for (auto& slot : box->equipments) {
        EXPECT_FALSE(slot->OnItem(&hose, false));
        EXPECT_FALSE(slot->OnItem(&broom, false));
        // A null item is refused like an unsuitable one, so OnItem must check the pointer before
        // it reads the item's type.
        EXPECT_FALSE(slot->OnItem(nullptr, false));
    }
}

TEST_F(EquipmentTest, SuitableDecorationPerSlot) {
    BoxEquipment* sleep = Slot(Box(AnimalType::wolf), BoxEquipmentType::sleep);
    BoxEquipment* deco = Slot(Box(AnimalType::wolf), BoxEquipmentType::deco);
    EXPECT_TRUE(sleep->IsSuitableDeco(&Item("bed_cushion")));
    EXPECT_FALSE(sleep->IsSuitableDeco(&Item("toy_log")));
    EXPECT_TRUE(deco->IsSuitableDeco(&Item("toy_log")));
    EXPECT_FALSE(deco->IsSuitableDeco(&Item("bowl_food_wood")));
    EXPECT_FALSE(deco->IsSuitableDeco(nullptr));
}

TEST_F(EquipmentTest, ANewBowlKeepsTheWaterOfTheOldOne) {
    Animal* animal = Occupied(AnimalType::wolf);
    BoxEquipment* water = Slot(animal->box(), BoxEquipmentType::water);
    ASSERT_TRUE(water->OnItem(&Item("water"), false));
    engine::Object* oldBowl = water->decoObject.Get();
    EXPECT_TRUE(water->OnItem(&Item("bowl_water_stone"), false));
    EXPECT_EQ(water->decoID, "bowl_water_stone");
    EXPECT_EQ(water->charge(), 1);
    EXPECT_NE(water->decoObject.Get(), oldBowl);
    // The old bowl is marked destroyed during OnItem itself. It is read through a raw pointer
    // here, so no frame may run before this line.
    EXPECT_TRUE(oldBowl->IsDestroyed());
    EXPECT_TRUE(animal->box()->IsDecoPresent("bowl_water_stone"));
    EXPECT_FALSE(animal->box()->IsDecoPresent("bowl_water_std"));
}

TEST_F(EquipmentTest, APlacementThatCannotBeBuiltKeepsTheOldObject) {
    Occupied(AnimalType::wolf);
    BoxEquipment* sleep = Slot(Box(AnimalType::wolf), BoxEquipmentType::sleep);
    engine::Object* oldBed = sleep->decoObject.Get();
    ItemData broken = Item("bed_cushion");
    // Changes a copy, so the catalogue's own bed_cushion keeps its prefab.
    broken.prefab = "deco/missing_bed";
    // The new object has to be built before the old one is given up. In the other order a missing
    // prefab would leave the slot without a bed, while decoID still named one.
    EXPECT_FALSE(sleep->OnItem(&broken, false));
    EXPECT_EQ(sleep->decoObject.Get(), oldBed);
    EXPECT_FALSE(oldBed->IsDestroyed());
    EXPECT_EQ(sleep->decoID, "bed_straw");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Instantiate deco/missing_bedfailed"));
}

TEST_F(EquipmentTest, APlacedBedBecomesAPositionOfTheBox) {
    AnimalBox* box = Box(AnimalType::wolf);
    BoxEquipment* sleep = Slot(box, BoxEquipmentType::sleep);
    const size_t before = box->boxPositions.size();
    ASSERT_TRUE(sleep->OnItem(&Item("bed_cushion"), false));
    Frame();                                               // the old bed goes at the end of the frame
    EXPECT_EQ(box->boxPositions.size(), before);           // one bed out, one bed in
    EXPECT_EQ(sleep->decoObject->GetComponent<BoxPosition>()->box(), box);
}

TEST_F(EquipmentTest, PlacingParticlesPlayOnceAndGoButNotWhenLoading) {
    BoxEquipment* deco = Slot(Box(AnimalType::wolf), BoxEquipmentType::deco);
    for (bool loading : {false, true}) {
        SCOPED_TRACE(loading ? "loading" : "placed by the player");
        ASSERT_TRUE(deco->OnItem(&Item("toy_log"), loading));
        BoxPosition* position = deco->decoObject->GetComponent<BoxPosition>();
        // A Ref turns false when its object is destroyed, so it can still be tested after the
        // frames below, where a raw pointer would dangle.
        engine::Ref<engine::ParticleSystem> particles = position->particlesOnPlacing;
        ASSERT_TRUE(particles);
        EXPECT_EQ(particles->IsPlaying(), !loading);
        for (int i = 0; i < 90; ++i) Frame();              // longer than the particles live
        EXPECT_EQ(static_cast<bool>(particles), loading);  // played ones are destroyed
        // The position component is switched off after both ways of placing, whether or not the
        // particles played.
        EXPECT_FALSE(position->Enabled());
    }
}

TEST_F(EquipmentTest, ANewBowlTakesOverTheLookOfTheCharge) {
    BoxEquipment* food = Slot(Occupied(AnimalType::wolf)->box(), BoxEquipmentType::food);
    ASSERT_TRUE(food->OnItem(&Item("food"), false));
    ASSERT_TRUE(food->OnItem(&Item("food"), false));
    ASSERT_TRUE(food->OnItem(&Item("bowl_food_wood"), false));
    EXPECT_EQ(food->animator(), food->decoObject->GetComponent<engine::Animator>());
    // The slot is active, so GetCharge reads the new bowl's animator. A result of 2 shows that the
    // charge was passed on to it and not merely kept in the slot.
    EXPECT_EQ(food->GetCharge(), 2);
}

TEST_F(EquipmentTest, DragFeedbackLightsOnlyAcceptingSlots) {
    AnimalBox* box = Box(AnimalType::wolf);
    struct Case {
        const char* item;
        BoxEquipmentType accepting;
        bool glow;      // charge items glow on a placed bowl or tray
        bool outline;   // decorations show where they would go
    };
    const Case cases[] = {
        {"water", BoxEquipmentType::water, true, false},
        {"bed_cushion", BoxEquipmentType::sleep, false, true},
        {"bowl_food_wood", BoxEquipmentType::food, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // There is no drop between the cases, so each drag also has to switch off the feedback of
        // the item before it: when the cushion is dragged, the water slot must go dark.
        box->OnItemDrag(&Item(c.item));
        for (auto& slot : box->equipments) {
            const bool accepting = slot->type == c.accepting;
            EXPECT_EQ(slot->IsDragFeedbackOn(), accepting) << slot->Name();
            EXPECT_EQ(slot->itemBox->Enabled(), accepting) << slot->Name();
            // Not each slot has a glow or an outline object, so both are checked only where
            // present.
            if (slot->particleOnItemDrag) {
                EXPECT_EQ(slot->particleOnItemDrag->IsEmitting(), accepting && c.glow) << slot->Name();
            }
            if (slot->objectOnItemDrag) {
                EXPECT_EQ(slot->objectOnItemDrag->ActiveSelf(), accepting && c.outline) << slot->Name();
            }
        }
    }
    box->OnItemDrop();
    for (auto& slot : box->equipments) {
        EXPECT_FALSE(slot->IsDragFeedbackOn());
        EXPECT_FALSE(slot->itemBox->Enabled());
        if (slot->particleOnItemDrag) {
            EXPECT_FALSE(slot->particleOnItemDrag->IsEmitting());
        }
    }
}

TEST_F(EquipmentTest, WaterDoesNotGlowWithoutABowl) {
    BoxEquipment* water = Slot(Box(AnimalType::wolf), BoxEquipmentType::water);
    water->Reset();
    water->OnItemDrag(&Item("water"));
    EXPECT_TRUE(water->itemBox->Enabled());                  // still a receiver: the drop is refused there
    // The glow needs both a suitable item and a placed bowl, while the receiver needs only the
    // item.
    EXPECT_FALSE(water->particleOnItemDrag->IsEmitting());
}

} // namespace
