// hud/ads/ui_helper_reward.h - the helper dialog: once per in-game day a
// rewarded video for each of two helpers.
//
// The clean helper puts fresh litter into every occupied box, the care
// helper gives every animal its medicine. A HUD helper button opens the
// dialog (a retained-UI panel shown by its animator's "show"); its video
// button asks for a rewarded video, and a finished video applies the helper,
// marks it used for the day and counts the video. Once both helpers are used
// on one day the day clock runs at double speed. Which day a helper was last
// used is kept in the preferences, so a restart on the same day keeps it used.
//
//   if (!UIHelperReward::caringUsed) UIHelperReward::Show(UIHelperReward::RewardType::care);   // the HUD
//   videoButton->onClick.AddListener([dialog] { dialog->HandleVideoButton(); });
//   UIHelperReward::RefreshHelper();                                    // the day manager, each new day
//
// Preferences (integers): "lastDayCleaned", "lastDayCared", the in-game day
// (DayManager::numDays) of the last use; a missing one reads as 0 and is stored.
//
// One live instance, whose object is kept across scene loads. The dialog's
// object bids for the focus when it opens and keeps the focus it wins until
// it closes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "engine/device/advertisement.h"
#include "engine/ui/text.h"
#include "game/core/enum_names.h"

class UIHelperReward : public engine::Component {
public:
    enum class RewardType : int32_t {
        clean = 0,
        care = 1,
    };

    static constexpr std::string_view kLastDayCleanedKey = "lastDayCleaned";
    static constexpr std::string_view kLastDayCaredKey = "lastDayCared";
    static constexpr float kBothUsedDayTimeMultiplier = 2.0f;

    // scene settings
    std::string locaTextClean;                 // description text ids
    std::string locaTextCare;
    engine::Ref<engine::ui::Text> textDescription;
    engine::Ref<engine::Animator> anim;        // bool "show", triggers "cleaned" and "cared"

    RewardType currentReward = RewardType::clean;

    // class-wide
    static inline engine::ClassStatic<UIHelperReward*> instance{nullptr};
    static inline engine::ClassStatic<bool> cleaningUsed{false};   // used on the current day
    static inline engine::ClassStatic<bool> caringUsed{false};

    // Each helper is used once its stored day reaches the current day.
    static void RefreshHelper();
    // Opens the dialog for the helper (the HUD's buttons); nothing without a dialog.
    static void Show(RewardType _type);

    // the dialog's controls
    void HandleVideoButton();                  // asks for the helper's video, then closes
    void Close();                              // hides the dialog, lets the focus go, the HUD draws again

    // the two preferences
    [[nodiscard]] static int LastDayCleaned();
    static void LastDayCleaned(int _day);
    [[nodiscard]] static int LastDayCared();
    static void LastDayCared(int _day);

    void Awake() override;
    void OnDestroy() override;

private:
    // A helper video's result: a finished one applies the helper and counts.
    void OnResult(RewardType _type, engine::ShowResult _result);
    void AfterResult();
};

template <>
struct EnumNames<UIHelperReward::RewardType> {
    static constexpr auto members = std::to_array<EnumMember<UIHelperReward::RewardType>>({
        {UIHelperReward::RewardType::clean, "clean"},
        {UIHelperReward::RewardType::care, "care"},
    });
};
static_assert(IsSequentialFromZero<UIHelperReward::RewardType>());
