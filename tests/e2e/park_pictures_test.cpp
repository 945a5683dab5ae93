// Every picture the game draws has one the product ships, in each language:
// the names the display list records on a walk through the first day, the
// decoration shop, the store screen and the achievements, and the names the
// park's catalogues hold for what one walk cannot meet (every kind of
// animal, every item, every house on the map).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/image/pictures.h"
#include "engine/image/texture.h"
#include "game/animals/animal.h"
#include "game/animals/animal_data.h"
#include "game/animals/item_data.h"
#include "hud/decoshop/deco_shop.h"
#include "tests/e2e/park_walk.h"

namespace {

constexpr const char* kShippedLanguages[] = {"en", "de"};

// A picture drawn as itself: a downloaded one loaded under its name, or the product's.
bool HasPicture(const std::string& _name) {
    const engine::TextureRef loaded = engine::FindTexture(_name);
    return (loaded && loaded->image) || engine::Pictures::Find(_name) != nullptr;
}

// Each name that has no picture in some shipped language, with the language.
std::set<std::string> WithoutPicture(const std::set<std::string>& _names) {
    std::set<std::string> missing;
    const std::string language = engine::Pictures::Language();
    for (const char* shipped : kShippedLanguages) {
        engine::Pictures::SetLanguage(shipped);
        for (const std::string& name : _names) {
            if (!HasPicture(name)) missing.insert(name + " (" + shipped + ")");
        }
    }
    engine::Pictures::SetLanguage(language);
    return missing;
}

class ParkPicturesTest : public ParkWalk {};

TEST_F(ParkPicturesTest, EveryPictureDrawnOnTheWalkHasOne) {
    std::set<std::string> drawn;
    EveryFrame([&drawn] {
        for (const engine::gui::DrawCommand& c : engine::gui::LastFrame().commands) {
            if (!c.texture.empty()) drawn.insert(c.texture);
        }
    });
    runs.Start();
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstDay());
    ASSERT_NO_FATAL_FAILURE(VisitTheShop());
    ASSERT_NO_FATAL_FAILURE(VisitTheStore());
    ASSERT_NO_FATAL_FAILURE(VisitTheAchievements());
    host.RunFrame();

    // The walk met the screens it is for.
    for (const char* seen : {"hud/btn_play", "popup/clockout", "popup/shop_frame", "store/entry", "popup/achievements_frame"}) {
        EXPECT_TRUE(drawn.contains(seen)) << seen;
    }
    EXPECT_EQ(WithoutPicture(drawn), std::set<std::string>{});
}

class ParkCataloguePicturesTest : public ParkSceneFixture {};

TEST_F(ParkCataloguePicturesTest, EveryPictureTheCataloguesNameHasOne) {
    std::set<std::string> named;
    const AnimalData& animals = *AnimalData::instance;
    for (AnimalType type : DeliverableAnimalTypes()) {
        for (const auto& [rare, variation] : {std::pair{false, 0}, std::pair{false, 1}, std::pair{true, 0}}) {
            engine::Object* made = engine::Instantiate(AnimalPrefabName(type, rare, variation));
            ASSERT_NE(made, nullptr) << AnimalPrefabName(type, rare, variation);
            const Animal* animal = made->GetComponent<Animal>();
            named.insert(animal->portrait);
            named.insert(animal->picAnimalType);
            engine::Destroy(made);
        }
    }
    for (const AfflictionInfo& affliction : animals.afflictions.afflictionInfo) named.insert(affliction.icon);
    named.insert(animals.afflictions.iconNoAffliction);
    for (const AdoptionPic& pic : animals.adoptionPics) named.insert({pic.iconN, pic.iconH});
    named.insert(animals.transporterPics.begin(), animals.transporterPics.end());
    for (const ItemData& item : BuildItemTable()) named.insert(item.sprite);
    for (const DecoCategory& category : DecoShop::instance->categories) {
        named.insert({category.texTab, category.texTabH});
        for (const DecoShopItem& item : category.items) named.insert(item.icon);
    }
    // Every element of every popup, the map's houses among them, in every look.
    for (const PopupInfo& popup : HUD::instance->popups) {
        for (const PopupStyleInfo& element : popup.styles) {
            for (const engine::gui::GuiStyle* style : {&element.style, &element.altStyle}) {
                for (const std::string* background :
                     {&style->normal.background, &style->hover.background, &style->active.background}) {
                    if (!background->empty()) named.insert(*background);
                }
            }
        }
    }
    host.RunFrame();
    EXPECT_EQ(WithoutPicture(named), std::set<std::string>{});
}

} // namespace
