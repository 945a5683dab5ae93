// The animal catalogue: affliction choice and cure lookups, adoption texts,
// name counting, and the shipped tables' coverage.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/animals/animal_data.h"
#include "shell/loca/loca_manager.h"
#include "shell/loca/loca_table.h"

namespace {

// Checks the animal catalogue in two ways: some tests overwrite its tables with a few hand-made
// rows to see which ones a lookup may return, others hold the shipped tables and language texts to
// rules the game relies on. The fixture adds a new AnimalData to a new object before each test, so
// the rows one test writes do not reach the next. Affliction and adoption lookups pick at random,
// so those tests draw 200 times and compare the set of indexes seen with the set allowed. The
// CatalogueTexts tests make their own component and load language text into the shared
// ILocaManager.
class CatalogueTest : public testing::Test {
protected:
    void SetUp() override { data = engine::CreateObject("AnimalData")->AddComponent<AnimalData>(); }
    AnimalData* data = nullptr;
};

TEST_F(CatalogueTest, IsCreatedSwitchedOffAsTheInstance) {
    EXPECT_EQ(AnimalData::instance.get(), data);
    EXPECT_FALSE(data->Enabled());
}

TEST_F(CatalogueTest, IsRightMedicationNeedsAnActiveRowOfTheTable) {
    const int rows = data->NumAfflictions();
    struct Case { int affliction; ItemType item; bool expected; };
    // Row 4 takes the sponge while active, but its healed form (-5) does not, so a cured animal
    // accepts no medication. Valid indexes end at rows - 1, so rows itself must already be refused
    // rather than read past the table.
    const Case cases[] = {
        {0, ItemType::pill, true},       {0, ItemType::bandage, false},  {4, ItemType::sponge, true},
        {5, ItemType::midwifery, true},  {-1, ItemType::pill, false},    {HealedAffliction(4), ItemType::sponge, false},
        {rows, ItemType::pill, false},   {rows + 7, ItemType::sponge, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data->IsRightMedication(c.affliction, c.item), c.expected) << c.affliction;
    }
}

TEST_F(CatalogueTest, PregnancyIsRowFiveActiveOrHealed) {
    EXPECT_TRUE(AnimalData::IsAfflictionPregnancy(5));
    EXPECT_TRUE(AnimalData::IsAfflictionPregnancy(-6));
    EXPECT_FALSE(AnimalData::IsAfflictionPregnancy(-5));
    EXPECT_FALSE(AnimalData::IsAfflictionPregnancy(4));
    // Both lines fit an encoding of -n - 1: 5 becomes -6, and 2 becomes -3, which turns back into
    // 2. The extra one gives row 0 a healed form of its own, which a plain change of sign could
    // not do.
    EXPECT_EQ(HealedAffliction(5), -6);
    EXPECT_EQ(HealedAffliction(HealedAffliction(2)), 2);
}

TEST_F(CatalogueTest, GetAfflictionPicksOnlyRowsThatFitTypeAndSex) {
    AfflictionInfo males;
    males.female = false;
    males.animals = {AnimalType::wolf};
    AfflictionInfo anyone;                       // default: every type and sex
    AfflictionInfo owlFemales;
    owlFemales.male = false;
    owlFemales.animals = {AnimalType::owl};
    AfflictionInfo nobody;
    // An empty animal set fits nothing, so index 3 appears in no allowed set below, not even for
    // `all`.
    nobody.animals = {};
    data->afflictions.afflictionInfo = {males, anyone, owlFemales, nobody};

    struct Case { AnimalType type; int sex; std::set<int> allowed; };
    // The numbers are positions in the list just assigned: 0 males, 1 anyone, 2 owlFemales, 3
    // nobody. Sex 0 is held against the male flag and sex 1 against the female flag, so a female
    // wolf loses row 0 and keeps row 1.
    const Case cases[] = {
        {AnimalType::wolf, 0, {0, 1}},
        {AnimalType::wolf, 1, {1}},
        {AnimalType::owl, 1, {1, 2}},
        {AnimalType::owl, 0, {1}},
        {AnimalType::owl, 2, {1, 2}},            // another sex value passes both flags
        {AnimalType::all, 1, {1, 2}},            // `all`: every row with some animal entry
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(data->GetAffliction(c.type, c.sex));
        // Comparing whole sets checks both directions: no forbidden row ever came up, and each
        // allowed row came up at least once.
        EXPECT_EQ(seen, c.allowed) << EnumToString(c.type) << " sex " << c.sex;
    }
}

TEST_F(CatalogueTest, NoFittingRowIsLoggedAndGivesNoActiveAffliction) {
    AfflictionInfo onlyWolves;
    onlyWolves.animals = {AnimalType::wolf};
    data->afflictions.afflictionInfo = {onlyWolves};
    // Only the sign is checked. Any value below zero is no active affliction, so callers should
    // test for < 0 and not for one particular number.
    EXPECT_LT(data->GetAffliction(AnimalType::owl, 0), 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "GetAffliction"));

    data->adoptionTexts.clear();
    // The -1 of a failed pick can go straight into GetAdoptionText, which answers with an empty
    // text, so the two calls can be chained without a check between them.
    EXPECT_EQ(data->GetAdoptionID(AnimalType::owl, 0, false, false), -1);
    EXPECT_EQ(data->GetAdoptionText(-1), "");
}

TEST_F(CatalogueTest, GetAdoptionIdFiltersRows) {
    data->adoptionTexts = {
        {"A_MALE", AnimalType::all, true, false, false, false},
        {"A_FEMALE", AnimalType::all, false, true, false, false},
        {"A_OWL", AnimalType::owl, true, true, false, false},
        {"A_PREG", AnimalType::all, false, true, true, false},
        {"A_RARE", AnimalType::all, true, true, false, true},
    };
    struct Case { AnimalType type; int sex; bool pregnant; bool rare; std::set<int> allowed; };
    // Pregnancy and rarity must match exactly, while sex only has to be permitted. A pregnant wolf
    // gets row 3 alone although row 1 also allows females, and a rare male owl gets row 4 but
    // neither 0 nor 2.
    const Case cases[] = {
        {AnimalType::wolf, 0, false, false, {0}},
        {AnimalType::wolf, 1, false, false, {1}},
        {AnimalType::owl, 0, false, false, {0, 2}},
        {AnimalType::wolf, 2, false, false, {0, 1}},   // sex 2 ignores both flags
        {AnimalType::wolf, 1, true, false, {3}},
        {AnimalType::owl, 0, false, true, {4}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(data->GetAdoptionID(c.type, c.sex, c.pregnant, c.rare));
        EXPECT_EQ(seen, c.allowed) << EnumToString(c.type) << " sex " << c.sex;
    }
}

TEST(CatalogueTexts, NamesAreCountedInTheLoadedTableUpToTheFirstGap) {
    ZembrantTools::ILocaManager::Instance().LoadFromText(R"(<?xml version="1.0" encoding="UTF-8"?>
<language id="en"><Default>
  <NAME_MALE_1>Bruno</NAME_MALE_1><NAME_MALE_2>Max</NAME_MALE_2><NAME_MALE_3>Finn</NAME_MALE_3>
  <NAME_MALE_5>Otto</NAME_MALE_5><NAME_FEMALE_1>Lotte</NAME_FEMALE_1>
  <ADOPTION_STD_1>%NAME% would love a garden.</ADOPTION_STD_1>
</Default></language>)");
    auto* data = engine::CreateObject("AnimalData")->AddComponent<AnimalData>();
    // NAME_MALE_4 is absent from the text above, so counting stops at 3 and NAME_MALE_5 is never
    // reached. A name added after a gap in the numbering would never be used.
    EXPECT_EQ(AnimalData::numNamesMale(), 3);
    EXPECT_EQ(AnimalData::numNamesFemale(), 1);
    ASSERT_EQ(data->adoptionTexts.front().locaID, "ADOPTION_STD_1");
    EXPECT_EQ(data->GetAdoptionText(0), "%NAME% would love a garden.");
    // Row 1 exists but its text is not in the loaded table. The result is then a visible marker
    // with section and id, unlike the empty text for index -1.
    EXPECT_EQ(data->GetAdoptionText(1), "UNKNOWN_LOCA_Default.ADOPTION_STD_2");
}

// Every text id the catalogue names is in every shipped language, and there
// are more names per sex than the park has boxes, so animals rarely share one.
TEST(CatalogueTexts, ShippedLanguagesHoldEveryCatalogueText) {
    auto* data = engine::CreateObject("AnimalData")->AddComponent<AnimalData>();
    std::vector<std::string> ids;
    for (const AfflictionInfo& row : data->afflictions.afflictionInfo) ids.push_back(row.locaID);
    for (const AdoptionRequest& row : data->adoptionTexts) ids.push_back(row.locaID);
    for (const AnimalInfo& special : data->specialAnimals) ids.push_back(special.name);
    for (const char* locale : {"en", "de"}) {
        SCOPED_TRACE(locale);
        const auto text = engine::Resources::LoadText(std::string("xml/loca_") + locale);
        // Has to stop the test here, because the text is dereferenced on the next line.
        ASSERT_TRUE(text.has_value());
        ZembrantTools::ILocaManager::Instance().LoadFromText(*text);
        for (const std::string& id : ids) EXPECT_TRUE(LocaManager::Exists(id)) << id;
        EXPECT_GT(AnimalData::CountNames("NAME_MALE_", LocaManager::Exists), 48);
        EXPECT_GT(AnimalData::CountNames("NAME_FEMALE_", LocaManager::Exists), 48);
    }
}

TEST_F(CatalogueTest, IapAnimalsMatchTheExactId) {
    ASSERT_NE(data->GetIapAnimals("animals_arctic"), nullptr);
    EXPECT_EQ(data->GetIapAnimals("animals_arctic")->size(), 3u);
    // The lookup is case-sensitive, and an unknown or empty id gives null, so callers must check
    // the result before using it.
    EXPECT_EQ(data->GetIapAnimals("Animals_Arctic"), nullptr);
    EXPECT_EQ(data->GetIapAnimals(""), nullptr);
}

// The shipped tables must let every random choice succeed for every animal
// that can occur: each kind and sex has an affliction, each kind, sex,
// pregnancy and rarity an adoption text, and each kind its templates.
TEST_F(CatalogueTest, ShippedTablesCoverEveryKindAndSex) {
    // The list is indexed by the enum value, so it needs one entry per type, in enum order. The
    // loop below checks the order by comparing each entry's own animalType with its index.
    ASSERT_EQ(data->animalAssetData.animalList.size(), static_cast<size_t>(AnimalType::numTypes));
    ASSERT_GT(data->NumAfflictions(), AnimalData::kAfflictionPregnancy);
    EXPECT_EQ(data->afflictions.afflictionInfo[5].medicationItem, ItemType::midwifery);
    // If this row allowed males, the random choice could make a male animal pregnant.
    EXPECT_FALSE(data->afflictions.afflictionInfo[5].male);
    ASSERT_GE(data->specialAnimals.size(), 3u);

    const auto kinds = DeliverableAnimalTypes();
    EXPECT_EQ(kinds.size(), 16u);
    for (AnimalType type : kinds) {
        EXPECT_EQ(data->animalAssetData.animalList[static_cast<size_t>(type)].animalType, type);
        EXPECT_FALSE(data->GetVariations(type).empty()) << EnumToString(type);
        EXPECT_FALSE(data->GetRareVariation(type).empty()) << EnumToString(type);
        for (int sex : {0, 1}) {
            EXPECT_GE(data->GetAffliction(type, sex), 0) << EnumToString(type);
            for (bool rare : {false, true}) {
                EXPECT_GE(data->GetAdoptionID(type, sex, false, rare), 0) << EnumToString(type);
                // Pregnancy texts are required for sex 1 only, since the pregnancy row excludes
                // males.
                if (sex == 1) {
                    EXPECT_GE(data->GetAdoptionID(type, sex, true, rare), 0) << EnumToString(type);
                }
            }
        }
    }
    // A pick without a fitting row logs an error, so a count of zero also shows that no lookup
    // above fell through.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

TEST_F(CatalogueTest, RandomHealthStaysInTheRowsBounds) {
    AfflictionInfo row;
    row.healthStartMin = 0.2f;
    row.healthStartMax = 0.25f;
    for (int i = 0; i < 100; ++i) {
        const float h = row.GetRandomHealth();
        // Both bounds are permitted results. The band is only 0.05 wide, so a value drawn from a
        // wider default range would soon fall outside it.
        EXPECT_GE(h, 0.2f);
        EXPECT_LE(h, 0.25f);
    }
}

} // namespace
