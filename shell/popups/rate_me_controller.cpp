/*
 * Builds the rate-me dialog and moves it through its steps. Init enters the first step and opens
 * the dialog; SwitchState fills in the texts and binds the buttons, whose clicks come back through
 * OnButtonPress to ButtonListener, which either switches the step or acts and closes. The current
 * step decides what a button means, and a stored preference remembers the answer.
 */
#include "shell/popups/rate_me_controller.h"

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/net/web_form.h"
#include "engine/storage/prefs.h"
#include "shell/loca/loca_manager.h"

namespace {

constexpr std::string_view kMailBody = "Dear Veskor, ";

// Escaped as a URL component, a blank as "%20" (mail programs read "+" literally).
std::string MailComponent(std::string_view _text) {
    std::string escaped = engine::WebForm::EncodeComponent(_text);
    // The search resumes three characters on, past the "%20" just written: "a+b" becomes "a%20b".
    for (size_t at = escaped.find('+'); at != std::string::npos; at = escaped.find('+', at + 3)) {
        escaped.replace(at, 1, "%20");
    }
    return escaped;
}

} // namespace

RateMeController* RateMeController::Create(std::string_view _template, bool _autoInit) {
    engine::Object* object = engine::Instantiate(_template);
    // Null when the template or its controller component is missing.
    auto* dialog = object != nullptr ? object->GetComponent<RateMeController>() : nullptr;
    if (dialog != nullptr && _autoInit) dialog->Init();
    return dialog;
}

bool RateMeController::CheckForOpenDialog() { return engine::FindWithTag("DialogPopup") != nullptr; }

// Tests only that the key exists; its value is not read.
bool RateMeController::HasRated() { return engine::Prefs::HasKey(PREFS_RATE_ME_ID); }

std::string RateMeController::FeedbackMailLink(std::string_view _receiver, std::string_view _subject) {
    return "mailto:" + MailComponent(_receiver) + "?subject=" + MailComponent(_subject) + "&body=" + MailComponent(kMailBody);
}

void RateMeController::RecordRated() { engine::Prefs::SetInt(PREFS_RATE_ME_ID, 1); }

void RateMeController::OnInit() {
    // The initial state none differs from start, so the texts and buttons are set up before the
    // dialog appears.
    SwitchState(RateStates::start);
    OnOpen();
}

void RateMeController::Bind(const engine::Ref<engine::ui::Button>& _button) {
    engine::ui::Button* button = _button.Get();
    if (button == nullptr) return;
    // SwitchState binds again at each step change; without this, a click in step two would run
    // ButtonListener twice and open the store page twice.
    button->onClick.RemoveAllListeners();
    // The listener keeps handles and looks the dialog up at click time, so it does nothing once
    // the handle is empty.
    engine::Ref<RateMeController> self = this;
    engine::Ref<engine::ui::Button> target = button;
    button->onClick.AddListener([self, target] {
        if (RateMeController* dialog = self.Get()) dialog->OnButtonPress(target.Get());
    });
}

void RateMeController::SwitchState(RateStates _state) {
    // Entering the current step again changes nothing, not even the bindings.
    if (_state == m_CurrentState) return;
    m_CurrentState = _state;
    if (engine::ui::Text* header = m_LabelHeader.Get()) header->text.clear();
    if (engine::ui::Text* label = m_ButtonConfigLabel.Get()) label->text = LocaManager::GetString("YES");
    if (engine::ui::Text* label = m_ButtonDeniedLabel.Get()) label->text = LocaManager::GetString("NO");
    // Stays null for none, which leaves the body text as it was.
    const std::string* body = nullptr;
    switch (_state) {
        case RateStates::start: body = &m_Config.LocalizationRateMeDialog1; break;
        case RateStates::secondary: body = &m_Config.LocalizationRateMeDialog2; break;
        case RateStates::third: body = &m_Config.LocalizationRateMeDialog3; break;
        case RateStates::none: break;
    }
    if (engine::ui::Text* field = m_LabelField.Get(); field != nullptr && body != nullptr) {
        field->text = LocaManager::GetString(*body);
    }
    if (_state == RateStates::secondary) {
        if (engine::ui::Text* label = m_ButtonLaterLabel.Get()) label->text = LocaManager::GetString("RATEMYAPP_BTN_REMIND");
    }

    Bind(m_ButtonConfig);
    Bind(m_ButtonDenied);
    Bind(m_ButtonLater);
    if (engine::ui::Button* later = m_ButtonLater.Get()) later->GetObject().SetActive(_state == RateStates::secondary);
    if (engine::ui::Button* confirm = m_ButtonConfig.Get()) confirm->GetObject().SetActive(true);
    if (engine::ui::Button* refuse = m_ButtonDenied.Get()) refuse->GetObject().SetActive(true);
    if (engine::ui::Button* blend = m_ButtonBlend.Get()) {
        if (m_Config.BackgroundClick) {
            Bind(m_ButtonBlend);
        } else {
            blend->SetEnabled(false);
        }
    }
}

void RateMeController::ButtonListener(engine::ui::Button* _button) {
    // An unset button reference also yields null, so a null argument could otherwise match a
    // button the template lacks.
    if (_button == nullptr) return;
    if (_button == m_ButtonLater.Get()) {
        // Nothing is recorded here, so HasRated does not change and the question can be asked
        // again.
        if (m_CurrentState == RateStates::secondary) Close();
    } else if (_button == m_ButtonConfig.Get()) {
        if (m_CurrentState == RateStates::start) {
            SwitchState(RateStates::secondary);
        } else if (m_CurrentState == RateStates::secondary) {
            engine::Device::OpenUrl(m_Config.RatingURLAndroid);
            RecordRated();
            Close();
        } else if (m_CurrentState == RateStates::third) {
            engine::Device::OpenUrl(FeedbackMailLink(m_Config.MailReceiver, m_Config.MailSubject));
            // The object outlives Close by kCloseDelay and RecordRated is static, so recording
            // after closing still works.
            Close();
            RecordRated();
        }
    } else if (_button == m_ButtonDenied.Get()) {
        if (m_CurrentState == RateStates::start) {
            SwitchState(RateStates::third);
        } else if (m_CurrentState == RateStates::secondary || m_CurrentState == RateStates::third) {
            RecordRated();
            Close();
        }
    } else if (_button == m_ButtonBlend.Get() && m_Config.BackgroundClick) {
        Close();
    }
}

void RateMeController::OnOpen() {
    if (engine::Animator* animator = m_Animator.Get()) animator->SetTrigger("BLEND_IN");
    GetObject().SetActive(true);
}

void RateMeController::OnClose() {
    if (engine::Animator* animator = m_Animator.Get()) animator->SetTrigger("BLEND_OUT");
    // Unbound before the blend-out, so another click on these during the 0.3 s cannot act twice.
    for (const auto* button : {&m_ButtonConfig, &m_ButtonDenied, &m_ButtonBlend}) {
        if (engine::ui::Button* target = button->Get()) target->onClick.RemoveAllListeners();
    }
    engine::Destroy(&GetObject(), kCloseDelay);
}
