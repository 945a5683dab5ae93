// The park's save block in the shipped park scene: what a new game writes,
// a park restored from its own block, the pending delivery and request, the
// kinds unlocked by the store, and stored values the park does not have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/animals/animal_data.h"
#include "game/core/save_values.h"
#include "game/park/animal_delivery.h"
#include "game/park/park_save_block.h"
#include "hud/store/ingame_store.h"
#include "tests/game/interaction/park_scene_fixture.h"

namespace {

class ParkSaveTest : public ParkSceneFixture {
protected:
    // The block's sections.
    static std::vector<std::string> Sections(const std::string& _block) {
        std::vector<std::string> out;
        for (std::string_view s : SplitFields(_block, '|')) out.emplace_back(s);
        return out;
    }
    int NumBoxes() const { return static_cast<int>(park->AllBoxes().size()); }
    // A block of `_entries` box entries (the rest of the park left out), no delivery, and the request.
    static std::string Block(const std::vector<std::string>& _entries, const std::string& _delivery,
                             const std::string& _request) {
        std::string boxes;
        for (const std::string& entry : _entries) boxes += entry + "!";
        return "|" + boxes + "|" + _delivery + "|" + _request;
    }
    static std::string Occupied(const std::string& _animal) {
        return "bowl_water_std§1&bowl_food_std§2&§1&bed_straw§0&§0&1$" + _animal;
    }
};

TEST_F(ParkSaveTest, ANewGameWritesItsKindsItsBoxesAndNoEvents) {
    const std::string block = park->GetSaveData();
    EXPECT_TRUE(engine::Log::Contains("ParkManager (S): " + block));
    const std::vector<std::string> sections = Sections(block);
    ASSERT_EQ(sections.size(), 4u);
    // The free kinds and those of the store's owned items; none and all are no kinds.
    std::vector<std::string_view> flags = SplitFields(sections[0], '&');
    ASSERT_EQ(flags.size(), static_cast<size_t>(AnimalType::numTypes));
    EXPECT_EQ(flags[0], "0");
    EXPECT_EQ(flags[1], "0");
    for (AnimalType type : AnimalData::instance->freeAnimalTypes) EXPECT_EQ(flags[static_cast<size_t>(type)], "1");
    EXPECT_EQ(flags[static_cast<size_t>(AnimalType::polar_fox)], "1");   // animals_arctic is owned from the start
    // One entry per box, each ending with "!"; the starter squirrel in the first.
    EXPECT_EQ(static_cast<int>(SplitFields(sections[1], '!').size()), NumBoxes() + 1);
    EXPECT_TRUE(sections[1].starts_with("bowl_water_std§0&bowl_food_std§0&§-1&bed_straw§0&§0&1$" +
                                        Home()->animal->animalName() + "&0&0&0&"))
        << sections[1].substr(0, 120);
    EXPECT_EQ(sections[2], "");
    EXPECT_EQ(sections[3], "-1&-1&-1&0&");
}

TEST_F(ParkSaveTest, AParkRestoredFromItsBlockWritesTheSameBlock) {
    // A park with some history: a fed owl, an adopted squirrel's box left to clean,
    // a pending delivery and a request for the starter.
    AnimalInfo owl;
    owl.animalType = AnimalType::owl;
    owl.name = "Hoot";
    owl.sex = 1;
    owl.days = 3;
    owl.weight = 0.3f;
    owl.wellness = 0.7f;
    owl.health = 0.4f;
    owl.affliction = HealedAffliction(2);
    owl.numSnacks = 2;
    ASSERT_TRUE(park->AddAnimal(owl, true));
    AnimalBox* owlBox = park->newAnimalBox.Get();
    owlBox->GetEquipment(BoxEquipmentType::food)->SetCharge(2);
    AnimalBox* emptied = Emptied();
    park->ForceRequest(AnimalType::squirrel);
    ASSERT_TRUE(park->IsRequestActive());
    AnimalInfo guest;
    guest.animalType = AnimalType::beaver;
    guest.name = "Bucky";
    guest.variation = 1;
    guest.deliveryVar = 2;
    ParkManager::newAnimal = guest;
    const std::string before = park->GetSaveData();
    ParkManager::newAnimal = std::nullopt;

    // The park changes, then reads its block back.
    owlBox->RemoveAnimal();
    Home()->animal->animalName("Renamed");
    ParkManager::requestedText = std::string("stale");
    const int horns = Plays("transporter_horn");
    park->SetSaveData(kParkBlockVersion, before);
    EXPECT_EQ(park->GetSaveData(), before);

    ASSERT_TRUE(owlBox->animal);
    EXPECT_EQ(owlBox->animal->animalName(), "Hoot");
    EXPECT_EQ(owlBox->animal->days(), 3);
    EXPECT_FLOAT_EQ(owlBox->animal->health(), 0.4f);
    EXPECT_EQ(owlBox->GetEquipment(BoxEquipmentType::food)->charge(), 2);
    EXPECT_FALSE(emptied->cleaned());
    EXPECT_EQ(emptied->GetLitterCharge(), 0);
    // The request's text names the animal now in its box, not a stored text.
    EXPECT_NE(ParkManager::requestedText.get().find(Home()->animal->animalName()), std::string::npos);
    // The delivery is there at once: its vehicle stands in the park and sounds its horn.
    ASSERT_TRUE(ParkManager::newAnimal.get());
    EXPECT_TRUE(ParkManager::newAnimal.get()->ready);
    EXPECT_EQ(ParkManager::newAnimal.get()->name, "Bucky");
    EXPECT_NE(ParkManager::transporter.get().Get(), nullptr);
    EXPECT_EQ(Plays("transporter_horn"), horns + 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

TEST_F(ParkSaveTest, StoredValuesOutOfRangeAreDroppedAndTheRestLoads) {
    const std::string nutty = "Nutty&0&0&5&0.5&0.5&0.5&-1&0&0&False";
    struct Case {
        const char* what;
        std::string block;
        const char* log;
    };
    std::vector<std::string> beyond(static_cast<size_t>(NumBoxes()), "");
    beyond[0] = Occupied(nutty);
    beyond.push_back(Occupied(nutty));
    const Case cases[] = {
        {"a box the park does not have", Block(beyond, "", "-1&-1&-1&0&"), "the park has no box"},
        {"a request for an empty box", Block({Occupied(nutty)}, "", "1&0&0&0&"), "finds no animal there"},
        {"a request for a house the park does not have", Block({Occupied(nutty)}, "", "0&99&0&0&"),
         "finds no animal there"},
        {"a request with an unknown text", Block({Occupied(nutty)}, "", "0&0&999&0&"), "has no such text"},
        {"a delivery without its template", Block({Occupied(nutty)}, "owl&Rex&0&9&0.5&0.5&0.5&-1&0&False", "-1&-1&0&0&"),
         "the delivery is dropped"},
        {"an item the table does not know", Block({"golden_bowl§1&bowl_food_std§2&§1&bed_straw§0&§0&1$" + nutty}, "",
                                                  "-1&-1&0&0&"),
         "unknown item 'golden_bowl'"},
        {"an animal of a variation the kind does not have", Block({Occupied(nutty), Occupied("Ghost&0&7&0&0.5&0.5&0.5&-1&0&0&False")}, "",
                                                                  "-1&-1&0&0&"),
         "cannot be made"},
    };
    for (const Case& c : cases) {
        engine::Log::Clear();
        ASSERT_NO_THROW(park->SetSaveData(kParkBlockVersion, c.block)) << c.what;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, c.log)) << c.what;
        // The first box loaded all the same; no event is pending.
        ASSERT_TRUE(Home()->animal) << c.what;
        EXPECT_EQ(Home()->animal->animalName(), "Nutty") << c.what;
        EXPECT_FALSE(park->IsRequestActive()) << c.what;
        EXPECT_FALSE(ParkManager::newAnimal.get().has_value()) << c.what;
        EXPECT_EQ(ParkManager::transporter.get().Get(), nullptr) << c.what;
    }
    // The animal that cannot be made leaves its box empty and clean.
    EXPECT_TRUE(Box(1)->cleaned());
    EXPECT_FALSE(Box(1)->animal);
    // Only the unknown item's slot stays empty.
    park->SetSaveData(kParkBlockVersion, cases[5].block);
    EXPECT_FALSE(Home()->GetEquipment(BoxEquipmentType::water)->decoObject);
    EXPECT_EQ(Home()->GetEquipment(BoxEquipmentType::food)->decoID, "bowl_food_std");
}

TEST_F(ParkSaveTest, EveryLoadUnlocksTheFreeKindsAndTheStoresItems) {
    ParkManager::animalAvailable.get().fill(false);
    AnimalData::instance->freeAnimalTypes.push_back(AnimalType::numTypes);
    park->SetSaveData(kParkBlockVersion, Block({}, "", "-1&-1&0&0&"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "numTypesis not an allowed animal!"));
    EXPECT_TRUE(ParkManager::animalAvailable.get()[static_cast<size_t>(AnimalType::squirrel)]);
    // The store has told the park once, at the new game's load; a later
    // purchase reaches it through the same callback.
    EXPECT_FALSE(ParkManager::animalAvailable.get()[static_cast<size_t>(AnimalType::horse)]);
    Store::IngameStore::purchaseCallback.get()("animals_ranch");
    EXPECT_TRUE(ParkManager::animalAvailable.get()[static_cast<size_t>(AnimalType::horse)]);
    // Stored flags add to them.
    park->SetSaveData(kParkBlockVersion, "0&0&0&0&0&0&0&0&0&0&0&0&0&0&0&0&0&1|||-1&-1&0&0&");
    EXPECT_TRUE(ParkManager::animalAvailable.get()[static_cast<size_t>(AnimalType::otter)]);
}

} // namespace
