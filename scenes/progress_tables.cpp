/*
 * Builds the number tables for experience, achievements and adoption coins, returning a new vector
 * by value on each call, so callers share no state and may change their copy. The experience and
 * achievement figures are written out here, while the adoption coins are computed from the order
 * of the deliverable animal types.
 */
#include "scenes/progress_tables.h"

#include "game/animals/animal_data.h"

// Each action has one row at most. Some actions that achievements count, such as earnMoney and
// levelUp, have no row here.
std::vector<ActionInfo> BuildExperienceTable() {
    return {
        {ActionType::animalAccepted, 20}, {ActionType::animalAdopted, 30}, {ActionType::giveFood, 5},
        {ActionType::giveWater, 5},       {ActionType::giveLitter, 5},     {ActionType::giveSnack, 4},
        {ActionType::giveMedication, 10}, {ActionType::strokeAnimal, 5},   {ActionType::tapAnimal, 1},
        {ActionType::decoInteraction, 2}, {ActionType::sweepBox, 5},       {ActionType::cleanBox, 10},
        {ActionType::finishedDay, 10},    {ActionType::buyDeco, 10},       {ActionType::heal, 15},
        {ActionType::giveDeco, 5},        {ActionType::strokeRareAnimal, 5}, {ActionType::giveMedicationRare, 10},
    };
}

namespace {

// Stages of `_counts` paying `_rewards` coins.
AchievementInfo Achievement(const char* _loca, ActionType _action, AnimalType _animal, std::vector<int> _counts,
                            std::vector<int> _rewards, bool _addOne = false) {
    AchievementInfo info;
    info.loca = _loca;
    info.action = _action;
    info.animal = _animal;
    info.addOneToCountText = _addOne;
    // The loop runs over `_counts` and reads `_rewards` at the same index without a check, so
    // `_rewards` must be at least as long. Counts {5, 25, 100} with rewards {10, 30, 80} give the
    // stages 5 for 10 coins, 25 for 30 and 100 for 80, kept in the order given.
    for (size_t i = 0; i < _counts.size(); ++i) {
        AchievementCount stage;
        stage.count = _counts[i];
        stage.reward = _rewards[i];
        info.counts.push_back(stage);
    }
    return info;
}

} // namespace

std::vector<AchievementInfo> BuildAchievements() {
    // These ladders are shared: changing `care` moves the feeder, water and litter stages
    // together, and `animals` moves rescue and adoption. A stage added to one needs its reward in
    // the matching coin list.
    const std::vector<int> care{10, 50, 200, 1000};
    const std::vector<int> careCoins{5, 15, 40, 100};
    const std::vector<int> animals{1, 5, 20, 50};
    const std::vector<int> animalCoins{5, 20, 50, 100};
    return {
        Achievement("ACH_FEEDER", ActionType::giveFood, AnimalType::all, care, careCoins),
        Achievement("ACH_WATER", ActionType::giveWater, AnimalType::all, care, careCoins),
        Achievement("ACH_LITTER", ActionType::giveLitter, AnimalType::all, care, careCoins),
        Achievement("ACH_MEDIC", ActionType::giveMedication, AnimalType::all, {5, 25, 100}, {10, 30, 80}),
        Achievement("ACH_CLEAN", ActionType::cleanBox, AnimalType::all, {3, 15, 50}, {10, 30, 80}),
        Achievement("ACH_RESCUE", ActionType::animalAccepted, AnimalType::all, animals, animalCoins),
        Achievement("ACH_ADOPT", ActionType::animalAdopted, AnimalType::all, animals, animalCoins),
        Achievement("ACH_STROKE", ActionType::strokeAnimal, AnimalType::all, {10, 50, 200}, {5, 20, 50}),
        Achievement("ACH_DECO", ActionType::giveDeco, AnimalType::all, {1, 10, 40}, {5, 20, 50}),
        Achievement("ACH_PLAY", ActionType::decoInteraction, AnimalType::all, {10, 50, 200}, {5, 20, 50}),
        Achievement("ACH_DAYS", ActionType::finishedDay, AnimalType::none, {3, 10, 30, 100}, {10, 25, 60, 150}),
        Achievement("ACH_COINS", ActionType::earnMoney, AnimalType::none, {100, 1000, 5000}, {10, 50, 150}),
        // The statistic holds the zero-based level; the text shows the level the player sees.
        Achievement("ACH_LEVEL", ActionType::levelUp, AnimalType::none, {4, 9, 19}, {20, 50, 100}, true),
        Achievement("ACH_RARE_ADOPT", ActionType::animalAdoptedRare, AnimalType::all, {1, 5}, {30, 100}),
        Achievement("ACH_RARE_MED", ActionType::giveMedicationRare, AnimalType::all, {1, 10}, {20, 60}),
        Achievement("ACH_RARE_STROKE", ActionType::strokeRareAnimal, AnimalType::all, {5, 25}, {20, 60}),
    };
}

// Coins depend on a type's place in the list: the first gets 10, the second 12, the third 14.
// Inserting or reordering types therefore changes the payout of those that shift.
std::vector<AdoptionGold> BuildAdoptionGold() {
    std::vector<AdoptionGold> gold;
    int coins = 10;
    for (AnimalType type : DeliverableAnimalTypes()) {
        gold.push_back({type, coins});
        coins += 2;
    }
    return gold;
}
