// game/progress/action_counter.h - the single sink of player actions, the
// action statistics and the staged achievements with their window.
//
// Every recorded action is counted per ActionType and AnimalType, turned into
// experience through the `actions` table, tested against the achievements
// and, for care actions, passed to the day manager's readiness test. The
// achievements window (a drag-scrolled window drawn by the HUD's popup) lets
// the player collect the coins of reached stages. One live instance
// (`ActionCounter::instance`), savable; it registers with the save registry
// when it starts.
//
//   ActionCounter::instance->OnAction(ActionType::giveWater, AnimalType::owl);
//   ActionCounter::instance->OnAction(ActionType::giveSnack, animal->type, 0.5f);   // experience * 0.5
//   int given = ActionCounter::GetCount(ActionType::giveWater, AnimalType::all);
//
// Statistics: column `all` sums the actions recorded for a specific type
// (an action recorded for `all` itself adds 2 there), column `none` holds
// park-wide actions. Row earnMoney / none is the sum of coins earned, row
// levelUp / none the level last set by Progress.
//
// Experience: xp of the action's first table row times the factor, rounded
// to the nearest integer with halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
//
// The window needs an engine::DragRecognizer and an engine::AudioSource on
// the same object. A click on a reached stage bids for focus at Popup; the
// stage is collected in "OnGetFocus", and only for a click the window
// recorded itself. On top it shows a banner of the cross-promotion; its link
// opens through the parental gate when the parental mode is on.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/rect.h"
#include "engine/core/reset.h"
#include "engine/gui/style.h"
#include "engine/image/texture.h"
#include "game/animals/animal_info.h"
#include "game/core/vocabulary.h"
#include "hud/gui/scrollable_window.h"

class Animal;

// One row of the experience table.
struct ActionInfo {
    ActionType type = ActionType::undef;
    int xp = 0;
};

// One stage of an achievement.
struct AchievementCount {
    int count = 0;               // threshold
    int reward = 0;              // coins
    bool done = false;           // reached; recomputed, not saved
    bool collected = false;      // reward taken; saved
    std::string text;            // localised stage text (filled when the window starts)
};

// An achievement: a statistic and its stages.
struct AchievementInfo {
    std::string loca;            // text id of the title; loca + "_DESC" is the stage text with "%s"
    ActionType action = ActionType::undef;
    AnimalType animal = AnimalType::all;   // the statistics column counted
    bool addOneToCountText = false;        // the stage text shows the threshold plus 1
    std::vector<AchievementCount> counts;  // stages in order
    std::string title;           // localised title (filled when the window starts)
};

// Coins paid for an adoption of one kind.
struct AdoptionGold {
    AnimalType animal = AnimalType::none;
    int gold = 0;
};

class ActionCounter : public IScrollableWindow {
public:
    static constexpr int kRows = static_cast<int>(ActionType::numActions);
    static constexpr int kColumns = static_cast<int>(AnimalType::numTypes);
    using Statistics = std::array<std::array<int32_t, kColumns>, kRows>;

    // An entry of the window: achievement and stage index.
    struct SortedEntry {
        int a = 0;
        int i = 0;
        friend bool operator==(const SortedEntry&, const SortedEntry&) = default;
    };

    // class-wide state
    static inline engine::ClassStatic<ActionCounter*> instance{nullptr};
    static inline engine::ClassStatic<Statistics> count{};             // rows ActionType, columns AnimalType
    static inline engine::ClassStatic<int> numNew{0};                  // reached and not collected
    static inline engine::ClassStatic<int> selectedAchievement{0};     // the clicked entry
    static inline engine::ClassStatic<int> selectedIndex{0};           // its stage; -1 the banner
    static inline engine::ClassStatic<std::vector<SortedEntry>> sortedAchievements{};
    static inline engine::ClassStatic<engine::TextureRef> bannerTexture{};   // null while no banner is loaded
    static inline engine::ClassStatic<std::string> bannerLink{};

    // editor values: tables
    std::vector<ActionInfo> actions;            // experience per action
    std::vector<AchievementInfo> achievements;
    std::vector<AdoptionGold> adoptionGold;

    // editor values: the window's look
    engine::gui::GuiStyle styleBanner;          // banner button: margins and fixed size
    engine::gui::GuiStyle styleBannerLabel;
    engine::gui::GuiStyle styleBannerLabelShadow;
    engine::gui::GuiStyle styleProgress;        // progress bar: margins and fixed size inside an entry
    std::array<engine::gui::GuiStyle, 4> stylesBG;   // entry: open, reached, collected, open text over the bar
    engine::gui::GuiStyle styleMoney;
    engine::gui::GuiStyle styleTitle;
    std::string texProgressBar;                 // texture name
    engine::AudioClipRef soundAchievement;      // a new stage is reached

    // layout, computed when the window starts and when it is shown
    static inline engine::ClassStatic<engine::Rect> rectBanner{};
    static inline engine::ClassStatic<engine::Rect> rectBannerLabel{};
    static inline engine::ClassStatic<engine::Rect> rectProgressBar{};
    static inline engine::ClassStatic<std::vector<engine::Rect>> rectsAchievement{};
    static inline engine::ClassStatic<std::vector<engine::Rect>> rectsMoney{};
    static inline engine::ClassStatic<std::vector<engine::Rect>> rectsTitle{};

    ActionCounter();
    ~ActionCounter() override;
    void Awake() override;
    void Start() override;                      // layout, texts, save registry, the store's buy-with-coins callback

    // the action sink
    void OnAction(ActionType _action, AnimalType _type, float _factor);
    void OnAction(ActionType _action, AnimalType _type) { OnAction(_action, _type, 1.0f); }
    void OnAction(ActionType _action) { OnAction(_action, AnimalType::none, 1.0f); }

    // counted directly
    void OnMoney(int _value);                   // coins earned; negative amounts are ignored
    void SetLevel(int _level);                  // the level statistic
    // A delivered animal taken in; silent (starter animal, save restore): counted only.
    void OnAnimalAccommodation(const AnimalInfo& _data, bool _silent);
    void OnAnimalAdoption(const Animal& _animal);   // pays the adoption's coins
    void OnBuyStoreWithCoins(const std::string& _animal);   // a store item bought with coins

    // statistics
    // The cell, 0 for a value outside the table.
    [[nodiscard]] static int GetCount(ActionType _action, AnimalType _type);
    [[nodiscard]] static int GetNumAnimalsOverall(AnimalType _type);     // animals of the type ever taken in
    // Half to even, within the int range.
    [[nodiscard]] static int RoundXP(float _xp);

    // achievements
    void CheckAchievements(bool _sort);         // `_sort`: rebuild the window's entries

    // the window
    void Draw(float _fade);                     // inside the HUD's GUI pass; `_fade` 0..1
    void OnShow(bool _show);                    // the achievements popup opens or closes
    void OnGetFocus();                          // collects the stage the window's own click chose

    // save: collected flags "&" 42 rows of 18 counters
    std::string GetSaveData() override;
    void SetSaveData(int _version, const std::string& _in) override;

private:
    static int32_t& Cell(ActionType _action, AnimalType _type);
    [[nodiscard]] static bool InTable(ActionType _action, AnimalType _type);
    void SetXP(ActionType _action, float _factor);
    void Layout();
    void LayoutEntries();
    void Select(int _achievement, int _stage);
    void OpenBannerLink();                      // through the parental gate in parental mode
    [[nodiscard]] std::string StageText(const AchievementInfo& _achievement, const AchievementCount& _stage) const;

    engine::Ref<engine::AudioSource> audio;
    bool clickRecorded = false;                 // a click of this window waits for its focus
};
