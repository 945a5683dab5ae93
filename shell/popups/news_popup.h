// shell/popups/news_popup.h - a popup shown a few times per app version.
//
// Show counts the shows per app version in the preferences (the key is the
// version text) and refuses once `showCount` is reached. The popup plays its
// animator's "show" trigger; closing (its button or the back key) plays
// "hide", and the NewsPopupHideNotifier on the hide state reports the end:
// the callback runs and the popup switches off. No code of the game opens it.
//
//   if (news->Show([] { hud->OnNewsPopupClosed(); })) { ... }
//   controller->AddState("hide", clip).AddBehaviour<NewsPopupHideNotifier>();
#pragma once

#include <functional>

#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/component.h"
#include "engine/core/reset.h"

using OnNewsPopupHideDelegate = std::function<void()>;

class NewsPopup : public engine::Component {
public:
    int showCount = 1;                     // shows per app version
    OnNewsPopupHideDelegate callback;
    static inline engine::ClassStatic<bool> show{false};   // the popup is up

    // False when this version has had its shows; else shows it and counts.
    bool Show(OnNewsPopupHideDelegate _callback);
    void OnClose();                        // bound to the close button
    [[nodiscard]] static bool IsVisible() { return show; }

    // The hide animation ended (from the notifier).
    void OnHideComplete();

    void Update() override;
};

// On the popup's hide state: tells the popup when the animator leaves it.
class NewsPopupHideNotifier : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& _animator, const engine::AnimatorStateInfo& _state) override;
};
