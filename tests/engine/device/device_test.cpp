// Device facts: the locale from the environment, overrides and their reset.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "tests/engine/support/scoped_env.h"

namespace {

using engine::Device;
using Env = std::optional<std::string>;

// Checks facts about the device that are read from the machine or set by a test. The locale comes
// from three environment variables unless SetLocale overrides it, and the first test runs a table
// of settings through that choice. The other facts have defaults, take class-wide overrides and
// return to the defaults on ResetWorld. Opened addresses are kept in a list and written to the
// log, where the last test looks for them.
TEST(Device, LocaleFromTheEnvironment) {
    struct Case {
        // Optional, so a row can tell an unset variable (nullopt) from one that is set but empty.
        Env lcAll, lcMessages, lang;
        std::string expected;
    };
    // The encoding after the dot and the modifier after the @ are dropped, and the letter case is
    // put right: "EN_gb" becomes "en-GB". Values that name no usable language, such as "C" or
    // "de_", give "en-US". In the last row "C" in LC_ALL is not skipped like an empty value: it
    // wins, and the French setting is not used.
    const Case cases[] = {
        {std::nullopt, std::nullopt, "de_DE.UTF-8", "de-DE"},
        {std::nullopt, std::nullopt, "pt_BR", "pt-BR"},
        {std::nullopt, std::nullopt, "fr", "fr"},
        {std::nullopt, std::nullopt, "ca_ES.UTF-8@valencia", "ca-ES"},
        {std::nullopt, std::nullopt, "es_419.UTF-8", "es-419"},
        {std::nullopt, std::nullopt, "EN_gb", "en-GB"},
        {std::nullopt, std::nullopt, "C", "en-US"},
        {std::nullopt, std::nullopt, "C.UTF-8", "en-US"},
        {std::nullopt, std::nullopt, "POSIX", "en-US"},
        {std::nullopt, std::nullopt, "", "en-US"},
        {std::nullopt, std::nullopt, std::nullopt, "en-US"},
        {std::nullopt, std::nullopt, "../../etc", "en-US"},
        {std::nullopt, std::nullopt, "de_", "en-US"},
        // LC_ALL wins over LC_MESSAGES, which wins over LANG; empty ones are skipped
        {"it_IT.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "it-IT"},
        {std::nullopt, "fr_FR.UTF-8", "de_DE.UTF-8", "fr-FR"},
        {"", "", "de_DE.UTF-8", "de-DE"},
        {"C", "fr_FR.UTF-8", "de_DE.UTF-8", "en-US"},
    };
    for (const Case& c : cases) {
        testing_support::ScopedEnv env;
        // All three are set for each case, so the environment of the machine running the tests
        // cannot decide the result.
        env.Set("LC_ALL", c.lcAll);
        env.Set("LC_MESSAGES", c.lcMessages);
        env.Set("LANG", c.lang);
        EXPECT_EQ(Device::Locale(), c.expected) << c.lcAll.value_or("-") << " / " << c.lcMessages.value_or("-")
                                                << " / " << c.lang.value_or("-");
    }
}

TEST(Device, SetLocaleOverridesUntilClearedOrReset) {
    testing_support::ScopedEnv env;
    // Both would win over LANG, so they have to be out of the way for the fallback to be German.
    env.Set("LC_ALL", std::nullopt);
    env.Set("LC_MESSAGES", std::nullopt);
    env.Set("LANG", "de_DE.UTF-8");
    Device::SetLocale("ja-JP");
    EXPECT_EQ(Device::Locale(), "ja-JP");
    // An empty string removes the override instead of becoming the locale, so the environment
    // counts again.
    Device::SetLocale("");
    EXPECT_EQ(Device::Locale(), "de-DE");
    // Set a second time so that the reset has an override to remove.
    Device::SetLocale("ja-JP");
    engine::ResetWorld();
    EXPECT_EQ(Device::Locale(), "de-DE");
}

TEST(Device, SettableFactsHaveDefaultsAndReset) {
    // Only a lower bound, since the amount depends on the machine.
    EXPECT_GT(Device::SystemMemoryMB(), 0);
    EXPECT_EQ(Device::Model(), "Linux PC");
    EXPECT_EQ(Device::SdkLevel(), 29);
    EXPECT_FALSE(Device::ActivityIndicatorShown());

    // Kept so that the value after the reset can be compared with the real one.
    const int machine = Device::SystemMemoryMB();
    Device::SetSystemMemoryMB(399);
    Device::SetModel("Tablet");
    Device::SetSdkLevel(33);
    Device::StartActivityIndicator();
    EXPECT_EQ(Device::SystemMemoryMB(), 399);
    EXPECT_EQ(Device::Model(), "Tablet");
    EXPECT_EQ(Device::SdkLevel(), 33);
    EXPECT_TRUE(Device::ActivityIndicatorShown());
    Device::StopActivityIndicator();
    EXPECT_FALSE(Device::ActivityIndicatorShown());

    // Switched on again, so the reset is what turns it off.
    Device::StartActivityIndicator();
    engine::ResetWorld();
    EXPECT_EQ(Device::SystemMemoryMB(), machine);
    EXPECT_EQ(Device::Model(), "Linux PC");
    EXPECT_EQ(Device::SdkLevel(), 29);
    EXPECT_FALSE(Device::ActivityIndicatorShown());
}

TEST(Device, OpenUrlIsRecordedAndLogged) {
    Device::OpenUrl("https://example.invalid/privacy_de");
    Device::OpenUrl("market://details?id=x");
    EXPECT_EQ(Device::OpenedUrls(),
              (std::vector<std::string>{"https://example.invalid/privacy_de", "market://details?id=x"}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "Device: open https://example.invalid/privacy_de"));
    // Empties the list of opened addresses as well.
    engine::ResetWorld();
    EXPECT_TRUE(Device::OpenedUrls().empty());
}

} // namespace
