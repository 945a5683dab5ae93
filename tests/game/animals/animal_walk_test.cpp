// How an animal walks between the positions of its box: the turns at both
// ends of a walk, walks too short for them, the events of its clips, taps,
// being re-enabled, the player coming in and the morning placement.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/animals/box_position.h"
#include "tests/game/park_fixture.h"

namespace {

// Places an animal in a box, gives it targets or clip events, steps the world frame by frame and
// checks where the animal stands, which way it faces and what it does next. Spot builds extra
// positions, SetTarget starts a walk to one, and Frames or a loop over Frame lets it run. Times
// are counted in frames of 1/30 s, so a frame number in a case is a distance divided by speed and
// multiplied by 30. Send delivers clip events by name as a playing clip would, which lets the
// handlers be checked without waiting for a clip. Checks that follow a call with no frame in
// between rely on that call having acted at once.
class AnimalWalkTest : public ParkFixture {
protected:
    static constexpr float kStep = 1.0f / 30.0f;   // ParkFixture::Frame

    // A position of `_box` at `_offset` from its ready position, facing `_yaw`.
    static BoxPosition* Spot(AnimalBox* _box, glm::vec3 _offset, float _yaw,
                             AnimalActionType _action = AnimalActionType::idle) {
        // The spot hangs under the box, so the offset and the yaw count in the box's space. The
        // tests then expect +x to be heading 90 and +z heading 0 in the world, which needs a box
        // that is not turned against the world.
        engine::Object* o = engine::CreateObject("TestSpot", &_box->GetTransform());
        o->GetTransform().localPosition = _box->readyPosition->GetTransform().localPosition + _offset;
        o->GetTransform().SetEulerAngles({0.0f, _yaw, 0.0f});
        auto* spot = o->AddComponent<BoxPosition>();
        spot->action = _action;
        spot->Register();
        return spot;
    }
    // Euler angles may come back as 210 or as -150 for the same direction. LimitAngle brings both
    // to -150, so printed and compared yaws have one form.
    static float Yaw(const Animal* _animal) { return Animal::LimitAngle(_animal->GetTransform().EulerAngles().y); }
    // How far two yaws lie apart, the short way round.
    static float YawGap(float _a, float _b) { return std::fabs(Animal::LimitAngle(_a - _b)); }
    // Subtracting alone would fail at the seam: 170 and -170 differ by 340, which LimitAngle turns
    // into -20, so the gap is 20.
    static void Frames(int _n) {
        for (int i = 0; i < _n; ++i) Frame();
    }
    // The whole event travels inside std::any, so a handler has to unpack that type. With
    // Receiver::Required an unhandled name counts as an error, which the clip event test looks for
    // in the log.
    static void Send(Animal* _animal, const engine::AnimationEvent& _event) {
        _animal->GetObject().SendMessage(_event.functionName, std::any(_event), engine::Receiver::Required);
    }
};

TEST_F(AnimalWalkTest, LimitAngleKeepsYawsWithinOneTurn) {
    struct Case { float in, out; };
    // The range is half open: -180 becomes 180, so half a turn has a single form. The last rows
    // need more than one turn taken off or added, as in -725 + 720 = -5.
    const Case cases[] = {{0.0f, 0.0f},     {180.0f, 180.0f}, {-180.0f, 180.0f}, {190.0f, -170.0f},
                          {-190.0f, 170.0f}, {360.0f, 0.0f},   {540.0f, 180.0f},  {-725.0f, -5.0f}};
    for (const Case& c : cases) EXPECT_NEAR(Animal::LimitAngle(c.in), c.out, 1e-4f) << c.in;
}

TEST_F(AnimalWalkTest, TurnsTakeTheShortWayAtBothEndsOfAWalk) {
    Animal* animal = Occupied(AnimalType::wolf);
    AnimalBox* box = animal->box();
    // rotationDuration 0.2 s at speed 1: a walk under 0.4 units turns all the
    // way through; a longer one turns to its heading, then to the target's yaw.
    struct Case {
        // Printed with each failure, since the loop shares its checks among all rows.
        const char* what;
        float startYaw, delayed;        // the animal's yaw, an OnRotate before the walk
        glm::vec3 offset;               // the target from the ready position
        float targetYaw;
        int frames;                     // when the yaw is read
        float yaw;                      // expected then
    };
    // The frame picks the middle of a turn. A 0.2 unit walk lasts 6 frames, so at frame 3 the 20
    // degrees from 170 to -170 are half done, at 180. From -150 to 90 the short way is -120, and
    // half of it gives -210, which is 150. A 3 unit walk lasts 90 frames, so frame 87 is 0.1 s
    // before the end, halfway through the last turn: 90 + 60 = 150. The event row starts at 0 +
    // 45, and halfway from there to 90 is 67.5.
    const Case cases[] = {
        {"short, 170 to -170 through 180", 170.0f, 0.0f, {0.2f, 0.0f, 0.0f}, -170.0f, 3, 180.0f},
        {"short, -170 to 170 through 180", -170.0f, 0.0f, {0.2f, 0.0f, 0.0f}, 170.0f, 3, 180.0f},
        {"long, start turn -150 to heading 90 through 180", -150.0f, 0.0f, {3.0f, 0.0f, 0.0f}, 90.0f, 3, 150.0f},
        {"long, heading 90 kept in the middle", 0.0f, 0.0f, {3.0f, 0.0f, 0.0f}, 0.0f, 45, 90.0f},
        {"long, end turn 90 to -150 through 180", 90.0f, 0.0f, {3.0f, 0.0f, 0.0f}, -150.0f, 87, 150.0f},
        {"long, heading 0 along +z", 90.0f, 0.0f, {0.0f, 0.0f, 3.0f}, 0.0f, 45, 0.0f},
        {"the rotation event shifts the start", 0.0f, 45.0f, {3.0f, 0.0f, 0.0f}, 90.0f, 3, 67.5f},
    };
    for (const Case& c : cases) {
        BoxPosition* spot = Spot(box, c.offset, c.targetYaw);
        // This has to come before the yaw is set and the walk begins, because the offsets are
        // measured from the ready position and the last round left the animal at its spot.
        animal->SetBox(box);                                 // back at the ready position
        animal->GetTransform().SetEulerAngles({0.0f, c.startYaw, 0.0f});
        if (c.delayed != 0.0f) Send(animal, engine::MakeEvent(0.0f, "OnRotate", "", c.delayed));
        animal->SetTarget(spot);
        // SetTarget uses up the stored rotation. Were it kept, the next walk would be shifted by
        // the same 45 degrees again.
        EXPECT_EQ(animal->delayedRotation(), 0.0f) << c.what;
        Frames(c.frames);
        // Reading the yaw makes sense just while the walk lasts; after arrival it would show the
        // target's yaw and not the turn.
        ASSERT_TRUE(animal->IsWalking()) << c.what;
        EXPECT_LT(YawGap(Yaw(animal), c.yaw), 1.0f) << c.what << ": " << Yaw(animal);
        // The cap ends the test if the animal does not arrive. The longest walk here needs about
        // 90 frames, so 200 leaves room.
        for (int i = 0; i < 200 && animal->IsWalking(); ++i) Frame();
        EXPECT_FALSE(animal->IsWalking()) << c.what;
        EXPECT_LT(YawGap(Yaw(animal), c.targetYaw), 1e-3f) << c.what;
        engine::Destroy(&spot->GetObject());
        Frame();
    }
    // Just the last row sends the event, so this line in the log comes from that one Send.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "OnRotate "));
}

TEST_F(AnimalWalkTest, WalksAtItsSpeedAndShortWalksEndOnTheNextFrame) {
    Animal* animal = Occupied(AnimalType::wolf);
    AnimalBox* box = animal->box();
    const glm::vec3 start = box->readyPosition->TargetPosition();
    // Arrival gets a window of one frame because the time is summed from steps of 1/30 s, which
    // are not exact in floating point. 3 units at speed 2 take 1.5 s, so 45 frames, or 46 if the
    // sum falls just short.
    struct Case { float length, speed; int arrivalLow, arrivalHigh; };   // frames, 30 a second
    const Case cases[] = {
        {0.05f, 1.0f, 1, 1},     // under 0.1 s: arrives on the next frame
        {3.0f, 1.0f, 90, 91},
        {3.0f, 2.0f, 45, 46},
    };
    for (const Case& c : cases) {
        BoxPosition* spot = Spot(box, {c.length, 0.0f, 0.0f}, 0.0f);
        animal->SetBox(box);
        // Set before SetTarget, so that the walk is planned with this speed. The value stays on
        // the animal, hence every row gives its own.
        animal->moveSpeed = c.speed;
        animal->SetTarget(spot);
        int frames = 0;
        while (animal->IsWalking() && frames < 200) {
            Frame();
            ++frames;
            // On the arriving frame the animal is put on the target and the straight line no
            // longer holds: for 0.05 units, one frame of walking gives 0.033 while the animal
            // stands at 0.05.
            if (!animal->IsWalking()) break;
            // Straight on at its speed.
            const float walked = c.speed * kStep * static_cast<float>(frames);
            ASSERT_NEAR(animal->GetTransform().Position().x - start.x, walked, 1e-3f) << c.length << " frame " << frames;
        }
        EXPECT_GE(frames, c.arrivalLow) << c.length;
        EXPECT_LE(frames, c.arrivalHigh) << c.length;
        EXPECT_NEAR(glm::length(animal->GetTransform().Position() - spot->TargetPosition()), 0.0f, 1e-5f);
        EXPECT_FALSE(animal->animator()->GetBool("moving"));
        engine::Destroy(&spot->GetObject());
        Frame();
    }
}

TEST_F(AnimalWalkTest, MoveStyleOfTheTargetGoesToTheAnimator) {
    Animal* animal = Occupied(AnimalType::wolf);
    BoxPosition* spot = Spot(animal->box(), {1.0f, 0.0f, 0.0f}, 0.0f);
    // The second round hands over the target the animal is already walking to, so SetTarget has to
    // read the style again even when the position is the same.
    for (MoveStyle style : {MoveStyle::short1, MoveStyle::standard}) {
        spot->moveStyle = style;
        animal->SetTarget(spot);
        EXPECT_EQ(animal->animator()->GetInteger("moveStyle"), static_cast<int>(style));
    }
}

TEST_F(AnimalWalkTest, ClipEventsPlaySoundsAndMakeTheWatchedAnimalHappy) {
    Animal* animal = Occupied(AnimalType::deer);
    const engine::AudioClipRef squeak = engine::LoadAudioClip("squeak");

    // The float parameter carries the volume and the object parameter the clip; the string stays
    // unused.
    Send(animal, engine::MakeEvent(0.0f, "OnPlaySound", "", 0.7f, 0, squeak));
    EXPECT_EQ(engine::AudioLog::CountOf("squeak"), 1);
    EXPECT_FLOAT_EQ(engine::AudioLog::Plays().back().volume, 0.7f);
    // Parameters of the wrong kind do nothing.
    Send(animal, engine::MakeEvent(0.0f, "OnPlaySound", "squeak", 0.7f, 0, std::string("squeak")));
    Send(animal, engine::MakeEvent(0.0f, "StartParticleEffect"));
    // A bare float in place of an event: the handler must notice the wrong type and leave the
    // stored rotation at 0.
    animal->GetObject().SendMessage("OnRotate", std::any(1.0f), engine::Receiver::Required);
    EXPECT_EQ(engine::AudioLog::CountOf("squeak"), 1);
    EXPECT_EQ(animal->delayedRotation(), 0.0f);
    // Markers nobody acts on are still received.
    Send(animal, engine::MakeEvent(0.0f, "OnActionFinished"));
    Send(animal, engine::MakeEvent(0.0f, "OnIdleFinished"));
    // The log has gathered since the start of the test, so this covers all the events sent so far,
    // the ones with unusable parameters too.
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "has no receiver"));

    Send(animal, engine::MakeEvent(0.0f, "OnHappy"));
    EXPECT_FALSE(animal->particlesOnHappy->IsPlaying()) << "nobody watches";
    park->EnterBox(animal->box());
    Send(animal, engine::MakeEvent(0.0f, "OnHappy"));
    EXPECT_TRUE(animal->particlesOnHappy->IsPlaying());
}

TEST_F(AnimalWalkTest, ATapPlaysOneOfTwoReactionsAndMakesTheWatchedAnimalBusy) {
    Animal* animal = Occupied(AnimalType::deer);
    animal->OnTap();
    EXPECT_TRUE(animal->animator()->GetBool("touch"));
    EXPECT_FALSE(animal->busy()) << "busy only with the player in the box";

    park->EnterBox(animal->box());
    std::set<int> variations;
    // The reaction is drawn at random. If both are equally likely, 40 draws miss one of them with
    // a chance of 2 in 2^40, so the exact set can be expected.
    for (int i = 0; i < 40; ++i) {
        animal->OnTap();
        variations.insert(animal->animator()->GetInteger("variation"));
    }
    EXPECT_EQ(variations, (std::set<int>{0, 1}));
    EXPECT_TRUE(animal->busy());
    // The pat ends in the ready pose, where the animal is ready again.
    for (int i = 0; i < 120 && animal->busy(); ++i) Frame();
    EXPECT_FALSE(animal->busy());
    EXPECT_TRUE(animal->particlesOnHappy->IsPlaying()) << "the pat's clip makes it happy";
}

TEST_F(AnimalWalkTest, ReEnabledAnimalStartsAgainFromTheReadyPose) {
    struct Case { bool playerInBox; };
    for (const Case c : {Case{false}, Case{true}}) {
        // The world is not rebuilt between the rounds, so each takes a species of its own and the
        // first animal does not get in the way.
        Animal* animal = Occupied(c.playerInBox ? AnimalType::owl : AnimalType::wolf);
        AnimalBox* box = animal->box();
        BoxPosition* far = Spot(box, {2.0f, 0.0f, 2.0f}, 90.0f);
        animal->SetTarget(far);
        Frames(20);
        ASSERT_TRUE(animal->IsWalking());
        if (c.playerInBox) park->EnterBox(box);
        // Off and on without a frame between them, so the restart has to happen inside SetActive
        // itself.
        animal->GetObject().SetActive(false);
        animal->GetObject().SetActive(true);
        // Holds for the animal that already walks again too: no frame has passed, so its new walk
        // still begins at the ready position.
        EXPECT_NEAR(glm::length(animal->GetTransform().Position() - box->readyPosition->TargetPosition()), 0.0f, 1e-5f)
            << c.playerInBox;
        EXPECT_FALSE(animal->busy()) << c.playerInBox;
        if (c.playerInBox) {
            EXPECT_EQ(animal->target(), box->readyPosition.Get()) << "it waits for the player";
        } else {
            EXPECT_TRUE(animal->IsWalking()) << "it decided on a new place at once";
            EXPECT_NE(animal->target(), box->readyPosition.Get());
        }
        park->OnLeaveBox();
    }
}

TEST_F(AnimalWalkTest, PlayerEnteringWhileTheAnimalIdlesIsServedAfterTheWait) {
    Animal* animal = Occupied(AnimalType::wolf);
    AnimalBox* box = animal->box();
    animal->SetTarget(Spot(box, {2.0f, 0.0f, 2.0f}, 0.0f));
    // The way is about 2.83 units, some 85 frames at speed 1, so after 150 frames the animal has
    // arrived and is partway through its wait.
    Frames(150);
    ASSERT_FALSE(animal->IsWalking());
    const float wait = animal->idleCounter();
    // The next steps stop half a second before the wait ends, so a shorter rest would leave too
    // little time to see that the animal stays put.
    ASSERT_GT(wait, 1.0f);

    park->EnterBox(box);
    EXPECT_FALSE(animal->IsWalking()) << "not before its wait is over";
    // With 4 s left this runs 3.5 s, or 105 frames. The 30 frames after it reach 4.5 s, past the
    // end of the wait, but too short for the walk back to be finished.
    Frames(static_cast<int>((wait - 0.5f) / kStep));
    EXPECT_FALSE(animal->IsWalking());
    Frames(30);
    EXPECT_TRUE(animal->IsWalking());
    EXPECT_EQ(animal->target(), box->readyPosition.Get());
    EXPECT_TRUE(animal->busy());
    Frames(150);
    EXPECT_FALSE(animal->IsWalking());
    EXPECT_FALSE(animal->busy());
}

TEST_F(AnimalWalkTest, MorningPlacesTheAnimalAtAnIdleOrTheReadyPosition) {
    Animal* animal = Occupied(AnimalType::wolf);
    AnimalBox* box = animal->box();
    // The ready position is allowed whatever its action, so it goes in before the loop picks the
    // idle ones.
    std::set<BoxPosition*> allowed{box->readyPosition.Get()};
    for (auto& p : box->boxPositions) {
        if (p->action == AnimalActionType::idle) allowed.insert(p.Get());
    }
    for (int morning = 0; morning < 20; ++morning) {
        // Sends the animal off first, so the morning has to drop a walk or another action and not
        // just find it resting.
        animal->SetTarget(box->boxPositions.front().Get());
        Frames(3);
        animal->OnNewDay();
        ASSERT_TRUE(allowed.contains(animal->target())) << morning;
        EXPECT_FALSE(animal->IsWalking());
        EXPECT_FALSE(animal->busy());
        EXPECT_EQ(animal->targetAction(), AnimalActionType::idle);
        // Compared without a frame in between: the animal is set down on its place, it does not
        // walk there.
        EXPECT_NEAR(glm::length(animal->GetTransform().Position() - animal->target()->GetTransform().Position()), 0.0f,
                    1e-5f);
    }
    // Has to be checked before the places are switched off below, since the log keeps its lines.
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "is not active in the scene"));

    // A place whose object is off is reported, and the animal is still put there.
    for (BoxPosition* p : allowed) p->GetObject().SetActive(false);
    animal->OnNewDay();
    EXPECT_TRUE(allowed.contains(animal->target()));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "is not active in the scene"));
}

} // namespace
