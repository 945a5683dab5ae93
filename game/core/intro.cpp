/*
 * Runs the intro as a small state machine that Update steps once per frame. Two events reach it
 * from outside: the permission answer, which calls StartIntro, and a tap, which jumps to the
 * fade-out. The overlay's alpha serves as the clock for both fades, so the states wait for a
 * threshold instead of counting time. Playing cannot begin before StartIntro has cleared
 * permissionWait, however long the answer takes.
 */
#include "game/core/intro.h"

#include <algorithm>
#include <climits>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/gui/gui.h"
#include "engine/storage/prefs.h"
#include "game/core/scene_index.h"
#include "hud/gui/screen_overlay.h"
#include "shell/popups/runtime_permission_controller.h"

namespace {

engine::Animation* AnimationOf(engine::Object* _object) {
    return _object != nullptr ? _object->GetComponent<engine::Animation>() : nullptr;
}

} // namespace

// --- lifecycle ------------------------------------------------------------------

void Intro::Awake() {
    engine::Log::Info("Intro: Awake " + Name());
    engine::Device::StopActivityIndicator();
    screenOverlay = GetComponent<ScreenOverlay>();
    music_ = GetComponent<engine::AudioSource>();
    tap_ = GetComponent<engine::TapRecognizer>();
    // Set before the controller is created, so an answer given during that call is not overwritten
    // afterwards.
    permissionWait = true;
    engine::Ref<Intro> self = this;
    RuntimePermissionDialog::RuntimePermissionController::Create(
        [self] {
            if (Intro* intro = self.Get()) intro->StartIntro();
        },
        true);
}

void Intro::OnEnable() {
    // tap_ is fetched in Awake, so that must have run. The returned id is kept for OnDisable.
    if (engine::TapRecognizer* tap = tap_.Get()) {
        engine::Ref<Intro> self = this;
        tapSubscription_ = tap->onTap.Subscribe([self](const engine::TapGesture&) {
            if (Intro* intro = self.Get()) intro->OnTap();
        });
    }
}

void Intro::OnDisable() {
    // An id of 0 means no subscription. It is reset below even if the recognizer is gone, so a
    // stale id is never used again.
    if (engine::TapRecognizer* tap = tap_.Get(); tap != nullptr && tapSubscription_ != 0) {
        tap->onTap.Unsubscribe(tapSubscription_);
    }
    tapSubscription_ = 0;
}

// --- the gate's answer and the skip tap -------------------------------------------

void Intro::StartIntro() {
    permissionWait = false;

    const int starts = engine::Prefs::GetInt(kNumStartsKey, 0);
    // Uses the count from before this start: the first run reads 0, stores 1 and cannot be
    // skipped; the second reads 1 and can.
    skipable = starts > 0;
    // At INT_MAX the count stays put, because adding one would overflow a signed int.
    engine::Prefs::SetInt(kNumStartsKey, starts < INT_MAX ? starts + 1 : starts);   // a stored value may be anything

    // The empty test must come first, as front() on an empty vector is undefined. The first object
    // is shown already during the fade-in; the others stay hidden until PlayClip.
    if (!introScenes.empty() && introScenes.front()) {
        introScenes.front()->SetActive(true);
        for (size_t i = 1; i < introScenes.size(); ++i) {
            if (engine::Object* scene = introScenes[i].Get()) scene->SetActive(false);
        }
    } else {
        state = State::end;
        StartRoutine(Load());
    }

    if (skipable) {
        // Sorting the two sides gives landscape measures even if the screen reports portrait.
        const float longer = static_cast<float>(std::max(engine::Screen::Width(), engine::Screen::Height()));
        const float shorter = static_cast<float>(std::min(engine::Screen::Width(), engine::Screen::Height()));
        // The smaller ratio keeps a 1024 by 768 layout inside the screen: 1920 by 1080 gives
        // min(1.406, 1.875) = 1.406.
        fontScaleFactor = std::min(shorter / 768.0f, longer / 1024.0f);
        fontScaleMatrix = glm::scale(glm::mat4(1.0f), glm::vec3(fontScaleFactor, fontScaleFactor, 1.0f));
        const float width = styleSkip.fixedWidth;
        const float height = styleSkip.fixedHeight;
        // Dividing by the factor gives the screen size in scaled units. At 1920 by 1080 that is
        // about 1365 by 768, so a 200 wide hint with a right margin of 20 starts at x 1145.
        rectSkip = {longer / fontScaleFactor - width - static_cast<float>(styleSkip.margin.right),
                    shorter / fontScaleFactor - height - static_cast<float>(styleSkip.margin.bottom), width, height};
    }
}

void Intro::OnTap() {
    // Stays false until StartIntro has run, so taps before the permission answer do nothing.
    if (!skipable) return;
    showSkip = false;
    state = State::fadeOut;
    if (ScreenOverlay* overlay = screenOverlay.Get()) overlay->FadeOut(false);
}

// --- per frame ------------------------------------------------------------------

void Intro::Update() {
    switch (state) {
        case State::wait:
            delay -= engine::Time::DeltaTime();
            if (delay <= 0.0f) {
                state = State::start;
                if (ScreenOverlay* overlay = screenOverlay.Get()) overlay->FadeOut(true);
            }
            break;
        case State::start:
            // Both must hold: the overlay is nearly clear and the permission answer is in. Index 0
            // is valid below because StartIntro sends an empty list straight to end.
            if (OverlayAlpha() < 0.01f && !permissionWait) {
                state = State::play;
                showSkip = skipable;
                PlayClip(0);
                if (engine::AudioSource* music = music_.Get()) music->Play();
            }
            break;
        case State::play: {
            engine::Object* current = actClip >= 0 && actClip < static_cast<int>(introScenes.size())
                                          ? introScenes[static_cast<size_t>(actClip)].Get()
                                          : nullptr;
            const engine::Animation* animation = AnimationOf(current);
            // An object without an animation counts as finished and gives way in the next Update.
            if (animation != nullptr && animation->IsPlaying()) break;
            // With three objects, index 2 fails this test and the fade-out begins; the last object
            // stays active behind it. An object that no longer exists also ends the sequence.
            if (actClip + 1 < static_cast<int>(introScenes.size()) && current != nullptr) {
                current->SetActive(false);
                PlayClip(actClip + 1);
            } else {
                showSkip = false;
                state = State::fadeOut;
                if (ScreenOverlay* overlay = screenOverlay.Get()) overlay->FadeOut(false);
            }
            break;
        }
        case State::fadeOut:
            // The music follows the picture: at alpha 0.25 the volume is 0.75.
            if (engine::AudioSource* music = music_.Get()) music->volume = 1.0f - OverlayAlpha();
            if (OverlayAlpha() > 0.99f) state = State::readyToEnd;
            break;
        case State::readyToEnd:
            // Set before the routine starts, so the following Updates do not start a second load.
            state = State::end;
            StartRoutine(Load());
            break;
        case State::end:
            break;
    }
}

void Intro::OnGUI() {
    if (!showSkip || !skipable) return;
    // Maps the scaled units of rectSkip to screen pixels; the label text is empty because the
    // style supplies the picture.
    engine::gui::matrix = fontScaleMatrix;
    engine::gui::Label(rectSkip, "", styleSkip);
}

// --- helpers --------------------------------------------------------------------

void Intro::PlayClip(int _index) {
    // Stored before the null check, so Update sees the missing object at this index and fades out.
    // The caller must pass a valid index.
    actClip = _index;
    engine::Object* scene = introScenes[static_cast<size_t>(_index)].Get();
    if (scene == nullptr) return;
    scene->SetActive(true);
    if (engine::Animation* animation = AnimationOf(scene)) animation->Play();
}

float Intro::OverlayAlpha() const {
    const ScreenOverlay* overlay = screenOverlay.Get();
    // A missing overlay reads as fully clear, which satisfies the start state; leaving fadeOut
    // needs a real overlay.
    return overlay != nullptr ? overlay->GetAlpha() : 0.0f;
}

engine::Routine Intro::Load() {
    engine::Log::Info("Intro: Load()");
    engine::Device::StartActivityIndicator();
    // Lets a frame pass between switching on the activity indicator and loading the scene.
    co_await engine::NextFrame{};
    engine::Log::Info("Intro: LoadLevel(2)");
    engine::LoadScene(kParkSceneIndex);
}
