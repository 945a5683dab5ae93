#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/tap_recognizer.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/standalone_input_module.h"
#include "game/core/intro.h"
#include "game/core/quality_setter.h"
#include "hud/gui/gui_scaling.h"
#include "hud/gui/screen_overlay.h"
#include "scenes/game_scenes.h"
#include "shell/loca/loca_manager.h"

namespace {

// The intro's pictures, each shown for its clip's length.
struct IntroSlide {
    const char* name;
    const char* sprite;
    float seconds;
};
constexpr IntroSlide kIntroSlides[] = {
    {"IntroShelter", "intro/shelter", 3.0f},
    {"IntroTransporter", "intro/transporter", 3.0f},
    {"IntroAnimals", "intro/animals", 3.5f},
};
constexpr float kIntroMusicSeconds = 12.0f;
// The slides are 4:3 pictures facing an orthographic camera that sees one unit high.
const glm::vec3 kSlideScale{4.0f / 3.0f, 1.0f, 1.0f};
const glm::vec3 kSlidePosition{0.0f, 0.0f, 1.0f};

} // namespace

void BuildStartScene() {
    // The quality setter runs the localisation set-up first, so it needs the
    // LocaManager beside it (constructed with the scene, before any Awake).
    engine::Object* start = engine::CreateObject("QualitySetter");
    start->AddComponent<QualitySetter>();
    start->AddComponent<LocaManager>();
}

void BuildIntroScene() {
    engine::Object* introObject = engine::CreateObject("Intro");
    introObject->AddComponent<GuiScaling>();      // the overlay covers the real screen
    introObject->AddComponent<ScreenOverlay>();
    auto* music = introObject->AddComponent<engine::AudioSource>();
    music->clip = engine::LoadAudioClip("intro_music", kIntroMusicSeconds);
    introObject->AddComponent<engine::TapRecognizer>();
    auto* intro = introObject->AddComponent<Intro>();

    intro->styleSkip.name = "skip";
    intro->styleSkip.normal.background = "intro/skip";
    intro->styleSkip.fixedWidth = 160.0f;
    intro->styleSkip.fixedHeight = 64.0f;
    intro->styleSkip.margin = {0, 24, 0, 24};

    // The permission gate's dialog answers taps through the scene's event system.
    engine::Object* events = engine::CreateObject("EventSystem");
    events->AddComponent<engine::ui::EventSystem>();
    events->AddComponent<engine::ui::StandaloneInputModule>();

    engine::Object* eye = engine::CreateObject("IntroCamera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 0.5f;
    camera->nearClip = 0.1f;
    camera->farClip = 10.0f;

    for (const IntroSlide& slide : kIntroSlides) {
        engine::Object* scene = engine::CreateObject(slide.name);
        scene->GetTransform().localPosition = kSlidePosition;
        scene->GetTransform().localScale = kSlideScale;
        scene->AddComponent<engine::SpriteRenderer>()->sprite = slide.sprite;
        scene->AddComponent<engine::Animation>()->clip = engine::MakeClip(slide.sprite, slide.seconds);
        scene->SetActive(false);
        intro->introScenes.emplace_back(scene);
    }
}
