// Scene loads, kept objects, templates and named messages.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/core/world.h"

namespace {

// Checks when scene loads take effect and what outlives them, how templates are built, and which
// objects a named message reaches. Scenes and templates are registered as builder functions; a
// load is only requested by LoadScene and carried out by a later Frame(), so tests step a frame
// before looking for objects. Counter counts Awake and OnDestroy calls in class-wide numbers, and
// Listener records the messages it hears. ResetWorld returns the class-wide numbers to their start
// values, which a scene load does not do.
class Counter : public engine::Component {
public:
    // Wrapped in ClassStatic rather than a plain int so that ResetWorld can put it back to the 0
    // given here.
    static inline engine::ClassStatic<int> awakes{0};
    static inline engine::ClassStatic<int> destroys{0};
    void Awake() override { awakes = awakes + 1; }
    void OnDestroy() override { destroys = destroys + 1; }
};

class Listener : public engine::Component {
public:
    std::vector<std::string> heard;
    Listener() {
        // Registered in the constructor, so the component can receive as soon as AddComponent
        // returns.
        Receive("Ping", [this] { heard.push_back("ping"); });
        // any_cast needs exactly an int in the payload; another type, even long, throws
        // std::bad_any_cast.
        Receive("Value", [this](const std::any& a) { heard.push_back(std::to_string(std::any_cast<int>(a))); });
    }
};

void Frame() { engine::StepFrame(1.0f / 60.0f); }

TEST(SceneTest, LoadTakesEffectNextFrameAndSingleLoadReplaces) {
    engine::RegisterScene(0, "first", [] { engine::CreateObject("a")->AddComponent<Counter>(); });
    engine::RegisterScene(1, "second", [] { engine::CreateObject("b")->AddComponent<Counter>(); });
    engine::LoadScene(0);
    // LoadScene has only noted the request so far; the builder has not run.
    EXPECT_EQ(engine::Find("a"), nullptr);
    Frame();
    EXPECT_NE(engine::Find("a"), nullptr);
    EXPECT_EQ(engine::ActiveScene().name, "first");
    engine::LoadScene("second");
    Frame();
    EXPECT_EQ(engine::Find("a"), nullptr);
    EXPECT_NE(engine::Find("b"), nullptr);
    // Only the Counter on "a" was destroyed, by the second load; the one on "b" is still alive.
    EXPECT_EQ(Counter::destroys, 1);
    EXPECT_EQ(engine::LoadedSceneCount(), 1);
}

TEST(SceneTest, AdditiveLoadKeepsTheActiveScene) {
    engine::RegisterScene(0, "base", [] { engine::CreateObject("a"); });
    engine::RegisterScene(1, "addon", [] { engine::CreateObject("b"); });
    engine::LoadScene(0);
    Frame();
    engine::LoadScene(1, engine::LoadSceneMode::Additive);
    Frame();
    EXPECT_NE(engine::Find("a"), nullptr);
    EXPECT_NE(engine::Find("b"), nullptr);
    // The added scene brings its objects in but does not become the active one.
    EXPECT_EQ(engine::ActiveScene().name, "base");
    EXPECT_EQ(engine::LoadedSceneCount(), 2);
    engine::UnloadScene("addon");
    Frame();
    EXPECT_EQ(engine::Find("b"), nullptr);
}

TEST(SceneTest, KeptObjectsSurviveAndClassWideStateToo) {
    engine::RegisterScene(0, "one", [] {
        engine::Object* keep = engine::CreateObject("keep");
        // Marked inside the builder, so the second load creates another "keep" beside the one that
        // survived.
        engine::DontDestroyOnLoad(keep);
        engine::CreateObject("drop");
    });
    engine::LoadScene(0);
    Frame();
    // No Counter exists in this test, so nothing but a reset could change the 7 during the reload.
    Counter::awakes = 7;
    engine::LoadScene(0);
    Frame();
    EXPECT_NE(engine::Find("keep"), nullptr);
    EXPECT_EQ(engine::FindObjectsWithTag("Untagged").size(), 3u);   // keep + the new keep + drop
    EXPECT_EQ(Counter::awakes, 7);
}

TEST(SceneTest, AsyncLoadWaitsForActivationAndReportsProgress) {
    engine::RegisterScene(4, "later", [] { engine::CreateObject("x"); });
    auto op = engine::LoadScene(4);
    // Must be set before the next frame, which would otherwise complete the load.
    op->allowSceneActivation = false;
    Frame();
    Frame();
    // Progress stays at 0.9 while activation is held back, however many frames pass; the objects
    // do not exist yet.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(engine::Find("x"), nullptr);
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_NE(engine::Find("x"), nullptr);
}

TEST(SceneTest, UnknownSceneAndTemplateLogErrors) {
    EXPECT_EQ(engine::LoadScene(42), nullptr);
    EXPECT_EQ(engine::Instantiate("nothing"), nullptr);
    // One error line from each of the two calls above, both of which return null.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 2);
}

// A plain global, so ResetWorld leaves it alone and it can count across two worlds; it also stays
// valid for a hook that outlives the test.
int g_startupRuns = 0;

TEST(SceneTest, BeforeFirstLoadHookRunsOncePerWorld) {
    // Hooks are never forgotten, so this one is registered for the whole program.
    static const bool registered = (engine::BeforeFirstSceneLoad([] { ++g_startupRuns; }), true);
    (void)registered;
    // Zeroed on every run of the test, since the static registration above happens only once.
    g_startupRuns = 0;
    engine::RegisterScene(0, "s", [] {});
    engine::LoadScene(0);
    Frame();
    engine::LoadScene(0);
    Frame();
    EXPECT_EQ(g_startupRuns, 1);
    // Makes the next load a first one again: the second load above did not run the hook, the one
    // below does.
    engine::ResetWorld();
    engine::RegisterScene(0, "s", [] {});
    engine::LoadScene(0);
    Frame();
    EXPECT_EQ(g_startupRuns, 2);
}

TEST(TemplateTest, InstantiateBuildsAFreshTreeAndAwakesIt) {
    engine::RegisterPrefab("bowl", [] {
        engine::Object* root = engine::CreateObject("bowl");
        // The Counter sits on the child, so the count of 2 below shows that Awake reaches the
        // whole tree and not just the root.
        engine::CreateObject("rim", &root->GetTransform())->AddComponent<Counter>();
        return root;
    });
    engine::Object* parent = engine::CreateObject("box");
    engine::Object* a = engine::Instantiate("bowl", &parent->GetTransform());
    // glm::quat takes w first, so this is the identity rotation.
    engine::Object* b = engine::Instantiate("bowl", {1, 2, 3}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(Counter::awakes, 2);
    EXPECT_EQ(a->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_FLOAT_EQ(b->GetTransform().Position().y, 2.0f);
}

TEST(MessageTest, SendReachesEveryReceiverOfTheObjectBroadcastGoesDown) {
    engine::Object* root = engine::CreateObject("root");
    auto* first = root->AddComponent<Listener>();
    auto* second = root->AddComponent<Listener>();
    auto* below = engine::CreateObject("child", &root->GetTransform())->AddComponent<Listener>();
    root->SendMessage("Ping");
    root->SendMessage("Value", std::any(5));
    EXPECT_EQ(first->heard, (std::vector<std::string>{"ping", "5"}));
    // Both Listeners on the one object hear both messages; the child hears neither, as SendMessage
    // stays on its object.
    EXPECT_EQ(second->heard, first->heard);
    EXPECT_TRUE(below->heard.empty());
    root->BroadcastMessage("Ping");
    // A single "ping", from the broadcast alone.
    EXPECT_EQ(below->heard, (std::vector<std::string>{"ping"}));
}

TEST(MessageTest, RequiredMessageWithoutReceiverIsAnError) {
    engine::Object* o = engine::CreateObject("lonely");
    o->SendMessage("Nobody");
    // Without Receiver::Required an unheard message passes silently.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
    o->SendMessage("Nobody", engine::Receiver::Required);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Nobody"));
}

TEST(MessageTest, InactiveObjectsReceiveNothing) {
    engine::Object* o = engine::CreateObject("off");
    auto* l = o->AddComponent<Listener>();
    o->SetActive(false);
    // An inactive object counts as having no receiver, so the required message ends in an error
    // although a Listener is attached.
    o->SendMessage("Ping", engine::Receiver::Required);
    EXPECT_TRUE(l->heard.empty());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Ping"));
}

TEST(ResetTest, ClassStaticsReturnToTheirInitialValue) {
    Counter::awakes = 3;
    engine::ResetWorld();
    EXPECT_EQ(Counter::awakes, 0);
}

} // namespace
