/*
 * Supplies the animal tables and answers queries on them by index or pointer. The constructor
 * fills every table from the builders at the end and publishes the object as the shared instance;
 * Awake then probes the localisation for numbered names and stores the counts class-wide. Random
 * queries collect the fitting row numbers first and draw one of them, so callers hold an index
 * into the table, not a copy of the row. Such an index keeps its meaning only while the table's
 * order is unchanged.
 */
#include "game/animals/animal_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "shell/loca/loca_manager.h"

float AfflictionInfo::GetRandomHealth() const { return engine::Random::Range(healthStartMin, healthStartMax); }

AnimalData::AnimalData()
    : afflictions(BuildDefaultAfflictions()),
      animalAssetData(BuildDefaultAnimalAssets()),
      adoptionTexts(BuildDefaultAdoptionTexts()),
      adoptionPics{{"family", "adoption/family_n", "adoption/family_h"},
                   {"couple", "adoption/couple_n", "adoption/couple_h"},
                   {"child", "adoption/child_n", "adoption/child_h"},
                   {"ranger", "adoption/ranger_n", "adoption/ranger_h"}},
      transporterPics{"transporter/van", "transporter/pickup", "transporter/trailer"},
      specialAnimals(BuildDefaultSpecialAnimals()),
      freeAnimalTypes{AnimalType::squirrel, AnimalType::skunk, AnimalType::marmot, AnimalType::wolf,
                      AnimalType::raccoon, AnimalType::bear, AnimalType::owl, AnimalType::deer,
                      AnimalType::beaver, AnimalType::eagle},
      iapAnimalTypes{{"animals_arctic", {AnimalType::polar_fox, AnimalType::reindeer, AnimalType::bighorn_sheep}},
                     {"animals_ranch", {AnimalType::white_tail_deer, AnimalType::horse, AnimalType::otter}}} {
    // The latest object constructed takes over as the shared instance, replacing an earlier one
    // without touching it.
    instance = this;
}

AnimalData::~AnimalData() {
    // An older object destroyed after a newer one was created must not clear the pointer to the
    // newer one.
    if (instance.get() == this) instance = nullptr;
}

void AnimalData::Awake() {
    SetEnabled(false);
    auto exists = [](const std::string& _id) { return LocaManager::Exists(_id); };
    // The probe stops at the first missing number, so the localised texts have to be available by
    // the time Awake runs.
    SetNameCounts(CountNames("NAME_MALE_", exists), CountNames("NAME_FEMALE_", exists));
}

const std::vector<std::string>& AnimalData::GetVariations(AnimalType _animal) const {
    // The result is a reference, so the empty answer needs static storage to outlive the call. The
    // cast to size_t turns a negative value into a huge index, which lets one comparison reject
    // both ends.
    static const std::vector<std::string> none;
    const auto i = static_cast<size_t>(_animal);
    return i < animalAssetData.animalList.size() ? animalAssetData.animalList[i].animals : none;
}

const std::vector<std::string>& AnimalData::GetRareVariation(AnimalType _animal) const {
    static const std::vector<std::string> none;
    const auto i = static_cast<size_t>(_animal);
    return i < animalAssetData.animalList.size() ? animalAssetData.animalList[i].rareAnimals : none;
}

// Gathers each row whose sex flags and animal list fit, then draws among them. With the default
// table a male wolf can get rows 0 to 4 and a female rows 0 to 5, because row 5 is closed to
// males. A sex other than 0 or 1 passes both sex tests.
int AnimalData::GetAffliction(AnimalType _animal, int _sex) const {
    std::vector<int> fitting;
    const auto& rows = afflictions.afflictionInfo;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const AfflictionInfo& row = rows[static_cast<size_t>(i)];
        if (_sex == 0 && !row.male) continue;
        if (_sex == 1 && !row.female) continue;
        // Asking for `all` accepts any row that lists at least one animal. A concrete type needs
        // its own entry or the wildcard in the row, and a row with an empty list fits nothing.
        const bool fits = _animal == AnimalType::all
                              ? !row.animals.empty()
                              : std::any_of(row.animals.begin(), row.animals.end(), [_animal](AnimalType a) {
                                    return a == _animal || a == AnimalType::all;
                                });
        if (fits) fitting.push_back(i);
    }
    if (fitting.empty()) {
        engine::Log::Error("AnimalData: GetAffliction: no affliction for " + EnumToString(_animal) +
                           " sex " + std::to_string(_sex));
        return -1;
    }
    // The list is known to be non-empty here. Its size is passed as the upper bound, so the index
    // stays valid only because the integer Range excludes that bound.
    return fitting[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fitting.size())))];
}

// Rarity and pregnancy must match the row exactly, while sex and type are only restrictions. An
// ordinary, non-pregnant female squirrel fits rows 0, 1, 2, 4 and 10 of the default table, so the
// squirrel text competes evenly with the general ones.
int AnimalData::GetAdoptionID(AnimalType _type, int _sex, bool _pregnant, bool _rare) const {
    std::vector<int> fitting;
    for (int i = 0; i < static_cast<int>(adoptionTexts.size()); ++i) {
        const AdoptionRequest& row = adoptionTexts[static_cast<size_t>(i)];
        if (row.rare != _rare || row.pregnant != _pregnant) continue;
        if (_sex == 1 && !row.female) continue;
        if (_sex == 0 && !row.male) continue;
        // The wildcard works on the row's side only: passing `all` as the type finds just the
        // catch-all rows, unlike in GetAffliction.
        if (row.animalType != AnimalType::all && row.animalType != _type) continue;
        fitting.push_back(i);
    }
    if (fitting.empty()) {
        engine::Log::Error("AnimalData: GetAdoptionID: no text for " + EnumToString(_type) + " sex " +
                           std::to_string(_sex) + (_pregnant ? " pregnant" : "") + (_rare ? " rare" : ""));
        return -1;
    }
    return fitting[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fitting.size())))];
}

bool AnimalData::IsRightMedication(int _affection, ItemType _item) const {
    // Healed afflictions are negative, so no item counts as right for an animal that is already
    // cured.
    if (_affection < 0 || _affection >= NumAfflictions()) return false;
    return afflictions.afflictionInfo[static_cast<size_t>(_affection)].medicationItem == _item;
}

bool AnimalData::IsAfflictionPregnancy(int _affliction) {
    return _affliction == kAfflictionPregnancy || _affliction == HealedAffliction(kAfflictionPregnancy);
}

const AfflictionInfo* AnimalData::GetAfflictionInfo(int _affliction) const {
    // The complement undoes itself, so a healed -6 leads back to row 5 and -1 to row 0. Any
    // negative input becomes zero or more, which is why only the upper bound is tested. The
    // returned pointer goes into the table and dies if the table is replaced or resized.
    const int row = _affliction >= 0 ? _affliction : HealedAffliction(_affliction);
    if (row >= NumAfflictions()) return nullptr;
    return &afflictions.afflictionInfo[static_cast<size_t>(row)];
}

std::string AnimalData::GetAdoptionText(int _index) const {
    if (_index < 0 || _index >= static_cast<int>(adoptionTexts.size())) {
        engine::Log::Error("AnimalData: GetAdoptionText: no text " + std::to_string(_index));
        return {};
    }
    return LocaManager::GetString(adoptionTexts[static_cast<size_t>(_index)].locaID);
}

const std::vector<AnimalType>* AnimalData::GetIapAnimals(std::string_view _id) const {
    for (const IapAnimal& iap : iapAnimalTypes) {
        // The first entry with the id wins, and the pointer refers to the table's own list.
        if (iap.id == _id) return &iap.animalTypes;
    }
    return nullptr;
}

// With texts 1, 2 and 4 present the result is 2: the count doubles as the highest usable number,
// so a gap hides everything behind it. Taking the lookup as a parameter keeps the count
// independent of the localisation.
int AnimalData::CountNames(std::string_view _prefix, const std::function<bool(const std::string&)>& _exists) {
    int count = 0;
    for (int n = 1; n <= 9999; ++n) {
        if (!_exists(std::string(_prefix) + std::to_string(n))) break;
        ++count;
    }
    return count;
}

void AnimalData::SetNameCounts(int _male, int _female) {
    s_numNamesMale = _male;
    s_numNamesFemale = _female;
}

// --- shipped tables -----------------------------------------------------------

std::vector<AnimalType> DeliverableAnimalTypes() {
    std::vector<AnimalType> types;
    // Relies on the enum values running without gaps from squirrel up to numTypes; a new type
    // placed in that range is included automatically.
    for (int t = static_cast<int>(AnimalType::squirrel); t < static_cast<int>(AnimalType::numTypes); ++t) {
        types.push_back(static_cast<AnimalType>(t));
    }
    return types;
}

std::string AnimalPrefabName(AnimalType _type, bool _rare, int _variation) {
    return "animals/" + EnumToString(_type) + (_rare ? "_rare_" : "_") + std::to_string(_variation);
}

AfflictionData BuildDefaultAfflictions() {
    auto row = [](std::string _id, ItemType _cure, float _min, float _max) {
        AfflictionInfo info;
        info.icon = "afflictions/" + _id;
        // The id is moved from here, so the icon path above has to be built first.
        info.locaID = "AFFLICTION_" + std::move(_id);
        info.medicationItem = _cure;
        info.healthStartMin = _min;
        info.healthStartMax = _max;
        return info;
    };
    AfflictionData data;
    data.iconNoAffliction = "afflictions/none";
    data.afflictionInfo = {
        row("COLD", ItemType::pill, 0.0f, 0.3f),         // 0
        row("WOUND", ItemType::bandage, 0.0f, 0.3f),     // 1
        row("FEVER", ItemType::injection, 0.1f, 0.3f),   // 2
        row("RASH", ItemType::ointment, 0.1f, 0.3f),     // 3
        row("DIRTY_FUR", ItemType::sponge, 0.2f, 0.4f),  // 4: shows the dirty look
        row("PREGNANT", ItemType::midwifery, 0.3f, 0.5f),// 5: curing it brings newborns
    };
    // The row helper leaves both sexes and all animals allowed, so the male exclusion is applied
    // afterwards by position. Reordering the rows would move it to another affliction and break
    // the index constants of AnimalData.
    data.afflictionInfo[5].male = false;
    return data;
}

AnimalAssetData BuildDefaultAnimalAssets() {
    AnimalAssetData data;
    for (int t = 0; t < static_cast<int>(AnimalType::numTypes); ++t) {
        const auto type = static_cast<AnimalType>(t);
        AnimalAssetList list;
        list.animalName = EnumToString(type);
        list.animalType = type;
        // `none` and `all` still get an entry, with empty template lists, because lookups use the
        // enum value as the index and skipping one would shift the types after it.
        if (type != AnimalType::none && type != AnimalType::all) {
            list.animals = {AnimalPrefabName(type, false, 0), AnimalPrefabName(type, false, 1)};
            list.rareAnimals = {AnimalPrefabName(type, true, 0)};
        }
        data.animalList.push_back(std::move(list));
    }
    return data;
}

std::vector<AdoptionRequest> BuildDefaultAdoptionTexts() {
    auto text = [](std::string _id, AnimalType _type, bool _male, bool _female, bool _pregnant, bool _rare) {
        // The values are matched to the fields by position, and four of them are neighbouring
        // bools, so a swapped pair would still compile.
        return AdoptionRequest{"ADOPTION_" + std::move(_id), _type, _male, _female, _pregnant, _rare};
    };
    using A = AnimalType;
    // Rows with `all` are the catch-alls: every type, sex, pregnancy and rarity
    // that can occur finds at least one of them.
    return {
        text("STD_1", A::all, true, true, false, false),
        text("STD_2", A::all, true, true, false, false),
        text("STD_3", A::all, true, true, false, false),
        text("MALE_1", A::all, true, false, false, false),
        text("FEMALE_1", A::all, false, true, false, false),
        text("PREGNANT_1", A::all, true, true, true, false),
        text("PREGNANT_2", A::all, false, true, true, false),
        text("RARE_1", A::all, true, true, false, true),
        text("RARE_2", A::all, true, true, false, true),
        text("RARE_PREGNANT_1", A::all, true, true, true, true),
        text("SQUIRREL_1", A::squirrel, true, true, false, false),
        text("SKUNK_1", A::skunk, true, true, false, false),
        text("HORSE_1", A::horse, true, true, false, false),
        text("OWL_1", A::owl, true, true, false, false),
    };
}

std::vector<AnimalInfo> BuildDefaultSpecialAnimals() {
    // The affliction is a row index of the affliction table, so the three animals below start with
    // the active rows 1, 0 and 3. Fields not set here, such as days and the daily counters, keep
    // their record defaults.
    auto special = [](AnimalType _type, bool _rare, std::string _name, int _sex, int _affliction, float _health) {
        AnimalInfo info;
        info.animalType = _type;
        info.rare = _rare;
        info.name = std::move(_name);
        info.sex = _sex;
        info.affliction = _affliction;
        info.health = _health;
        info.weight = 0.4f;
        info.wellness = 0.4f;
        info.prefab = AnimalPrefabName(_type, _rare, 0);   // the tutorial's vehicles bring them by template
        return info;
    };
    return {
        special(AnimalType::skunk, false, "NAME_SPECIAL_1", 1, 1, 0.2f),
        special(AnimalType::squirrel, false, "NAME_SPECIAL_2", 0, 0, 0.2f),
        special(AnimalType::polar_fox, true, "NAME_SPECIAL_3", 1, 3, 0.2f),
    };
}
