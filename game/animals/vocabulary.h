// game/animals/vocabulary.h - the game words the animals and the park speak in.
//
// The values are fixed: they are stored in save blocks and used as indices.
#pragma once

#include <cstdint>
#include <string_view>

// numActions is the count of the values before it, 0 to 41. A new action takes 42 and moves
// numActions to 43.
enum class ActionType : int32_t {
    undef = 0, enterBox = 1, leaveBox = 2, animalAccepted = 3, animalAdopted = 4, giveFood = 5, giveWater = 6,
    giveLitter = 7, giveSnack = 8, giveMedication = 9, strokeAnimal = 10, tapAnimal = 11, decoInteraction = 12,
    sweepBox = 13, cleanBox = 14, finishedDay = 15, buyDeco = 16, heal = 17, clickTransporter = 18, giveDeco = 19,
    closeAnimalStats = 20, inventoryTabDeco = 21, inventoryTabMed = 22, inventoryTabStd = 23, closeShop = 24,
    closeAchievements = 25, give3food = 26, collectAchievement = 27, levelUp = 28, startNewDay = 29,
    adoptionDenied = 30, earnMoney = 31, tutorialDone = 32, clockoutAllowed = 33, closeTutor = 34, closeMap = 35,
    buyStoreWithCoins = 36, closeLevelup = 37, tapBabies = 38, strokeRareAnimal = 39, giveMedicationRare = 40,
    animalAdoptedRare = 41, numActions = 42,
};

// none and all are not species but are counted in numTypes, so real animals run from 2 to 17. A
// new type also needs its name in ToString.
enum class AnimalType : int32_t {
    none = 0, all = 1, squirrel = 2, skunk = 3, marmot = 4, wolf = 5, raccoon = 6, bear = 7, owl = 8, deer = 9,
    beaver = 10, eagle = 11, polar_fox = 12, bighorn_sheep = 13, reindeer = 14, white_tail_deer = 15, horse = 16,
    otter = 17, numTypes = 18,
};

// Medication is 7 to 11 plus 16, so a range check would miss midwifery; use IsMedicationType.
enum class ItemType : int32_t {
    undef = 0, water = 1, food = 2, litter = 3, snack = 4, hose = 5, broom = 6, sponge = 7, injection = 8,
    ointment = 9, pill = 10, bandage = 11, deco_food = 12, deco_water = 13, deco_sleep = 14, deco_std = 15,
    midwifery = 16, numItemTypes = 17,
};

// Only water, food and litter share their numbers with ItemType; hose is 7 here and 5 there, so
// never cast between the two.
enum class BoxEquipmentType : int32_t { undef = 0, water = 1, food = 2, litter = 3, sleep = 4, deco = 5, bucket = 6, hose = 7 };

// Zero is the decoration tab, not undef, and numtabs counts just the three real tabs.
enum class ItemTab : int32_t { deco = 0, std = 1, med = 2, numtabs = 3, undef = 4 };

enum class ItemStatsType : int32_t {
    undef = 0, Standard1 = 1, Standard2 = 2, Standard3 = 3, Extra1 = 4, Extra2 = 5, Extra3 = 6, Extra4 = 7,
    Extra5 = 8, Extra6 = 9, Extra7 = 10, Extra8 = 11,
};

enum class Season : int32_t { undef = 0, easter = 1, halloween = 2, christmas = 3, valentine = 4, carnival = 5 };

// Zero is ready, whereas a BoxPosition starts out as idle.
enum class AnimalActionType : int32_t { ready = 0, idle = 1, sleep = 2, eat = 3, drink = 4, special1 = 5, special2 = 6, special3 = 7 };

// ToString keeps the names in this same order.
enum class TutorialTarget : int32_t {
    none = 0, box = 1, tabFood = 2, btnShop = 3, btnAchievements = 4, btnZoo = 5, btnTransporter = 6, btnBack = 7,
    btnClockout = 8, btnMap = 9, clipboard = 10,
};

enum class CamState : int32_t { free = 0, box = 1, stroke = 2, transporter = 3, babies = 4, numStates = 5 };

// Member names, as the log lines and save texts spell them.
[[nodiscard]] std::string_view ToString(AnimalType _type);
// The view points to static text and stays valid; values outside the enum give an empty one.
[[nodiscard]] std::string_view ToString(TutorialTarget _target);
