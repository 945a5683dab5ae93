// The HUD notification: its text and colour, the quote highlighting and the
// 3 s of real time it stays, fading over the last one.
#include "framework/flow/debug/ui_debug_hud_notification.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Veskor::Framework {
namespace {

// Sends messages through the Dbg HUD calls and checks what the notification component shows. A
// message is formatted, its quoted words are coloured, and the text and colour are set at once
// within the call. The fade needs stepped frames, which lower the canvas group's alpha by real
// time. The component must be enabled to receive anything. This is the colour expected for errors,
// while plain log messages are white.
constexpr engine::Color kErrorColor{1.0f, 0.3f, 0.3f, 1.0f};

// Puts the text on a child of the notification's object and sets both references within the batch,
// so the component is complete when the first message arrives.
class UIDebugHudNotificationTest : public testing::Test {
protected:
    void SetUp() override {
        engine::ConstructBatch([this] {
            engine::Object* go = engine::CreateObject("hud notification");
            m_Group = go->AddComponent<engine::ui::CanvasGroup>();
            m_Text = engine::CreateObject("text", &go->GetTransform())->AddComponent<engine::ui::Text>();
            m_Hud = go->AddComponent<UIDebugHudNotification>();
            m_Hud->m_CanvasGroup = m_Group;
            m_Hud->m_TextField = m_Text;
        });
    }
    engine::ui::CanvasGroup* m_Group = nullptr;
    engine::ui::Text* m_Text = nullptr;
    UIDebugHudNotification* m_Hud = nullptr;
};

TEST_F(UIDebugHudNotificationTest, ShowsAnErrorFullyFor2SecondsAndFadesOutOverTheThird) {
    EXPECT_EQ(m_Group->alpha, 0.0f);   // hidden from the start
    engine::Time::SetTimeScale(0.0f);  // real time counts, not game time
    Dbg::HudError(nullptr, "Bundle '{0}' is missing", {"name"});
    // The value is filled in before the quotes are searched, so the inserted name is highlighted.
    // The quotes themselves stay outside the tags.
    EXPECT_EQ(m_Text->text, "Bundle '<color=#8080ffff>name</color>' is missing");
    EXPECT_EQ(m_Text->color, kErrorColor);

    // The message is full up to 2 s. At 2.5 s half of the last second is left, which gives 0.5,
    // and at 3 s it is gone. The extra step shows that the alpha stays at 0 and doesn't go
    // negative.
    const std::vector<float> alphas{1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.0f, 0.0f};   // after each half second
    for (size_t i = 0; i < alphas.size(); ++i) {
        engine::StepFrame(0.5f);
        EXPECT_FLOAT_EQ(m_Group->alpha, alphas[i]) << "after " << 0.5f * static_cast<float>(i + 1) << " s";
    }
}

TEST_F(UIDebugHudNotificationTest, ANewerMessageReplacesTheTextAndRestartsTheTime) {
    Dbg::HudError(nullptr, "first");
    // Five half seconds make 2.5 s, which is in the middle of the fade.
    for (int i = 0; i < 5; ++i) engine::StepFrame(0.5f);
    EXPECT_FLOAT_EQ(m_Group->alpha, 0.5f);
    Dbg::HudLog(nullptr, "second");
    EXPECT_EQ(m_Text->text, "second");
    EXPECT_EQ(m_Text->color, engine::Color::White());
    engine::StepFrame(0.5f);
    // Had the first message's time run on, this would be its third second and the alpha would be
    // 0.
    EXPECT_FLOAT_EQ(m_Group->alpha, 1.0f);
}

TEST_F(UIDebugHudNotificationTest, FormatsAndHighlightsQuotedWords) {
    const std::string open = "<color=#8080ffff>";
    const std::string close = "</color>";
    struct Case {
        const char* format;
        std::vector<FormatValue> args;
        std::string shown;
    };
    // The tags alternate from the last quote backwards, starting with a closing one. With an even
    // number the leftmost quote opens a highlight. With three, the right pair encloses c and the
    // leftmost is left with a closing tag. Doubled braces shrink to one even without values.
    const std::vector<Case> cases{
        {"no quotes", {}, "no quotes"},
        {"'a' and '{0}'", {2}, "'" + open + "a" + close + "' and '" + open + "2" + close + "'"},
        {"a'b'c'd", {}, "a" + close + "'b'" + open + "c" + close + "'d"},   // odd: the leftmost gets a closing tag
        {"{{braces}}", {}, "{braces}"},                                       // always formatted
        {"{0} without a value", {}, "{0} without a value"},                   // malformed: as it stands
    };
    for (const Case& c : cases) {
        Dbg::HudLog(nullptr, c.format, c.args);
        // No frame is stepped, so the text has to change within the call itself.
        EXPECT_EQ(m_Text->text, c.shown) << c.format;
    }
}

TEST_F(UIDebugHudNotificationTest, ReceivesOnlyWhileEnabled) {
    // A message sent while the component is off is dropped and not kept for later, so the text is
    // still empty afterwards.
    m_Hud->SetEnabled(false);
    Dbg::HudLog(nullptr, "unseen");
    EXPECT_EQ(m_Text->text, "");
    m_Hud->SetEnabled(true);
    Dbg::HudLog(nullptr, "seen");
    EXPECT_EQ(m_Text->text, "seen");
}

TEST(UIDebugHudNotificationFieldTest, AFieldThatIsNoPlainTextOnlyTakesTheColour) {
    engine::ui::Image* image = nullptr;
    engine::ConstructBatch([&] {
        engine::Object* go = engine::CreateObject("hud notification");
        image = go->AddComponent<engine::ui::Image>();
        // The text field also accepts other graphics. An image has no text to set, so only its
        // colour can change.
        go->AddComponent<UIDebugHudNotification>()->m_TextField = image;   // no canvas group either
    });
    Dbg::HudError(nullptr, "text");
    EXPECT_EQ(image->color, kErrorColor);
    // Runs the fade once without a canvas group, which must not fail.
    engine::StepFrame(0.5f);
}

} // namespace
} // namespace Veskor::Framework
