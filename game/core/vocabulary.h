// game/core/vocabulary.h - the game's shared enumerations.
//
// The words in which the park, the HUD, the tutorial, the statistics and the
// save blocks talk to each other. Values are fixed: they are stored in save
// blocks, used as array indices and edited as numbers in scene tables. Member
// names are data too (event names, log lines, save fields), so their spelling,
// case and underscores are fixed; every enum has a name table for
// enum_names.h.
//
//   EnumName(AnimalType::polar_fox);                       // "polar_fox"
//   ParseEnum<AnimalType>("polar_fox").value;              // AnimalType::polar_fox
//   int rows = static_cast<int>(ActionType::numActions);   // 42
//
// Game::GameState lives with Game (game/core/game.h).
#pragma once

#include <array>
#include <cstdint>

#include "game/core/enum_names.h"

// Every player or game action; rows of the statistics, keys of the experience table, the
// achievements, the tutorial's required actions and the day's care test.
enum class ActionType : int32_t {
    undef = 0,               // no action; a tutorial step requiring it advances on its own
    enterBox = 1,
    leaveBox = 2,
    animalAccepted = 3,
    animalAdopted = 4,
    giveFood = 5,
    giveWater = 6,
    giveLitter = 7,
    giveSnack = 8,
    giveMedication = 9,
    strokeAnimal = 10,
    tapAnimal = 11,
    decoInteraction = 12,
    sweepBox = 13,
    cleanBox = 14,
    finishedDay = 15,
    buyDeco = 16,
    heal = 17,
    clickTransporter = 18,
    giveDeco = 19,
    closeAnimalStats = 20,
    inventoryTabDeco = 21,
    inventoryTabMed = 22,
    inventoryTabStd = 23,
    closeShop = 24,
    closeAchievements = 25,
    give3food = 26,
    collectAchievement = 27,
    levelUp = 28,
    startNewDay = 29,
    adoptionDenied = 30,
    earnMoney = 31,
    tutorialDone = 32,
    clockoutAllowed = 33,
    closeTutor = 34,
    closeMap = 35,
    buyStoreWithCoins = 36,
    closeLevelup = 37,
    tapBabies = 38,
    strokeRareAnimal = 39,
    giveMedicationRare = 40,
    animalAdoptedRare = 41,
    numActions = 42,         // count of actions (statistics rows); never recorded
};

// The kinds of animal; keys of houses, catalogue rows, shop tabs and item restrictions.
enum class AnimalType : int32_t {
    none = 0,             // no animal; park-wide
    all = 1,              // statistics column summing every type
    squirrel = 2,
    skunk = 3,
    marmot = 4,
    wolf = 5,
    raccoon = 6,
    bear = 7,
    owl = 8,
    deer = 9,
    beaver = 10,
    eagle = 11,
    polar_fox = 12,
    bighorn_sheep = 13,
    reindeer = 14,
    white_tail_deer = 15,
    horse = 16,
    otter = 17,
    numTypes = 18,        // count; length of per-type tables
};

// The park camera's state.
enum class CamState : int32_t {
    free = 0,         // the player roams the park
    box = 1,          // looking into the entered box
    stroke = 2,       // close-up while stroking
    transporter = 3,  // watching a delivery vehicle
    babies = 4,       // watching newborns
    numStates = 5,    // count; length of the per-state saved poses
};

// The interface sounds that Game::PlaySound plays.
enum class SoundType : int32_t {
    btnStd = 0,              // standard button; also the options menu's click
    btnTab = 1,              // tab change
    btnStoreItem = 2,        // choosing a shop item
    btnClipboard = 3,        // opening the animal stats clipboard
    btnYes = 4,
    btnBuy = 5,
    btnClose = 6,            // closing a window
    btnPortal = 7,           // cross-promotion portal
    collectAchievement = 8,
    coins = 9,               // every coin change through Game::AddCoins
    numSoundTypes = 10,      // count
};

// The HUD popups that the park, the tutorial and the HUD open by type.
enum class PopupType : int32_t {
    animalStats = 0,
    adoption = 1,
    decoShop = 2,
    decoShopPopup = 3,  // nothing opens it
    achievements = 4,
    tutor = 5,
    store = 6,          // nothing opens it (the store screen is no popup)
    box_store = 7,      // nothing opens it
    clockout = 8,       // a day ended; closing it starts the next day
    map = 9,
    levelup = 10,
    finish_day = 11,    // the finish-day button while care is still open
    undef = 12,         // no popup
};

// What the tutorial marker points at.
enum class TutorialTarget : int32_t {
    none = 0,
    box = 1,              // the tutorial box
    tabFood = 2,          // the item bar's food tab
    btnShop = 3,
    btnAchievements = 4,
    btnZoo = 5,
    btnTransporter = 6,
    btnBack = 7,
    btnClockout = 8,      // the finish-day button
    btnMap = 9,
    clipboard = 10,       // the animal stats clipboard
};

// The game event a tutorial step triggers when it is entered.
enum class TutorialAction : int32_t {
    none = 0,
    startFirstTransporter = 1,
    startSecondTransporter = 2,
    forceRequestTutorialAnimal1 = 3,
    endTutorial = 4,
    forceRequestTutorialAnimal2 = 5,
    showTutorialFinger = 6,
    startRareTransporter = 7,
};

// Usage-statistics events; the member name is sent as the event name.
enum class AnalyticID : int32_t {
    ShopButton = 0,
    SnowGlobe = 1,
    ShowMap = 2,
    AnimalAccommodation = 3,
    AnimalAdoption = 4,
    BuyAtBox = 5,
    BuyDeco = 6,
    DekoPerAnimal = 7,
    CareAdReward = 8,
    CleanAdReward = 9,
};

// What an item of the item bar is. sponge, injection, ointment, pill, bandage and
// midwifery count as medication.
enum class ItemType : int32_t {
    undef = 0,
    water = 1,
    food = 2,
    litter = 3,
    snack = 4,
    hose = 5,
    broom = 6,
    sponge = 7,
    injection = 8,
    ointment = 9,
    pill = 10,
    bandage = 11,
    deco_food = 12,
    deco_water = 13,
    deco_sleep = 14,
    deco_std = 15,
    midwifery = 16,
    numItemTypes = 17, // count
};

// The equipment slots of a box.
enum class BoxEquipmentType : int32_t {
    undef = 0,
    water = 1,
    food = 2,
    litter = 3,
    sleep = 4,
    deco = 5,
    bucket = 6,
    hose = 7,
};

// The item bar's tabs. Inventory names it as Inventory::ItemTab.
enum class ItemTab : int32_t {
    deco = 0,
    std = 1,
    med = 2,
    numtabs = 3,  // count
    undef = 4,    // no tab: a consumer leaves the bar's tab as it is
};

// An item's statistics category.
enum class ItemStatsType : int32_t {
    undef = 0,
    Standard1 = 1,
    Standard2 = 2,
    Standard3 = 3,
    Extra1 = 4,
    Extra2 = 5,
    Extra3 = 6,
    Extra4 = 7,
    Extra5 = 8,
    Extra6 = 9,
    Extra7 = 10,
    Extra8 = 11,
};

// A dated season of decorations and gifts.
enum class Season : int32_t {
    undef = 0,
    easter = 1,
    halloween = 2,
    christmas = 3,
    valentine = 4,
    carnival = 5,
};

// The animal's animation states.
enum class AnimalState : int32_t {
    ready = 0,
    touch1 = 1,
    touch2 = 2,
    feed = 3,
    strokeIn = 4,
    strokeLoop = 5,
    strokeOut = 6,
    idle1 = 7,
    idle2 = 8,
    idle3 = 9,
    sleep = 10,
    eat = 11,
    drink = 12,
    deco1 = 13,
    deco2 = 14,
    deco3 = 15,
    move = 16,
    moveIn = 17,
    target = 18,
    therapy1 = 19,
    numStates = 20,  // count
    undef = 21,      // no state
};

// What an animal does at a box position.
enum class AnimalActionType : int32_t {
    ready = 0,
    idle = 1,
    sleep = 2,
    eat = 3,
    drink = 4,
    special1 = 5,
    special2 = 6,
    special3 = 7,
};

// --- name tables --------------------------------------------------------------

template <>
struct EnumNames<ActionType> {
    static constexpr auto members = std::to_array<EnumMember<ActionType>>({
        {ActionType::undef, "undef"}, {ActionType::enterBox, "enterBox"}, {ActionType::leaveBox, "leaveBox"},
        {ActionType::animalAccepted, "animalAccepted"}, {ActionType::animalAdopted, "animalAdopted"},
        {ActionType::giveFood, "giveFood"}, {ActionType::giveWater, "giveWater"},
        {ActionType::giveLitter, "giveLitter"}, {ActionType::giveSnack, "giveSnack"},
        {ActionType::giveMedication, "giveMedication"}, {ActionType::strokeAnimal, "strokeAnimal"},
        {ActionType::tapAnimal, "tapAnimal"}, {ActionType::decoInteraction, "decoInteraction"},
        {ActionType::sweepBox, "sweepBox"}, {ActionType::cleanBox, "cleanBox"},
        {ActionType::finishedDay, "finishedDay"}, {ActionType::buyDeco, "buyDeco"},
        {ActionType::heal, "heal"}, {ActionType::clickTransporter, "clickTransporter"},
        {ActionType::giveDeco, "giveDeco"}, {ActionType::closeAnimalStats, "closeAnimalStats"},
        {ActionType::inventoryTabDeco, "inventoryTabDeco"}, {ActionType::inventoryTabMed, "inventoryTabMed"},
        {ActionType::inventoryTabStd, "inventoryTabStd"}, {ActionType::closeShop, "closeShop"},
        {ActionType::closeAchievements, "closeAchievements"}, {ActionType::give3food, "give3food"},
        {ActionType::collectAchievement, "collectAchievement"}, {ActionType::levelUp, "levelUp"},
        {ActionType::startNewDay, "startNewDay"}, {ActionType::adoptionDenied, "adoptionDenied"},
        {ActionType::earnMoney, "earnMoney"}, {ActionType::tutorialDone, "tutorialDone"},
        {ActionType::clockoutAllowed, "clockoutAllowed"}, {ActionType::closeTutor, "closeTutor"},
        {ActionType::closeMap, "closeMap"}, {ActionType::buyStoreWithCoins, "buyStoreWithCoins"},
        {ActionType::closeLevelup, "closeLevelup"}, {ActionType::tapBabies, "tapBabies"},
        {ActionType::strokeRareAnimal, "strokeRareAnimal"},
        {ActionType::giveMedicationRare, "giveMedicationRare"},
        {ActionType::animalAdoptedRare, "animalAdoptedRare"}, {ActionType::numActions, "numActions"},
    });
};
static_assert(IsSequentialFromZero<ActionType>());

template <>
struct EnumNames<AnimalType> {
    static constexpr auto members = std::to_array<EnumMember<AnimalType>>({
        {AnimalType::none, "none"}, {AnimalType::all, "all"}, {AnimalType::squirrel, "squirrel"},
        {AnimalType::skunk, "skunk"}, {AnimalType::marmot, "marmot"}, {AnimalType::wolf, "wolf"},
        {AnimalType::raccoon, "raccoon"}, {AnimalType::bear, "bear"}, {AnimalType::owl, "owl"},
        {AnimalType::deer, "deer"}, {AnimalType::beaver, "beaver"}, {AnimalType::eagle, "eagle"},
        {AnimalType::polar_fox, "polar_fox"}, {AnimalType::bighorn_sheep, "bighorn_sheep"},
        {AnimalType::reindeer, "reindeer"}, {AnimalType::white_tail_deer, "white_tail_deer"},
        {AnimalType::horse, "horse"}, {AnimalType::otter, "otter"}, {AnimalType::numTypes, "numTypes"},
    });
};
static_assert(IsSequentialFromZero<AnimalType>());

template <>
struct EnumNames<CamState> {
    static constexpr auto members = std::to_array<EnumMember<CamState>>({
        {CamState::free, "free"}, {CamState::box, "box"}, {CamState::stroke, "stroke"},
        {CamState::transporter, "transporter"}, {CamState::babies, "babies"},
        {CamState::numStates, "numStates"},
    });
};
static_assert(IsSequentialFromZero<CamState>());

template <>
struct EnumNames<SoundType> {
    static constexpr auto members = std::to_array<EnumMember<SoundType>>({
        {SoundType::btnStd, "btnStd"}, {SoundType::btnTab, "btnTab"},
        {SoundType::btnStoreItem, "btnStoreItem"}, {SoundType::btnClipboard, "btnClipboard"},
        {SoundType::btnYes, "btnYes"}, {SoundType::btnBuy, "btnBuy"}, {SoundType::btnClose, "btnClose"},
        {SoundType::btnPortal, "btnPortal"}, {SoundType::collectAchievement, "collectAchievement"},
        {SoundType::coins, "coins"}, {SoundType::numSoundTypes, "numSoundTypes"},
    });
};
static_assert(IsSequentialFromZero<SoundType>());

template <>
struct EnumNames<PopupType> {
    static constexpr auto members = std::to_array<EnumMember<PopupType>>({
        {PopupType::animalStats, "animalStats"}, {PopupType::adoption, "adoption"},
        {PopupType::decoShop, "decoShop"}, {PopupType::decoShopPopup, "decoShopPopup"},
        {PopupType::achievements, "achievements"}, {PopupType::tutor, "tutor"}, {PopupType::store, "store"},
        {PopupType::box_store, "box_store"}, {PopupType::clockout, "clockout"}, {PopupType::map, "map"},
        {PopupType::levelup, "levelup"}, {PopupType::finish_day, "finish_day"}, {PopupType::undef, "undef"},
    });
};
static_assert(IsSequentialFromZero<PopupType>());

template <>
struct EnumNames<TutorialTarget> {
    static constexpr auto members = std::to_array<EnumMember<TutorialTarget>>({
        {TutorialTarget::none, "none"}, {TutorialTarget::box, "box"}, {TutorialTarget::tabFood, "tabFood"},
        {TutorialTarget::btnShop, "btnShop"}, {TutorialTarget::btnAchievements, "btnAchievements"},
        {TutorialTarget::btnZoo, "btnZoo"}, {TutorialTarget::btnTransporter, "btnTransporter"},
        {TutorialTarget::btnBack, "btnBack"}, {TutorialTarget::btnClockout, "btnClockout"},
        {TutorialTarget::btnMap, "btnMap"}, {TutorialTarget::clipboard, "clipboard"},
    });
};
static_assert(IsSequentialFromZero<TutorialTarget>());

template <>
struct EnumNames<TutorialAction> {
    static constexpr auto members = std::to_array<EnumMember<TutorialAction>>({
        {TutorialAction::none, "none"}, {TutorialAction::startFirstTransporter, "startFirstTransporter"},
        {TutorialAction::startSecondTransporter, "startSecondTransporter"},
        {TutorialAction::forceRequestTutorialAnimal1, "forceRequestTutorialAnimal1"},
        {TutorialAction::endTutorial, "endTutorial"},
        {TutorialAction::forceRequestTutorialAnimal2, "forceRequestTutorialAnimal2"},
        {TutorialAction::showTutorialFinger, "showTutorialFinger"},
        {TutorialAction::startRareTransporter, "startRareTransporter"},
    });
};
static_assert(IsSequentialFromZero<TutorialAction>());

template <>
struct EnumNames<AnalyticID> {
    static constexpr auto members = std::to_array<EnumMember<AnalyticID>>({
        {AnalyticID::ShopButton, "ShopButton"}, {AnalyticID::SnowGlobe, "SnowGlobe"},
        {AnalyticID::ShowMap, "ShowMap"}, {AnalyticID::AnimalAccommodation, "AnimalAccommodation"},
        {AnalyticID::AnimalAdoption, "AnimalAdoption"}, {AnalyticID::BuyAtBox, "BuyAtBox"},
        {AnalyticID::BuyDeco, "BuyDeco"}, {AnalyticID::DekoPerAnimal, "DekoPerAnimal"},
        {AnalyticID::CareAdReward, "CareAdReward"}, {AnalyticID::CleanAdReward, "CleanAdReward"},
    });
};
static_assert(IsSequentialFromZero<AnalyticID>());

template <>
struct EnumNames<ItemType> {
    static constexpr auto members = std::to_array<EnumMember<ItemType>>({
        {ItemType::undef, "undef"}, {ItemType::water, "water"}, {ItemType::food, "food"},
        {ItemType::litter, "litter"}, {ItemType::snack, "snack"}, {ItemType::hose, "hose"},
        {ItemType::broom, "broom"}, {ItemType::sponge, "sponge"}, {ItemType::injection, "injection"},
        {ItemType::ointment, "ointment"}, {ItemType::pill, "pill"}, {ItemType::bandage, "bandage"},
        {ItemType::deco_food, "deco_food"}, {ItemType::deco_water, "deco_water"},
        {ItemType::deco_sleep, "deco_sleep"}, {ItemType::deco_std, "deco_std"},
        {ItemType::midwifery, "midwifery"}, {ItemType::numItemTypes, "numItemTypes"},
    });
};
static_assert(IsSequentialFromZero<ItemType>());

template <>
struct EnumNames<BoxEquipmentType> {
    static constexpr auto members = std::to_array<EnumMember<BoxEquipmentType>>({
        {BoxEquipmentType::undef, "undef"}, {BoxEquipmentType::water, "water"},
        {BoxEquipmentType::food, "food"}, {BoxEquipmentType::litter, "litter"},
        {BoxEquipmentType::sleep, "sleep"}, {BoxEquipmentType::deco, "deco"},
        {BoxEquipmentType::bucket, "bucket"}, {BoxEquipmentType::hose, "hose"},
    });
};
static_assert(IsSequentialFromZero<BoxEquipmentType>());

template <>
struct EnumNames<ItemTab> {
    static constexpr auto members = std::to_array<EnumMember<ItemTab>>({
        {ItemTab::deco, "deco"}, {ItemTab::std, "std"}, {ItemTab::med, "med"}, {ItemTab::numtabs, "numtabs"},
        {ItemTab::undef, "undef"},
    });
};
static_assert(IsSequentialFromZero<ItemTab>());

template <>
struct EnumNames<ItemStatsType> {
    static constexpr auto members = std::to_array<EnumMember<ItemStatsType>>({
        {ItemStatsType::undef, "undef"}, {ItemStatsType::Standard1, "Standard1"},
        {ItemStatsType::Standard2, "Standard2"}, {ItemStatsType::Standard3, "Standard3"},
        {ItemStatsType::Extra1, "Extra1"}, {ItemStatsType::Extra2, "Extra2"},
        {ItemStatsType::Extra3, "Extra3"}, {ItemStatsType::Extra4, "Extra4"},
        {ItemStatsType::Extra5, "Extra5"}, {ItemStatsType::Extra6, "Extra6"},
        {ItemStatsType::Extra7, "Extra7"}, {ItemStatsType::Extra8, "Extra8"},
    });
};
static_assert(IsSequentialFromZero<ItemStatsType>());

template <>
struct EnumNames<Season> {
    static constexpr auto members = std::to_array<EnumMember<Season>>({
        {Season::undef, "undef"}, {Season::easter, "easter"}, {Season::halloween, "halloween"},
        {Season::christmas, "christmas"}, {Season::valentine, "valentine"}, {Season::carnival, "carnival"},
    });
};
static_assert(IsSequentialFromZero<Season>());

template <>
struct EnumNames<AnimalState> {
    static constexpr auto members = std::to_array<EnumMember<AnimalState>>({
        {AnimalState::ready, "ready"}, {AnimalState::touch1, "touch1"}, {AnimalState::touch2, "touch2"},
        {AnimalState::feed, "feed"}, {AnimalState::strokeIn, "strokeIn"},
        {AnimalState::strokeLoop, "strokeLoop"}, {AnimalState::strokeOut, "strokeOut"},
        {AnimalState::idle1, "idle1"}, {AnimalState::idle2, "idle2"}, {AnimalState::idle3, "idle3"},
        {AnimalState::sleep, "sleep"}, {AnimalState::eat, "eat"}, {AnimalState::drink, "drink"},
        {AnimalState::deco1, "deco1"}, {AnimalState::deco2, "deco2"}, {AnimalState::deco3, "deco3"},
        {AnimalState::move, "move"}, {AnimalState::moveIn, "moveIn"}, {AnimalState::target, "target"},
        {AnimalState::therapy1, "therapy1"}, {AnimalState::numStates, "numStates"},
        {AnimalState::undef, "undef"},
    });
};
static_assert(IsSequentialFromZero<AnimalState>());

template <>
struct EnumNames<AnimalActionType> {
    static constexpr auto members = std::to_array<EnumMember<AnimalActionType>>({
        {AnimalActionType::ready, "ready"}, {AnimalActionType::idle, "idle"},
        {AnimalActionType::sleep, "sleep"}, {AnimalActionType::eat, "eat"},
        {AnimalActionType::drink, "drink"}, {AnimalActionType::special1, "special1"},
        {AnimalActionType::special2, "special2"}, {AnimalActionType::special3, "special3"},
    });
};
static_assert(IsSequentialFromZero<AnimalActionType>());
