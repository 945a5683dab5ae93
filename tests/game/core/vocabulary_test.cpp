// Member names are data (save fields, event names, log lines): names and
// values both ways, and the parse outcomes a save parser tells apart.
#include <gtest/gtest.h>

#include "game/core/vocabulary.h"

namespace {

// Walks the members table of E, so a newly added member is covered without a change here, while a
// new enum needs its own line in the test below. The checks are EXPECT, so one bad entry does not
// hide the ones after it.
template <NamedEnum E>
void ExpectEveryMemberRoundTrips() {
    for (const auto& member : EnumNames<E>::members) {
        EXPECT_EQ(EnumName(member.value), member.name);
        EXPECT_EQ(EnumFromName<E>(member.name), member.value);
        // The text comes from EnumToString and not from member.name, so that what the writer
        // produces is checked against what the parser accepts.
        const EnumParse<E> parsed = ParseEnum<E>(EnumToString(member.value));
        EXPECT_EQ(parsed.status, EnumParseStatus::ok);
        EXPECT_EQ(parsed.value, member.value);
    }
}

TEST(Vocabulary, EveryMemberNameRoundTrips) {
    ExpectEveryMemberRoundTrips<ActionType>();
    ExpectEveryMemberRoundTrips<AnimalType>();
    ExpectEveryMemberRoundTrips<CamState>();
    ExpectEveryMemberRoundTrips<SoundType>();
    ExpectEveryMemberRoundTrips<PopupType>();
    ExpectEveryMemberRoundTrips<TutorialTarget>();
    ExpectEveryMemberRoundTrips<TutorialAction>();
    ExpectEveryMemberRoundTrips<AnalyticID>();
    ExpectEveryMemberRoundTrips<ItemType>();
    ExpectEveryMemberRoundTrips<BoxEquipmentType>();
    ExpectEveryMemberRoundTrips<ItemTab>();
    ExpectEveryMemberRoundTrips<ItemStatsType>();
    ExpectEveryMemberRoundTrips<Season>();
    ExpectEveryMemberRoundTrips<AnimalState>();
    ExpectEveryMemberRoundTrips<AnimalActionType>();
}

TEST(Vocabulary, StoredValuesAndSpellings) {
    // Values other data depends on: array lengths, save fields, event names.
    EXPECT_EQ(static_cast<int>(ActionType::numActions), 42);
    EXPECT_EQ(static_cast<int>(AnimalType::numTypes), 18);
    EXPECT_EQ(static_cast<int>(SoundType::numSoundTypes), 10);
    EXPECT_EQ(static_cast<int>(ItemTab::undef), 4);
    EXPECT_EQ(static_cast<int>(PopupType::undef), 12);
    EXPECT_EQ(static_cast<int>(AnimalState::undef), 21);
    EXPECT_EQ(EnumName(AnimalType::polar_fox), "polar_fox");
    EXPECT_EQ(EnumName(AnimalType::white_tail_deer), "white_tail_deer");
    EXPECT_EQ(EnumName(ActionType::give3food), "give3food");
    EXPECT_EQ(EnumName(AnalyticID::ShopButton), "ShopButton");
    EXPECT_EQ(EnumName(AnalyticID::DekoPerAnimal), "DekoPerAnimal");
    EXPECT_EQ(EnumName(PopupType::finish_day), "finish_day");
    EXPECT_EQ(EnumName(ItemType::deco_std), "deco_std");
    // The end marker counts as a member too: numActions has the value 42, and the table holds 43
    // entries, which fits values running from 0 to 42.
    EXPECT_EQ(MemberCount<ActionType>(), 43u);
}

TEST(Vocabulary, UndefinedValuesAndForeignNames) {
    // 18 is numTypes, itself a defined member, so 19 is the first value past the end.
    const auto outOfRange = static_cast<AnimalType>(18 + 1);
    EXPECT_FALSE(IsDefined(outOfRange));
    EXPECT_TRUE(IsDefined<AnimalType>(17));
    EXPECT_FALSE(IsDefined<AnimalType>(-1));
    EXPECT_EQ(EnumName(outOfRange), "");
    // A value without a name still has a text, its number, so writing it out loses nothing even
    // though EnumName gives an empty string.
    EXPECT_EQ(EnumToString(outOfRange), "19");

    struct ParseCase {
        const char* text;
        EnumParseStatus status;
        int value;
    };
    // A text may be a name or a whole number with a sign. A number that fits an int but belongs to
    // no member keeps its value, as 42 does here, while trailing characters or a number too large
    // for an int make it no member.
    const ParseCase cases[] = {
        {"polar_fox", EnumParseStatus::ok, 12},
        {"12", EnumParseStatus::ok, 12},
        {"+3", EnumParseStatus::ok, 3},
        {"Polar_fox", EnumParseStatus::notAMember, 0},   // names are case-sensitive
        {"polar fox", EnumParseStatus::notAMember, 0},
        {"", EnumParseStatus::notAMember, 0},
        {"12x", EnumParseStatus::notAMember, 0},
        {"99999999999", EnumParseStatus::notAMember, 0},
        {"18", EnumParseStatus::ok, 18},                 // numTypes is a member too
        {"42", EnumParseStatus::undefinedValue, 42},
        {"-1", EnumParseStatus::undefinedValue, -1},
    };
    for (const ParseCase& c : cases) {
        const EnumParse<AnimalType> parsed = ParseEnum<AnimalType>(c.text);
        EXPECT_EQ(parsed.status, c.status) << c.text;
        // Without a member there is no value to compare, so the 0 in those rows is only a filler.
        if (c.status != EnumParseStatus::notAMember) {
            EXPECT_EQ(static_cast<int>(parsed.value), c.value) << c.text;
        }
    }
}

} // namespace
