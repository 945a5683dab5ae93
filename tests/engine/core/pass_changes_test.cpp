// What runs when the hierarchy and the components change in the middle of a
// pass, and how activity follows the hierarchy.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace {

// Here the world is changed while a pass is running, and the traces show which components still
// get their turn. Recorders and one meddling component write to a single trace, which each test
// clears just before the frame it wants to look at. The main test runs a table of cases, each on a
// newly built world: a first frame to settle, an optional preparation, the frame with the change,
// and one more frame. A second test does the same for the Start pass. The last one leaves the
// trace aside and compares the reported activity with a walk up the parents.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// Awake, LateUpdate and OnGUI are not recorded, so a trace holds just the hooks the expectations
// name and can be compared without filtering those out.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void OnEnable() override { Trace().push_back(tag_ + ".OnEnable"); }
    void Start() override { Trace().push_back(tag_ + ".Start"); }
    void Update() override { Trace().push_back(tag_ + ".Update"); }
    void OnDisable() override { Trace().push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { Trace().push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

// Runs its action once, in the Update of the frame it is armed for.
class Meddler : public engine::Component {
public:
    std::function<void()> action;
    void Update() override {
        Trace().push_back("m.Update");
        // Emptying the member before the call makes the action run once and leaves the frame after
        // it undisturbed.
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

// The order of creation is the order of updates: a, m, b, c. The meddler stands second so that
// there is something both behind it and ahead of it.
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

// A change acts on the rest of the pass, never on the part already done. With b disabled
// beforehand, enabling it from the meddler gives it an Update in the same frame; with a, whose
// place has gone by, the Update comes one frame later.
TEST(PassChangesTest, ChangesDuringUpdateTakeEffectInThePassAsTheyHappen) {
    const struct {
        const char* name;
        std::function<void(Park&)> before;    // between the first frame and the meddling one
        std::function<void(Park&)> action;    // in the meddler's Update, after a's
        Trace_ meddled;                       // the frame of the action
        Trace_ after;                         // the frame after
        // When set, hooks such as OnEnable and OnDisable are dropped before comparing, so those
        // cases say nothing about them.
        bool updatesOnly = false;             // moves: what runs, not which hooks a move calls
    } kCases[] = {
        {"later object switched off", {}, [](Park& p) { p.b->GetObject().SetActive(false); },
         {"a.Update", "m.Update", "b.OnDisable", "c.Update"}, {"a.Update", "m.Update", "c.Update"}},
        {"parent switched off", {}, [](Park& p) { p.parent->SetActive(false); },
         {"a.Update", "m.Update", "c.OnDisable", "b.Update"}, {"a.Update", "m.Update", "b.Update"}},
        {"parent switched off and on", {},
         [](Park& p) {
             // Off and on again in one Update calls both hooks of c straight away instead of
             // cancelling out, and c keeps its place at the end.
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
             // After both moves c is back under an active parent before the pass gets to it, so it
             // runs once, as if nothing had happened.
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
             // Removing an entry behind the current place while adding one at the end must not
             // shift the pass: skipping b or running the meddler twice would show in the trace.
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
             // Having already started in the first frame, a gets no second Start from this, and no
             // second Update in this frame either.
             p.a->SetEnabled(false);
             p.a->SetEnabled(true);
         },
         {"a.Update", "m.Update", "a.OnDisable", "a.OnEnable", "b.Update", "c.Update"},
         {"a.Update", "m.Update", "b.Update", "c.Update"}},
    };
    auto seen = [](bool updatesOnly) {
        Trace_ out;
        for (const std::string& entry : Trace()) {
            // With the flag unset everything passes through; with it set, "b.OnDisable" is dropped
            // and "b.Update" kept.
            if (!updatesOnly || entry.ends_with(".Update")) out.push_back(entry);
        }
        return out;
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.name);
        // The reset also ends the life of the previous park, so the next line builds a new one
        // instead of reusing the pointers.
        engine::ResetWorld();
        Park park = BuildPark();
        // Lets the components start before anything is recorded for comparison.
        Frame();
        if (test.before) test.before(park);
        Trace().clear();
        // Armed after the settling frame, so that the action falls into the next one, the frame
        // compared with `meddled`.
        park.meddler->action = [&park, &test] { test.action(park); };
        Frame();
        EXPECT_EQ(seen(test.updatesOnly), test.meddled);
        // Without clearing, the second comparison would also contain the frame before.
        Trace().clear();
        Frame();
        EXPECT_EQ(seen(test.updatesOnly), test.after);
    }
}

TEST(PassChangesTest, StartPassReachesWhatAnEarlierStartEnablesAndLeavesWhatItMakes) {
    struct Starter : engine::Component {
        Recorder* enable = nullptr;
        // One call wakes up a component that already exists, the other makes a new one. The test
        // is about the difference between the two within the same Start pass.
        void Start() override {
            enable->SetEnabled(true);
            GetObject().AddComponent<Recorder>("made");
        }
    };
    engine::Object* o = engine::CreateObject("o");
    auto* starter = o->AddComponent<Starter>();
    auto* later = engine::CreateObject("later")->AddComponent<Recorder>("later");
    // This must come before the first frame, or "later" would have started already and the Start
    // in the expected trace would be missing.
    later->SetEnabled(false);
    starter->enable = later;
    // Drops the enable and disable entries that the setup itself produced.
    Trace().clear();
    Frame();
    // No "made.Start" or "made.Update" appears here: a component made during the Start pass waits
    // for the next frame with both.
    EXPECT_EQ(Trace(), (Trace_{"later.OnEnable", "made.OnEnable", "later.Start", "later.Update"}));
    Trace().clear();
    Frame();
    EXPECT_EQ(Trace(), (Trace_{"made.Start", "later.Update", "made.Update"}));
}

TEST(PassChangesTest, ActivityFollowsEveryChangeOfTheHierarchy) {
    engine::Object* root = engine::CreateObject("root");
    engine::Object* mid = engine::CreateObject("mid", &root->GetTransform());
    engine::Object* leaf = engine::CreateObject("leaf", &mid->GetTransform());
    engine::Object* other = engine::CreateObject("other");
    const std::vector<engine::Object*> all{root, mid, leaf, other};
    // Asks each object up the parent chain for its own switch, and one that is off settles the
    // answer. Nothing stored about activity in the hierarchy is used, so a stale value there would
    // be noticed.
    auto walked = [](const engine::Object* o) {
        for (const engine::Transform* t = &o->GetTransform(); t != nullptr; t = t->Parent()) {
            if (!t->GetObject().ActiveSelf()) return false;
        }
        return true;
    };
    // The steps run on one hierarchy without a reset, and each starts from what the last one left.
    // Switching leaf off while root is off, for instance, matters in the next step, where root
    // comes on and leaf must stay inactive.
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
             // The move comes while mid is still off; switching it on afterwards makes it active
             // under the active root.
             mid->GetTransform().SetParent(&root->GetTransform());
             mid->SetActive(true);
         }},
        {"root moved under leaf is refused", [&] { root->GetTransform().SetParent(&leaf->GetTransform()); }},
    };
    for (const auto& step : kSteps) {
        step.change();
        for (const engine::Object* o : all) {
            // The step and object names go into the message, because one assertion serves all
            // combinations.
            EXPECT_EQ(o->ActiveInHierarchy(), walked(o)) << step.name << ": " << o->Name();
        }
    }
}

} // namespace
