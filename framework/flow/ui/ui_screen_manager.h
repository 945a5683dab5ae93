// framework/flow/ui/ui_screen_manager.h - the stack of menu screens and the fades between them.
//
// Sits on a canvas and owns every UIScreen below it. Exactly the top screen
// of its history is active; a change fades the leaving screen out (0.25 s of
// real time), deactivates it, activates the entering screen and fades it in
// (0.25 s), so menus move the same while the game is paused. Around a change
// it plays the menu cues, keeps the pad's selection on a control and
// announces the change inside each screen's object tree, in this order for a
// change from A to B:
//
//   A "OnBeforeScreenExit", A "OnScreenExit", B "OnBeforeScreenEnter", B "OnScreenEnter"
//
//   manager->PushScreen(options);      // over the current screen, remembered
//   manager->PopScreen();              // back to the screen below
//   manager->ShowScreen(title);        // forgets the history
//
// While a change runs, PushScreen, PopScreen, ShowScreen and Refresh are
// refused silently (nothing is queued). ClearHistory also ends a change that
// is running, so two changes never run at once. The pad's cancel button pops
// the top screen; on Android and iOS the manager never moves the selection by
// itself. A language or platform change replays the active screen's exit and
// entry, so its localised texts refresh. The manager also fades UI colours
// for the UI event reactions (FadeColor) and feeds the tooltip bar.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "framework/flow/ui/keyhelp_button_mask.h"
#include "framework/flow/ui/ui_screen.h"
#include "framework/flow/ui/ui_tooltip_bar.h"
#include "framework/foundation/core/verify.h"
#include "framework/foundation/feedback/rumble_config.h"
#include "framework/foundation/messages/framework_messages.h"
#include "framework/foundation/sound/sound_cue.h"

namespace Veskor::Framework {

class UIScreenManager : public engine::Component,
                        public IVerify,
                        public IMessageReceiver<LanguageChangedMessage>,
                        public IMessageReceiver<PlatformChangedMessage> {
public:
    static constexpr float k_FadeSpeed = 4.0f;               // visibility per second of real time
    static constexpr float k_DefaultFadeDuration = 0.2f;     // FadeColor with a negative duration

    // One running colour fade.
    struct FadeJob {
        engine::Ref<engine::ui::Graphic> target;
        engine::Color sourceColor;
        engine::Color targetColor;
        float remainingDuration = 0.0f;   // seconds; -1 once finished
        float duration = 0.0f;
    };

    using EnterScreenCallback = std::function<void(UIScreen*)>;

    // --- screens ---------------------------------------------------------------------
    // Over the active screen (or as the first one).
    void PushScreen(UIScreen* _screen);
    // Back to the screen below the top; refused with fewer than two.
    void PopScreen();
    // As the only screen of a new history.
    void ShowScreen(UIScreen* _screen) { ShowScreenWithCallback(_screen, nullptr); }
    // The callback receives the screen as it starts to enter.
    void ShowScreenWithCallback(UIScreen* _screen, EnterScreenCallback _enterScreenCB);
    // Deactivates every screen but the active one (every one when `_hard`,
    // which also forgets the active screen), ends a running change and
    // empties the history.
    void ClearHistory(bool _hard);
    // Replays the active screen's exit and entry.
    void Refresh();

    // --- state ---------------------------------------------------------------------------
    [[nodiscard]] UIScreen* activeScreen() const { return m_ActiveScreen.Get(); }
    [[nodiscard]] UIScreen* defaultScreen() const { return m_DefaultScreen.Get(); }
    [[nodiscard]] int screenDepth() const { return static_cast<int>(m_ScreenStack.size()); }
    [[nodiscard]] bool isInTransition() const { return m_IsInTransition; }
    // False on Android and iOS: touch menus keep no selection of their own.
    [[nodiscard]] static bool ensureFocusEnabled();
    // The canvas group's flag; true without a canvas group, where writing does nothing.
    [[nodiscard]] bool interactable() const;
    void setInteractable(bool _value);

    // --- selection, sounds, colours --------------------------------------------------------
    // Selects the first selectable control on `_uiControl` or its active
    // descendants; null clears the selection.
    static void FocusControl(engine::Object* _uiControl);
    // The select or change cue with the select vibration, only while the active screen is fully shown.
    void PlaySelectSound();
    void PlayChangeSound();
    // A negative duration means k_DefaultFadeDuration. A graphic already
    // fading is retargeted from its current colour (`_fromColor` unused).
    void FadeColor(engine::ui::Graphic* _target, engine::Color _fromColor, engine::Color _toColor, float _duration);
    [[nodiscard]] const std::vector<FadeJob>& fadeJobs() const { return m_FadeJobs; }

    // --- tooltip bar (nothing without one) ---------------------------------------------------
    void SetTooltip(std::string_view _text);
    void SetKeyhelp(KeyhelpButtonMask _keyHelp);
    void SetTooltipVisible(bool _visible);

    // --- engine hooks --------------------------------------------------------------------------
    void Awake() override;        // initialises; "-MenuSoundEnabled" off clears the four cues
    void OnEnable() override;     // subscribes to language and platform changes
    void OnDisable() override;
    void Update() override;       // select sound, pad focus, the pad's cancel, colour fades
    void LateUpdate() override { suppressRefresh = false; }
    void OnReceiveMessage(LanguageChangedMessage) override { Refresh(); }
    void OnReceiveMessage(PlatformChangedMessage) override { Refresh(); }
    void Verify(VerifyArgs&) override {}

    // --- scene settings --------------------------------------------------------------------------
    engine::Ref<engine::ui::Canvas> m_Canvas;            // not read
    engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;  // optional: gates the whole menu layer
    engine::Ref<UIScreen> m_DefaultScreen;               // the screen the scene loader pushes first
    engine::Ref<UITooltipBar> m_Tooltip;                 // optional
    std::shared_ptr<SoundCue> m_OpenScreenCue;           // a screen starts to enter
    std::shared_ptr<SoundCue> m_PopScreenCue;            // a screen starts to leave
    std::shared_ptr<SoundCue> m_SelectCue;               // the selection moved
    std::shared_ptr<SoundCue> m_ChangeCue;               // an option control changed its value
    std::shared_ptr<RumbleConfig> m_SelectRumble;        // with the select and change cues

    // True: language and platform changes do not refresh the screen; cleared in every late pass.
    bool suppressRefresh = false;

private:
    void Initialize();
    void StartTransition(UIScreen* _from, UIScreen* _to, EnterScreenCallback _enterScreenCB);
    engine::Routine TransitionScreen(engine::Ref<UIScreen> _fromScreen, engine::Ref<UIScreen> _toScreen,
                                     EnterScreenCallback _enterScreenCB);
    void PlayFeedback(const std::shared_ptr<SoundCue>& _cue);
    void UpdateFadeJobs();

    std::vector<engine::Ref<UIScreen>> m_ScreenStack;   // the history; the last is the active screen
    std::vector<engine::Ref<UIScreen>> m_Screens;       // every screen found at initialisation
    bool m_IsInTransition = false;
    engine::Ref<UIScreen> m_ActiveScreen;
    engine::Ref<engine::Object> m_LastSelectedObject;   // the selection seen last frame
    bool m_IsInitialized = false;
    std::vector<FadeJob> m_FadeJobs;
    engine::RoutineHandle m_Transition;                 // the running change
};

} // namespace Veskor::Framework
