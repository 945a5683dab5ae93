// The localisation set-up before the park, as the start-up scene runs it, and
// the park scene's font manager picking the language's font set.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "scenes/game_scenes.h"
#include "shell/fonts/font_manager.h"
#include "shell/loca/loca_manager.h"

namespace {

struct Case {
    const char* deviceLocale;
    const char* expectedLocale;
};

class ParkTextsTest : public testing::TestWithParam<Case> {};

TEST_P(ParkTextsTest, ShippedTablesSelectTheParkFonts) {
    engine::Device::SetLocale(GetParam().deviceLocale);
    engine::CreateObject("Loca")->AddComponent<LocaManager>();   // what scene 0 holds
    EXPECT_EQ(LocaManager::activeLocale.get(), GetParam().expectedLocale);

    RegisterGameScenes();
    engine::LoadScene(kParkSceneIndex);
    engine::StepFrame(1.0f / 60.0f);

    ASSERT_NE(FontManager::GetFont(FontType::normal), nullptr);
    EXPECT_EQ(FontManager::GetFont(FontType::normal)->name, "latin_standard");
    EXPECT_EQ(FontManager::GetFont(FontType::bold)->name, "latin_bold");
    EXPECT_FALSE(FontManager::GetFont(FontType::normal)->preparedCharacters.empty());
    EXPECT_EQ(LocaManager::GetString("FONT"), "latin");
}

INSTANTIATE_TEST_SUITE_P(Locales, ParkTextsTest,
                         testing::Values(Case{"de-DE", "de"}, Case{"en-US", "en"}, Case{"fr-FR", "en"}));

} // namespace
