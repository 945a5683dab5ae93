// The project's quality levels: choosing one by index, looking names up, and
// replacing the levels.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/quality_settings.h"

namespace {

using engine::QualitySettings;

// Checks that the class-wide list of level names and the chosen index stay in step. One test reads
// the starting state, one chooses by index and looks up by name, and one replaces the list while
// an index is chosen. The state is static, so the tests that need other names set them first.
TEST(QualitySettingsTest, StartsWithTheEnginesSingleLevel) {
    EXPECT_EQ(QualitySettings::Names(), (std::vector<std::string>{"Default"}));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(QualitySettings::CurrentName(), "Default");
}

TEST(QualitySettingsTest, LevelsAreChosenByIndexAndFoundByExactName) {
    QualitySettings::SetNames({"low", "medium", "high"});
    EXPECT_EQ(QualitySettings::IndexOf("high"), 2);
    EXPECT_EQ(QualitySettings::IndexOf("High"), -1);
    EXPECT_EQ(QualitySettings::IndexOf(""), -1);

    QualitySettings::SetQualityLevel(2);
    EXPECT_EQ(QualitySettings::CurrentName(), "high");
    // Just outside the valid range 0 to 2 on either side; a refused index leaves the earlier
    // choice in place.
    for (int outside : {-1, 3}) {
        QualitySettings::SetQualityLevel(outside);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << outside;
    }
    EXPECT_TRUE(engine::Log::Contains("QualitySettings: no level 3"));
}

TEST(QualitySettingsTest, NewLevelsKeepTheIndexOnlyWhileItExists) {
    QualitySettings::SetNames({"low", "medium", "high"});
    QualitySettings::SetQualityLevel(1);
    // Index 1 still exists among two levels, so only its name changes; with one level left it is
    // gone and the choice falls back to 0.
    QualitySettings::SetNames({"fast", "pretty"});
    EXPECT_EQ(QualitySettings::CurrentName(), "pretty");
    QualitySettings::SetNames({"only"});
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    QualitySettings::SetNames({});
    EXPECT_EQ(QualitySettings::CurrentName(), "");
}

} // namespace
