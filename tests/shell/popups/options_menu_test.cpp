// The options button: set-up, states, the slide of its first show, and the
// privacy-policy page by the active locale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/ui/rect_transform.h"
#include "shell/loca/loca_manager.h"
#include "shell/popups/options_menu.h"
#include "shell/popups/options_menu_ui.h"

namespace {

// Drives an options menu through its static Init and SetState calls and reads the result from the
// button: whether it is active, how high it sits, and which page a click opens. The fixture builds
// the menu, its view and the button before each test but leaves Init to the test, because SetState
// only logs until Init has succeeded. Time moves only through StepFrame, so the slide is sampled
// at fixed steps.
constexpr float kStep = 0.1f;

class OptionsMenuTest : public testing::Test {
protected:
    void SetUp() override {
        engine::ConstructBatch([&] {
            engine::Object* root = engine::CreateObject("OptionsMenu");
            menu = root->AddComponent<OptionsMenu>();
            view = root->AddComponent<OptionsMenuUI>();
            menu->ui = view;
            button = engine::CreateObject("PolicyButton", &root->GetTransform());
            rect = button->AddComponent<engine::ui::RectTransform>();
            // The rest height of 40 is the base for the expected slide heights; being other than
            // zero, it tells a position relative to rest from an absolute one.
            rect->anchoredPosition = {30.0f, 40.0f};
            view->objStartButton = button;
        });
    }
    [[nodiscard]] float ButtonY() const { return rect->anchoredPosition.y; }

    OptionsMenu* menu = nullptr;
    OptionsMenuUI* view = nullptr;
    engine::Object* button = nullptr;
    engine::ui::RectTransform* rect = nullptr;
};

TEST_F(OptionsMenuTest, SetStateBeforeInitOnlyLogs) {
    OptionsMenu::SetState(OptionsMenu::State::start);
    EXPECT_TRUE(engine::Log::Contains("Config: SetState() - Config not initialized!"));
    // The refusal above reads "SetState() - ", with brackets, so it does not match this prefix of
    // an accepted change.
    EXPECT_FALSE(engine::Log::Contains("Config: SetState - "));
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(view->state, OptionsMenu::State::hide);
}

TEST_F(OptionsMenuTest, InitWithoutInstanceFails) {
    // Removes the menu that SetUp built, so Init finds no instance. The fixture's raw pointers
    // must not be used after this.
    engine::ResetWorld();
    engine::Log::SetEcho(false);
    EXPECT_FALSE(OptionsMenu::Init(nullptr));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Config - Init(): not instantiated!"));
    EXPECT_FALSE(OptionsMenu::initialized);
}

TEST_F(OptionsMenuTest, FirstShowSlidesInLaterShowsAtRest) {
    ASSERT_TRUE(OptionsMenu::Init(nullptr));
    EXPECT_TRUE(engine::Log::Contains("Config - Init()!"));
    EXPECT_FALSE(button->ActiveSelf());

    OptionsMenu::SetState(OptionsMenu::State::start);
    EXPECT_TRUE(engine::Log::Contains("Config: SetState - start"));
    EXPECT_TRUE(button->ActiveSelf());
    std::vector<float> heights;
    for (int i = 0; i < 6; ++i) {
        engine::StepFrame(kStep);
        heights.push_back(ButtonY());
    }
    // Each step of 0.1 raises the button by 40: -120, -80, -40, 0, then 40 at the fifth step. The
    // sixth value shows that it stops there.
    const std::vector<float> expected = {40.0f - 160.0f, 40.0f - 120.0f, 40.0f - 80.0f, 40.0f - 40.0f, 40.0f, 40.0f};
    ASSERT_EQ(heights.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(heights[i], expected[i], 0.01f) << i;

    OptionsMenu::SetState(OptionsMenu::State::hide);
    EXPECT_FALSE(button->ActiveSelf());
    OptionsMenu::SetState(OptionsMenu::State::full);
    EXPECT_FALSE(button->ActiveSelf());
    OptionsMenu::SetState(OptionsMenu::State::start);
    // One step into the first show the button stood at -120; here it is already at 40, so the
    // slide is not played again.
    engine::StepFrame(kStep);
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_FLOAT_EQ(ButtonY(), 40.0f);
}

TEST_F(OptionsMenuTest, PolicyPageFollowsTheActiveLocale) {
    int clicks = 0;
    ASSERT_TRUE(OptionsMenu::Init([&] { ++clicks; }));
    struct Case {
        const char* locale;
        std::string_view page;
    };
    const Case cases[] = {
        {"de-ch", OptionsMenu::urlPolicyDE},
        {"de", OptionsMenu::urlPolicyDE},
        {"en-us", OptionsMenu::urlPolicy},
        {"", OptionsMenu::urlPolicy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        LocaManager::activeLocale = std::string(c.locale);
        view->OnClick(button);
        // Stops the test if no page was opened, since back() on an empty list is undefined.
        ASSERT_FALSE(engine::Device::OpenedUrls().empty());
        EXPECT_EQ(engine::Device::OpenedUrls().back(), c.page);
    }
    EXPECT_EQ(clicks, 4);
    // With equal addresses the cases above could not tell the German page from the other one.
    EXPECT_NE(OptionsMenu::urlPolicyDE, OptionsMenu::urlPolicy);

    // a click on anything else does nothing
    view->OnClick(&menu->GetObject());
    // Both counts stay at the four from the loop: neither the menu's own object nor null opens a
    // page or runs the callback.
    view->OnClick(nullptr);
    EXPECT_EQ(engine::Device::OpenedUrls().size(), 4u);
    EXPECT_EQ(clicks, 4);
}

} // namespace
