// The park camera: flights between poses and the poses it remembers, the
// pan's bounds, inertia and rest, frames without time, rays that miss the
// ground, panning and pinching by touch.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/host/headless_host.h"
#include "engine/input/input_script.h"
#include "engine/render/camera.h"
#include "game/animals/animal_box.h"
#include "game/animals/box_equipment.h"
#include "game/core/game.h"
#include "game/interaction/cam_control.h"
#include "game/interaction/camera_target.h"
#include "game/park/park_manager.h"
#include "hud/gui/gui_scaling.h"
#include "scenes/park_interaction.h"
#include "shell/focus/focus_manager.h"

namespace {

// The length of one frame in seconds; the tests count 60 frames as one second.
constexpr float kStep = 1.0f / 60.0f;

// Builds the smallest scene the camera control runs in: a start pose, a camera, the three touch
// recognizers and the control itself. Each test begins with the camera at rest in the overview, as
// SetUp plays the first flight to its end.
class CamControlTest : public testing::Test {
protected:
    engine::HeadlessHost host;
    engine::InputScript input{host};
    engine::Camera* camera = nullptr;
    CameraTarget* start = nullptr;
    CamControl* control = nullptr;

    void SetUp() override {
        engine::Screen::SetSize(1920, 1080);
        Game::state = Game::GameState::ingame;
        engine::ConstructBatch([this] {
            engine::CreateObject("GuiScaling")->AddComponent<GuiScaling>();
            engine::CreateObject("FocusManager")->AddComponent<FocusManager>();
            start = AddCameraPose("Start", nullptr, {0.0f, 12.0f, -10.0f}, glm::vec3(0.0f), 60.0f);
            engine::Object* eye = engine::CreateObject("Main Camera");
            eye->SetTag("MainCamera");
            camera = eye->AddComponent<engine::Camera>();
            engine::Object* o = engine::CreateObject("CamControl");
            o->AddComponent<engine::DragRecognizer>();
            o->AddComponent<engine::TapRecognizer>();
            o->AddComponent<engine::PinchRecognizer>();
            control = o->AddComponent<CamControl>();
            control->cam = camera;
            control->startPosition = start;
            // Given as x, y, width and height: x runs from -20 to -20 + 40 = 20, the edge the pan
            // test runs into.
            control->moveRect = {-20.0f, -30.0f, 40.0f, 40.0f};
            control->moveHeight = {5.0f, 20.0f};
        });
        // A flight lasts 60 frames, and the one extra frame makes sure it has ended.
        host.RunFrames(61);   // the flight to the overview
    }

    glm::vec3 Eye() const { return camera->GetTransform().Position(); }
    static glm::vec3 At(const CameraTarget* _pose) { return _pose->GetTransform().Position(); }
    static void ExpectNear(const glm::vec3& _a, const glm::vec3& _b, const char* _what) {
        EXPECT_LT(glm::distance(_a, _b), 1e-3f) << _what << ": (" << _a.x << ", " << _a.y << ", " << _a.z << ") vs ("
                                                << _b.x << ", " << _b.y << ", " << _b.z << ")";
    }
    // Rests the camera at a free-state pose, scrolling on.
    void Place(glm::vec3 _position) {
        // Sets the pose directly, without a flight, looking 45 degrees down along z.
        camera->GetTransform().SetPosition(_position);
        camera->GetTransform().LookAt(_position + glm::vec3(0.0f, -1.0f, 1.0f));
        // A step left over from an earlier pan would otherwise move the camera away from the given
        // place in the next frame.
        control->delta = glm::vec2(0.0f);
    }
};

// Runs nothing of its own: the flight in SetUp was started by creating the control, and its
// outcome is what is checked.
TEST_F(CamControlTest, CreationFliesToTheOverviewAndLetsThePlayerPan) {
    ExpectNear(Eye(), At(start), "overview");
    EXPECT_EQ(CamControl::state.get(), CamState::free);
    EXPECT_TRUE(CamControl::scrollingEnabled);
    EXPECT_FALSE(CamControl::IsZooming());
}

// A state keeps its pose only if the camera had arrived there when it was left, and SetState
// without a target flies back to that pose. The steps depend on each other: the box has to be
// reached and left once before the return to it can be checked.
TEST_F(CamControlTest, FlightsTakeOneSecondAndStatesRememberWhereTheyWereLeft) {
    CameraTarget* box = AddCameraPose("Box", nullptr, {10.0f, 5.0f, 0.0f}, {10.0f, 0.0f, 5.0f}, 60.0f);
    CameraTarget* close = AddCameraPose("Stroke", nullptr, {10.0f, 2.0f, 3.0f}, {10.0f, 0.0f, 5.0f}, 45.0f);
    CameraTarget* house = AddCameraPose("House", nullptr, {30.0f, 3.0f, 5.0f}, {30.0f, 0.0f, 9.0f}, 70.0f);

    CamControl::SetState(CamState::box, box);
    host.RunFrames(30);
    EXPECT_TRUE(CamControl::IsZooming());
    EXPECT_FALSE(CamControl::scrollingEnabled);
    // After 30 of 60 frames the camera is at the middle of the straight line, (5, 8.5, -5) between
    // (0, 12, -10) and (10, 5, 0).
    ExpectNear(Eye(), glm::mix(At(start), At(box), 0.5f), "half way");
    host.RunFrames(31);
    ExpectNear(Eye(), At(box), "in the box");

    CamControl::SetState(CamState::stroke, close);
    host.RunFrames(61);
    ExpectNear(Eye(), At(close), "close-up");
    // The field of view is part of the pose and flies along with the position.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45.0f);

    // Back without a target: the pose the box state was left at.
    CamControl::SetState(CamState::box);
    host.RunFrames(61);
    ExpectNear(Eye(), At(box), "back in the box");
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);

    // A state left during its flight remembers nothing.
    CamControl::SetState(CamState::transporter, close);
    // Half of the flight, so the state is left before the camera arrives.
    host.RunFrames(30);
    CamControl::SetState(CamState::box);
    host.RunFrames(61);
    ExpectNear(Eye(), At(box), "the box again");
    // The entry is still at its zero default, so nothing was written for the state left in flight.
    ExpectNear(control->savedPositions[static_cast<size_t>(CamState::transporter)].pos, glm::vec3(0.0f),
               "nothing kept for the interrupted state");

    // A free-state target only moves over the ground.
    CamControl::SetState(CamState::free, house);
    host.RunFrames(61);
    // Only x and z come from the target; the height stays at 12, which gives (30, 12, 5).
    ExpectNear(Eye(), {At(house).x, At(start).y, At(house).z}, "over the house");
    // A quaternion and its negative describe the same rotation, so the size of the dot product is
    // compared with 1, not its sign.
    const float turn = glm::dot(camera->GetTransform().Rotation(), start->GetTransform().Rotation());
    EXPECT_NEAR(std::fabs(turn), 1.0f, 1e-5f) << "the overview's tilt";
    EXPECT_FLOAT_EQ(camera->fieldOfView, start->fov);
    EXPECT_TRUE(CamControl::scrollingEnabled);
}

// The same step over the edge ends differently with and without a finger on the screen: a finger
// holds the camera at the edge, while inertia is thrown back with a tenth of its step.
TEST_F(CamControlTest, PanStopsAtTheEdgeAndTheInertiaBouncesBackATenth) {
    struct Case {
        const char* what;
        int finger;            // -1: the finger has lifted
        float x;               // camera x after one frame
        float delta;           // delta.x after that frame
    };
    // A step loses two units of its size per second, so one frame leaves 1 - 2/60, about 0.967 of
    // it.
    const float fade = 1.0f - 2.0f * kStep;
    // From 19.5 a step of 1 would reach 20.5 and is stopped at 20. The bounce then takes the
    // camera back by 0.1 to 19.9 and leaves -0.1 x 0.967 as the next step; under a finger the step
    // keeps its direction.
    const Case cases[] = {
        {"inertia", -1, 20.0f - 0.1f, -0.1f * fade},
        {"finger still down", 0, 20.0f, 1.0f * fade},
    };
    for (const Case& c : cases) {
        Place({19.5f, 12.0f, -10.0f});
        control->delta = {1.0f, 0.0f};
        control->deltaBaseTime = kStep;
        // This index alone tells the two cases apart, so no touch needs to be scripted.
        control->fingerIndex = c.finger;
        host.RunFrame();
        EXPECT_NEAR(Eye().x, c.x, 1e-4f) << c.what;
        EXPECT_NEAR(control->delta.x, c.delta, 1e-5f) << c.what;
    }
    // After the bounce the camera drifts back inside and comes to rest.
    control->fingerIndex = -1;
    Place({19.5f, 12.0f, -10.0f});
    control->delta = {1.0f, 0.0f};
    host.RunFrames(3 * 60);
    EXPECT_LT(Eye().x, 20.0f);
    // Exactly zero: fading alone would still leave about 0.0002 after 180 frames, so very small
    // steps have to be cut off.
    EXPECT_EQ(control->delta, glm::vec2(0.0f));
}

// Two reasons for a frame without motion, with opposite effects on the step: one that is too small
// is dropped, while a pause keeps it unchanged for when time runs on.
TEST_F(CamControlTest, TinyStepsComeToRestAndFramesWithoutTimeDoNotMove) {
    struct Case {
        const char* what;
        glm::vec2 delta;
        float timeScale;
        glm::vec2 deltaAfter;
    };
    const Case cases[] = {
        {"a step of 0.004", {0.004f, 0.0f}, 1.0f, {0.0f, 0.0f}},
        {"paused", {1.0f, 0.5f}, 0.0f, {1.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        Place({0.0f, 12.0f, -10.0f});
        const glm::vec3 before = Eye();
        control->delta = c.delta;
        control->deltaBaseTime = kStep;
        engine::Time::SetTimeScale(c.timeScale);
        host.RunFrame();
        // The time scale is shared by the whole engine, so it is put back before the checks and
        // the next case.
        engine::Time::SetTimeScale(1.0f);
        ExpectNear(Eye(), before, c.what);
        // With no time passing, a division by the frame time would show up here as infinity or
        // NaN.
        EXPECT_TRUE(std::isfinite(Eye().x) && std::isfinite(Eye().z)) << c.what;
        EXPECT_EQ(control->delta, c.deltaAfter) << c.what;
    }
}

// A pan step is the distance between the points where two rays from the screen meet the ground. If
// a ray misses it, there is no distance, and the step has to stay as it was.
TEST_F(CamControlTest, PanStepNeedsBothPointsOnTheGround) {
    const glm::vec2 centre{960.0f, 540.0f};
    struct Case {
        const char* what;
        glm::vec3 look;        // the camera's view direction
        bool measured;
    };
    // With a level view the centre of the screen lies on the horizon, so a point one pixel above
    // it already looks past the ground.
    const Case cases[] = {
        {"looking down", {0.0f, -1.0f, 1.0f}, true},
        {"level", {0.0f, 0.0f, 1.0f}, false},
        {"looking up", {0.0f, 1.0f, 1.0f}, false},
    };
    for (const Case& c : cases) {
        camera->GetTransform().SetPosition({0.0f, 12.0f, -10.0f});
        camera->GetTransform().LookAt(camera->GetTransform().Position() + c.look);
        // A known value that no case would produce by chance shows whether ComputeDelta has
        // written anything.
        control->delta = {0.25f, 0.5f};
        // The finger moves right just above the centre of the screen.
        control->ComputeDelta(centre + glm::vec2(0.0f, 1.0f), centre + glm::vec2(40.0f, 1.0f));
        EXPECT_TRUE(std::isfinite(control->delta.x) && std::isfinite(control->delta.y)) << c.what;
        if (c.measured) {
            EXPECT_LT(control->delta.x, 0.0f) << c.what << ": the camera goes against the finger";
        } else {
            EXPECT_EQ(control->delta, glm::vec2(0.25f, 0.5f)) << c.what;
        }
    }
}

// Frames 2 to 21 move the finger 15 pixels each, 300 in all, and the lift follows in frame 22. The
// checks after 15 frames fall in the middle of the drag, those after 23 just behind the lift.
TEST_F(CamControlTest, OneFingerPansAgainstItsMotionAndHoldsTheFocusUntilItLifts) {
    const glm::vec3 before = Eye();
    const glm::vec2 centre{960.0f, 400.0f};
    input.Down(1, centre);
    for (int i = 1; i <= 20; ++i) input.Move(1 + i, centre + glm::vec2(15.0f * static_cast<float>(i), 0.0f));
    input.Up(22);   // lifted while still moving
    host.RunFrames(15);
    EXPECT_EQ(FocusManager::GetFocusPriority(), FocusPriority::World);
    EXPECT_GE(control->fingerIndex, 0);
    host.RunFrames(8);
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
    EXPECT_EQ(control->fingerIndex, -1);
    EXPECT_LT(Eye().x, before.x);
    EXPECT_NEAR(Eye().y, before.y, 1e-4f);
    // Taken right after the lift, so motion beyond this point can only come from inertia.
    const float lifted = Eye().x;
    host.RunFrames(3 * 60);
    EXPECT_LT(Eye().x, lifted) << "the inertia carries on";
    EXPECT_EQ(control->delta, glm::vec2(0.0f));
}

// Plays the same pinch three times and changes only the surroundings, so a difference in height
// comes from the game state or from being in a box.
TEST_F(CamControlTest, PinchChangesTheHeightOnlyInTheFreeParkDuringPlay) {
    struct Case {
        const char* what;
        Game::GameState state;
        bool inBox;
        bool moves;
    };
    const Case cases[] = {
        {"playing in the park", Game::GameState::ingame, false, true},
        {"on the start screen", Game::GameState::start, false, false},
        {"in a box", Game::GameState::ingame, true, false},
    };
    for (const Case& c : cases) {
        Game::state = c.state;
        ParkManager* park = nullptr;
        // Being in a box takes a ParkManager and an entered box, and these are built only for the
        // case that needs them; in the others park stays null.
        if (c.inBox) {
            park = engine::CreateObject("ParkManager")->AddComponent<ParkManager>();
            engine::Object* o = engine::CreateObject("Box");
            auto* slot = engine::CreateObject("Slot", &o->GetTransform())->AddComponent<BoxEquipment>();
            auto* box = o->AddComponent<AnimalBox>();
            box->equipments = {slot};
            host.RunFrame();
            park->EnterBox(box);
            host.RunFrame();
        }
        const float before = Eye().y;
        // The height alone cannot settle the box case, because entering a box may move the camera
        // by itself. The pinch's own value, deltaHeight, is compared there instead.
        const float gapBefore = control->deltaHeight;
        const glm::vec2 centre{960.0f, 540.0f};
        input.Down(1, centre - glm::vec2(100.0f, 0.0f), 0).Down(1, centre + glm::vec2(100.0f, 0.0f), 1);
        for (int i = 1; i <= 10; ++i) {
            // Each finger goes from 100 to 200 pixels off the centre, so the gap grows from 200 to
            // 400.
            const float half = 100.0f + 10.0f * static_cast<float>(i);
            input.Move(1 + i, centre - glm::vec2(half, 0.0f), 0).Move(1 + i, centre + glm::vec2(half, 0.0f), 1);
        }
        input.Up(12, 0).Up(12, 1);
        host.RunFrames(14);
        if (c.moves) {
            // The fingers moved 200 pixels apart: down by zoomFactor x 200 / the diagonal.
            EXPECT_NEAR(Eye().y, before - control->zoomFactor * 200.0f / GuiScaling::realDiagonal, 1e-3f) << c.what;
        } else {
            EXPECT_EQ(control->deltaHeight, gapBefore) << c.what;
            if (!c.inBox) {
                EXPECT_FLOAT_EQ(Eye().y, before) << c.what;
            }
        }
        EXPECT_TRUE(FocusManager::IsFocusEmpty()) << c.what;
        // Leaves the box again, so the visit does not carry over into what runs next.
        if (park) park->OnLeaveBox();
    }
}

} // namespace
