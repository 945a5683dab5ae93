// The seasonal gift in the shipped park scene: its calendar window, the
// year's preference that keeps it collected, last year's key going at the
// turn of the year, and a tap that pays once, popup or not, but only once
// the save is loaded.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/device/clock.h"
#include "engine/storage/prefs.h"
#include "game/core/savegame.h"
#include "game/park/gift.h"
#include "hud/hud/hud.h"
#include "hud/store/ingame_store.h"
#include "tests/game/interaction/park_scene_fixture.h"

namespace {

using namespace std::chrono;

// Holds no loaded park at first: a test picks its day and preferences through StartOn, and only
// then is the scene loaded.
class GiftTest : public ParkSceneFixture {
protected:
    engine::Ref<engine::Object> object;
    engine::Ref<Gift> gift;

    // Overridden to do nothing, so each test loads the park itself once the clock and the
    // preferences are as it needs them.
    void SetUp() override {}

    // The park as it starts on `_day`, with the preferences it finds.
    void StartOn(year_month_day _day, const std::vector<std::string>& _keys = {}) {
        // Clock and preferences are set before LoadPark, so that the gift finds them when the
        // scene starts. Ten in the morning keeps the date clear of midnight.
        engine::Clock::Set(local_days{_day} + hours{10});
        for (const std::string& key : _keys) engine::Prefs::SetInt(key, 1);
        LoadPark("en-US");
        // Before its window the gift exists but is inactive, so the search must reach inactive
        // objects too. Outside its month nothing is found and both members end up null.
        gift = engine::FindObjectOfType<Gift>(true);
        object = gift ? &gift->GetObject() : nullptr;
    }

    // Checks both models, so a gift showing both of them, or neither, does not count as opened.
    // The gift must have been found.
    bool Opened() const { return gift->modelCollected->ActiveSelf() && !gift->modelNormal->ActiveSelf(); }

    // Taps where the collider appears on the screen, then runs a few frames so that the input is
    // handled before a test looks at the result.
    void TapGift() {
        input.Tap(1, OnScreen(gift->GetComponent<engine::BoxCollider>()));
        host.RunFrames(3);
    }
};

// Every other park test plays on the test main's June day: no gift to tap by chance.
TEST_F(GiftTest, OnTheTestsDayTheParkHoldsNoGift) {
    LoadPark("en-US");
    EXPECT_EQ(engine::FindObjectOfType<Gift>(true), nullptr);
}

TEST_F(GiftTest, TheCalendarDecidesWhetherItShowsAndHowItLooks) {
    struct Case {
        const char* what;
        year_month_day day;
        std::vector<std::string> keys;
        // When false, shown and collected are not compared, as there is no gift left to ask; the
        // two key lists still are.
        bool kept;       // not destroyed: the gift's month
        bool shown;
        bool collected;
        std::vector<std::string> keysAfter;
        std::vector<std::string> keysGone;
    };
    // The key carries the year of the day. On 26 December 2026 the gift looks for GiftID2026, so
    // GiftID2025 does not make it collected and is removed. On 10 July 2027 GiftID2027 is the
    // current year's key and stays, though the gift itself is gone.
    const Case cases[] = {
        {"a day before the window", year{2026} / December / 23, {}, true, false, false, {}, {}},
        {"the window's first day", year{2026} / December / 24, {}, true, true, false, {}, {}},
        {"the window's last day", year{2026} / December / 31, {}, true, true, false, {}, {}},
        {"collected this year", year{2026} / December / 24, {"GiftID2026"}, true, true, true, {"GiftID2026"}, {}},
        {"collected last year", year{2026} / December / 26, {"GiftID2025"}, true, true, false, {}, {"GiftID2025"}},
        {"new year's day", year{2027} / January / 1, {"GiftID2026"}, false, false, false, {}, {"GiftID2026"}},
        {"a summer day", year{2027} / July / 10, {"GiftID2027"}, false, false, true, {"GiftID2027"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh start: a GiftID2026 left from "collected this year" would make
        // the gift of the next case collected as well.
        engine::ResetWorld();
        StartOn(c.day, c.keys);
        if (!c.kept) {
            EXPECT_FALSE(object) << "outside its month the gift leaves the scene";
        } else {
            ASSERT_TRUE(object && gift);
            EXPECT_EQ(object->ActiveSelf(), c.shown);
            EXPECT_EQ(gift->m_Collected, c.collected);
            EXPECT_EQ(Opened(), c.collected);
            EXPECT_EQ(gift->m_ID, "GiftID" + std::to_string(static_cast<int>(c.day.year())));
            // Holds for a collected gift too: loading it already opened must not play the opening
            // again.
            for (const auto& effect : gift->m_OpenParticleEffect) EXPECT_FALSE(effect->GetObject().ActiveSelf());
        }
        for (const std::string& key : c.keysAfter) EXPECT_TRUE(engine::Prefs::HasKey(key)) << key;
        for (const std::string& key : c.keysGone) EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
    }
}

TEST_F(GiftTest, ATapPaysOnceAYearEvenBehindAPopup) {
    StartOn(year{2026} / December / 27);
    ASSERT_TRUE(object && object->ActiveSelf());
    const int coins = Store::IngameStore::coins;

    // On the start screen the save is not loaded yet.
    ASSERT_FALSE(Savegame::loaded);
    TapGift();
    EXPECT_FALSE(gift->m_Collected);
    EXPECT_EQ(Store::IngameStore::coins.get(), coins);

    Play();
    // Read again after Play, so that the sums below measure the taps alone and not a change made
    // by starting the game.
    const int before = Store::IngameStore::coins;
    HUD::ShowPopup(PopupType::tutor);
    host.RunFrames(kSecond);
    TapGift();
    EXPECT_TRUE(gift->m_Collected);
    EXPECT_TRUE(Opened());
    EXPECT_EQ(Store::IngameStore::coins.get(), before + gift->m_Coins);
    EXPECT_EQ(engine::Prefs::GetInt("GiftID2026"), 1);
    for (const auto& effect : gift->m_OpenParticleEffect) EXPECT_TRUE(effect->IsPlaying());

    // The balance must stay at before + m_Coins; a second payment would make it before + 2 *
    // m_Coins.
    TapGift();
    EXPECT_EQ(Store::IngameStore::coins.get(), before + gift->m_Coins) << "the year's gift is paid once";
}

// The five expected rates fit 5 * (1 - |x + y - 1|)^4 in viewport coordinates. At (0.75, 0.25) the
// sum is 1, which gives the full 5; at (0.75, 0.75) it is 1.5, which gives 5 * 0.5^4 = 0.3125.
TEST_F(GiftTest, TheSparklesAreDensestInTheMiddleOfTheView) {
    StartOn(year{2026} / December / 24);
    Play();
    engine::ParticleSystem* sparkles = gift->p.Get();
    ASSERT_NE(sparkles, nullptr);
    ASSERT_TRUE(gift->m_OpenParticleEffect.empty() || sparkles != gift->m_OpenParticleEffect.front().Get());
    const engine::Camera* camera = engine::Camera::Main();
    struct Case {
        glm::vec2 viewport;
        float rate;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, 5.0f},
        {{0.75f, 0.25f}, 5.0f},      // off the centre along the other diagonal
        {{0.75f, 0.75f}, 0.3125f},   // 5 * 0.5^4
        {{1.5f, 0.5f}, 0.0f},        // past the edge
        {{0.0f, 0.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        // Only z is used, the gift's distance from the camera. Moving it along the ray by that
        // much keeps it in front of the camera and on the wanted viewport point.
        const glm::vec3 depth = camera->WorldToViewportPoint(gift->GetTransform().Position());
        const engine::Ray ray = camera->ScreenPointToRay(
            {c.viewport.x * static_cast<float>(engine::Screen::Width()),
             c.viewport.y * static_cast<float>(engine::Screen::Height())});
        gift->GetTransform().SetPosition(ray.origin + ray.direction * depth.z);
        // The rate follows the new position only once a frame has run.
        host.RunFrame();
        EXPECT_NEAR(sparkles->rateOverTime, c.rate, 1e-3f) << c.viewport.x << "," << c.viewport.y;
    }
}

} // namespace
