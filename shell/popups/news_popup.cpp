/*
 * Limits how often the popup appears and carries it from show to hide. Closing only starts the
 * hide animation; the popup goes when the notifier on the animator calls OnHideComplete.
 */
#include "shell/popups/news_popup.h"

#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"

bool NewsPopup::Show(OnNewsPopupHideDelegate _callback) {
    const std::string& key = engine::Application::Version();
    const int count = engine::Prefs::GetInt(key, 0);
    // With showCount 1, a stored 0 passes and becomes 1, so the next call for this version is
    // refused.
    show = count < showCount;
    if (!show) return false;
    GetObject().SetActive(true);
    callback = std::move(_callback);
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("show");
    engine::Prefs::SetInt(key, count + 1);
    return true;
}

void NewsPopup::OnClose() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("hide");
}

void NewsPopup::OnHideComplete() {
    // Runs while show is still true, so IsVisible returns true inside the callback.
    if (callback) callback();
    show = false;
    GetObject().SetActive(false);
}

void NewsPopup::Update() {
    if (show && engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnClose();
}

void NewsPopupHideNotifier::OnStateExit(engine::Animator& _animator, const engine::AnimatorStateInfo& /*_state*/) {
    if (auto* popup = _animator.GetObject().GetComponent<NewsPopup>()) {
        popup->OnHideComplete();
    } else {
        engine::Log::Error("NewsPopupHideNotifier - popup not found!");
    }
}
