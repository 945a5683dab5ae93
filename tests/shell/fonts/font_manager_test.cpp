/*
 * Feeds characters and a font id to FontManager through SetLocaChars, gives it font sets, and
 * checks which fonts land in its static slots. Selection needs both a non-empty character string
 * and a living component, and whichever arrives second triggers it. The slots are static and
 * outlast a component, so scenarios within one test are separated by ResetWorld, which empties
 * them.
 */
#include "shell/fonts/font_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

engine::FontRef MakeFont(const std::string& _name) {
    auto font = std::make_shared<engine::Font>();
    font->name = _name;
    return font;
}

// The tag goes into the three font names, so a test can tell which set a font came from even when
// two sets share an id.
FontSet MakeSet(const std::string& _id, const std::string& _tag) {
    return {_id, MakeFont(_tag + " std"), MakeFont(_tag + " bold"), MakeFont(_tag + " counter")};
}

// A park-scene font manager with its scene data set before it wakes.
FontManager* CreateFontManager(std::vector<FontSet> _sets) {
    FontManager* manager = nullptr;
    // Waking is held back until the batch ends. Without it the component would wake inside
    // AddComponent, before its font sets are assigned, and would find none to select from.
    engine::ConstructBatch([&] {
        manager = engine::CreateObject("FontManager")->AddComponent<FontManager>();
        manager->fontsets = std::move(_sets);
    });
    return manager;
}

// Gives "none" for an empty slot so that a comparison can fail cleanly instead of dereferencing
// null.
std::string CurrentStd() { return FontManager::fontStd.get() ? FontManager::fontStd.get()->name : "none"; }

} // namespace

// Ids are compared with case, so "LATIN" matches neither "latin" nor "Latin". Of the two "latin"
// sets the earlier one wins, and an id without a match leaves the slots empty.
TEST(FontManager, SelectsTheFirstSetWithExactlyTheWantedId) {
    const std::pair<const char*, const char*> cases[] = {
        {"latin", "first latin"}, {"Latin", "capital"}, {"cyrillic", "cyrillic"},
        {"LATIN", "none"},        {"UNKNOWN_LOCA_Default.FONT", "none"},
    };
    for (const auto& [id, chosen] : cases) {
        SCOPED_TRACE(id);
        engine::ResetWorld();
        FontManager::SetLocaChars("abc", id);
        CreateFontManager({MakeSet("latin", "first latin"), MakeSet("Latin", "capital"),
                           MakeSet("latin", "second latin"), MakeSet("cyrillic", "cyrillic")});
        EXPECT_EQ(CurrentStd(), std::string(chosen) + (std::string_view(chosen) == "none" ? "" : " std"));
        if (FontManager::fontStd.get()) {
            EXPECT_EQ(FontManager::fontBold.get()->name, std::string(chosen) + " bold");
            EXPECT_EQ(FontManager::fontCounter.get()->name, std::string(chosen) + " counter");
        }
    }
}

// Types without a font of their own, including undef and the numFonts end marker, resolve to the
// standard font.
TEST(FontManager, GetFontByType) {
    FontManager::SetLocaChars("a", "latin");
    CreateFontManager({MakeSet("latin", "latin")});
    const std::pair<FontType, const char*> cases[] = {
        {FontType::normal, "latin std"},    {FontType::bold, "latin bold"},  {FontType::universal, "latin std"},
        {FontType::counter, "latin counter"}, {FontType::undef, "latin std"}, {FontType::numFonts, "latin std"},
    };
    for (const auto& [type, name] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(FontManager::GetFont(type));
        EXPECT_EQ(FontManager::GetFont(type)->name, name);
    }
}

TEST(FontManager, PreRendersTheLanguageCharactersAndDigits) {
    FontSet set = MakeSet("latin", "latin");
    set.fontCounter = nullptr;   // a set without a counter font is skipped, not a crash
    FontManager::SetLocaChars("aä😀", "latin");
    // The set is copied here, but its fonts are shared, so what the manager prepares is visible
    // through the local set.
    CreateFontManager({set});
    // The language characters keep their order and the ten digits follow. The emoji counts as one
    // character, not as its four UTF-8 bytes.
    EXPECT_EQ(set.fontStd->preparedCharacters, U"aä😀0123456789");
    EXPECT_EQ(set.fontBold->preparedCharacters, U"aä😀0123456789");

    FontSet counter = MakeSet("latin", "other");
    FontManager::instance->fontsets = {counter};
    // Replacing the sets on a living component selects nothing by itself, so Init has to run
    // again.
    FontManager::Init();
    // The counter font is prepared with digits alone, without the language characters.
    EXPECT_EQ(counter.fontCounter->preparedCharacters, U"0123456789");
}

TEST(FontManager, InitRunsWhenBothTheCharactersAndTheComponentExist) {
    // characters first, component later: the park scene's usual order
    FontManager::SetLocaChars("a", "latin");
    EXPECT_FALSE(FontManager::fontStd.get());
    FontManager* manager = CreateFontManager({MakeSet("latin", "latin")});
    EXPECT_EQ(FontManager::instance.get(), manager);
    EXPECT_EQ(CurrentStd(), "latin std");

    // component first: SetLocaChars selects at once
    engine::ResetWorld();
    CreateFontManager({MakeSet("latin", "latin")});
    EXPECT_FALSE(FontManager::fontStd.get());
    FontManager::SetLocaChars("a", "latin");
    EXPECT_EQ(CurrentStd(), "latin std");

    // no characters (no table loaded): waking does not select
    engine::ResetWorld();
    // The id matches the set, so the empty character string alone is what holds selection back. It
    // counts as a normal state and logs no error.
    FontManager::SetLocaChars("", "latin");
    CreateFontManager({MakeSet("latin", "latin")});
    EXPECT_FALSE(FontManager::fontStd.get());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

// An empty id is logged but still compared, so it matches the set whose id is empty too. With no
// sets at all, Init stops after logging and leaves the earlier font in its slot.
TEST(FontManager, BadInputsAreLogged) {
    CreateFontManager({MakeSet("", "unnamed")});
    FontManager::SetLocaChars("a", "");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "FontManager Init(): fontID empty!"));
    EXPECT_EQ(CurrentStd(), "unnamed std");   // it goes on and selects

    engine::ResetWorld();
    FontManager::fontStd = MakeFont("kept");
    CreateFontManager({});
    FontManager::SetLocaChars("a", "latin");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "FontManager Init(): no fontsets!"));
    EXPECT_EQ(CurrentStd(), "kept");
}

TEST(FontManager, ADestroyedComponentIsNoLongerTheInstance) {
    FontManager* manager = CreateFontManager({MakeSet("latin", "latin")});
    engine::Destroy(&manager->GetObject());
    // Destroy only marks the object; the removal happens during this frame. SetLocaChars must then
    // find no instance to select with.
    engine::StepFrame(1.0f / 60);
    EXPECT_EQ(FontManager::instance.get(), nullptr);
    FontManager::SetLocaChars("a", "latin");
    EXPECT_FALSE(FontManager::fontStd.get());
}
