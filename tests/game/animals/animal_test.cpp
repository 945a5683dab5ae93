// The animal's care values: condition, snacks, medication and cure, the night,
// the helper reward's medication and values restored from a record.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "game/animals/animal_animator_events.h"
#include "game/animals/animal_renderer.h"
#include "game/animals/box_position.h"
#include "tests/game/park_fixture.h"

namespace {

// Each test fills a box with one animal through Occupied, calls the animal's methods directly and
// then reads back its values, animator flags, materials and particles. Most tests run no frames,
// since the effects they check show as soon as the call returns; walking and eating need Frame()
// in a bounded loop. The animal's state carries over between the steps of a test, so the order of
// steps matters, above all where one step leaves a trigger, a count or a busy flag behind. Tests
// that need a fresh animal for each case reset the world and call SetUp again.
class AnimalTest : public ParkFixture {};

// Builds an item by hand, so a test can choose the type and the health bonus freely; the type
// decides whether it suits an affliction.
ItemData Medication(ItemType _type, float _health) {
    ItemData item;
    item.id = "test_med";
    item.type = _type;
    item.healthBonus = _health;
    return item;
}

// Weight counts best at 0.5 and for nothing at 0 or 1, while health and wellness rise straight
// from 0 to 1. The last case fits this: a weight of 0.75 lies halfway between best and worst, so
// with health and wellness at 0.5 the condition is 0.5 as well.
TEST_F(AnimalTest, ConditionCombinesWeightHealthAndWellness) {
    Animal* animal = Occupied(AnimalType::wolf);
    struct Case { float weight, health, wellness, condition; };
    const Case cases[] = {
        {0.5f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, {0.75f, 0.5f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        animal->weight(c.weight);
        animal->health(c.health);
        animal->wellness(c.wellness);
        animal->CalculateCondition();
        EXPECT_NEAR(animal->condition(), c.condition, 1e-5f) << c.weight << " " << c.health << " " << c.wellness;
    }
}

TEST_F(AnimalTest, SnacksHalveTheirWellnessEachTimeUntilTheNight) {
    Animal* animal = Occupied(AnimalType::wolf);
    ItemData snack = Item("snack_apple");
    snack.weightBonus = 0.01f;
    snack.wellnessBonus = 0.08f;
    animal->wellness(0.0f);
    animal->weight(0.2f);
    // Running totals: the snacks add 0.08, 0.04, 0.02 and 0.01, which makes 0.15 after four. Their
    // weight bonus is not halved and adds the full 0.01 each time.
    const float expected[] = {0.08f, 0.12f, 0.14f, 0.15f};
    for (int i = 0; i < 4; ++i) {
        // Clears the trigger left by the previous snack, so the check below proves that this snack
        // set it.
        animal->animator()->ResetTrigger("feed");
        EXPECT_TRUE(animal->OnItem(snack));
        EXPECT_TRUE(animal->animator()->GetBool("feed"));
        EXPECT_NEAR(animal->wellness(), expected[i], 1e-5f) << "snack " << i + 1;
        EXPECT_NEAR(animal->weight(), 0.2f + 0.01f * static_cast<float>(i + 1), 1e-5f);
    }
    EXPECT_EQ(animal->numSnacks(), 4);
    animal->OnDayFinished();
    EXPECT_EQ(animal->numSnacks(), 0);
    // The night also lowers wellness, so the next snack is measured as a difference. It is worth
    // the full 0.08 again because the snack count went back to 0.
    const float before = animal->wellness();
    EXPECT_TRUE(animal->OnItem(snack));
    EXPECT_NEAR(animal->wellness() - before, 0.08f, 1e-5f);
}

TEST_F(AnimalTest, AnItemForOtherKindsIsIgnored) {
    Animal* animal = Occupied(AnimalType::wolf);
    // With the player in the box a refused medication makes the animal react. A snack for other
    // kinds must leave no such trace even here: no busy flag, no trigger, no count.
    park->EnterBox(animal->box());
    ItemData carrot = Item("snack_carrot");   // grazers only
    const float wellness = animal->wellness();
    EXPECT_FALSE(animal->OnItem(carrot));
    EXPECT_FALSE(animal->busy());
    EXPECT_FALSE(animal->animator()->GetBool("wrong_item"));
    EXPECT_EQ(animal->numSnacks(), 0);
    EXPECT_EQ(animal->wellness(), wellness);
}

// The item type must match the affliction, the affliction must not be healed yet, and a second
// dose on the same day is refused even if the first one was right. In the accepted case health
// goes from 0.5 to 0.7; in the refused ones it stays at 0.5.
TEST_F(AnimalTest, MedicationCuresOnlyWhenRightAndOncePerDay) {
    struct Case {
        const char* name;
        int affliction;
        ItemType item;
        bool firstAccepted;
    };
    const Case cases[] = {
        {"right medication", 0, ItemType::pill, true},
        {"wrong medication", 0, ItemType::bandage, false},
        {"already healed", HealedAffliction(0), ItemType::pill, false},
        {"not a medication", 0, ItemType::water, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs by itself just once per test, so each case clears the world and builds the
        // park anew. Otherwise the dose of one case would count against the next.
        engine::ResetWorld();
        SetUp();
        Animal* animal = Occupied(AnimalType::wolf, c.affliction, 0.5f);
        park->EnterBox(animal->box());
        const ItemData med = Medication(c.item, 0.2f);
        EXPECT_EQ(animal->OnItem(med), c.firstAccepted);
        EXPECT_EQ(animal->busy(), !c.firstAccepted);         // a refused item makes the animal react
        EXPECT_EQ(animal->animator()->GetBool("wrong_item"), !c.firstAccepted);
        EXPECT_EQ(animal->particlesOnHeal->IsPlaying(), c.firstAccepted);
        EXPECT_NEAR(animal->health(), c.firstAccepted ? 0.7f : 0.5f, 1e-5f);
        // Takes back the reaction to the first drop, so that the busy flag and the trigger checked
        // below can come only from the second.
        animal->busy(false);
        animal->animator()->ResetTrigger("wrong_item");
        EXPECT_FALSE(animal->OnItem(med)) << "second drop the same day";
        EXPECT_TRUE(animal->busy());
        EXPECT_TRUE(animal->animator()->GetBool("wrong_item"));
    }
}

TEST_F(AnimalTest, HealthAtLeastPointNineNineCuresOnce) {
    Animal* animal = Occupied(AnimalType::wolf, 2, 0.75f);
    EXPECT_FALSE(animal->AddHealth(0.2f));
    EXPECT_NEAR(animal->health(), 0.95f, 1e-5f);
    EXPECT_EQ(animal->affliction(), 2);

    animal->health(0.85f);
    EXPECT_TRUE(animal->AddHealth(0.2f));
    EXPECT_EQ(animal->health(), 1.0f);
    EXPECT_EQ(animal->affliction(), -3);
    // AddHealth reports that health has reached the limit, not that a cure has just happened: it
    // returns true again here. The healed code must survive this call, or it would be converted a
    // second time.
    EXPECT_TRUE(animal->AddHealth(0.5f));
    EXPECT_EQ(animal->affliction(), -3);
}

// Both animals go over the limit with 0.9 + 0.2, so only the kind of affliction differs. The
// newborns appear in the mother's own box, and IsBabies recognises their object there.
TEST_F(AnimalTest, CuredPregnancyBringsNewbornsOthersDoNot) {
    Animal* pregnant = Occupied(AnimalType::deer, AnimalData::kAfflictionPregnancy, 0.9f);
    pregnant->AddHealth(0.2f);
    EXPECT_EQ(pregnant->affliction(), -6);
    ASSERT_NE(pregnant->box()->babies(), nullptr);
    EXPECT_TRUE(pregnant->box()->IsBabies(&pregnant->box()->babies()->GetObject()));

    Animal* wounded = Occupied(AnimalType::owl, 1, 0.9f);
    wounded->AddHealth(0.2f);
    EXPECT_EQ(wounded->affliction(), -2);
    EXPECT_EQ(wounded->box()->babies(), nullptr);
}

// The material follows the affliction: dirty while it is open, clean once it has its healed code.
// One dose lifts this animal from 0.3 to full health, whereas the bear with affliction 1 in the
// helper test gains only 0.2.
TEST_F(AnimalTest, DirtyFurShowsUntilCured) {
    Animal* animal = Occupied(AnimalType::bear, AnimalData::kAfflictionDirtyFur, 0.3f);
    EXPECT_TRUE(animal->IsDirty());
    EXPECT_EQ(animal->_renderer->sharedMaterial, animal->matDirty);
    animal->GiveRightMedicine();
    EXPECT_EQ(animal->health(), 1.0f);
    EXPECT_EQ(animal->affliction(), -5);
    EXPECT_FALSE(animal->IsDirty());
    EXPECT_EQ(animal->_renderer->sharedMaterial, animal->matClean);
    EXPECT_TRUE(animal->particlesOnHeal->IsPlaying());
}

TEST_F(AnimalTest, SeveralRenderersTakePrecedenceOverTheSingleOne) {
    Animal* animal = Occupied(AnimalType::bear);
    auto* look = animal->GetObject().AddComponent<AnimalRenderer>();
    engine::Object* tail = engine::CreateObject("Tail", &animal->GetTransform());
    // The list also holds the animal's own renderer, so the checks below would notice if the
    // single renderer's materials were still applied on top.
    look->_renderers = {animal->_renderer, tail->AddComponent<engine::Renderer>()};
    look->_materialClean = engine::LoadMaterial("fur_clean");
    look->_materialDirt = engine::LoadMaterial("fur_dirt");
    animal->animalRenderer = look;
    const engine::MaterialRef single = animal->_renderer->sharedMaterial;
    animal->affliction(AnimalData::kAfflictionDirtyFur);
    // The materials are checked after CalculateCondition, which follows each change of the
    // affliction here.
    animal->CalculateCondition();
    for (auto& r : look->_renderers) EXPECT_EQ(r->sharedMaterial, look->_materialDirt);
    animal->affliction(HealedAffliction(AnimalData::kAfflictionDirtyFur));
    animal->CalculateCondition();
    for (auto& r : look->_renderers) EXPECT_EQ(r->sharedMaterial, look->_materialClean);
    // The animal's first material differs from the clean one in the list, so the loop above cannot
    // pass by merely putting the old material back.
    EXPECT_NE(single, look->_materialClean);
}

// GiveRightMedicine takes no item, so there is nothing to match against the affliction, but the
// daily limit still holds. The first call lifts health from 0.5 to 0.7 and counts one medication;
// the second leaves health as it is.
TEST_F(AnimalTest, HelperMedicationOncePerDayWithoutCheckingTheAffliction) {
    Animal* animal = Occupied(AnimalType::bear, 1, 0.5f);
    animal->GiveRightMedicine();
    EXPECT_NEAR(animal->health(), 0.7f, 1e-5f);
    EXPECT_EQ(animal->numMedication(), 1);
    animal->GiveRightMedicine();
    EXPECT_NEAR(animal->health(), 0.7f, 1e-5f);
}

TEST_F(AnimalTest, TheNightCostsWeightAndWellnessAndResetsTheDay) {
    Animal* animal = Occupied(AnimalType::horse);
    animal->weight(0.5f);
    animal->wellness(0.1f);
    animal->numSnacks(2);
    animal->numMedication(1);
    animal->OnDayFinished();
    EXPECT_EQ(animal->days(), 1);
    // The park's preset loss is 0.2 per night, hence 0.5 - 0.2 = 0.3.
    EXPECT_NEAR(animal->weight(), 0.3f, 1e-5f);
    EXPECT_EQ(animal->wellness(), 0.0f);                  // clamped, not negative
    EXPECT_EQ(animal->numSnacks(), 0);
    EXPECT_EQ(animal->numMedication(), 0);

    // The loss is read from the park each night, so a changed value counts from the next one: 0.3
    // - 0.05 = 0.25.
    park->animalWeightLossPerNight = 0.05f;
    animal->OnDayFinished();
    EXPECT_NEAR(animal->weight(), 0.25f, 1e-5f);
}

// A record with bad numbers is still accepted and its values are corrected on the way in, with a
// warning that quotes the original ones. Weight and health are cut to the range 0 to 1, and a
// negative snack count becomes 0.
TEST_F(AnimalTest, RestoredValuesAreBroughtIntoRange) {
    AnimalInfo info = Record(AnimalType::otter);
    info.weight = 1.7f;
    info.health = -0.4f;
    // NaN compares false with everything, so a plain range check by comparison could let it
    // through; hence the separate test for a finite result.
    info.wellness = std::numeric_limits<float>::quiet_NaN();
    info.affliction = 99;
    info.numSnacks = -3;
    ASSERT_TRUE(Box(AnimalType::otter)->AddAnimal(info));
    Animal* animal = Box(AnimalType::otter)->animal.Get();
    EXPECT_EQ(animal->weight(), 1.0f);
    EXPECT_EQ(animal->health(), 0.0f);
    EXPECT_TRUE(std::isfinite(animal->wellness()));
    // An affliction beyond the table ends up as a healed code, so the animal needs no cure that
    // does not exist.
    EXPECT_LT(animal->affliction(), 0);
    EXPECT_EQ(animal->numSnacks(), 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "affliction 99"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "Animal: weight 1.700000, health -0.400000, "
                                                                 "wellness nan, snacks -3 of "));

    // The largest counts stay there at night and with a snack; they never wrap.
    info.days = std::numeric_limits<int>::max();
    // Adding 1 to the largest int is undefined in C++, so both counts have to stop there instead
    // of growing.
    info.numSnacks = std::numeric_limits<int>::max();
    animal->SetData(info);
    EXPECT_TRUE(animal->OnItem(Item("snack_fish")));
    EXPECT_EQ(animal->numSnacks(), std::numeric_limits<int>::max());
    animal->OnDayFinished();
    EXPECT_EQ(animal->days(), std::numeric_limits<int>::max());

    // -40 is below the healed codes of the table and is replaced by -1.
    info.affliction = -40;
    animal->SetData(info);
    EXPECT_EQ(animal->affliction(), -1);
    info.affliction = -6;                                 // a healed row of the table stays as it is
    animal->SetData(info);
    EXPECT_EQ(animal->affliction(), -6);
}

TEST_F(AnimalTest, DragFeedbackOnlyForSnacksAndMedication) {
    Animal* animal = Occupied(AnimalType::wolf);
    // The animal's own kind is not checked while dragging: a carrot lights a wolf too.
    const ItemData* on[] = {&Item("snack_fish"), &Item("snack_carrot"), &Item("med_sponge"), &Item("med_midwifery")};
    const ItemData* off[] = {&Item("water"), &Item("toy_log"), nullptr};
    // The order of the two loops matters: this one leaves the feedback switched on, so water, the
    // first item of the next loop, has to switch it off.
    for (const ItemData* item : on) {
        animal->OnItemDrag(item);
        EXPECT_TRUE(animal->IsItemDragFeedbackOn()) << item->id;
        EXPECT_TRUE(animal->itemBox->Enabled()) << item->id;
        EXPECT_TRUE(animal->particleOnItemDrag->IsEmitting()) << item->id;
    }
    // A null item stands for no item being dragged. The messages print no id here because of that
    // entry.
    for (const ItemData* item : off) {
        animal->OnItemDrag(item);
        EXPECT_FALSE(animal->IsItemDragFeedbackOn());
        EXPECT_FALSE(animal->itemBox->Enabled());
        EXPECT_FALSE(animal->particleOnItemDrag->IsEmitting());
    }
}

TEST_F(AnimalTest, StrokingBeginsPausesAndEnds) {
    Animal* animal = Occupied(AnimalType::deer);
    park->EnterBox(animal->box());
    struct Step { bool strokeMode, stroking; bool sparkles, busy; };
    // The steps build on each other. A pause in stroking stops the animation and the sparkles but
    // keeps the animal busy; only leaving stroke mode sets it free.
    const Step steps[] = {{true, true, true, true}, {true, false, false, true}, {false, false, false, false}};
    for (const Step& s : steps) {
        animal->OnStroke(s.strokeMode, s.stroking);
        EXPECT_EQ(animal->animator()->GetBool("stroke"), s.stroking);
        EXPECT_EQ(animal->particlesOnStroke->IsPlaying(), s.sparkles);
        EXPECT_EQ(animal->busy(), s.busy);
    }
}

// The animator's stroke flag alone holds the animal back. The same call sends it walking as soon
// as the flag is cleared.
TEST_F(AnimalTest, AStrokedAnimalDoesNotWalkOff) {
    Animal* animal = Occupied(AnimalType::deer);
    animal->animator()->SetBool("stroke", true);
    animal->OnActionFinished(true);
    EXPECT_FALSE(animal->IsWalking());
    animal->animator()->SetBool("stroke", false);
    animal->OnActionFinished(true);
    EXPECT_TRUE(animal->IsWalking());
}

TEST_F(AnimalTest, WalkingSetsThePoseTheAnimatorPlaysThere) {
    Animal* animal = Occupied(AnimalType::owl);
    AnimalBox* box = animal->box();
    // Finds the first place in the box with the given action, or null if there is none; the caller
    // asserts before using it.
    auto position = [&](AnimalActionType _action) -> BoxPosition* {
        for (auto& p : box->boxPositions) {
            if (p->action == _action) return p.Get();
        }
        return nullptr;
    };
    // The animator's action number is 1 to 3 for idling, 4 for sleeping, 5 for eating and 6 for
    // drinking. At an empty bowl the animal idles instead, so eat with a full bowl gives 5 and
    // with an empty one 1 to 3.
    struct Case { AnimalActionType action; bool bowlsFull; int low, high; };
    const Case cases[] = {
        {AnimalActionType::idle, false, 1, 3},  {AnimalActionType::sleep, false, 4, 4},
        {AnimalActionType::eat, true, 5, 5},    {AnimalActionType::eat, false, 1, 3},
        {AnimalActionType::drink, true, 6, 6},  {AnimalActionType::drink, false, 1, 3},
        {AnimalActionType::ready, false, 1, 3}, // outside the player's box the ready place is just a place to idle
    };
    for (const Case& c : cases) {
        box->GetEquipment(BoxEquipmentType::water)->SetCharge(c.bowlsFull ? 1 : 0);
        box->GetEquipment(BoxEquipmentType::food)->SetCharge(c.bowlsFull ? 1 : 0);
        BoxPosition* target = c.action == AnimalActionType::ready ? box->readyPosition.Get() : position(c.action);
        ASSERT_NE(target, nullptr);
        animal->SetTarget(target);
        const int action = animal->animator()->GetInteger("action");
        EXPECT_GE(action, c.low) << static_cast<int>(c.action);
        EXPECT_LE(action, c.high) << static_cast<int>(c.action);
        EXPECT_TRUE(animal->animator()->GetBool("moving"));
    }
    // With the player in the box the same ready place gives action 0 instead of an idle pose.
    park->EnterBox(box);
    animal->SetTarget(box->readyPosition.Get());
    EXPECT_EQ(animal->animator()->GetInteger("action"), 0);
    // The frame limit keeps an animal that never arrives from hanging the test; the moving flag
    // then shows the failure.
    for (int i = 0; i < 200 && animal->IsWalking(); ++i) Frame();
    EXPECT_FALSE(animal->animator()->GetBool("moving"));
}

TEST_F(AnimalTest, AnAnimalAtTheBowlMovesOnWhenItHasEaten) {
    Animal* animal = Occupied(AnimalType::owl);
    AnimalBox* box = animal->box();
    // Without a charge the animal would only idle at the bowl and never reach the eating state.
    box->GetEquipment(BoxEquipmentType::food)->SetCharge(1);
    BoxPosition* eat = nullptr;
    for (auto& p : box->boxPositions) {
        if (p->action == AnimalActionType::eat) eat = p.Get();
    }
    ASSERT_NE(eat, nullptr);
    animal->SetTarget(eat);
    bool ate = false;
    for (int i = 0; i < 600 && !ate; ++i) {
        Frame();
        ate = animal->animator()->GetCurrentAnimatorStateInfo().IsName("eat");
    }
    ASSERT_TRUE(ate);
    ASSERT_FALSE(animal->IsWalking());
    // No countdown at a bowl: the end of the eating state sends the animal on.
    bool movedOn = false;
    for (int i = 0; i < 300 && !movedOn; ++i) {
        Frame();
        // Walking alone is not enough: the new target must also be another place than the bowl.
        movedOn = animal->IsWalking() && animal->target() != eat;
    }
    EXPECT_TRUE(movedOn);
}

TEST_F(AnimalTest, AnIdleWaitLastsAtLeastItsClip) {
    Animal* animal = Occupied(AnimalType::owl);
    struct Case { float clipLength; float low, high; };
    // A clip of 12 outlasts the usual wait, so the counter is the clip length plus 0.1, exactly
    // 12.1. A clip of 2 leaves the usual range of 3.1 to 10.
    const Case cases[] = {{12.0f, 12.1f, 12.1f}, {2.0f, 3.1f, 10.0f}};
    for (const Case& c : cases) {
        // A controller with a single state lets the test set the clip length; the attached
        // behaviour tells the animal that idle1 has begun.
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("idle1", engine::MakeClip("idle1", c.clipLength, true))
            .AddBehaviour<AnimalAnimatorEvents>([](AnimalAnimatorEvents& _e) { _e.state = AnimalState::idle1; });
        animal->animator()->SetController(controller);
        // The wait may differ each time within its range, so the state is entered repeatedly.
        for (int i = 0; i < 20; ++i) {
            animal->animator()->Play("idle1");
            // Evaluating with zero time enters the state without letting any of the new wait run
            // down.
            animal->animator()->Evaluate(0.0f);
            EXPECT_GE(animal->idleCounter(), c.low - 1e-4f) << c.clipLength;
            EXPECT_LE(animal->idleCounter(), c.high + 1e-4f) << c.clipLength;
        }
    }
}

} // namespace
