// The shipped catalogue: its texts are in every shipped language, each item
// unlocks animals the animal catalogue knows, and nothing is left for sale.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/animals/animal_data.h"
#include "hud/store/ingame_store.h"
#include "scenes/store_object.h"
#include "shell/loca/loca_manager.h"

namespace {

// Loads each language into the same manager in turn and looks up the title and description keys of
// the whole catalogue in it.
TEST(StoreCatalogueTest, ShippedLanguagesHoldEveryItemText) {
    for (const char* locale : {"en", "de"}) {
        SCOPED_TRACE(locale);
        const auto text = engine::Resources::LoadText(std::string("xml/loca_") + locale);
        // The text is dereferenced on the next line, so a missing resource has to end the test
        // here.
        ASSERT_TRUE(text.has_value());
        ASSERT_TRUE(ZembrantTools::ILocaManager::Instance().LoadFromText(*text));
        for (const Store::IapItem& item : StoreCatalogue()) {
            EXPECT_TRUE(LocaManager::Exists(item.locaIdTitle)) << item.locaIdTitle;
            EXPECT_TRUE(LocaManager::Exists(item.locaIdDescription)) << item.locaIdDescription;
        }
    }
}

TEST(StoreCatalogueTest, EveryItemUnlocksKnownAnimals) {
    auto* animals = engine::CreateObject("AnimalData")->AddComponent<AnimalData>();
    for (const Store::IapItem& item : StoreCatalogue()) {
        // A bundle unlocks the ids in its content, and its own id is not looked up; any other item
        // unlocks the animals listed under its own id.
        const std::vector<std::string> unlocks =
            item.type == Store::IapType::bundle ? item.bundleContent : std::vector<std::string>{item.id};
        for (const std::string& id : unlocks) EXPECT_NE(animals->GetIapAnimals(id), nullptr) << item.id << ": " << id;
    }
}

TEST(StoreCatalogueTest, EverythingIsOwnedFromTheStart) {
    // The object comes back inactive, so the store has not registered its instance yet; activating
    // it does that.
    engine::Object* storeObject = BuildStoreObject();
    EXPECT_EQ(Store::IngameStore::instance.get(), nullptr);   // asleep until Game switches it on
    storeObject->SetActive(true);
    // The loop below reads the items through the instance, so the test can't go on without it.
    ASSERT_NE(Store::IngameStore::instance.get(), nullptr);
    EXPECT_EQ(Store::IngameStore::numItemsAvailable.get(), 0);
    for (const Store::IapItem& item : Store::IngameStore::instance->items) EXPECT_TRUE(item.IsOwned()) << item.id;
}

} // namespace
