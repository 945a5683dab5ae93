// shell/popups/rate_me_controller.h - the three-step rate-me dialog.
//
// Step one asks whether the player likes the game: yes leads to step two
// (rate it now: yes opens the store's rating page, no declines, "remind me"
// closes), no leads to step three (send feedback: yes opens a mail to the
// maker, no declines). Rating, mailing or declining records the preference
// "RateMeSaveID" = 1. The dialog is made from a template; no code of the game
// opens it.
//
//   auto* dialog = RateMeController::Create("Templates/RateMeDialog", true);
//   if (RateMeController::HasRated()) ...
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/popups/dialog_popup.h"
#include "shell/popups/rate_me_config.h"

class RateMeController : public RuntimePermissionDialog::DialogPopup {
public:
    enum class RateStates : int32_t {
        none = 0,
        start = 1,
        secondary = 2,
        third = 3,
    };

    static constexpr std::string_view PREFS_RATE_ME_ID = "RateMeSaveID";
    static constexpr float kCloseDelay = 0.3f;   // seconds the blend-out plays

    RateMeConfig m_Config;
    RateStates m_CurrentState = RateStates::none;

    [[nodiscard]] const RateMeConfig& Config() const { return m_Config; }

    // Instantiates the template; with autoInit opens step one.
    static RateMeController* Create(std::string_view _template, bool _autoInit);
    // Whether any dialog (an object tagged "DialogPopup") is open.
    [[nodiscard]] static bool CheckForOpenDialog();
    // Whether the player has rated or declined.
    [[nodiscard]] static bool HasRated();
    // "mailto:" + receiver + "?subject=" + subject + "&body=" + body, each escaped.
    [[nodiscard]] static std::string FeedbackMailLink(std::string_view _receiver, std::string_view _subject);

protected:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    void ButtonListener(engine::ui::Button* _button) override;

private:
    void SwitchState(RateStates _state);
    void Bind(const engine::Ref<engine::ui::Button>& _button);
    static void RecordRated();
};
