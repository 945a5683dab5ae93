// Focus arbitration: who wins, when it is decided, and how the lock works.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "shell/focus/focus_manager.h"

namespace {

// A bidder: bids from Update or OnGUI when asked, records every grant.
class Bidder : public engine::Component {
public:
    // Each of these two slots holds work for a single run: Run empties the slot before calling it.
    // onFocus is not passed through Run, so it stays set and fires on each grant.
    std::function<void()> onUpdate, onGui, onFocus;
    // Frame number of each grant, so its size is also the number of grants received.
    std::vector<int> grantFrames;
    // Read inside the receiver, while this object still holds the focus. After a release
    // GetFocusPriority reports NoObject.
    std::vector<FocusPriority> grantPriorities;
    // True frees the focus within the grant itself, so the next frame starts with no holder. Tests
    // that need a lasting holder set it to false before bidding.
    bool releaseOnGrant = true;

    // Registers the receiver that the manager calls on the winning object. The order inside
    // matters: the frame and priority are recorded first, then the test's own hook runs, and the
    // release comes last because it would reset the priority.
    Bidder() {
        Receive(FocusManager::kGetFocusMessage, [this] {
            grantFrames.push_back(engine::Time::FrameCount());
            grantPriorities.push_back(FocusManager::GetFocusPriority());
            if (onFocus) onFocus();
            if (releaseOnGrant) FocusManager::ReleaseFocus(&GetObject());
        });
    }
    void Update() override { Run(onUpdate); }
    void OnGUI() override { Run(onGui); }

    // Bids once, in the next frame's Update.
    void BidInUpdate(FocusPriority prio, int z = -999999) {   // the two-argument bid's z-index
        onUpdate = [this, prio, z] { FocusManager::RequestFocus(&GetObject(), prio, z); };
    }
    void BidInGui(FocusPriority prio) {
        onGui = [this, prio] { FocusManager::RequestFocus(&GetObject(), prio); };
    }

private:
    // Runs a callback at most once. The slot is emptied before the call, so a callback may store a
    // new one for the next frame without having it wiped afterwards.
    static void Run(std::function<void()>& fn) {
        if (!fn) return;
        auto once = std::move(fn);
        // A moved-from std::function is left in an unspecified state, so the slot has to be
        // cleared explicitly for the null test above to work next time.
        fn = nullptr;
        once();
    }
};

class FocusTest : public testing::Test {
protected:
    // Also called by hand in the table-driven tests, because ResetWorld takes away the manager
    // that the fixture created.
    void SetUp() override { engine::CreateObject("focus")->AddComponent<FocusManager>(); }
    static Bidder* MakeBidder(const char* name) { return engine::CreateObject(name)->AddComponent<Bidder>(); }
    static void Frame() { engine::StepFrame(1.0f / 60.0f); }
    static int Now() { return engine::Time::FrameCount(); }
};

// The winner releases during its grant, so the focus is free in the second frame. If the losing
// World bid had been kept, it would win there and grantFrames would not be empty.
TEST_F(FocusTest, HigherPriorityWinsInTheSameFrameAndTheLoserIsForgotten) {
    Bidder* world = MakeBidder("world");
    Bidder* ui = MakeBidder("ui");
    world->BidInUpdate(FocusPriority::World);
    ui->BidInUpdate(FocusPriority::UI);
    Frame();
    EXPECT_EQ(ui->grantFrames, std::vector<int>{Now()});
    EXPECT_EQ(ui->grantPriorities, std::vector<FocusPriority>{FocusPriority::UI});
    Frame();
    EXPECT_TRUE(world->grantFrames.empty());
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
}

TEST_F(FocusTest, WinnerAmongEqualPrioritiesByZIndexThenArrival) {
    struct Bid {
        FocusPriority prio;
        int z;
    };
    struct Case {
        const char* name;
        std::vector<Bid> bids;
        int winner;     // index into bids, -1 none
    };
    const int d = -999999;   // the two-argument bid's
    const std::vector<Case> cases = {
        {"equal popups: the first", {{FocusPriority::Popup, d}, {FocusPriority::Popup, d}}, 0},
        {"higher z wins", {{FocusPriority::Popup, 1}, {FocusPriority::Popup, 5}}, 1},
        {"lower z later loses", {{FocusPriority::Popup, 5}, {FocusPriority::Popup, 1}}, 0},
        {"priority beats z", {{FocusPriority::UI, 100}, {FocusPriority::Popup, d}}, 1},
        {"NoObject with default z never wins", {{FocusPriority::NoObject, d}}, -1},
        {"NoObject with a higher z wins", {{FocusPriority::NoObject, 0}}, 0},
        {"NoObject just above the default z wins", {{FocusPriority::NoObject, d + 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetWorld();
        SetUp();
        std::vector<Bidder*> bidders;
        for (size_t i = 0; i < c.bids.size(); ++i) {
            bidders.push_back(MakeBidder("b"));
            bidders.back()->BidInUpdate(c.bids[i].prio, c.bids[i].z);
        }
        Frame();
        for (size_t i = 0; i < bidders.size(); ++i) {
            EXPECT_EQ(bidders[i]->grantFrames.size(), static_cast<int>(i) == c.winner ? 1u : 0u) << "bidder " << i;
        }
    }
}

// The GUI pass comes after the frame's decision, so a bid made there waits for the next one:
// placed in frame 10, granted in frame 11. Until then it stays in the running and competes with
// bids from the next Update.
TEST_F(FocusTest, BidFromAGuiPassIsDecidedInTheNextFrame) {
    Bidder* button = MakeBidder("button");
    Bidder* world = MakeBidder("world");
    button->BidInGui(FocusPriority::UI);
    Frame();
    const int guiFrame = Now();
    EXPECT_TRUE(button->grantFrames.empty());
    world->BidInUpdate(FocusPriority::World);   // same round as the GUI bid
    Frame();
    EXPECT_EQ(button->grantFrames, std::vector<int>{guiFrame + 1});
    EXPECT_TRUE(world->grantFrames.empty());
}

// A bid made while someone holds the focus is discarded even when its priority is higher, as with
// Popup against World here. The holder keeps the focus until it releases it.
TEST_F(FocusTest, BidsWhileHeldAreDroppedNotKept) {
    Bidder* dragger = MakeBidder("dragger");
    Bidder* popup = MakeBidder("popup");
    dragger->releaseOnGrant = false;
    dragger->BidInUpdate(FocusPriority::World);
    Frame();
    ASSERT_EQ(FocusManager::GetFocusPriority(), FocusPriority::World);

    popup->BidInUpdate(FocusPriority::Popup);
    Frame();
    EXPECT_TRUE(popup->grantFrames.empty());
    EXPECT_EQ(FocusManager::GetFocusPriority(), FocusPriority::World);

    FocusManager::ReleaseFocus(&popup->GetObject());           // not the holder: nothing
    EXPECT_EQ(FocusManager::GetFocusPriority(), FocusPriority::World);
    FocusManager::ReleaseFocus(&dragger->GetObject());
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
    EXPECT_EQ(FocusManager::GetFocusPriority(), FocusPriority::NoObject);
    // The focus is free for this whole frame, so a Popup bid that had been remembered would be
    // granted now.
    Frame();
    EXPECT_TRUE(popup->grantFrames.empty());
}

// A null argument releases whoever holds the focus, whereas an object that is not the holder
// changes nothing.
TEST_F(FocusTest, ReleaseWithoutObjectDropsAnyHolder) {
    Bidder* holder = MakeBidder("holder");
    holder->releaseOnGrant = false;
    holder->BidInUpdate(FocusPriority::UI);
    Frame();
    ASSERT_FALSE(FocusManager::IsFocusEmpty());
    FocusManager::ReleaseFocus(nullptr);
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
}

// Lock(false) only asks for the unlock. In frame N the Update bid is dropped although it follows
// the request, the lock goes at the end of LateUpdate, and the GUI bid of the same frame arrives
// after that and wins in frame N + 1.
TEST_F(FocusTest, UnlockTakesEffectAtTheEndOfTheNextLateUpdate) {
    Bidder* early = MakeBidder("early");
    Bidder* gui = MakeBidder("gui");
    FocusManager::Lock(true);
    Frame();
    // frame N: unlock requested; a bid in Update is still ignored, the GUI bid is accepted
    early->onUpdate = [early] {
        FocusManager::Lock(false);
        FocusManager::RequestFocus(&early->GetObject(), FocusPriority::Popup);
    };
    gui->BidInGui(FocusPriority::UI);
    Frame();
    const int n = Now();
    EXPECT_FALSE(FocusManager::IsLocked());
    EXPECT_TRUE(early->grantFrames.empty());
    EXPECT_TRUE(gui->grantFrames.empty());
    Frame();
    EXPECT_EQ(gui->grantFrames, std::vector<int>{n + 1});
}

// The last Lock(true) cancels the unlock that was still pending. Two frames pass before the check
// so that a surviving request would have had time to take effect.
TEST_F(FocusTest, LockAfterUnlockInOneFrameStaysLocked) {
    FocusManager::Lock(true);
    FocusManager::Lock(false);
    FocusManager::Lock(true);
    Frame();
    Frame();
    EXPECT_TRUE(FocusManager::IsLocked());
    Bidder* b = MakeBidder("b");
    b->BidInUpdate(FocusPriority::Popup);
    Frame();
    EXPECT_TRUE(b->grantFrames.empty());
}

TEST_F(FocusTest, LockDropsADraggingHolderWhoseLaterReleaseChangesNothing) {
    Bidder* dragger = MakeBidder("dragger");
    Bidder* next = MakeBidder("next");
    dragger->releaseOnGrant = false;
    next->releaseOnGrant = false;
    dragger->BidInUpdate(FocusPriority::World);
    Frame();
    FocusManager::Lock(true);
    // Locking drops the holder at once, with no frame in between, unlike unlocking.
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
    FocusManager::Lock(false);
    Frame();                                  // unlocks at its end
    next->BidInUpdate(FocusPriority::UI);
    Frame();
    ASSERT_EQ(next->grantFrames.size(), 1u);
    FocusManager::ReleaseFocus(&dragger->GetObject());   // the finger finally lifts
    // The dragger lost its hold when the lock came, so its late release does not match the current
    // holder and must leave the UI grant of the other bidder alone.
    EXPECT_EQ(FocusManager::GetFocusPriority(), FocusPriority::UI);
}

// Bids are cleared after the receiver has run, so one placed from inside it is lost, even when the
// receiver has already released the focus. This keeps an object from granting itself the focus
// over and over.
TEST_F(FocusTest, BidPlacedInsideTheReceiverIsCleared) {
    Bidder* b = MakeBidder("b");
    Bidder* other = MakeBidder("other");
    b->onFocus = [b] {
        FocusManager::ReleaseFocus(&b->GetObject());
        FocusManager::RequestFocus(&b->GetObject(), FocusPriority::Popup);
    };
    b->BidInUpdate(FocusPriority::UI);
    Frame();
    ASSERT_EQ(b->grantFrames.size(), 1u);
    // onFocus is still set, so a surviving Popup bid would show up here as a second entry in
    // grantFrames.
    Frame();
    EXPECT_EQ(b->grantFrames.size(), 1u);
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
    other->BidInUpdate(FocusPriority::World);   // and the manager still works
    Frame();
    EXPECT_EQ(other->grantFrames.size(), 1u);
}

// The grant goes to the object, not to the component that placed the bid, so the second Bidder is
// called without ever having bid.
TEST_F(FocusTest, EveryReceiverOfTheWinningObjectIsCalled) {
    Bidder* b = MakeBidder("b");
    auto* second = b->GetObject().AddComponent<Bidder>();
    b->BidInUpdate(FocusPriority::UI);
    Frame();
    EXPECT_EQ(b->grantFrames.size(), 1u);
    EXPECT_EQ(second->grantFrames.size(), 1u);
}

// The object has no Bidder and so nothing that receives the grant. The bid is placed between
// frames and takes part in the next frame's decision.
TEST_F(FocusTest, WinnerWithoutReceiverIsReportedAsAnError) {
    engine::Object* mute = engine::CreateObject("mute");
    FocusManager::RequestFocus(mute, FocusPriority::UI);
    Frame();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "OnGetFocus"));
}

// The dying object bids Popup, which would beat World, so a grant to the World bidder proves that
// the dead bid was passed over. The bid and the destruction happen either in the deciding frame,
// where the object is only marked, or in the GUI pass before it, where it is already gone.
TEST_F(FocusTest, BidderDestroyedBeforeTheDecisionDoesNotTakeTheFocus) {
    struct Case {
        const char* name;
        bool bidInGui;      // bid in the GUI pass: the object is removed before the decision
    };
    for (const Case c : {Case{"marked in the deciding frame", false}, Case{"removed before the deciding frame", true}}) {
        SCOPED_TRACE(c.name);
        engine::ResetWorld();
        SetUp();
        Bidder* gone = MakeBidder("gone");
        Bidder* world = MakeBidder("world");
        auto bidAndDie = [gone] {
            FocusManager::RequestFocus(&gone->GetObject(), FocusPriority::Popup);
            engine::Destroy(&gone->GetObject());
        };
        if (c.bidInGui) {
            gone->onGui = bidAndDie;
            // Runs the GUI pass and the removal. The World bid below then joins the round in which
            // the GUI bid is due.
            Frame();
        } else {
            gone->onUpdate = bidAndDie;
        }
        world->BidInUpdate(FocusPriority::World);
        Frame();
        EXPECT_EQ(world->grantFrames.size(), 1u);
    }
}

// The text puts the object first, although the initialiser takes the priority first.
TEST(FocusObjectTest, ToStringNamesObjectPriorityAndZIndex) {
    engine::Object* hud = engine::CreateObject("Hud");
    EXPECT_EQ((FocusObject{FocusPriority::UI, hud, -999999}).ToString(), "FocusObject(Hud, UI, -999999)");
}

} // namespace
