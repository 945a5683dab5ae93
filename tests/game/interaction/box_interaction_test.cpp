// Touch handling inside a box: the tools a box shows, stroking and its
// reward, the hose and the spade, taps and swipes, all through scripted
// touches in the shipped park scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/host/world_sketch.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "game/animals/box_dirt.h"
#include "game/animals/box_position.h"
#include "game/core/park_layers.h"
#include "game/interaction/click_ray_cast.h"
#include "game/progress/action_counter.h"
#include "shell/focus/focus_manager.h"
#include "tests/game/interaction/park_scene_fixture.h"

namespace {

// Touches are scripted ahead with frame numbers counted from the current frame, and take effect as
// the host runs those frames. A script without enough RunFrames after it leaves touches pending.
class BoxInteractionTest : public ParkSceneFixture {
protected:
    // At 60 frames a second 5.2 s are 312 frames, so 320 leaves a few to spare.
    static constexpr int kStrokeBegins = 320;   // frames of motion beyond the 5.2 s the stroke needs

    Animal* Squirrel() const { return Home()->animal.Get(); }
    // Computed anew on each call, since both the animal and the camera move; a point kept from
    // before a zoom may miss the animal.
    glm::vec2 AnimalOnScreen() const { return OnScreen(Squirrel()->GetComponent<engine::BoxCollider>()); }
    // Reads the animation flag, not the drag mode. The two differ while a stroke is paused: the
    // mode is still stroke but the flag is off.
    bool Stroking() const { return Squirrel()->animator()->GetBool("stroke"); }
    bool HoseRunning() const {
        // The hose is judged by its looping sound on the interaction's own object; without an
        // audio source it counts as not running.
        const auto* hose = interaction->GetComponent<engine::AudioSource>();
        return hose != nullptr && hose->IsPlaying();
    }

    // Returns the last scripted frame, so callers place the lift at the frame after it.
    int StrokeMotion(int _moving, int _finger = 0) { return ParkSceneFixture::StrokeMotion(*Squirrel(), _moving, _finger); }
    glm::vec2 SpadeButton() const {
        // The button is found by the image that was drawn, so the spade has to be on screen when
        // this is called. If it is not, the expectation fails and the point lies off screen, which
        // avoids using a null pointer.
        const engine::gui::DrawCommand* drawn = Drawn("box/spade_empty");
        EXPECT_NE(drawn, nullptr);
        return drawn ? drawn->TouchPosition() : glm::vec2(-1.0f);
    }
    static glm::vec2 BucketOnScreen(const AnimalBox& _box) {
        // Aims at the child that receives the rubbish, not at the bucket's own origin.
        return OnScreen(
            _box.trashBucket->GetTransform().Find("TrashReceiver")->GetObject().GetComponent<engine::BoxCollider>());
    }
    static glm::vec2 PileOnScreen(const LitterPile& _pile) {
        // Aims slightly above the pile's origin, so that the point lies on the heap rather than on
        // the floor under it.
        return OnScreen(_pile.GetTransform().Position() + glm::vec3(0.0f, 0.1f, 0.0f));
    }
    // Carries a pile on the spade to `_to`, slowly enough not to count as a swipe.
    void Shovel(const LitterPile& _pile, glm::vec2 _to) { Path({SpadeButton(), PileOnScreen(_pile), _to}, 35); }
};

TEST_F(BoxInteractionTest, EachBoxGetsTheToolsItNeeds) {
    AnimalBox* emptied = Emptied();
    host.RunFrame();
    struct Case {
        const char* what;
        AnimalBox* box;
        // Here 0 means litter is still lying there and -1 means it has been swept. The row without
        // a box has to use 99, because there is nothing to set a charge on.
        int litter;          // set before; 99 leaves it
        bool bar, spade, hose;
    };
    const Case cases[] = {
        {"occupied", Home(), 99, false, false, false},
        {"empty and cleaned", Box(2), 99, true, false, false},
        {"litter to sweep", emptied, 0, false, true, false},
        {"swept, dirt left", emptied, -1, false, false, true},
        {"no box", nullptr, 99, false, false, false},
    };
    for (const Case& c : cases) {
        // The bar, spade and hose are set to a known state before every case: bar hidden, spade
        // on, hose hidden. A tool left over from the previous case can then not pass for the right
        // answer.
        Inventory::Show(false);
        interaction->posSpade.SetOnOff(true);
        if (c.litter != 99) c.box->litter()->SetCharge(c.litter);
        if (c.box) c.box->waterHose->Show(false, false);
        // Called directly, without a camera flight or touches, so the choice of tools is tested
        // alone.
        BoxInteraction::OnEnterBox(c.box);
        EXPECT_EQ(bar->inventoryPos.IsOn(), c.bar) << c.what;
        EXPECT_EQ(interaction->posSpade.IsOn(), c.spade) << c.what;
        EXPECT_EQ(c.box && c.box->IsHoseVisible(), c.hose) << c.what;
    }
}

TEST_F(BoxInteractionTest, LongEnoughStrokeBeginsAndPaysOnlyWhenItLasted) {
    struct Case {
        const char* what;
        int moving;          // frames of motion over the animal
        bool began;
        int coins;
    };
    // The stroke begins around frame 314, which is kStrokeBegins - 6. Lifting 12 frames later
    // (326) is 0.2 s and pays nothing; 36 frames later (350) is 0.6 s and pays one coin.
    const Case cases[] = {
        {"never reaches the delay", 200, false, 0},
        {"lifted 0.2 s after it began", kStrokeBegins - 6 + 12, true, 0},
        {"lifted 0.6 s after it began", kStrokeBegins - 6 + 36, true, 1},
    };
    Enter(Home(), true);
    for (const Case& c : cases) {
        // The previous case may have left the camera in the close-up and the bar hidden. The next
        // stroke starts once both are back in place.
        ASSERT_TRUE(host.RunUntil([] { return Inventory::IsAtPosition() && CamControl::state == CamState::box &&
                                              !CamControl::IsZooming(); },
                                  10 * kSecond))
            << c.what;
        // Coins and strokes add up over the cases, so each case compares differences, not totals.
        const int coins = CoinPlays();
        const int strokes = ActionCounter::GetCount(ActionType::strokeAnimal, AnimalType::squirrel);
        // Watched on every frame, because the start time may already be cleared when the finger is
        // up and the loop has ended.
        bool began = false;
        const int last = StrokeMotion(c.moving);
        input.Up(last + 1);
        // Runs through the lift at last + 1 and a little beyond it, so that the end of the stroke
        // has been handled before the checks.
        for (int f = 0; f < last + 3; ++f) {
            host.RunFrame();
            began = began || interaction->strokeStartTime > 0.0;
        }
        EXPECT_EQ(began, c.began) << c.what;
        EXPECT_EQ(CoinPlays() - coins, c.coins) << c.what;
        // A stroke is recorded when it begins; the squirrel is no rare one.
        EXPECT_EQ(ActionCounter::GetCount(ActionType::strokeAnimal, AnimalType::squirrel) - strokes, c.began ? 1 : 0)
            << c.what;
        EXPECT_EQ(ActionCounter::GetCount(ActionType::strokeRareAnimal, AnimalType::all), 0) << c.what;
        EXPECT_EQ(interaction->dragMode, BoxInteraction::BoxDragMode::undef) << c.what;
        EXPECT_FALSE(Stroking()) << c.what;
        EXPECT_TRUE(FocusManager::IsFocusEmpty()) << c.what;
    }
}

// Holding still stops the animation but not the stroke: the drag mode and the close-up remain
// until the finger lifts, and new motion carries on from there.
TEST_F(BoxInteractionTest, StrokePausesWithoutMotionInTheCloseUpAndResumes) {
    Enter(Home(), true);
    StrokeMotion(kStrokeBegins);
    host.RunFrames(kStrokeBegins + 3);
    ASSERT_GT(interaction->strokeStartTime, 0.0);
    ASSERT_TRUE(Stroking());
    EXPECT_EQ(CamControl::state.get(), CamState::stroke);

    // The script has run out of moves and has no lift, so the finger stays down without moving.
    host.RunFrames(kSecond + 10);   // held still
    EXPECT_FALSE(Stroking());
    EXPECT_EQ(interaction->dragMode, BoxInteraction::BoxDragMode::stroke);
    EXPECT_EQ(CamControl::state.get(), CamState::stroke);
    // The close-up was reached once; pausing does not start the flight again every frame.
    EXPECT_FALSE(CamControl::IsZooming());
    // Compared with a small tolerance, since the camera arrives by a flight and not by an exact
    // assignment.
    EXPECT_LT(glm::distance(engine::Camera::Main()->GetTransform().Position(),
                            Home()->camStrokePosition->GetTransform().Position()),
              1e-3f);

    // Motion over the animal (where it now is on screen) resumes it.
    const glm::vec2 at = AnimalOnScreen();
    // The offset alternates between 4 and 0 pixels, so every frame has motion while the finger
    // stays on the animal.
    for (int i = 1; i <= 4; ++i) input.Move(i, at + glm::vec2(i % 2 ? 4.0f : 0.0f, 0.0f));
    host.RunFrames(5);
    EXPECT_TRUE(Stroking());
    input.Up(1);
    host.RunFrames(2);
    EXPECT_FALSE(Stroking());
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
}

TEST_F(BoxInteractionTest, InterruptedStrokePaysNothingNowOrAtTheNextShortOne) {
    Enter(Home(), true);
    const int coins = CoinPlays();
    const int last = StrokeMotion(kStrokeBegins);
    // Stops before any lift is scripted, so the interruption comes while the finger is still down.
    host.RunFrames(last);
    ASSERT_GT(interaction->strokeStartTime, 0.0);
    BoxInteraction::InterruptStroke();   // a popup opens
    EXPECT_EQ(interaction->dragMode, BoxInteraction::BoxDragMode::undef);
    EXPECT_FALSE(Stroking());
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
    // The finger lifts after the interruption. With the drag mode already reset, this lift must
    // not count as the end of a stroke.
    input.Up(1);
    host.RunFrames(2);

    ASSERT_TRUE(host.RunUntil([] { return Inventory::IsAtPosition() && !CamControl::IsZooming(); }, 10 * kSecond));
    // 60 frames are far below the delay, so this stroke does not begin. A start time left over
    // from the interrupted one would make its lift look like the end of a long stroke and pay a
    // coin.
    const int shortOne = StrokeMotion(60);
    input.Up(shortOne + 1);
    host.RunFrames(shortOne + 3);
    EXPECT_EQ(CoinPlays(), coins);
}

// The end of any finger's drag closes the stroke, even while the stroking finger is still down.
// What matters is that the focus is released and no coin is paid.
TEST_F(BoxInteractionTest, AnotherFingersDragEndingEndsTheStrokeAndFreesTheFocus) {
    Enter(Home(), true);
    const int coins = CoinPlays();
    StrokeMotion(kStrokeBegins);
    host.RunFrames(kStrokeBegins + 3);
    ASSERT_EQ(interaction->dragMode, BoxInteraction::BoxDragMode::stroke);
    ASSERT_FALSE(FocusManager::IsFocusEmpty());

    // A second finger wanders slowly in a corner and lifts.
    const glm::vec2 corner{100.0f, 1000.0f};
    input.Down(1, corner, 1);
    // One pixel a frame, 30 in all: enough to be a drag, too slow to be a swipe that would change
    // the box.
    for (int i = 1; i <= 30; ++i) input.Move(1 + i, corner + glm::vec2(static_cast<float>(i), 0.0f), 1);
    input.Up(32, 1);
    host.RunFrames(33);
    EXPECT_EQ(interaction->dragMode, BoxInteraction::BoxDragMode::undef);
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
    EXPECT_FALSE(Stroking());
    // The first finger lifts only now, after the stroke has ended. It must neither pay nor leave
    // the box.
    input.Up(1);
    host.RunFrames(2);
    EXPECT_EQ(CoinPlays(), coins);
    EXPECT_EQ(ParkManager::actAnimalBox(), Home());
}

// A patch needs about one second of waiting and one of washing. The frame counts below sit on
// either side of those limits, at 60 frames a second.
TEST_F(BoxInteractionTest, HoseWaitsOnEachNewPatchThenWashesItAway) {
    AnimalBox* box = Emptied();
    box->litter()->SetCharge(-1);   // swept already
    Enter(box, false);
    ASSERT_TRUE(box->IsHoseVisible());
    BoxDirt& first = *box->dirt[0];
    BoxDirt& second = *box->dirt[1];
    // A small move turns the press into a drag, without which the hose would not start.
    const glm::vec2 nudge{8.0f, 0.0f};

    input.Down(1, OnScreen(first.GetTransform().Position())).Move(2, OnScreen(first.GetTransform().Position()) + nudge);
    // 54 frames are 0.9 s, just inside the one second of waiting.
    host.RunFrames(2 + 54);
    ASSERT_EQ(interaction->dragMode, BoxInteraction::BoxDragMode::hose);
    EXPECT_TRUE(HoseRunning());
    EXPECT_FLOAT_EQ(first.charge(), 1.0f) << "still waiting";
    // Another 36 frames make 1.5 s on this patch, about half a second into the washing.
    host.RunFrames(36);
    EXPECT_LT(first.charge(), 1.0f) << "cleaning";
    const float left = first.charge();

    // Onto the next patch: its wait starts afresh, the first keeps its fade.
    input.Move(1, OnScreen(second.GetTransform().Position()) + nudge);
    // The second patch gets its own 0.9 s. Had the wait carried over from the first, its charge
    // would already be falling.
    host.RunFrames(1 + 54);
    EXPECT_FLOAT_EQ(second.charge(), 1.0f);
    EXPECT_FLOAT_EQ(first.charge(), left);
    // 54 and 75 frames make 129, or 2.15 s, just past the two seconds a patch takes.
    host.RunFrames(75);
    EXPECT_FALSE(second.GetObject().ActiveSelf()) << "1 s of waiting and 1 s of washing";
    EXPECT_TRUE(first.GetObject().ActiveSelf());

    input.Up(1);
    host.RunFrames(2);
    // One patch is gone and the other has faded in part, so the box is not clean yet and lifting
    // the finger stops the water but does not put the hose away.
    EXPECT_FALSE(box->cleaned());
    EXPECT_TRUE(box->IsHoseVisible()) << "shown until every patch is gone";
    EXPECT_FALSE(HoseRunning());
}

TEST_F(BoxInteractionTest, SpadeReturnsAStrayPileAndTheLastOneBringsTheHose) {
    AnimalBox* box = Emptied();
    Enter(box, false);
    ASSERT_TRUE(interaction->posSpade.IsReady());
    // The bucket need not be empty at the start, so its charge is compared with this value.
    const int bucketStart = box->trashBucket->charge();
    LitterPile& stray = *box->litterPiles[0];

    // Dropped in the middle of the box and not over the bucket, so the pile goes back to its place
    // and does not count as swept.
    Shovel(stray, OnScreen(box->GetTransform().Position()));
    EXPECT_FALSE(stray.fadeOut());
    EXPECT_TRUE(stray.IsShown());
    const auto* collider = stray.GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    // With the collider off, the spade could not pick this pile again, and the loop below starts
    // with that very pile.
    EXPECT_TRUE(collider->Enabled());
    EXPECT_EQ(box->trashBucket->charge(), bucketStart);
    EXPECT_FALSE(box->litter()->animator()->Enabled()) << "held while the tray is swept";

    for (size_t i = 0; i < box->litterPiles.size(); ++i) {
        Shovel(*box->litterPiles[i], BucketOnScreen(*box));
        EXPECT_EQ(box->trashBucket->charge(), bucketStart + static_cast<int>(i) + 1);
        const bool last = i + 1 == box->litterPiles.size();
        // The tools change over with the last pile: until then the spade stays and the hose is
        // hidden, afterwards it is the other way round.
        EXPECT_EQ(box->IsHoseVisible(), last) << i;
        EXPECT_EQ(interaction->posSpade.IsOn(), !last) << i;
    }
    EXPECT_EQ(box->GetLitterCharge(), -1);
    EXPECT_TRUE(box->litter()->animator()->Enabled());
    // Four picks are the stray one plus the three piles of the box. The stray pile went back
    // without the drop sound, so three drops remain.
    EXPECT_EQ(Plays("spade_pick"), 4);
    EXPECT_EQ(Plays("spade_drop"), 3);
}

// What the window draws of an emptied box: each heap a block of its own,
// apart from the others, that the spade picks wherever it is drawn; each
// dirt patch a flat mat.
TEST_F(BoxInteractionTest, EachPileIsPickedWhereItIsDrawnApartFromTheOthers) {
    AnimalBox* box = Emptied();
    Enter(box, false);
    const engine::WorldSketch sketch = engine::SketchWorld(*engine::Camera::Main());
    // Matches on name and on place, within one pixel, so things sharing a name are told apart. The
    // result points into the sketch, which has to outlive it.
    const auto shapeOf = [&sketch](const engine::Component& _thing) -> const engine::SketchShape* {
        const glm::vec2 centre = OnScreen(_thing.GetComponent<engine::Collider>());
        // Screen points count y from the bottom and the sketch counts it from the top. On a screen
        // 1080 high, y 300 becomes 780.
        const glm::vec2 drawn{centre.x, static_cast<float>(engine::Screen::Height()) - centre.y};
        for (const engine::SketchShape& shape : sketch.shapes) {
            if (shape.label == _thing.Name() && glm::length(shape.labelAt - drawn) < 1.0f) return &shape;
        }
        return nullptr;
    };
    std::vector<const engine::SketchShape*> piles;
    for (const auto& pile : box->litterPiles) {
        SCOPED_TRACE(pile->Name());
        const engine::SketchShape* shape = shapeOf(*pile);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->kind, engine::SketchShape::Kind::Box);
        // Points across the drawn shape, from its middle out towards its corners.
        for (const glm::vec2& corner : shape->outline) {
            // 0 is the middle and 1 a corner of the outline. Stopping at 0.7 keeps the points
            // inside the shape, away from its edge.
            for (const float out : {0.0f, 0.4f, 0.7f}) {
                const glm::vec2 p = shape->labelAt + (corner - shape->labelAt) * out;
                // The point is turned back to counting from the bottom, and the layer mask limits
                // the ray to litter, so the tray or the animal cannot be hit instead.
                const engine::Object* hit = ClickRayCast::GetObjectUnderPoint(
                    static_cast<int>(p.x), engine::Screen::Height() - static_cast<int>(p.y), 1 << kLitterLayer);
                EXPECT_EQ(hit, &pile->GetObject()) << p.x << ", " << p.y;
            }
        }
        piles.push_back(shape);
    }
    for (size_t i = 0; i < piles.size(); ++i) {
        for (size_t k = 0; k < piles.size(); ++k) {
            if (i == k) continue;
            for (const glm::vec2& corner : piles[i]->outline) {
                // Drawn in to 0.9 of the way to the corner, so piles that merely touch at their
                // edges still count as apart.
                const glm::vec2 inner = piles[i]->labelAt + (corner - piles[i]->labelAt) * 0.9f;
                // The upright rectangle around the other pile's outline. The sketch counts y
                // downwards, so the top is the smallest y.
                float lo = 1e9f, hi = -1e9f, top = 1e9f, bottom = -1e9f;
                for (const glm::vec2& q : piles[k]->outline) {
                    lo = std::min(lo, q.x), hi = std::max(hi, q.x), top = std::min(top, q.y), bottom = std::max(bottom, q.y);
                }
                EXPECT_FALSE(inner.x > lo && inner.x < hi && inner.y > top && inner.y < bottom) << i << " on " << k;
            }
        }
    }
    for (const auto& patch : box->dirt) {
        const engine::SketchShape* shape = shapeOf(*patch);
        ASSERT_NE(shape, nullptr) << patch->Name();
        EXPECT_EQ(shape->kind, engine::SketchShape::Kind::Flat) << patch->Name();
    }
}

TEST_F(BoxInteractionTest, TapOnADecorationPaysAndSendsTheAnimalThereWhenItHasASpot) {
    engine::RegisterPrefab("deco/test_plain", [] {
        engine::Object* plain = engine::CreateObject("deco/test_plain");
        plain->AddComponent<engine::Renderer>();
        return plain;
    });
    // A copy of the real toy with another id and prefab; everything else stays equal, so a
    // difference in the result comes from the missing spot.
    ItemData plain = *Inventory::GetItemData("toy_log");
    plain.id = "test_plain";
    plain.prefab = "deco/test_plain";
    AnimalBox* home = Home();
    BoxEquipment* slot = home->GetEquipment(BoxEquipmentType::deco);

    struct Case {
        const char* what;
        const ItemData* item;
        bool barIn;
        int coins;
        bool walks;
    };
    // A tap on a decoration pays one coin with or without a spot; the spot decides whether the
    // animal walks and the visit is counted. With the bar out, the tap does nothing at all.
    const Case cases[] = {
        {"toy with a spot", Inventory::GetItemData("toy_log"), true, 1, true},
        {"toy without a spot", &plain, true, 1, false},
        {"while the animal is busy", Inventory::GetItemData("toy_log"), false, 0, false},
    };
    Enter(home, true);
    const glm::vec2 at = OnScreen(slot->GetComponent<engine::BoxCollider>());
    for (const Case& c : cases) {
        // After a visit the bar has to come back before the next tap can count.
        ASSERT_TRUE(host.RunUntil([] { return Inventory::IsAtPosition(); }, 20 * kSecond)) << c.what;
        ASSERT_TRUE(slot->OnItem(c.item, true)) << c.what;
        host.RunFrame();
        // Hiding the bar stands for the busy animal, so no real reaction has to be started first.
        if (!c.barIn) Inventory::Show(false);
        const int coins = CoinPlays();
        const int visits = ActionCounter::GetCount(ActionType::decoInteraction, AnimalType::squirrel);
        input.Tap(1, at);
        host.RunFrames(3);
        EXPECT_EQ(CoinPlays() - coins, c.coins) << c.what;
        // Looked up after OnItem, because the slot's decoration differs from case to case. It is
        // null for the plain toy, which makes the check below false without touching the animal's
        // target.
        const BoxPosition* spot = slot->decoObject->GetComponent<BoxPosition>();
        EXPECT_EQ(spot && Squirrel()->target() == spot, c.walks) << c.what;
        EXPECT_EQ(ActionCounter::GetCount(ActionType::decoInteraction, AnimalType::squirrel) - visits, c.walks ? 1 : 0)
            << c.what;
    }
}

TEST_F(BoxInteractionTest, TapOnTheReadyAnimalMakesItReactWhileTheBarWaits) {
    Enter(Home(), true);
    const int coins = CoinPlays();
    input.Tap(1, AnimalOnScreen());
    host.RunFrames(3);
    EXPECT_EQ(ActionCounter::GetCount(ActionType::tapAnimal, AnimalType::squirrel), 1);
    EXPECT_TRUE(Squirrel()->busy());
    EXPECT_FALSE(bar->inventoryPos.IsOn()) << "the bar goes while the animal reacts";
    EXPECT_TRUE(Squirrel()->animator()->GetCurrentAnimatorStateInfo().IsName("touch1"));
    // The return of the bar marks the end of the reaction, which is why the animal is expected to
    // be free right after it.
    ASSERT_TRUE(host.RunUntil([] { return Inventory::IsAtPosition(); }, 10 * kSecond));
    EXPECT_FALSE(Squirrel()->busy());
    EXPECT_EQ(CoinPlays(), coins) << "a pat pays nothing";
}

TEST_F(BoxInteractionTest, SwipesMoveAlongTheRow) {
    struct Case {
        int from;
        // Shares of the screen's width and height; a negative dy is downwards, since y counts from
        // the bottom.
        float dx, dy;        // share of the screen
        int to;
    };
    const Case cases[] = {
        {0, -0.4f, 0.0f, 1},   // to the left: the next box
        {1, 0.4f, 0.0f, 0},    // to the right: the one before
        {2, -0.4f, 0.0f, 2},   // the end of the row
        {1, 0.0f, -0.4f, 1},   // downwards: no box change
    };
    const glm::vec2 screen{1920.0f, 1080.0f};
    for (const Case& c : cases) {
        Enter(Box(c.from), false);
        // Starts at (960, 918). A dx of -0.4 ends at x 192 and a dy of -0.4 at y 486, so all the
        // swipes stay on the screen.
        const glm::vec2 start = screen * glm::vec2(0.5f, 0.85f);
        // The 10 makes this quick enough for a swipe, where Shovel passes 35 to stay below one.
        Path({start, start + screen * glm::vec2(c.dx, c.dy)}, 10);
        EXPECT_EQ(ParkManager::actAnimalBox(), Box(c.to)) << c.from << " by " << c.dx << "," << c.dy;
    }
}

TEST_F(BoxInteractionTest, PressedClipboardIsHighlightedAndATapOnItSoundsIt) {
    AnimalBox* home = Home();
    Enter(home, true);
    auto* look = home->clipboard->GetComponent<engine::Renderer>();
    // Copied before the press, so the check after the lift compares with the shader the clipboard
    // really had.
    const std::string before = look->GetMaterial()->shader;
    input.Down(1, OnScreen(home->clipboard->GetComponent<engine::BoxCollider>()));
    // The finger is down and has not moved, so the highlight has to come from the press itself,
    // before it is known to be a tap.
    host.RunFrames(2);
    EXPECT_TRUE(interaction->highlightObject);
    EXPECT_EQ(look->GetMaterial()->shader, interaction->decoSelectShader);
    input.Up(1);
    // Lifting on the same spot completes the tap: the highlight goes, the old shader returns and
    // the sound plays once.
    host.RunFrames(3);
    EXPECT_FALSE(interaction->highlightObject);
    EXPECT_EQ(look->GetMaterial()->shader, before);
    EXPECT_EQ(Plays("ui_clipboard"), 1);
}

} // namespace
