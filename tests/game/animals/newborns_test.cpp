// Newborns in the shipped park scene: where and how they appear, watching
// them by a tap, what the end of the watching pays and to whom it falls, and
// the animal's clip events that need the whole park.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "game/animals/animal_data.h"
#include "game/animals/babies.h"
#include "game/progress/action_counter.h"
#include "tests/game/interaction/park_scene_fixture.h"

namespace {

// Plays the story of newborns in the real park scene: curing the mother makes them appear in her
// box, a tap starts the watching, and its end pays coins. Watching moves CamControl to the babies
// state and hides the inventory bar; afterwards both return to the box, but only if the player is
// still in it. Tests step the host frame by frame and follow the watch by the state name of the
// babies' animator. Coins are compared with a count taken earlier in the same test.
class NewbornsTest : public ParkSceneFixture {
protected:
    // The starter animal, pregnant and then cured.
    Babies* Delivered() {
        Animal* mother = Home()->animal.Get();
        mother->affliction(AnimalData::kAfflictionPregnancy);
        mother->health(0.9f);
        // 0.9 + 0.2 takes health past 1.0, and AddHealth returns true for the cure. The affliction
        // has to be set before that, or there would be no pregnancy to end. EXPECT is used because
        // ASSERT macros work only in functions returning void.
        EXPECT_TRUE(mother->AddHealth(0.2f));
        return Home()->babies();
    }
    static bool Watched(const Babies* _babies) {
        return _babies->animator->GetCurrentAnimatorStateInfo().IsName("watch");
    }
};

TEST_F(NewbornsTest, ACuredPregnancyBringsNewbornsWithTheMothersLookToTheirSpot) {
    AnimalBox* box = Home();
    Babies* babies = Delivered();
    ASSERT_NE(babies, nullptr);
    EXPECT_EQ(babies->box(), box);
    EXPECT_EQ(babies->GetTransform().Parent(), &box->GetTransform());
    EXPECT_EQ(babies->GetTransform().localPosition, box->posBabies->GetTransform().localPosition);
    EXPECT_EQ(babies->animalRenderers.front()->sharedMaterial, box->animal->matBabies);
    EXPECT_TRUE(box->IsBabies(&babies->GetObject()));
    EXPECT_FALSE(box->IsBabies(&box->animal->GetObject()));
    // Asked again (every animal put in asks), the same newborns stay.
    EXPECT_TRUE(box->SetBabies(HealedAffliction(AnimalData::kAfflictionPregnancy)));
    EXPECT_EQ(box->babies(), babies);

    // Removing the animal also removes its newborns, but the object goes only when a frame has
    // run. The Ref can be asked afterwards, the raw pointer cannot.
    const engine::Ref<Babies> gone = babies;
    box->RemoveAnimal();
    host.RunFrame();
    EXPECT_FALSE(gone);
    EXPECT_EQ(box->babies(), nullptr);
}

TEST_F(NewbornsTest, NewbornsOfAnEarlierPregnancyComeBackWithTheirMother) {
    struct Case { int affliction; bool babies; };
    // Only the healed form (-6) means that the birth has taken place. An active pregnancy has no
    // newborns yet, and a healed row 2 (-3) never had them.
    const Case cases[] = {{HealedAffliction(AnimalData::kAfflictionPregnancy), true},
                          {AnimalData::kAfflictionPregnancy, false},
                          {HealedAffliction(2), false}};
    for (const Case& c : cases) {
        AnimalInfo record;
        record.animalType = AnimalType::squirrel;
        record.affliction = c.affliction;
        AnimalBox* box = Box(1);
        // Empties and cleans the box for each case, since the animal of the case before would
        // still be in it.
        box->RemoveAnimal();
        box->SetCleaned(true);
        ASSERT_TRUE(box->AddAnimal(record));
        EXPECT_EQ(box->babies() != nullptr, c.babies) << c.affliction;
    }
}

TEST_F(NewbornsTest, TappedNewbornsAreWatchedThenTheBoxPaysAndComesBack) {
    Babies* babies = Delivered();
    Enter(Home(), true);
    const int coins = CoinPlays();
    input.Tap(1, OnScreen(babies->GetComponent<engine::BoxCollider>()));
    host.RunFrames(3);
    EXPECT_EQ(ActionCounter::GetCount(ActionType::tapBabies, AnimalType::squirrel), 1);
    EXPECT_EQ(CamControl::state, CamState::babies);
    EXPECT_FALSE(bar->inventoryPos.IsOn());
    // Wait for the watch to begin before waiting for it to end. The second condition is also true
    // before the watch starts, so alone it would succeed at once.
    ASSERT_TRUE(host.RunUntil([babies] { return Watched(babies); }, kSecond));

    ASSERT_TRUE(host.RunUntil([babies] { return !Watched(babies); }, 10 * kSecond));
    EXPECT_EQ(CoinPlays() - coins, BoxInteraction::GetInteractionRewardCoins());
    EXPECT_EQ(CamControl::state, CamState::box);
    EXPECT_TRUE(bar->inventoryPos.IsOn());
}

TEST_F(NewbornsTest, WatchingAgainPaysOncePerEndOfTheWatch) {
    Babies* babies = Delivered();
    Enter(Home(), true);
    const int coins = CoinPlays();
    Home()->OnTapBabies();
    ASSERT_TRUE(host.RunUntil([babies] { return Watched(babies); }, kSecond));
    host.RunFrames(kSecond);
    Home()->OnTapBabies();                     // while they are still watched
    host.RunFrames(2);
    // The second tap ends the running watch, which pays for it, and starts a new one straight
    // away. By the end two watches have paid one coin each.
    EXPECT_EQ(CoinPlays() - coins, 1) << "the first watch ended";
    EXPECT_TRUE(Watched(babies));
    ASSERT_TRUE(host.RunUntil([babies] { return !Watched(babies); }, 10 * kSecond));
    EXPECT_EQ(CoinPlays() - coins, 2);
}

TEST_F(NewbornsTest, AWatchEndingAfterThePlayerLeftPaysAndLeavesTheCameraWithThePlayer) {
    Babies* babies = Delivered();
    Enter(Home(), true);
    Home()->OnTapBabies();
    ASSERT_TRUE(host.RunUntil([babies] { return Watched(babies); }, kSecond));
    park->GotoAnimalHouse(AnimalType::squirrel);   // leaves the box for the house's overview
    // Counted after leaving the box, so the difference below holds only what the end of the watch
    // pays.
    const int coins = CoinPlays();
    ASSERT_TRUE(host.RunUntil([babies] { return !Watched(babies); }, 10 * kSecond));
    EXPECT_EQ(CoinPlays() - coins, 1);
    EXPECT_EQ(ParkManager::actAnimalBox(), nullptr);
    // The end of the watch must not pull the camera or the inventory bar back to a box the player
    // has already left.
    EXPECT_EQ(CamControl::state, CamState::free);
    EXPECT_FALSE(bar->inventoryPos.IsOn());
}

TEST_F(NewbornsTest, AnEffectNamedByAClipComesAndGoesByItself) {
    Animal* animal = Home()->animal.Get();
    const engine::AnimationEvent hearts = engine::MakeEvent(0.0f, "StartParticleEffect", "ParticlesHearts");
    // Sends the event the way a clip would, wrapped in std::any. The receiver has to unpack
    // exactly engine::AnimationEvent, as any_cast does not convert between types.
    animal->GetObject().SendMessage(hearts.functionName, std::any(hearts), engine::Receiver::Required);
    engine::Object* effect = engine::Find("ParticlesHearts");
    ASSERT_NE(effect, nullptr);
    const engine::Ref<engine::Object> made = effect;
    host.RunFrames(kSecond);
    EXPECT_TRUE(made) << "still playing";
    // Nothing in the test stops the effect, so it has to remove itself once it has finished
    // playing.
    ASSERT_TRUE(host.RunUntil([made] { return !made; }, 5 * kSecond));
}

} // namespace
