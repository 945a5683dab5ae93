// game/animals/animal_data.h - the animal catalogue: afflictions, templates,
// adoption texts, pictures, special animals and store animals.
//
// One live instance in the park scene (`AnimalData::instance`). It has no
// per-frame work and switches itself off when created. Its tables are the
// shipped product data (BuildDefault* below); a scene or a test may replace
// them before use.
//
//   int row = AnimalData::instance->GetAffliction(AnimalType::wolf, 1);
//   if (AnimalData::instance->IsRightMedication(animal->affliction(), ItemType::pill)) { ... }
//
// Table rules the code relies on: the asset list has one entry per AnimalType
// value 0..17 in order, affliction row 4 is dirty fur, row 5 is pregnancy,
// and there are at least three special animals.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reset.h"
#include "game/animals/animal_info.h"
#include "game/core/vocabulary.h"

struct AfflictionInfo {
    std::string locaID;                                // text id of its name
    std::string icon;
    float healthStartMin = 0.0f;                       // bounds of a new animal's health
    float healthStartMax = 0.3f;
    ItemType medicationItem = ItemType::undef;         // what cures it
    std::vector<AnimalType> animals{AnimalType::all};
    bool male = true;                                  // which sexes can have it
    bool female = true;

    [[nodiscard]] float GetRandomHealth() const;       // uniform in [min, max]
};

struct AfflictionData {
    std::vector<AfflictionInfo> afflictionInfo;
    std::string iconNoAffliction;
};

struct AnimalAssetList {
    std::string animalName;
    AnimalType animalType = AnimalType::none;
    std::vector<std::string> animals;                  // templates of the ordinary variations
    std::vector<std::string> rareAnimals;              // templates of the rare variations
};

struct AnimalAssetData {
    std::vector<AnimalAssetList> animalList;           // indexed by AnimalType value
};

struct AdoptionRequest {
    std::string locaID;                                // may contain "%NAME%"
    AnimalType animalType = AnimalType::all;           // `all` matches every type
    bool male = true;
    bool female = true;
    bool pregnant = false;
    bool rare = false;
};

struct AdoptionPic {
    std::string id;
    std::string iconN;                                 // normal picture
    std::string iconH;                                 // highlighted picture
};

struct IapAnimal {
    std::string id;                                    // store item id
    std::vector<AnimalType> animalTypes;
};

class AnimalData : public engine::Component {
public:
    static inline engine::ClassStatic<AnimalData*> instance{nullptr};

    // tables (shipped defaults)
    AfflictionData afflictions;
    AnimalAssetData animalAssetData;
    std::vector<AdoptionRequest> adoptionTexts;
    std::vector<AdoptionPic> adoptionPics;
    std::vector<std::string> transporterPics;
    std::vector<AnimalInfo> specialAnimals;            // 0, 1: tutorial transporters (1 also starts a new game), 2: rare
    std::vector<AnimalType> freeAnimalTypes;
    std::vector<IapAnimal> iapAnimalTypes;

    AnimalData();
    ~AnimalData() override;
    void Awake() override;                             // switches itself off and counts the localised names

    // templates of a type; empty for an unknown type
    [[nodiscard]] const std::vector<std::string>& GetVariations(AnimalType _animal) const;
    [[nodiscard]] const std::vector<std::string>& GetRareVariation(AnimalType _animal) const;

    // random choices; -1 (with an error line) when no row fits
    [[nodiscard]] int GetAffliction(AnimalType _animal, int _sex) const;
    [[nodiscard]] int GetAdoptionID(AnimalType _type, int _sex, bool _pregnant, bool _rare) const;

    // lookups
    [[nodiscard]] bool IsRightMedication(int _affection, ItemType _item) const;
    [[nodiscard]] static bool IsAfflictionPregnancy(int _affliction);   // 5 or -6
    [[nodiscard]] const AfflictionInfo* GetAfflictionInfo(int _affliction) const;   // active or healed row; null outside
    [[nodiscard]] int NumAfflictions() const { return static_cast<int>(afflictions.afflictionInfo.size()); }
    [[nodiscard]] std::string GetAdoptionText(int _index) const;       // localised; "" outside the table
    [[nodiscard]] const std::vector<AnimalType>* GetIapAnimals(std::string_view _id) const;   // null when none

    // localised names "NAME_MALE_n" / "NAME_FEMALE_n", n from 1 to the count
    [[nodiscard]] static int numNamesMale() { return s_numNamesMale; }
    [[nodiscard]] static int numNamesFemale() { return s_numNamesFemale; }
    // Counts prefix + 1, prefix + 2, ... up to 9999 while `_exists`; the first gap ends the count.
    [[nodiscard]] static int CountNames(std::string_view _prefix, const std::function<bool(const std::string&)>& _exists);
    static void SetNameCounts(int _male, int _female);

    static constexpr int kAfflictionDirtyFur = 4;
    static constexpr int kAfflictionPregnancy = 5;

private:
    static inline engine::ClassStatic<int> s_numNamesMale{0};
    static inline engine::ClassStatic<int> s_numNamesFemale{0};
};

// The shipped catalogue tables.
[[nodiscard]] AfflictionData BuildDefaultAfflictions();
[[nodiscard]] AnimalAssetData BuildDefaultAnimalAssets();
[[nodiscard]] std::vector<AdoptionRequest> BuildDefaultAdoptionTexts();
[[nodiscard]] std::vector<AnimalInfo> BuildDefaultSpecialAnimals();
// Prefab name of an animal template: "animals/<type>_<n>" and "animals/<type>_rare_<n>".
[[nodiscard]] std::string AnimalPrefabName(AnimalType _type, bool _rare, int _variation);
// The delivered kinds, squirrel to otter.
[[nodiscard]] std::vector<AnimalType> DeliverableAnimalTypes();
