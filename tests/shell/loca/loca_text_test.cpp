// The text component's creation step: localised text and font into the
// retained-UI text element on its object, once, then it switches itself off.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/gui/font.h"
#include "engine/ui/text.h"
#include "shell/fonts/font_manager.h"
#include "shell/loca/loca_manager.h"
#include "shell/loca/loca_text.h"

namespace {

// Each test builds a label in a construct batch and reads the result straight after it, with no
// frame stepped in between. SetUp puts the table, the locale and the bold font in place before any
// label exists. MakeLabel gives the text element scene values of its own, so a replaced value can
// be told from a kept one. The content root is shared state, so TearDown puts back what SetUp
// saved.
class LocaTextTest : public testing::Test {
protected:
    void SetUp() override {
        savedRoot = engine::Resources::ContentRoot();
        // With no such folder on disk, the shipped tables cannot supply a text; the table added
        // next has to.
        engine::Resources::SetContentRoot("/nonexistent-loca-content");
        engine::Resources::AddText(std::string(LocaManager::baseFileName) + "en",
                                   "<language id=\"en\"><Menu><PLAY>Play</PLAY></Menu></language>");
        LocaManager::SetLocale("en");
        FontManager::fontBold = engine::LoadFont("bold");
    }
    void TearDown() override { engine::Resources::SetContentRoot(savedRoot); }

    // Built as a scene builds it: settings first, creation step after the batch.
    static LocaText* MakeLabel(const std::string& _id, FontType _font, bool _withText = true) {
        LocaText* loca = nullptr;
        engine::ConstructBatch([&] {
            engine::Object* label = engine::CreateObject("Label");
            if (_withText) {
                auto* text = label->AddComponent<engine::ui::Text>();
                text->text = "scene text";
                text->font = engine::LoadFont("scene font");
            }
            loca = label->AddComponent<LocaText>();
            loca->id = _id;
            loca->fontType = _font;
        });
        return loca;
    }

    std::string savedRoot;
};

TEST_F(LocaTextTest, AppliesTextAndFontThenSwitchesOff) {
    struct Case {
        const char* name;
        const char* id;
        FontType font;
        std::string text;
        std::string fontName;
    };
    // "Menu.PLAY" leads through the Menu and PLAY elements to "Play". The last two rows each hold
    // back one half: an empty id still gets the bold font, and undef still gets the text.
    const Case cases[] = {
        {"both", "Menu.PLAY", FontType::bold, "Play", "bold"},
        {"empty id keeps the text", "", FontType::bold, "scene text", "bold"},
        {"undef keeps the font", "Menu.PLAY", FontType::undef, "Play", "scene font"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocaText* loca = MakeLabel(c.id, c.font);
        ASSERT_NE(loca, nullptr);
        const auto* text = loca->GetComponent<engine::ui::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, c.text);
        ASSERT_NE(text->font, nullptr);
        EXPECT_EQ(text->font->name, c.fontName);
        EXPECT_FALSE(loca->Enabled());
    }
}

TEST_F(LocaTextTest, WithoutATextElementItLogsAndStops) {
    LocaText* loca = MakeLabel("Menu.PLAY", FontType::bold, false);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "LocaText: no text component found in Label"));
    // The error path ends before the switch-off, so the component stays enabled, unlike in the
    // cases above.
    EXPECT_TRUE(loca->Enabled());
}

} // namespace
