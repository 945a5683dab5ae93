/*
 * Runs a menu screen change as one routine and does the per-frame menu work around it. PushScreen,
 * PopScreen, ShowScreenWithCallback and Refresh choose a leaving and an entering screen and hand
 * both to TransitionScreen, which spreads the fades over many frames. m_IsInTransition is the lock
 * between them: the routine raises it, and the routine's exits or ClearHistory must lower it. The
 * history changes at the request, while m_ActiveScreen takes the new screen only when its entry
 * starts. Update reads that active screen for sounds, focus and cancel.
 */
#include "framework/flow/ui/ui_screen_manager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "framework/flow/ui/ui_event_method_names.h"
#include "framework/foundation/feedback/rumble_manager.h"
#include "framework/foundation/input/game_pad.h"
#include "framework/foundation/platform/commandline.h"
#include "framework/foundation/platform/platform_utility.h"
#include "framework/foundation/sound/sound_manager.h"

namespace Veskor::Framework {
namespace {

constexpr glm::vec3 k_Origin{0.0f};

float Clamp01(float _value) { return std::clamp(_value, 0.0f, 1.0f); }

engine::Color Blend(const engine::Color& _from, const engine::Color& _to, float _t) {
    return {_from.r + (_to.r - _from.r) * _t, _from.g + (_to.g - _from.g) * _t, _from.b + (_to.b - _from.b) * _t,
            _from.a + (_to.a - _from.a) * _t};
}

engine::Object* CurrentSelection() {
    const engine::ui::EventSystem* system = engine::ui::EventSystem::Current();
    return system != nullptr ? system->CurrentSelectedGameObject() : nullptr;
}

bool PadShowsMenuInput() {
    return glm::length(GamePad::menuAnalogStick) > 0.5f || GamePad::menuSubmit.click || GamePad::menuPause.click ||
           GamePad::menuLeft.click || GamePad::menuRight.click || GamePad::menuUp.click || GamePad::menuDown.click;
}

} // namespace

// --- screens -------------------------------------------------------------------------

void UIScreenManager::Initialize() {
    if (m_IsInitialized) return;
    // Set before the screens are initialised, so a screen that calls PushScreen from its own
    // Initialize does not start a second pass.
    m_IsInitialized = true;
    m_Screens.clear();
    for (UIScreen* screen : GetObject().GetComponentsInChildren<UIScreen>(true)) m_Screens.emplace_back(screen);
    for (const engine::Ref<UIScreen>& screen : m_Screens) {
        if (UIScreen* s = screen.Get()) s->Initialize(this);
    }
}

void UIScreenManager::PushScreen(UIScreen* _screen) {
    Initialize();
    if (m_IsInTransition) return;
    // Forgetting the old focus makes a pushed screen start on its first element. PopScreen leaves
    // it set, so the screen returned to gets its last selection back. The screen must not be null.
    _screen->setFocusRestoreElement(nullptr);
    StartTransition(m_ActiveScreen.Get(), _screen, nullptr);
    m_ScreenStack.emplace_back(_screen);
}

void UIScreenManager::PopScreen() {
    if (m_ScreenStack.size() < 2 || m_IsInTransition) return;
    // Read before the top is removed: with [title, options] the target is index 0, title, and the
    // history left is [title].
    UIScreen* target = m_ScreenStack[m_ScreenStack.size() - 2].Get();
    m_ScreenStack.pop_back();
    StartTransition(m_ActiveScreen.Get(), target, nullptr);
}

void UIScreenManager::ShowScreenWithCallback(UIScreen* _screen, EnterScreenCallback _enterScreenCB) {
    Initialize();
    if (m_IsInTransition) return;
    UIScreen* previous = m_ActiveScreen.Get();
    // The soft clear leaves the previous screen active, because it still has to fade out; the
    // other screens go at once.
    ClearHistory(false);
    _screen->setFocusRestoreElement(nullptr);
    StartTransition(previous, _screen, std::move(_enterScreenCB));
    m_ScreenStack.emplace_back(_screen);
}

void UIScreenManager::ClearHistory(bool _hard) {
    // With the active screen forgotten first, the loop below has none to spare.
    if (_hard) m_ActiveScreen = nullptr;
    UIScreen* active = m_ActiveScreen.Get();
    for (const engine::Ref<UIScreen>& ref : m_Screens) {
        UIScreen* screen = ref.Get();
        if (screen == nullptr || screen == active) continue;
        screen->setFocusRestoreElement(nullptr);
        screen->GetObject().SetActive(false);
    }
    // A change left running would go on fading its screens beside the next one.
    StopRoutine(m_Transition);
    m_Transition = {};
    // The stopped routine no longer reaches its own reset, so the flag has to drop here.
    m_IsInTransition = false;
    m_ScreenStack.clear();
}

void UIScreenManager::Refresh() {
    if (m_IsInTransition || suppressRefresh) return;
    // The same screen leaves and enters, so the selection saved on exit is restored on entry.
    // Without an active screen the routine just clears the tooltip and ends.
    StartTransition(m_ActiveScreen.Get(), m_ActiveScreen.Get(), nullptr);
}

void UIScreenManager::StartTransition(UIScreen* _from, UIScreen* _to, EnterScreenCallback _enterScreenCB) {
    m_Transition = StartRoutine(TransitionScreen(_from, _to, std::move(_enterScreenCB)));
}

// The screens are held as handles and read again after each wait, so one that goes null during a
// fade ends its loop instead of being used.
engine::Routine UIScreenManager::TransitionScreen(engine::Ref<UIScreen> _fromScreen, engine::Ref<UIScreen> _toScreen,
                                                  EnterScreenCallback _enterScreenCB) {
    m_IsInTransition = true;
    const bool hadFromScreen = _fromScreen.Get() != nullptr;
    if (UIScreen* from = _fromScreen.Get()) {
        SoundManager::PlayOneShot(m_PopScreenCue, k_Origin);
        // Saved before the next line clears the selection; afterwards there would be nothing to
        // restore.
        from->setFocusRestoreElement(CurrentSelection());
        FocusControl(nullptr);
        from->setInteractable(false);
        from->GetObject().BroadcastMessage(UIEventMethodNames::k_OnBeforeScreenExit);
        co_await engine::NextFrame{};
        while (UIScreen* fading = _fromScreen.Get()) {
            if (fading->visibility() > 0.0f) {
                fading->setVisibility(Clamp01(fading->visibility() - k_FadeSpeed * engine::Time::UnscaledDeltaTime()));
                co_await engine::NextFrame{};
                continue;
            }
            fading->GetObject().BroadcastMessage(UIEventMethodNames::k_OnScreenExit);
            fading->GetObject().SetActive(false);
            co_await engine::NextFrame{};
            break;
        }
    }
    SetTooltip("");
    UIScreen* to = _toScreen.Get();
    // Reached when Refresh had no active screen or the target vanished during the fade-out. With
    // the flag left up, later changes would be refused.
    if (to == nullptr) {
        m_IsInTransition = false;
        co_return;
    }
    SoundManager::PlayOneShot(m_OpenScreenCue, k_Origin);
    // During the fade-out activeScreen() still names the leaving screen, although the history
    // already ends with the entering one.
    m_ActiveScreen = to;
    SetKeyhelp(to->keyhelpMask());
    // Runs before this routine activates the screen and sends OnBeforeScreenEnter, so the callback
    // can prepare what the entry reads.
    if (_enterScreenCB) _enterScreenCB(to);
    to->setVisibility(0.0f);
    to->setInteractable(false);
    to->GetObject().SetActive(true);
    to->GetObject().BroadcastMessage(UIEventMethodNames::k_OnBeforeScreenEnter);
    // A first screen shows at once.
    to->setVisibility(hadFromScreen ? 0.0f : 0.99f);
    co_await engine::NextFrame{};
    while (UIScreen* entering = _toScreen.Get()) {
        // The 0.99 of a first screen is still below 1 and passes through this branch once.
        // Starting at 1 would skip the step that makes the screen interactable and focuses a
        // control.
        if (entering->visibility() < 1.0f) {
            entering->setVisibility(Clamp01(entering->visibility() + k_FadeSpeed * engine::Time::UnscaledDeltaTime()));
            // In steps of 0.0625 this opens at 0.3125, the fifth step, since 0.25 itself does not
            // pass. The interactable test keeps it from repeating on later frames.
            if (entering->visibility() > 0.25f && !entering->interactable()) {
                entering->setInteractable(true);
                FocusControl(nullptr);
                co_await engine::NextFrame{};
                // FocusControl skips a control that is already selected, which is why the
                // selection was cleared first. On Android and iOS it is left cleared.
                if (UIScreen* shown = _toScreen.Get(); shown != nullptr && ensureFocusEnabled()) {
                    engine::Object* restore = shown->focusRestoreElement();
                    FocusControl(restore != nullptr ? restore : shown->firstSelectedElement());
                }
            }
            co_await engine::NextFrame{};
            continue;
        }
        // The change still counts as running here, so a handler of this message that calls
        // PushScreen is refused.
        entering->GetObject().BroadcastMessage(UIEventMethodNames::k_OnScreenEnter);
        co_await engine::NextFrame{};
        break;
    }
    m_IsInTransition = false;
}

// --- state ---------------------------------------------------------------------------

bool UIScreenManager::ensureFocusEnabled() {
    const HostPlatform platform = PlatformUtility::platform();
    return platform != HostPlatform::Android && platform != HostPlatform::IosPlayer;
}

bool UIScreenManager::interactable() const {
    const engine::ui::CanvasGroup* group = m_CanvasGroup.Get();
    return group == nullptr || group->interactable;
}

void UIScreenManager::setInteractable(bool _value) {
    if (engine::ui::CanvasGroup* group = m_CanvasGroup.Get()) group->interactable = _value;
}

// --- selection, sounds, colours --------------------------------------------------------

void UIScreenManager::FocusControl(engine::Object* _uiControl) {
    engine::ui::EventSystem* system = engine::ui::EventSystem::Current();
    // A request made while the event system is already changing its selection is dropped, not
    // queued.
    if (system == nullptr || system->AlreadySelecting()) return;
    if (_uiControl == nullptr) {
        system->SetSelectedGameObject(nullptr);
        return;
    }
    const engine::ui::Selectable* control = _uiControl->GetComponentInChildren<engine::ui::Selectable>();
    if (control == nullptr) return;
    if (&control->GetObject() != system->CurrentSelectedGameObject()) system->SetSelectedGameObject(&control->GetObject());
}

void UIScreenManager::PlaySelectSound() { PlayFeedback(m_SelectCue); }

void UIScreenManager::PlayChangeSound() { PlayFeedback(m_ChangeCue); }

void UIScreenManager::PlayFeedback(const std::shared_ptr<SoundCue>& _cue) {
    const UIScreen* active = m_ActiveScreen.Get();
    if (active == nullptr || active->visibility() < 1.0f) return;
    SoundManager::PlayOneShot(_cue, k_Origin);
    RumbleManager::PlayOneShot(m_SelectRumble, k_Origin);
}

void UIScreenManager::FadeColor(engine::ui::Graphic* _target, engine::Color _fromColor, engine::Color _toColor,
                                float _duration) {
    if (_duration < 0.0f) _duration = k_DefaultFadeDuration;
    // A graphic keeps one job, so two fades do not compete for its colour. Starting from the
    // colour now on screen avoids a jump.
    for (size_t i = m_FadeJobs.size(); i-- > 0;) {
        if (m_FadeJobs[i].target.Get() != _target) continue;
        const engine::Color current = _target != nullptr ? _target->color : _fromColor;
        m_FadeJobs[i] = FadeJob{_target, current, _toColor, _duration, _duration};
        return;
    }
    m_FadeJobs.push_back(FadeJob{_target, _fromColor, _toColor, _duration, _duration});
}

void UIScreenManager::UpdateFadeJobs() {
    const float dt = engine::Time::UnscaledDeltaTime();
    for (size_t i = m_FadeJobs.size(); i-- > 0;) {
        FadeJob job = m_FadeJobs[i];
        // A finished job stays listed at -1 until the next update. Walking backwards lets the
        // erase shift just the jobs already handled.
        if (job.remainingDuration < 0.0f) {
            m_FadeJobs.erase(m_FadeJobs.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        engine::ui::Graphic* target = job.target.Get();
        // The blend uses the time left before this frame is taken off. For 1 s and frames of 0.25
        // s, t is 0, 0.25, 0.5 and 0.75; the fourth update then has 0 left and sets the exact
        // target colour. A zero duration gives t = 1 without dividing.
        const float t = job.duration > 0.0f ? 1.0f - Clamp01(job.remainingDuration / job.duration) : 1.0f;
        if (target != nullptr) target->color = Blend(job.sourceColor, job.targetColor, t);
        job.remainingDuration -= dt;
        if (job.remainingDuration <= 0.0f) {
            if (target != nullptr) target->color = job.targetColor;
            job.remainingDuration = -1.0f;
        }
        m_FadeJobs[i] = job;
    }
}

// --- tooltip bar -----------------------------------------------------------------------

void UIScreenManager::SetTooltip(std::string_view _text) {
    if (UITooltipBar* bar = m_Tooltip.Get()) bar->SetTooltip(_text);
}

void UIScreenManager::SetKeyhelp(KeyhelpButtonMask _keyHelp) {
    if (UITooltipBar* bar = m_Tooltip.Get()) bar->SetKeyhelp(_keyHelp);
}

void UIScreenManager::SetTooltipVisible(bool _visible) {
    if (UITooltipBar* bar = m_Tooltip.Get()) bar->SetVisible(_visible);
}

// --- engine hooks ----------------------------------------------------------------------

void UIScreenManager::Awake() {
    Initialize();
    if (!Commandline::GetBool("-MenuSoundEnabled", true)) {
        m_OpenScreenCue = nullptr;
        m_PopScreenCue = nullptr;
        m_SelectCue = nullptr;
        m_ChangeCue = nullptr;
    }
}

void UIScreenManager::OnEnable() {
    Message::Subscribe<LanguageChangedMessage>(this);
    Message::Subscribe<PlatformChangedMessage>(this);
}

void UIScreenManager::OnDisable() {
    Message::Unsubscribe<LanguageChangedMessage>(this);
    Message::Unsubscribe<PlatformChangedMessage>(this);
}

void UIScreenManager::Update() {
    engine::ui::EventSystem* system = engine::ui::EventSystem::Current();
    UIScreen* active = m_ActiveScreen.Get();
    if (system != nullptr && active != nullptr && active->interactable() && active->visibility() >= 0.5f) {
        engine::Object* selected = system->CurrentSelectedGameObject();
        if (selected != m_LastSelectedObject.Get()) {
            // Recorded even if no sound follows: a focus noted between half and full visibility
            // stays silent in PlayFeedback and makes no late sound afterwards.
            m_LastSelectedObject = selected;
            if (selected != nullptr) PlaySelectSound();
        }
    }
    if (system != nullptr && active != nullptr && active->visibility() >= 1.0f &&
        system->CurrentSelectedGameObject() == nullptr && PadShowsMenuInput() && ensureFocusEnabled()) {
        FocusControl(active->firstSelectedElement());
    }
    // PopScreen refuses during a change, so a cancel press made then is lost rather than kept.
    if (GamePad::menuCancel.click && screenDepth() > 1) PopScreen();
    UpdateFadeJobs();
}

} // namespace Veskor::Framework
