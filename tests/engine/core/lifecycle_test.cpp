// Object and component lifecycle: hooks, their order, activation, destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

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
    EXPECT_EQ(Trace(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Trace().clear();
    Frame();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.OnGUI"}));
    Trace().clear();
    Frame();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnGUI"}));
}

TEST_F(LifecycleTest, ExecutionOrderSortsPassesAndTiesKeepCreationOrder) {
    engine::Object* o = engine::CreateObject("a");
    o->AddComponent<Recorder>("first");
    o->AddComponent<Early>();
    o->AddComponent<Recorder>("second");
    Frame();
    Trace().clear();
    Frame();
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
    EXPECT_EQ(Trace(), (std::vector<std::string>{"built a", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    engine::Object* parent = engine::CreateObject("parent");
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
    EXPECT_EQ(Trace(), (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButSkipsPasses) {
    auto* r = engine::CreateObject("a")->AddComponent<Recorder>();
    r->SetEnabled(false);
    Frame();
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
            if (done) return;
            done = true;
            GetObject().AddComponent<Recorder>("late");
        }
    };
    engine::CreateObject("a")->AddComponent<Spawner>();
    Frame();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    Trace().clear();
    Frame();
    EXPECT_EQ(Trace().front(), "late.Start");
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndHandlesGoStale) {
    engine::Object* parent = engine::CreateObject("parent");
    engine::Object* child = engine::CreateObject("child", &parent->GetTransform());
    auto* r = child->AddComponent<Recorder>();
    engine::Ref<engine::Object> parentRef = parent;
    engine::Ref<Recorder> recorderRef = r;
    Frame();
    Trace().clear();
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

TEST_F(LifecycleTest, DestroyedSlotReuseDoesNotRevivePreviousHandles) {
    engine::Ref<engine::Object> old = engine::CreateObject("old");
    engine::Destroy(old.Get());
    Frame();
    engine::Object* fresh = engine::CreateObject("fresh");
    EXPECT_FALSE(old);
    EXPECT_EQ(fresh->Id().slot, old.Id().slot);   // the slot came back, the generation did not
}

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
    Frame();
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(o->GetComponent<Plain>(), nullptr);
}

TEST_F(LifecycleTest, ApplicationPauseReachesActiveComponents) {
    engine::CreateObject("a")->AddComponent<Recorder>("a");
    engine::Object* off = engine::CreateObject("b");
    off->AddComponent<Recorder>("b");
    off->SetActive(false);
    Trace().clear();
    engine::SetApplicationPaused(true);
    engine::SetApplicationPaused(false);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"a.Pause", "a.Resume"}));
}

TEST_F(LifecycleTest, ResetWorldDestroysEverything) {
    engine::CreateObject("a")->AddComponent<Recorder>();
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
    EXPECT_EQ(root->GetTransform().Find("mid/leaf"), &leaf->GetTransform());
    EXPECT_EQ(root->GetTransform().Find("mid/none"), nullptr);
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
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    const glm::vec3 p = child->GetTransform().Position();
    EXPECT_NEAR(p.x, 11.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    // Reparenting with worldPositionStays keeps the world position.
    child->GetTransform().SetParent(nullptr, true);
    EXPECT_NEAR(child->GetTransform().Position().x, 11.0f, 1e-4f);
    // A transform never becomes its own ancestor.
    child->GetTransform().SetParent(&parent->GetTransform());
    parent->GetTransform().SetParent(&child->GetTransform());
    EXPECT_EQ(parent->GetTransform().Parent(), nullptr);
}

TEST(TransformTest, EulerAnglesReadBackWhatWasSetYawLast) {
    engine::Object* o = engine::CreateObject("o");
    struct Case { glm::vec3 set, read; };
    const Case cases[] = {
        {{0, 170, 0}, {0, 170, 0}},    {{0, -170, 0}, {0, -170, 0}}, {{0, 270, 0}, {0, -90, 0}},
        {{30, 120, 10}, {30, 120, 10}}, {{-45, -135, 60}, {-45, -135, 60}},
        {{90, 40, 0}, {90, 40, 0}},    // straight down: no roll left to tell apart
    };
    for (const Case& c : cases) {
        o->GetTransform().SetEulerAngles(c.set);
        const glm::vec3 e = o->GetTransform().EulerAngles();
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(e[axis], c.read[axis], 1e-2f) << c.set.y << " axis " << axis;
    }
    // The yaw turns forward (+z) about the vertical axis: 90 faces +x.
    o->GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(o->GetTransform().Forward().x, 1.0f, 1e-5f);
    o->GetTransform().Rotate({0, 90, 0});
    EXPECT_NEAR(o->GetTransform().Forward().z, -1.0f, 1e-5f);
}

} // namespace
