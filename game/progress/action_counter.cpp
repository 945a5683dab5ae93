/*
 * Counts player actions per animal type, pays XP for them, turns the counts into achievement
 * stages and draws the window where finished stages are collected. Actions arrive through OnAction
 * or through separate entry points for money, level, accommodation and adoption; these change the
 * count table and then call CheckAchievements, which marks stages done and rebuilds the sorted
 * list. LayoutEntries derives the rectangles from that list and Draw walks both in step. A click
 * is only recorded while drawing and is carried out in OnGetFocus. The save block holds the counts
 * and the collected flags, while done is worked out from the counts.
 */
#include "game/progress/action_counter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "game/animals/animal.h"
#include "game/animals/animal_data.h"
#include "game/core/game.h"
#include "game/core/save_values.h"
#include "game/core/savegame.h"
#include "game/park/day_manager.h"
#include "game/progress/analytics_manager.h"
#include "game/progress/progress.h"
#include "game/progress/tutorial.h"
#include "hud/ads/video_ad_controller.h"
#include "hud/gui/gui_scaling.h"
#include "hud/store/ingame_store.h"
#include "shell/crosspromo/crosspromo.h"
#include "shell/crosspromo/crosspromo_popup.h"
#include "shell/crosspromo/crosspromo_ui.h"
#include "shell/focus/focus_manager.h"
#include "shell/fonts/font_manager.h"
#include "shell/loca/loca_manager.h"

namespace {

// One more; a count stops at the largest int (as the coins earned do), so a
// long-played or restored count never turns negative.
void CountOne(int32_t& _cell) {
    if (_cell < std::numeric_limits<int32_t>::max()) ++_cell;
}

// Achievements on these statistics report each reached stage as a usage-statistics event.
bool IsReported(ActionType _action) {
    switch (_action) {
    case ActionType::animalAdopted:
    case ActionType::strokeAnimal:
    case ActionType::decoInteraction:
    case ActionType::strokeRareAnimal:
    case ActionType::giveMedicationRare:
    case ActionType::animalAdoptedRare:
        return true;
    default:
        return false;
    }
}

// Care actions: each may make the day ready to end.
bool IsCare(ActionType _action) {
    switch (_action) {
    case ActionType::giveFood:
    case ActionType::giveWater:
    case ActionType::giveLitter:
    case ActionType::giveMedication:
    case ActionType::cleanBox:
        return true;
    default:
        return false;
    }
}

// Null when there is no game or its reference holds no manager. The callers test for that, so
// counting goes on without usage statistics.
AnalyticsManager* Analytics() {
    const Game* game = Game::instance;
    return game ? game->AnalyticsManager.Get() : nullptr;
}

// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// is not replaced again. _from must not be empty: an empty pattern is found at every position and
// the loop would not end.
void ReplaceAll(std::string& _text, std::string_view _from, const std::string& _to) {
    for (size_t at = _text.find(_from); at != std::string::npos; at = _text.find(_from, at + _to.size())) {
        _text.replace(at, _from.size(), _to);
    }
}

engine::Rect FixedRect(float _x, float _y, const engine::gui::GuiStyle& _style) {
    return {_x, _y, _style.fixedWidth, _style.fixedHeight};
}

} // namespace

ActionCounter::ActionCounter() { instance = this; }

ActionCounter::~ActionCounter() {
    // Cleared only while it still points here, so destroying an older counter does not unregister
    // a newer one.
    if (instance.get() == this) instance = nullptr;
}

void ActionCounter::Awake() {
    audio = GetComponent<engine::AudioSource>();
    // Second half of a click: Select asks for the focus, and this message leads to the handler
    // that collects the reward or opens the banner.
    Receive(FocusManager::kGetFocusMessage, [this] { OnGetFocus(); });
}

void ActionCounter::Start() {
    for (engine::gui::GuiStyle* label : {&styleBannerLabel, &styleBannerLabelShadow}) {
        label->font = FontManager::GetFont(FontType::normal);
        label->fontSize = 18;
    }
    Layout();
    // Titles and stage texts are built once here, so Draw reads finished strings for the entries
    // instead of looking them up in each pass.
    for (AchievementInfo& achievement : achievements) {
        achievement.title = LocaManager::GetString(achievement.loca);
        for (AchievementCount& stage : achievement.counts) stage.text = StageText(achievement, stage);
    }
    Savegame::AddClass(this);
    // The callback can outlive this component, so it holds a Ref and tests it on each call instead
    // of capturing the bare pointer.
    engine::Ref<ActionCounter> self = this;
    Store::IngameStore::BuyWithCoinsCallback([self](const std::string& _id) {
        if (ActionCounter* counter = self.Get()) counter->OnBuyStoreWithCoins(_id);
    });
    if (const Game* game = Game::instance) {
        for (engine::gui::GuiStyle* style : {&stylesBG[0], &stylesBG[1], &stylesBG[2], &stylesBG[3], &styleMoney,
                                             &styleTitle}) {
            style->font = game->GetFont(style->font);
        }
    }
}

// --- statistics -----------------------------------------------------------------

bool ActionCounter::InTable(ActionType _action, AnimalType _type) {
    // Guards Cell, which indexes without a check. Both ends are tested because a negative enum
    // value would turn into a huge index when cast to size_t.
    const int row = static_cast<int>(_action);
    const int column = static_cast<int>(_type);
    return row >= 0 && row < kRows && column >= 0 && column < kColumns;
}

// Hands out the table's own element, so writing to the result changes the statistics. The pair
// must be inside the table; callers that take it from outside ask InTable first.
int32_t& ActionCounter::Cell(ActionType _action, AnimalType _type) {
    return count.get()[static_cast<size_t>(_action)][static_cast<size_t>(_type)];
}

int ActionCounter::GetCount(ActionType _action, AnimalType _type) {
    return InTable(_action, _type) ? Cell(_action, _type) : 0;
}

// With AnimalType::all this reads the running total that OnAnimalAccommodation keeps beside the
// count per type.
int ActionCounter::GetNumAnimalsOverall(AnimalType _type) { return GetCount(ActionType::animalAccepted, _type); }

int ActionCounter::RoundXP(float _xp) {
    if (std::isnan(_xp)) return 0;
    // nearbyint rounds halves to even in the default rounding mode; the
    // explicit form does not depend on it.
    float whole = std::floor(_xp);
    // For an infinite value this difference is NaN, both comparisons below are false, and the
    // clamp brings the value to the limit.
    const float rest = _xp - whole;
    if (rest > 0.5f || (rest == 0.5f && std::fmod(whole, 2.0f) != 0.0f)) whole += 1.0f;
    // Converting a float outside the int range is undefined, and the largest int itself would
    // round up to 2^31 as a float, so the clamp uses the next float below.
    constexpr float kLimit = 2147483520.0f;   // the largest float below 2^31
    return static_cast<int>(std::clamp(whole, -kLimit, kLimit));
}

// --- the action sink --------------------------------------------------------------

void ActionCounter::OnAction(ActionType _action, AnimalType _type, float _factor) {
    engine::Log::Info("Action: " + EnumToString(_action));
    // A pair outside the table drops the whole action: no tutorial step, no XP and no day or ad
    // notice follows.
    if (!InTable(_action, _type)) {
        engine::Log::Warning("ActionCounter: no statistic for " + EnumToString(_action) + " / " +
                             EnumToString(_type));
        return;
    }
    // Counted before anything else reacts, so that CheckAchievements below already compares the
    // new value.
    CountOne(Cell(_action, _type));
    Tutorial::OnAction(_action, _type);
    // An action on an animal is counted under its type and in the total. One without an animal has
    // only its cell in the none column, so an achievement for it must read that column.
    if (_type != AnimalType::none) CountOne(Cell(_action, AnimalType::all));
    SetXP(_action, _factor);
    CheckAchievements(true);
    if (IsCare(_action)) {
        if (DayManager* day = DayManager::instance) day->OnRelevantAction();
    }
    if (_action == ActionType::finishedDay) {
        if (VideoAdController* ads = Game::AdController()) ads->SetActivation();
    }
}

void ActionCounter::SetXP(ActionType _action, float _factor) {
    // The first row for the action decides its XP, and an action without a row earns none. A row
    // of 5 XP with a factor of 0.5 gives 2.5, which RoundXP turns into 2.
    const auto row = std::find_if(actions.begin(), actions.end(), [_action](const ActionInfo& _a) {
        return _a.type == _action;
    });
    if (row == actions.end()) return;
    if (Progress* progress = Progress::instance) progress->AddXP(RoundXP(static_cast<float>(row->xp) * _factor));
}

void ActionCounter::OnMoney(int _value) {
    // The statistic is money earned, so a negative amount is ignored and does not lower it.
    if (_value < 0) return;
    int32_t& earned = Cell(ActionType::earnMoney, AnimalType::none);
    // Added in 64 bits, as the int sum could overflow before the limit is applied: 2147483000 +
    // 1000 is stored as 2147483647.
    earned = static_cast<int32_t>(std::min<int64_t>(int64_t{earned} + _value, std::numeric_limits<int32_t>::max()));
    CheckAchievements(true);
}

void ActionCounter::SetLevel(int _level) {
    engine::Log::Info("SetLevel: " + FormatInt(_level));
    // The level is set, not counted up, so a stage asking for 5 is reached at level 5 however many
    // calls led there.
    Cell(ActionType::levelUp, AnimalType::none) = _level;
    CheckAchievements(true);
}

void ActionCounter::OnAnimalAccommodation(const AnimalInfo& _data, bool _silent) {
    if (!InTable(ActionType::animalAccepted, _data.animalType)) return;
    CountOne(Cell(ActionType::animalAccepted, _data.animalType));
    CountOne(Cell(ActionType::animalAccepted, AnimalType::all));
    // A silent accommodation changes only the counts. A stage it completes is noticed at the next
    // CheckAchievements, and no XP is paid for it.
    if (_silent) return;
    if (AnalyticsManager* analytics = Analytics()) {
        analytics->Send(AnalyticID::AnimalAccommodation, "type", EnumToString(_data.animalType));
    }
    SetXP(ActionType::animalAccepted, 1.0f);
    CheckAchievements(true);
}

// Adoption does its own booking instead of going through OnAction, because the coins and the rare
// count depend on the animal itself and not just on its type.
void ActionCounter::OnAnimalAdoption(const Animal& _animal) {
    const AnimalType type = _animal.type;
    if (AnalyticsManager* analytics = Analytics()) {
        analytics->Send(AnalyticID::AnimalAdoption, "type", EnumToString(type));
    }
    // Only the counting depends on the table; the coins, the tutorial and the XP below are handled
    // for any type.
    if (InTable(ActionType::animalAdopted, type)) {
        CountOne(Cell(ActionType::animalAdopted, type));
        CountOne(Cell(ActionType::animalAdopted, AnimalType::all));
    }
    // Rare adoptions are kept only as a total, so an achievement on them has to use
    // AnimalType::all.
    if (_animal.rare) CountOne(Cell(ActionType::animalAdoptedRare, AnimalType::all));
    const auto gold = std::find_if(adoptionGold.begin(), adoptionGold.end(),
                                   [type](const AdoptionGold& _g) { return _g.animal == type; });
    if (gold != adoptionGold.end()) {
        // A rare animal pays double: a row of 50 gold gives 100 coins. A type without a row pays
        // nothing.
        if (Game* game = Game::instance) game->AddCoins(_animal.rare ? gold->gold * 2 : gold->gold);
    }
    Tutorial::OnAction(ActionType::animalAdopted, type);
    SetXP(ActionType::animalAdopted, 1.0f);
    CheckAchievements(true);
}

// The parameter is the id the store callback delivers, looked up in the catalogue. An unknown id
// does nothing. Each animal type behind the id is a separate action, so a purchase with three
// types adds three to the total and earns the XP three times.
void ActionCounter::OnBuyStoreWithCoins(const std::string& _animal) {
    const AnimalData* catalogue = AnimalData::instance;
    const std::vector<AnimalType>* types = catalogue ? catalogue->GetIapAnimals(_animal) : nullptr;
    if (!types) return;
    for (AnimalType type : *types) OnAction(ActionType::buyStoreWithCoins, type);
}

// --- achievements -----------------------------------------------------------------

void ActionCounter::CheckAchievements(bool _sort) {
    // The previous number of waiting stages is kept to tell whether this pass found more, as
    // numNew is recounted from zero.
    const int remembered = numNew;
    numNew = 0;
    if (_sort) sortedAchievements.get().clear();
    for (AchievementInfo& achievement : achievements) {
        const int reached = GetCount(achievement.action, achievement.animal);
        for (AchievementCount& stage : achievement.counts) {
            // done is only ever set here, never cleared, so a stage stays done if its count later
            // drops, and its event is sent only on the change.
            if (!stage.done && reached >= stage.count) {
                stage.done = true;
                if (IsReported(achievement.action)) {
                    if (AnalyticsManager* analytics = Analytics()) {
                        analytics->Send("Achievement", "count", FormatInt(stage.count));
                    }
                }
            }
            if (stage.done && !stage.collected) numNew = numNew + 1;
        }
    }
    // Sounds only when more stages wait than at the last check: going from 1 to 2 plays it, while
    // a repeated check with 2 stays silent.
    if (numNew > 0 && numNew > remembered && audio && soundAchievement) audio->PlayOneShot(soundAchievement);
    if (!_sort) return;

    // The list is filled in display order by three passes: stages waiting to be collected, then
    // the last collected stage of each achievement, then its first open one. With stages at 10, 50
    // and 100, a count of 60 and the first stage collected, the achievement appears three times:
    // as stage 1, stage 0 and stage 2.
    auto& sorted = sortedAchievements.get();
    const int n = static_cast<int>(achievements.size());
    for (int a = 0; a < n; ++a) {
        const auto& stages = achievements[static_cast<size_t>(a)].counts;
        for (int i = 0; i < static_cast<int>(stages.size()); ++i) {
            if (stages[static_cast<size_t>(i)].done && !stages[static_cast<size_t>(i)].collected) sorted.push_back({a, i});
        }
    }
    for (int a = 0; a < n; ++a) {
        const auto& stages = achievements[static_cast<size_t>(a)].counts;
        // Searched from the end and stopped at the first hit, so earlier collected stages do not
        // fill the list.
        for (int i = static_cast<int>(stages.size()) - 1; i >= 0; --i) {
            if (stages[static_cast<size_t>(i)].collected) {
                sorted.push_back({a, i});
                break;
            }
        }
    }
    for (int a = 0; a < n; ++a) {
        const auto& stages = achievements[static_cast<size_t>(a)].counts;
        // Only the next goal is listed. An achievement whose stages are all done adds nothing
        // here.
        const auto open = std::find_if(stages.begin(), stages.end(), [](const AchievementCount& _s) { return !_s.done; });
        if (open != stages.end()) sorted.push_back({a, static_cast<int>(open - stages.begin())});
    }
}

std::string ActionCounter::StageText(const AchievementInfo& _achievement, const AchievementCount& _stage) const {
    // The description is stored under the title's key plus "_DESC", with %s standing for the goal.
    // With addOneToCountText a stage count of 9 is shown as 10.
    std::string text = LocaManager::GetString(_achievement.loca + "_DESC");
    ReplaceAll(text, "%s", FormatInt(_achievement.addOneToCountText ? _stage.count + 1 : _stage.count));
    return text;
}

// --- the window -----------------------------------------------------------------

void ActionCounter::Layout() {
    const float width = GuiScaling::scaledWidth;
    // Centred on the scaled width: a 600 wide banner on a 960 wide screen starts at 180.
    rectBanner = FixedRect((width - styleBanner.fixedWidth) / 2.0f, static_cast<float>(styleBanner.margin.top),
                           styleBanner);
    const engine::Rect banner = rectBanner;
    rectBannerLabel = FixedRect(banner.x + banner.width - styleBannerLabel.fixedWidth -
                                    static_cast<float>(styleBannerLabel.margin.right),
                                banner.y + static_cast<float>(styleBannerLabel.margin.top), styleBannerLabel);
    // Relative to an entry, not to the window: Draw uses it inside a group opened on the entry's
    // rectangle.
    rectProgressBar = FixedRect(static_cast<float>(styleProgress.margin.left),
                                static_cast<float>(styleProgress.margin.top), styleProgress);
}

void ActionCounter::LayoutEntries() {
    // Needs the sorted list to be filled, since rectangle k belongs to list entry k. Spacing
    // follows stylesBG[0] for all entries, whichever background they are drawn with: a height of
    // 100 and a bottom margin of 10 put them 110 apart.
    const engine::gui::GuiStyle& background = stylesBG[0];
    const auto entries = static_cast<float>(sortedAchievements.get().size());
    const float step = background.fixedHeight + static_cast<float>(background.margin.bottom);
    rectGroup = {0.0f, 0.0f, GuiScaling::scaledWidth,
                 static_cast<float>(styleBanner.margin.top) + styleBanner.fixedHeight +
                     static_cast<float>(styleBanner.margin.bottom) + static_cast<float>(background.margin.top) +
                     step * entries};
    auto& entryRects = rectsAchievement.get();
    auto& moneyRects = rectsMoney.get();
    auto& titleRects = rectsTitle.get();
    entryRects.clear();
    moneyRects.clear();
    titleRects.clear();
    float top = styleBanner.fixedHeight + static_cast<float>(styleBanner.margin.bottom) +
                static_cast<float>(background.margin.top);
    for (size_t k = 0; k < sortedAchievements.get().size(); ++k, top += step) {
        const engine::Rect entry =
            FixedRect((GuiScaling::scaledWidth - background.fixedWidth) / 2.0f, top, background);
        // The three lists grow together, which lets Draw check its index against the entry
        // rectangles alone.
        entryRects.push_back(entry);
        moneyRects.push_back(FixedRect(entry.x + static_cast<float>(styleMoney.margin.left),
                                       entry.y + static_cast<float>(styleMoney.margin.top), styleMoney));
        titleRects.push_back(FixedRect(entry.x + static_cast<float>(styleTitle.margin.left),
                                       entry.y + static_cast<float>(styleTitle.margin.top), styleTitle));
    }
}

void ActionCounter::OnShow(bool _show) {
    delta = 0.0f;
    damping = 0.0f;
    if (!_show) {
        SetEnabled(false);
        bannerTexture = nullptr;
        return;
    }
    SetEnabled(true);
    scrolling = 0.0f;
    // Order matters: the check rebuilds the list from which LayoutEntries makes its rectangles.
    CheckAchievements(true);
    Layout();
    LayoutEntries();
    CrossPromo::LoadSingleBanner(bannerTexture.get(), bannerLink.get());
}

void ActionCounter::OpenBannerLink() {
    // Outside parental mode the link opens directly; otherwise it is handed to the popup, and this
    // method does not open it.
    if (!CrossPromo::parentalMode()) {
        CrossPromo::OpenBannerLink(bannerLink);
        return;
    }
    const CrossPromo* promo = CrossPromo::instance;
    CrossPromoPopup* gate = promo && promo->ui ? promo->ui->popup.Get() : nullptr;
    if (gate) gate->Show(bannerLink);
    // Tested after Show, so a popup that exists but did not become active is reported as well.
    if (!gate || !gate->IsActive()) {
        engine::Log::Warning("ActionCounter: the parental gate cannot be shown; the banner link stays closed");
    }
}

void ActionCounter::Select(int _achievement, int _stage) {
    selectedAchievement = _achievement;
    selectedIndex = _stage;
    // Set before the request, so the handler finds the click even if the focus is granted within
    // the call. A stage of -1 stands for the banner.
    clickRecorded = true;
    FocusManager::RequestFocus(&GetObject(), FocusPriority::Popup);
}

void ActionCounter::Draw(float _fade) {
    engine::gui::color = engine::Color::White().WithAlpha(_fade);
    engine::gui::BeginGroup(rectGroup.Translated({0.0f, scrolling}));
    if (const engine::TextureRef& picture = bannerTexture.get()) {
        // A copy, because the loaded picture replaces the background of all three button states
        // and the shared style should keep its own.
        engine::gui::GuiStyle banner = styleBanner;
        banner.normal.background = banner.hover.background = banner.active.background = picture->name;
        // A drag that ends on the banner is a scroll, not a click.
        if (engine::gui::Button(rectBanner, "", banner) && !buttonLocked) Select(selectedAchievement, -1);
        const std::string header = LocaManager::GetString("NEWS_HEADER");
        engine::gui::Label(rectBannerLabel, header, styleBannerLabelShadow);
        engine::gui::Label(rectBannerLabel, header, styleBannerLabel);
    }
    const auto& sorted = sortedAchievements.get();
    const auto& entryRects = rectsAchievement.get();
    // CheckAchievements can rebuild the list while the window is open without a new layout, so the
    // list may be longer than the rectangles; entries beyond them are not drawn.
    for (size_t k = 0; k < sorted.size() && k < entryRects.size(); ++k) {
        const SortedEntry entry = sorted[k];
        if (entry.a < 0 || entry.a >= static_cast<int>(achievements.size())) continue;
        const AchievementInfo& achievement = achievements[static_cast<size_t>(entry.a)];
        if (entry.i < 0 || entry.i >= static_cast<int>(achievement.counts.size())) continue;
        const AchievementCount& stage = achievement.counts[static_cast<size_t>(entry.i)];
        const engine::Rect& rect = entryRects[k];
        if (stage.collected) {
            engine::gui::Label(rect, stage.text, stylesBG[2]);
        } else if (stage.done) {
            // Button stands first in the condition because the call also draws the entry; with the
            // lock tested first, the entry would disappear during a drag.
            if (engine::gui::Button(rect, stage.text, stylesBG[1]) && !buttonLocked) Select(entry.a, entry.i);
        } else {
            engine::gui::Label(rect, stage.text, stylesBG[0]);
            const float reached = static_cast<float>(GetCount(achievement.action, achievement.animal));
            // The bar runs from a tenth to nine tenths of its width: 0 gives 0.1 and 5 of 10 gives
            // 0.5. The lower bound of 1 avoids dividing by a zero goal.
            const float fraction = 0.1f + 0.8f * reached / static_cast<float>(std::max(1, stage.count));
            const engine::Rect bar = rectProgressBar;
            engine::gui::BeginGroup(rect);
            // The inner group is narrowed while the texture keeps its full width, so the bar is
            // cut off at the fraction instead of being squeezed.
            engine::gui::BeginGroup({bar.x, bar.y, bar.width * fraction, bar.height});
            engine::gui::DrawTexture({0.0f, 0.0f, bar.width, bar.height}, texProgressBar);
            engine::gui::EndGroup();
            engine::gui::EndGroup();
            // The text is drawn once more on top, since the bar was painted over the first label.
            engine::gui::Label(rect, stage.text, stylesBG[3]);
        }
        if (!stage.collected) engine::gui::Label(rectsMoney.get()[k], FormatInt(stage.reward), styleMoney);
        engine::gui::Label(rectsTitle.get()[k], achievement.title, styleTitle);
    }
    engine::gui::EndGroup();
    // The colour is shared GUI state, so the fade must not carry over to what is drawn next.
    engine::gui::color = engine::Color::White();
}

void ActionCounter::OnGetFocus() {
    // The object's focus may have been won by another bid; only this window's click is acted on.
    if (!clickRecorded) return;
    // Cleared at once, so a further focus message does not carry out the same click again.
    clickRecorded = false;
    Game* game = Game::instance;
    if (selectedIndex < 0) {
        OpenBannerLink();
        if (game) game->PlaySound(SoundType::btnStd);
    } else if (selectedAchievement >= 0 && selectedAchievement < static_cast<int>(achievements.size())) {
        auto& stages = achievements[static_cast<size_t>(selectedAchievement.get())].counts;
        if (selectedIndex < static_cast<int>(stages.size())) {
            AchievementCount& stage = stages[static_cast<size_t>(selectedIndex.get())];
            // The reward is paid once per stage; a second click on a collected stage only gives
            // the focus back.
            if (!stage.collected) {
                // Marked before the coins are added, because the recount they cause would
                // otherwise still see this stage as waiting.
                stage.collected = true;
                Tutorial::OnAction(ActionType::collectAchievement, AnimalType::none);
                // Before the coins: they recount the new stages, and the badge must not drop twice.
                numNew = numNew - 1;
                if (game) game->AddCoins(stage.reward);
                if (game) game->PlaySound(SoundType::collectAchievement);
            }
        }
    }
    // Reached by every recorded click, including one whose indexes no longer fit, so the focus is
    // not kept.
    FocusManager::ReleaseFocus(&GetObject());
}

// --- save -----------------------------------------------------------------------

std::string ActionCounter::GetSaveData() {
    // Flags come first, then one "&" piece per statistics row. Two achievements with two stages
    // and one stage, only the very first collected, begin the block as "1-0-|0-", followed by rows
    // such as "&3|0|7".
    std::string block;
    for (size_t a = 0; a < achievements.size(); ++a) {
        if (a > 0) block += '|';
        for (const AchievementCount& stage : achievements[a].counts) block += stage.collected ? "1-" : "0-";
    }
    for (const auto& row : count.get()) {
        block += '&';
        for (size_t column = 0; column < row.size(); ++column) {
            if (column > 0) block += '|';
            block += FormatInt(row[column]);
        }
    }
    return block;
}

void ActionCounter::SetSaveData(int _version, const std::string& _in) {
    if (_version != 0 && !_in.empty()) {
        // Read into copies: a block that fails its checks leaves nothing half-restored.
        std::vector<std::vector<bool>> collected;
        for (const AchievementInfo& achievement : achievements) collected.emplace_back(achievement.counts.size(), false);
        // Starts from the present counts, so rows or columns that a shorter block lacks keep their
        // values.
        Statistics statistics = count;
        const std::vector<std::string_view> pieces = SplitFields(_in, '&');
        const std::vector<std::string_view> flags = SplitFields(pieces[0], '|');
        // Bounded on both sides: flags for achievements or stages that do not exist here are
        // ignored, and those the block lacks are read as not collected.
        for (size_t a = 0; a < flags.size() && a < collected.size(); ++a) {
            if (flags[a].empty()) continue;
            const std::vector<std::string_view> stages = SplitFields(flags[a], '-');
            for (size_t i = 0; i < stages.size() && i < collected[a].size(); ++i) {
                if (!stages[i].empty()) collected[a][i] = stages[i].front() == '1';
            }
        }
        // More rows or columns than the table has: a table this game does not
        // know (a later one's?), not read in part.
        if (pieces.size() - 1 > static_cast<size_t>(kRows)) {
            // Thrown while only the copies have changed, so the counts and collected flags in use
            // stay as they were.
            throw SaveFormatError("ActionCounter: " + FormatInt(static_cast<int>(pieces.size() - 1)) +
                                  " statistics rows, more than " + FormatInt(kRows));
        }
        std::string bad;
        for (size_t r = 1; r < pieces.size(); ++r) {
            const std::vector<std::string_view> values = SplitFields(pieces[r], '|');
            if (values.size() > static_cast<size_t>(kColumns)) {
                throw SaveFormatError("ActionCounter: " + FormatInt(static_cast<int>(values.size())) +
                                      " columns in row " + FormatInt(static_cast<int>(r - 1)) + ", more than " +
                                      FormatInt(kColumns));
            }
            for (size_t c = 0; c < values.size(); ++c) {
                const int value = ReadInt(values[c]);
                // Only the first negative count is described, but any of them keeps the whole
                // block from being applied.
                if (value < 0 && bad.empty()) {
                    bad = "count " + FormatInt(value) + " in row " + FormatInt(static_cast<int>(r - 1));
                }
                // Piece 0 holds the flags, so piece 1 is row 0.
                statistics[r - 1][c] = value;
            }
        }
        if (bad.empty()) {
            // Counts and collected flags are taken over together, once every row has been read.
            count = statistics;
            for (size_t a = 0; a < achievements.size(); ++a) {
                for (size_t i = 0; i < achievements[a].counts.size(); ++i) {
                    achievements[a].counts[i].collected = collected[a][i];
                }
            }
        } else {
            engine::Log::Error("ActionCounter: " + bad + " out of range in " + Savegame::BlockText(saveId) +
                               "; the statistics and achievements start anew");
        }
    }
    // Also runs after an empty or rejected block. It has to follow the restoring, since done, the
    // number of waiting stages and the sorted list are worked out from the counts and flags.
    CheckAchievements(true);
}
