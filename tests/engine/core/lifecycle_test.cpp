// Object and component lifecycle: hooks, their order, activation, destruction,
// and what runs when things change in the middle of a pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

// Components here write each hook call into a shared trace, and tests compare that trace with the
// exact sequence they expect. The fixture empties the trace before its tests, while tests outside
// it clear the trace themselves when they use it. The first group covers creation, activation,
// destruction and lookup, followed by transforms. The later group builds a small fixed world, lets
// one component change it from inside its own Update, and checks both that frame and the next.
// Since whole sequences are compared, an extra, missing or misplaced call fails a test.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// The tag prefixes each entry, so several recorders can share one trace and still be told apart:
// tag "a" gives "a.Update".
class Recorder : public engine::Component {
public:
    explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
    void Awake() override { Trace().push_back(tag_ + ".Awake"); }
    void OnEnable() override { Trace().push_back(tag_ + ".OnEnable"); }
    void Start() override { Trace().push_back(tag_ + ".Start"); }
    void Update() override { Trace().push_back(tag_ + ".Update"); }
    void LateUpdate() override { Trace().push_back(tag_ + ".LateUpdate"); }
    void OnGUI() override { Trace().push_back(tag_ + ".OnGUI"); }
    void OnDisable() override { Trace().push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { Trace().push_back(tag_ + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { Trace().push_back(tag_ + (p ? ".Pause" : ".Resume")); }

private:
    std::string tag_;
};

// Recorder declares no order of its own, and the sorting test expects -100 to put this class ahead
// of it even when it is added later.
class Early : public Recorder {
public:
    static constexpr int kExecutionOrder = -100;
    Early() : Recorder("early") {}
};

class Plain : public engine::Component {};   // overrides nothing

class LifecycleTest : public testing::Test {
protected:
    void SetUp() override { Trace().clear(); }
    void Frame() { engine::StepFrame(1.0f / 60.0f); }
};

TEST_F(LifecycleTest, OneFrameRunsHooksInOrder) {
    engine::CreateObject("a")->AddComponent<Recorder>();
    // On an active object, Awake and OnEnable have both run by the time AddComponent returns,
    // while Start waits for the next frame.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Trace().clear();
    Frame();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.OnGUI"}));
    Trace().clear();
    Frame();
    // The second frame has no Start, which runs once in a component's life.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnGUI"}));
}

TEST_F(LifecycleTest, ExecutionOrderSortsPassesAndTiesKeepCreationOrder) {
    engine::Object* o = engine::CreateObject("a");
    o->AddComponent<Recorder>("first");
    o->AddComponent<Early>();
    o->AddComponent<Recorder>("second");
    // This frame uses up the Start calls, so the one compared below holds passes alone.
    Frame();
    Trace().clear();
    Frame();
    // A pass goes through all components before the next pass begins. "early" leads although it
    // was added second, and the two recorders of equal order stay as created.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"early.Update", "first.Update", "second.Update", "early.LateUpdate",
                                                 "first.LateUpdate", "second.LateUpdate", "early.OnGUI", "first.OnGUI",
                                                 "second.OnGUI"}));
}

TEST_F(LifecycleTest, BatchDefersAwakeUntilEverythingIsBuilt) {
    engine::ConstructBatch([] {
        engine::CreateObject("a")->AddComponent<Recorder>("a");
        Trace().push_back("built a");
        engine::CreateObject("b")->AddComponent<Recorder>("b");
    });
    // "built a" comes before "a.Awake", so nothing woke while the batch was running. Afterwards a
    // gets both of its hooks before b gets its first.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"built a", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    engine::Object* parent = engine::CreateObject("parent");
    // The parent is switched off before the child exists, so the child is inactive through its
    // parent although it was never switched off itself.
    parent->SetActive(false);
    engine::Object* child = engine::CreateObject("child", &parent->GetTransform());
    child->AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(Trace().empty());
    parent->SetActive(true);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Trace().clear();
    parent->SetActive(false);
    parent->SetActive(true);
    // Awake belongs to the first activation alone; switching off and on again brings just the
    // disable and enable pair.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButSkipsPasses) {
    auto* r = engine::CreateObject("a")->AddComponent<Recorder>();
    r->SetEnabled(false);
    Frame();
    // Awake and OnEnable ran on adding, before the component was disabled. Start is missing
    // because it is held back until a frame finds the component enabled.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    Trace().clear();
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "r.OnGUI"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Component {
        bool done = false;
        void Update() override {
            // Without this flag every later frame would add another recorder.
            if (done) return;
            done = true;
            GetObject().AddComponent<Recorder>("late");
        }
    };
    engine::CreateObject("a")->AddComponent<Spawner>();
    Frame();
    // The newcomer is awake and enabled at once, but the LateUpdate and OnGUI passes of the same
    // frame leave it out as well, not just Start and Update.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    Trace().clear();
    Frame();
    EXPECT_EQ(Trace().front(), "late.Start");
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndHandlesGoStale) {
    engine::Object* parent = engine::CreateObject("parent");
    engine::Object* child = engine::CreateObject("child", &parent->GetTransform());
    auto* r = child->AddComponent<Recorder>();
    // A Ref can be tested after its target is gone, which the raw pointers cannot, so the checks
    // after the sweep go through these two handles.
    engine::Ref<engine::Object> parentRef = parent;
    engine::Ref<Recorder> recorderRef = r;
    Frame();
    Trace().clear();
    // Destroying the parent also takes the child and its recorder, although neither is named here.
    engine::Destroy(parent);
    EXPECT_TRUE(parentRef);                 // still there until the end of the frame
    EXPECT_TRUE(parent->IsDestroyed());
    Frame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recorderRef);
    // A marked component is off the passes at once; its last hooks run at the sweep.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(engine::Find("child"), nullptr);
}

// A handle holds a slot and a generation. Reusing the slot for a new object must leave the old
// handle empty, or it would silently point at a stranger.
TEST_F(LifecycleTest, DestroyedSlotReuseDoesNotRevivePreviousHandles) {
    engine::Ref<engine::Object> old = engine::CreateObject("old");
    engine::Destroy(old.Get());
    Frame();
    engine::Object* fresh = engine::CreateObject("fresh");
    EXPECT_FALSE(old);
    EXPECT_EQ(fresh->Id().slot, old.Id().slot);   // the slot came back, the generation did not
}

// Frames are 1/60 s long: after 20 of them about 0.33 s have passed and the object must still
// exist, and after 35 about 0.58 s, which is beyond the 0.5 s delay.
TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    engine::Ref<engine::Object> o = engine::CreateObject("o");
    engine::Destroy(o.Get(), 0.5f);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(o);
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_FALSE(o);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    engine::Object* o = engine::CreateObject("o");
    auto* r = o->AddComponent<Recorder>();
    o->AddComponent<Plain>();
    engine::Destroy(r);
    // Removal takes effect at the end of a frame, so one has to pass before the lookups.
    Frame();
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(o->GetComponent<Plain>(), nullptr);
}

TEST_F(LifecycleTest, ApplicationPauseReachesActiveComponents) {
    engine::CreateObject("a")->AddComponent<Recorder>("a");
    engine::Object* off = engine::CreateObject("b");
    off->AddComponent<Recorder>("b");
    // Switching b off logs its own OnDisable, which is why the trace is cleared after this and not
    // before.
    off->SetActive(false);
    Trace().clear();
    engine::SetApplicationPaused(true);
    engine::SetApplicationPaused(false);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"a.Pause", "a.Resume"}));
}

TEST_F(LifecycleTest, ResetWorldDestroysEverything) {
    engine::CreateObject("a")->AddComponent<Recorder>();
    // No frame follows: the reset empties the world by itself, without waiting for the sweep at
    // the end of a frame.
    engine::ResetWorld();
    EXPECT_TRUE(engine::AllObjects().empty());
    EXPECT_EQ(engine::Find("a"), nullptr);
}

TEST(FindTest, ByNameTagTypeAndHierarchy) {
    engine::Object* root = engine::CreateObject("root");
    engine::Object* mid = engine::CreateObject("mid", &root->GetTransform());
    engine::Object* leaf = engine::CreateObject("leaf", &mid->GetTransform());
    leaf->SetTag("Player");
    auto* plain = leaf->AddComponent<Plain>();
    EXPECT_EQ(engine::Find("leaf"), leaf);
    EXPECT_EQ(engine::FindWithTag("Player"), leaf);
    EXPECT_EQ(engine::FindObjectOfType<Plain>(), plain);
    EXPECT_EQ(root->GetComponentInChildren<Plain>(), plain);
    EXPECT_EQ(leaf->GetComponentInParent<Plain>(), plain);
    // The path is relative to the transform it is called on, with one name per level, and a
    // missing last part gives null.
    EXPECT_EQ(root->GetTransform().Find("mid/leaf"), &leaf->GetTransform());
    EXPECT_EQ(root->GetTransform().Find("mid/none"), nullptr);
    // Leaf stays switched on itself, but an inactive ancestor is enough to hide it from the
    // lookups. The ones called with true count inactive objects too and still find it.
    mid->SetActive(false);
    EXPECT_EQ(engine::Find("leaf"), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Plain>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Plain>(true), plain);
    EXPECT_EQ(root->GetComponentInChildren<Plain>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Plain>(true), plain);
}

TEST(TransformTest, WorldPoseFollowsParents) {
    engine::Object* parent = engine::CreateObject("p");
    engine::Object* child = engine::CreateObject("c");
    parent->GetTransform().localPosition = {10, 0, 0};
    parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
    child->GetTransform().localPosition = {0, 0, 1};
    // With false the local position stays {0, 0, 1} and is now read in the parent's space. The
    // parent's 90 degree yaw turns +z into +x, so the world position is {10, 0, 0} + {1, 0, 0} =
    // {11, 0, 0}.
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    const glm::vec3 p = child->GetTransform().Position();
    EXPECT_NEAR(p.x, 11.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    // Reparenting with worldPositionStays keeps the world position.
    child->GetTransform().SetParent(nullptr, true);
    EXPECT_NEAR(child->GetTransform().Position().x, 11.0f, 1e-4f);
    // A transform never becomes its own ancestor.
    child->GetTransform().SetParent(&parent->GetTransform());
    // The child already hangs under the parent, so this would close a loop. The call is ignored
    // and the parent stays a root.
    parent->GetTransform().SetParent(&child->GetTransform());
    EXPECT_EQ(parent->GetTransform().Parent(), nullptr);
}

TEST(TransformTest, EulerAnglesReadBackWhatWasSetYawLast) {
    engine::Object* o = engine::CreateObject("o");
    // The angles read back may differ from those set while meaning the same rotation: a yaw of 270
    // comes back as -90.
    struct Case { glm::vec3 set, read; };
    const Case cases[] = {
        {{0, 170, 0}, {0, 170, 0}},    {{0, -170, 0}, {0, -170, 0}}, {{0, 270, 0}, {0, -90, 0}},
        {{30, 120, 10}, {30, 120, 10}}, {{-45, -135, 60}, {-45, -135, 60}},
        {{90, 40, 0}, {90, 40, 0}},    // straight down: no roll left to tell apart
    };
    for (const Case& c : cases) {
        o->GetTransform().SetEulerAngles(c.set);
        const glm::vec3 e = o->GetTransform().EulerAngles();
        // The tolerance of a hundredth of a degree leaves room for rounding on the way through the
        // stored rotation.
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(e[axis], c.read[axis], 1e-2f) << c.set.y << " axis " << axis;
    }
    // The yaw turns forward (+z) about the vertical axis: 90 faces +x.
    o->GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(o->GetTransform().Forward().x, 1.0f, 1e-5f);
    // The turn is added to the yaw of 90 already set, making 180, so forward now points along -z.
    o->GetTransform().Rotate({0, 90, 0});
    EXPECT_NEAR(o->GetTransform().Forward().z, -1.0f, 1e-5f);
}

// --- changes in the middle of a pass -------------------------------------------

// Runs its action once, in the Update of the frame it is armed for.
class Meddler : public engine::Component {
public:
    std::function<void()> action;
    void Update() override {
        Trace().push_back("m.Update");
        // The action is taken out and the member emptied before the call. Later updates therefore
        // just log, and the running callable no longer lives in the member, so changing the member
        // meanwhile cannot destroy it.
        if (action) std::exchange(action, {})();
    }
};

// first (a), the meddler, later (b), and parent > child (c), in creation
// order; `off` is an inactive root to move things under.
struct Park {
    Recorder* a = nullptr;
    Meddler* meddler = nullptr;
    Recorder* b = nullptr;
    engine::Object* parent = nullptr;
    Recorder* c = nullptr;
    engine::Object* off = nullptr;
};

// Creation order decides update order among components of equal order, so an undisturbed frame
// runs a, m, b, c. The expected traces in the table rest on this, and moving a line here would
// change them.
Park BuildPark() {
    Park p;
    p.a = engine::CreateObject("first")->AddComponent<Recorder>("a");
    p.meddler = engine::CreateObject("meddler")->AddComponent<Meddler>();
    p.b = engine::CreateObject("later")->AddComponent<Recorder>("b");
    p.parent = engine::CreateObject("parent");
    p.c = engine::CreateObject("child", &p.parent->GetTransform())->AddComponent<Recorder>("c");
    p.off = engine::CreateObject("off");
    p.off->SetActive(false);
    return p;
}

void Frame() { engine::StepFrame(1.0f / 60.0f); }

using Trace_ = std::vector<std::string>;   // expected trace entries

// The trace without Awake, LateUpdate and OnGUI (with `updatesOnly`: Update alone).
Trace_ Seen(bool updatesOnly = false) {
    Trace_ out;
    for (const std::string& entry : Trace()) {
        // The leading dot matters: "a.LateUpdate" does not end in ".Update", so the narrow filter
        // leaves it out.
        const bool shown = updatesOnly ? entry.ends_with(".Update")
                                       : !entry.ends_with(".Awake") && !entry.ends_with(".LateUpdate") &&
                                             !entry.ends_with(".OnGUI");
        if (shown) out.push_back(entry);
    }
    return out;
}

// Each case changes the world from the meddler's place in the pass, when a has had its turn while
// b and c have not. What lies ahead can still gain or lose its Update in this frame; what lies
// behind is not run again. Destroying a component disables it at once and leaves OnDestroy to the
// end of the frame. Destroying an object takes its components off the pass at once, but both of
// their last hooks wait for the end.
TEST(PassChangesTest, ChangesDuringUpdateTakeEffectInThePassAsTheyHappen) {
    const struct {
        const char* name;
        // Left empty where a case needs no preparation; the loop checks for that before calling.
        std::function<void(Park&)> before;    // between the first frame and the meddling one
        std::function<void(Park&)> action;    // in the meddler's Update, after a's
        Trace_ meddled;                       // the frame of the action
        Trace_ after;                         // the frame after
        bool updatesOnly = false;             // moves: what runs, not which hooks a move calls
    } kCases[] = {
        {"later object switched off", {}, [](Park& p) { p.b->GetObject().SetActive(false); },
         {"a.Update", "m.Update", "b.OnDisable", "c.Update"}, {"a.Update", "m.Update", "c.Update"}},
        {"parent switched off", {}, [](Park& p) { p.parent->SetActive(false); },
         {"a.Update", "m.Update", "c.OnDisable", "b.Update"}, {"a.Update", "m.Update", "b.Update"}},
        {"parent switched off and on", {},
         [](Park& p) {
             // Both hooks of c run inside the meddler's Update. The pass has not yet reached c, so
             // it still gets its one Update afterwards.
             p.parent->SetActive(false);
             p.parent->SetActive(true);
         },
         {"a.Update", "m.Update", "c.OnDisable", "c.OnEnable", "b.Update", "c.Update"},
         {"a.Update", "m.Update", "b.Update", "c.Update"}},
        {"later object moved under an inactive parent", {},
         [](Park& p) { p.b->GetTransform().SetParent(&p.off->GetTransform()); },
         {"a.Update", "m.Update", "c.Update"}, {"a.Update", "m.Update", "c.Update"}, true},
        {"child moved away and back", {},
         [](Park& p) {
             // The two moves must neither drop c from the pass nor run it twice.
             p.c->GetTransform().SetParent(&p.off->GetTransform());
             p.c->GetTransform().SetParent(&p.parent->GetTransform());
         },
         {"a.Update", "m.Update", "b.Update", "c.Update"}, {"a.Update", "m.Update", "b.Update", "c.Update"},
         true},
        {"child moved out of an inactive parent", [](Park& p) { p.parent->SetActive(false); },
         [](Park& p) { p.c->GetTransform().SetParent(nullptr); },
         {"a.Update", "m.Update", "b.Update", "c.Update"}, {"a.Update", "m.Update", "b.Update", "c.Update"},
         true},
        {"later component destroyed", {}, [](Park& p) { engine::Destroy(p.b); },
         {"a.Update", "m.Update", "b.OnDisable", "c.Update", "b.OnDestroy"},
         {"a.Update", "m.Update", "c.Update"}},
        {"earlier component destroyed", {}, [](Park& p) { engine::Destroy(p.a); },
         {"a.Update", "m.Update", "a.OnDisable", "b.Update", "c.Update", "a.OnDestroy"},
         {"m.Update", "b.Update", "c.Update"}},
        {"parent destroyed", {}, [](Park& p) { engine::Destroy(p.parent); },
         {"a.Update", "m.Update", "b.Update", "c.OnDisable", "c.OnDestroy"}, {"a.Update", "m.Update", "b.Update"}},
        {"component added", {}, [](Park& p) { p.meddler->GetObject().AddComponent<Recorder>("n"); },
         {"a.Update", "m.Update", "n.OnEnable", "b.Update", "c.Update"},
         {"n.Start", "a.Update", "m.Update", "b.Update", "c.Update", "n.Update"}},
        {"component added and an earlier one destroyed", {},
         [](Park& p) {
             // One component leaves and another arrives in the same Update, and b and c must still
             // run once each. The new one starts in the next frame, and updates last because it
             // was created last, even though it sits on the meddler's object.
             engine::Destroy(p.a);
             p.meddler->GetObject().AddComponent<Recorder>("n");
         },
         {"a.Update", "m.Update", "a.OnDisable", "n.OnEnable", "b.Update", "c.Update", "a.OnDestroy"},
         {"n.Start", "m.Update", "b.Update", "c.Update", "n.Update"}},
        {"later component enabled", [](Park& p) { p.b->SetEnabled(false); }, [](Park& p) { p.b->SetEnabled(true); },
         {"a.Update", "m.Update", "b.OnEnable", "b.Update", "c.Update"},
         {"a.Update", "m.Update", "b.Update", "c.Update"}},
        {"earlier component enabled", [](Park& p) { p.a->SetEnabled(false); }, [](Park& p) { p.a->SetEnabled(true); },
         {"m.Update", "a.OnEnable", "b.Update", "c.Update"}, {"a.Update", "m.Update", "b.Update", "c.Update"}},
        {"earlier component disabled and enabled again", {},
         [](Park& p) {
             // The turn of a is already over in this frame, so enabling it again must not give it
             // a second Update.
             p.a->SetEnabled(false);
             p.a->SetEnabled(true);
         },
         {"a.Update", "m.Update", "a.OnDisable", "a.OnEnable", "b.Update", "c.Update"},
         {"a.Update", "m.Update", "b.Update", "c.Update"}},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.name);
        // Each case starts from an empty world, since the one before may have destroyed or moved
        // parts of its park.
        engine::ResetWorld();
        Park park = BuildPark();
        // The Start calls fall into this frame, which keeps them out of the traces compared below.
        // A Start seen later can only come from a component that the action added.
        Frame();
        if (test.before) test.before(park);
        Trace().clear();
        // The action is armed only now, because the meddler's Update in the first frame would
        // already have used it up. The references it captures stay valid, as it runs in the very
        // next frame.
        park.meddler->action = [&park, &test] { test.action(park); };
        Frame();
        EXPECT_EQ(Seen(test.updatesOnly), test.meddled);
        Trace().clear();
        // A second frame shows that the change lasts and that the order has settled again.
        Frame();
        EXPECT_EQ(Seen(test.updatesOnly), test.after);
    }
}

TEST(PassChangesTest, StartPassReachesWhatAnEarlierStartEnablesAndLeavesWhatItMakes) {
    struct Starter : engine::Component {
        Recorder* enable = nullptr;
        void Start() override {
            enable->SetEnabled(true);
            GetObject().AddComponent<Recorder>("made");
        }
    };
    engine::Object* o = engine::CreateObject("o");
    // Created before "later", so its Start comes first and the change it makes lies ahead of the
    // pass.
    auto* starter = o->AddComponent<Starter>();
    auto* later = engine::CreateObject("later")->AddComponent<Recorder>("later");
    // Disabled before any frame has run, so its Start is still owed.
    later->SetEnabled(false);
    starter->enable = later;
    Trace().clear();
    Frame();
    // "later" existed before the pass and is enabled ahead of it, so it starts and updates in this
    // same frame. "made" was created during the pass and is merely enabled.
    EXPECT_EQ(Seen(), (Trace_{"later.OnEnable", "made.OnEnable", "later.Start", "later.Update"}));
    Trace().clear();
    Frame();
    // "made" catches up with its Start here, and "later" does not start again.
    EXPECT_EQ(Seen(), (Trace_{"made.Start", "later.Update", "made.Update"}));
}

TEST(ActivityTest, FollowsEveryChangeOfTheHierarchy) {
    engine::Object* root = engine::CreateObject("root");
    engine::Object* mid = engine::CreateObject("mid", &root->GetTransform());
    engine::Object* leaf = engine::CreateObject("leaf", &mid->GetTransform());
    engine::Object* other = engine::CreateObject("other");
    const std::vector<engine::Object*> all{root, mid, leaf, other};
    // Works out the answer the slow way, from the object's own switch and those of its ancestors,
    // as an independent check on what ActiveInHierarchy reports.
    auto walked = [](const engine::Object* o) {
        for (const engine::Transform* t = &o->GetTransform(); t != nullptr; t = t->Parent()) {
            if (!t->GetObject().ActiveSelf()) return false;
        }
        return true;
    };
    // The steps build on each other, so their order matters. For example, "leaf on" follows a step
    // that left it off under an active root.
    const struct {
        const char* name;
        std::function<void()> change;
    } kSteps[] = {
        {"root off", [&] { root->SetActive(false); }},
        {"leaf off under an inactive root", [&] { leaf->SetActive(false); }},
        {"root on, leaf stays off", [&] { root->SetActive(true); }},
        {"leaf on", [&] { leaf->SetActive(true); }},
        {"other off", [&] { other->SetActive(false); }},
        {"mid moved under the inactive other", [&] { mid->GetTransform().SetParent(&other->GetTransform()); }},
        {"other on", [&] { other->SetActive(true); }},
        {"mid off", [&] { mid->SetActive(false); }},
        {"leaf moved to the root", [&] { leaf->GetTransform().SetParent(&root->GetTransform(), false); }},
        {"mid moved back and switched on", [&] {
             // Leaf hangs directly under the root by now, so switching mid on changes mid alone.
             mid->GetTransform().SetParent(&root->GetTransform());
             mid->SetActive(true);
         }},
        {"root moved under leaf is refused", [&] { root->GetTransform().SetParent(&leaf->GetTransform()); }},
    };
    for (const auto& step : kSteps) {
        step.change();
        // All four objects are checked after each step, so a change that wrongly reaches an
        // unrelated branch shows up too. The last step must really be refused: with root under
        // leaf the parent chain would be a loop, and the walk would not come to an end.
        for (const engine::Object* o : all) {
            EXPECT_EQ(o->ActiveInHierarchy(), walked(o)) << step.name << ": " << o->Name();
        }
    }
}

} // namespace
