// A menu scene for the screen tests: an event system, a canvas with a
// screen manager and screens that each carry a canvas group, a button and a
// recorder writing the screen messages it receives into one journal.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "framework/flow/ui/ui_event_method_names.h"
#include "framework/flow/ui/ui_screen.h"
#include "framework/flow/ui/ui_screen_manager.h"
#include "tests/engine/ui/ui_scene.h"
#include "tests/framework/sound/sound_test_scene.h"

namespace Veskor::Framework::menu_test {

constexpr float kStep = 1.0f / 60.0f;
using Journal = std::vector<std::string>;

// Writes "<object> <message>" for the four screen messages.
class ScreenRecorder : public engine::Component {
public:
    ScreenRecorder() {
        for (const char* name : {UIEventMethodNames::k_OnBeforeScreenEnter, UIEventMethodNames::k_OnScreenEnter,
                                 UIEventMethodNames::k_OnBeforeScreenExit, UIEventMethodNames::k_OnScreenExit}) {
            Receive(name, [this, name] {
                if (journal != nullptr) journal->push_back(Name() + " " + name);
            });
        }
    }
    Journal* journal = nullptr;
};

inline std::shared_ptr<SoundCue> Cue(const std::string& _clip) {
    return sound_test::MakeCue({sound_test::MakeConfig(_clip)});
}

class MenuScene {
public:
    // Screens named by `_names`, each with a button "<name> button" as its first selected element.
    explicit MenuScene(const std::vector<std::string>& _names) {
        engine::CreateObject("Ear")->AddComponent<engine::AudioListener>();
        system = engine::CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        engine::ConstructBatch([&] {
            engine::ui::Canvas* canvas = ui_test::MakeCanvas("Menu");
            for (const std::string& name : _names) {
                engine::ui::RectTransform* rect = ui_test::MakeRect(name, canvas, {0, 0}, {400, 300});
                engine::Object& object = rect->GetObject();
                auto* screen = object.AddComponent<UIScreen>();
                screen->m_CanvasGroup = object.AddComponent<engine::ui::CanvasGroup>();
                object.AddComponent<ScreenRecorder>()->journal = &journal;
                engine::ui::Image* image = ui_test::MakeImage(name + " button", rect, {0, 0}, {100, 40});
                buttons.push_back(image->GetObject().AddComponent<engine::ui::Button>());
                screen->m_FirstSelectedElement = &image->GetObject();
                screens.push_back(screen);
            }
            manager = canvas->GetObject().AddComponent<UIScreenManager>();
            manager->m_OpenScreenCue = Cue("open");
            manager->m_PopScreenCue = Cue("pop");
            manager->m_SelectCue = Cue("select");
            manager->m_ChangeCue = Cue("change");
        });
    }

    static void Run(int _frames) {
        for (int i = 0; i < _frames; ++i) engine::StepFrame(kStep);
    }
    // Frames until the change ends (at most 2 s); -1 when it does not.
    int RunTransition() const {
        for (int frames = 1; frames <= 120; ++frames) {
            engine::StepFrame(kStep);
            if (!manager->isInTransition()) return frames;
        }
        return -1;
    }
    [[nodiscard]] engine::Object* Selected() const { return system->CurrentSelectedGameObject(); }
    [[nodiscard]] static int Plays(const std::string& _clip) { return engine::AudioLog::CountOf(_clip); }
    Journal Take() {
        Journal taken;
        taken.swap(journal);
        return taken;
    }

    engine::ui::EventSystem* system = nullptr;
    UIScreenManager* manager = nullptr;
    std::vector<UIScreen*> screens;
    std::vector<engine::ui::Button*> buttons;
    Journal journal;
};

} // namespace Veskor::Framework::menu_test
