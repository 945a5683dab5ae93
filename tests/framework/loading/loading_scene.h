// A boot scene with a test loader and its two overlays, a loading scene with
// its menu screen, and target scenes, for the loader and the components that
// ask it for scenes. One journal records, in order, the loader's messages,
// every scene load ("scene <name>", additive ones with " +"), the loading
// screen's entry and the test loader's own step.
#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "framework/flow/loading/loading.h"
#include "framework/flow/ui/ui_event_method_names.h"
#include "framework/flow/ui/ui_screen.h"
#include "framework/flow/ui/ui_screen_manager.h"
#include "framework/foundation/messages/framework_messages.h"
#include "framework/foundation/messages/message.h"
#include "tests/engine/ui/ui_scene.h"

namespace Veskor::Framework::loading_test {

constexpr float kStep = 1.0f / 60.0f;

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// The game's own loading step: it takes `customFrames` frames.
class TestLoading : public Loading {
public:
    TestLoading() = default;
    explicit TestLoading(BuildFlags _flags) : Loading(_flags) {}
    int customFrames = 0;

protected:
    engine::Routine OnCustomLoadRoutine(std::string _sceneName) override {
        Journal().push_back("custom " + _sceneName);
        for (int i = 0; i < customFrames; ++i) co_await engine::NextFrame{};
    }
};

// Permanent, so the loader's own reset of the bus does not drop it.
class MessageJournal : public IMessageReceiver<UnloadingSceneMessage>,
                       public IMessageReceiver<LoadingSceneMessage>,
                       public IMessageReceiver<ResetMessageSystemMessage>,
                       public IMessageReceiver<LoadingSceneCompletedMessage> {
public:
    MessageJournal() {
        Message::PermanentSubscribe<UnloadingSceneMessage>(this);
        Message::PermanentSubscribe<LoadingSceneMessage>(this);
        Message::PermanentSubscribe<ResetMessageSystemMessage>(this);
        Message::PermanentSubscribe<LoadingSceneCompletedMessage>(this);
    }
    void OnReceiveMessage(UnloadingSceneMessage) override { Note("Unloading"); }
    void OnReceiveMessage(LoadingSceneMessage) override { Note("Loading"); }
    void OnReceiveMessage(ResetMessageSystemMessage) override { Note("Reset"); }
    void OnReceiveMessage(LoadingSceneCompletedMessage) override { Note("Completed"); }

    int framesOf[4] = {-1, -1, -1, -1};   // frame of Unloading, Loading, Reset, Completed

private:
    void Note(const char* _what) {
        Journal().push_back(std::string("message ") + _what);
        static constexpr const char* k_Order[4] = {"Unloading", "Loading", "Reset", "Completed"};
        for (int i = 0; i < 4; ++i) {
            if (std::string(k_Order[i]) == _what) framesOf[i] = engine::Time::FrameCount();
        }
    }
};

class ScreenJournal : public engine::Component {
public:
    ScreenJournal() {
        Receive(UIEventMethodNames::k_OnScreenEnter, [this] { Journal().push_back(Name() + " entered"); });
    }
};

// Registers the scenes and loads the boot scene, whose loader takes `_flags`.
class LoadingScenes {
public:
    explicit LoadingScenes(Loading::BuildFlags _flags = {}, std::vector<std::string> _targets = {
                                                                 "game_park", "game_park_hud", "a", "b", "x", "x_1",
                                                                 "x_1_2", "main_menu"}) {
        Journal().clear();
        int index = 0;
        engine::RegisterScene(index++, "boot", [this, _flags] {
            engine::Object* root = engine::CreateObject("Loader");
            splash = engine::CreateObject("Splash", &root->GetTransform())->AddComponent<engine::ui::CanvasGroup>();
            transition =
                engine::CreateObject("Transition", &root->GetTransform())->AddComponent<engine::ui::CanvasGroup>();
            loader = root->AddComponent<TestLoading>(_flags);
            loader->m_TransitionFromSplashscreen = splash;
            loader->m_Transition = transition;
        });
        engine::RegisterScene(index++, std::string(Loading::k_LoadingSceneName), [this] {
            engine::CreateObject("Loading Backdrop");
            engine::ui::Canvas* canvas = ui_test::MakeCanvas("Loading Menu");
            engine::Object& screenObject = ui_test::MakeRect("Loading Screen", canvas, {0, 0}, {400, 300})->GetObject();
            auto* screen = screenObject.AddComponent<UIScreen>();
            screen->m_CanvasGroup = screenObject.AddComponent<engine::ui::CanvasGroup>();
            screenObject.AddComponent<ScreenJournal>();
            screenManager = canvas->GetObject().AddComponent<UIScreenManager>();
            screenManager->m_DefaultScreen = screen;
        });
        for (const std::string& name : _targets) {
            engine::RegisterScene(index++, name, [name] { engine::CreateObject(name + " content"); });
        }
        engine::OnSceneLoaded([](const engine::Scene& _scene, engine::LoadSceneMode _mode) {
            if (_scene.name == "boot") return;
            Journal().push_back("scene " + _scene.name + (_mode == engine::LoadSceneMode::Additive ? " +" : ""));
        });
        engine::LoadScene("boot");
        engine::StepFrame(kStep);
    }

    // Frames until the load ends (at most 20 s of game frames); -1 when it
    // does not. Past those frames it goes on for up to 10 s of wall time, so
    // a worker thread that the machine keeps waiting still gets its turn.
    static int RunLoad() {
        const auto start = std::chrono::steady_clock::now();
        for (int frames = 1;; ++frames) {
            engine::StepFrame(kStep);
            if (!Loading::isLoading()) return frames;
            if (frames < 1200) continue;
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Frames until `_done` holds (at most 20 s); -1 when it does not.
    template <class F> static int RunUntil(F _done) {
        for (int frames = 0; frames <= 1200; ++frames) {
            if (_done()) return frames;
            engine::StepFrame(kStep);
        }
        return -1;
    }

    TestLoading* loader = nullptr;
    engine::ui::CanvasGroup* splash = nullptr;
    engine::ui::CanvasGroup* transition = nullptr;
    UIScreenManager* screenManager = nullptr;
    MessageJournal messages;
};

} // namespace Veskor::Framework::loading_test
