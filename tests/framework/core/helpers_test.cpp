/*
 * Checks small helpers for text, transforms, components, lists and vectors, mostly through tables
 * of inputs with their expected results. The hierarchy tests share a fixture that builds a fresh
 * four-object tree for each test, and they may extend it or switch parts of it off. The shuffle
 * test reseeds the engine's global random generator to find out whether a call drew from it.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/foundation/core/string_utility.h"
#include "framework/foundation/core/zzz_component.h"
#include "framework/foundation/core/zzz_list.h"
#include "framework/foundation/core/zzz_string.h"
#include "framework/foundation/core/zzz_text_graphic.h"
#include "framework/foundation/core/zzz_transform.h"
#include "framework/foundation/core/zzz_vector3.h"

namespace Veskor::Framework {
namespace {

TEST(ZzzStringTest, Replace) {
    constexpr auto kIgnore = StringComparison::OrdinalIgnoreCase;
    constexpr auto kExact = StringComparison::Ordinal;
    struct Case {
        const char* s;
        const char* old;
        const char* replacement;
        StringComparison comparison;
        const char* expected;
    };
    // An empty search text returns the input unchanged, and an empty replacement deletes the
    // match, so "abc" without "b" becomes "ac".
    for (const Case& c : {
             Case{"ab-AB-aB", "ab", "x", kIgnore, "x-x-x"},
             Case{"ab-AB", "ab", "x", kExact, "x-AB"},
             Case{"a-a", "a", "aa", kIgnore, "aa-aa"},     // inserted text is not searched again
             Case{"Abc", "abc", "ABC", kIgnore, "Abc"},    // equal under the comparison: unchanged
             Case{"abc", "b", "", kExact, "ac"},
             Case{"", "a", "b", kExact, ""},
             Case{"abc", "", "x", kExact, "abc"},
             Case{"Äpfel und ÄPFEL", "äpfel", "Birnen", kIgnore, "Birnen und Birnen"},
             // the capital takes three bytes, the small letter two: the match's own length goes
             Case{"x\u2C6Fy-\u0250", "\u0250", "-", kIgnore, "x-y--"},
         }) {
        EXPECT_EQ(ZzzString::Replace(c.s, c.old, c.replacement, c.comparison), c.expected)
            << c.s << " / " << c.old << " -> " << c.replacement;
    }
}

TEST(WildcardTest, Matches) {
    struct Case {
        const char* wildcard;
        const char* text;
        bool ignoreCase;
        bool ignorePath;
        bool expected;
    };
    for (const Case& c : {
             Case{"*.txt", "notes.txt", false, false, true},
             Case{"*.txt", ".txt", false, false, true},
             Case{"*.txt", "notes.txt.bak", false, false, false},
             Case{"a?c", "abc", false, false, true},
             Case{"a?c", "ac", false, false, false},
             Case{"?pfel", "Äpfel", false, false, true},      // one letter of two bytes
             Case{"Ä*", "äpfel", true, false, true},
             Case{"*", "", false, false, true},
             Case{"", "", false, false, true},
             Case{"", "a", false, false, false},
             Case{"dir\\*", "dir/file", false, false, true},
             Case{"dir/*", "dir\\file", false, false, true},
             Case{"dir/*", "dir\\file", false, true, false},
             Case{"ABC", "abc", false, false, false},
             Case{"ABC", "abc", true, false, true},
             Case{"a*b*c", "axxbyyc", false, false, true},
         }) {
        EXPECT_EQ(StringUtility::IsWildcardMatch(c.wildcard, c.text, c.ignoreCase, c.ignorePath), c.expected)
            << c.wildcard << " vs " << c.text;
    }
    // a NUL ends a text
    EXPECT_TRUE(StringUtility::IsWildcardMatch(std::string("ab\0zz", 5), "ab", false, false));
}

TEST(WildcardTest, StepLimitGivesUp) {
    // No "b" occurs in the text, so false is right with or without a limit. The next check is the
    // one that proves the limit exists, and it shows that callers cannot tell giving up from a
    // mismatch.
    EXPECT_FALSE(StringUtility::IsWildcardMatch("*b", std::string(20000, 'a'), false, false));
    // the limit also ends a search that would have matched
    EXPECT_FALSE(StringUtility::IsWildcardMatch("*", std::string(20000, 'a'), false, false));
    // A quarter of that length still matches, so a change to the limit must leave room for texts
    // of 5000 letters.
    EXPECT_TRUE(StringUtility::IsWildcardMatch("*", std::string(5000, 'a'), false, false));
}

// Builds a with the children b and d, and C below b. The pointers are plain references to engine
// objects, and the fixture deletes nothing itself.
class HierarchyTest : public testing::Test {
protected:
    void SetUp() override {
        a = engine::CreateObject("a");
        b = engine::CreateObject("b", &a->GetTransform());
        // The only capital name, so the search for "c" succeeds only if case is ignored.
        c = engine::CreateObject("C", &b->GetTransform());
        d = engine::CreateObject("d", &a->GetTransform());
    }
    engine::Object *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
};

TEST_F(HierarchyTest, PathsAndSearches) {
    EXPECT_EQ(ZzzTransform::GetHierarchyPath(&c->GetTransform()), "a/b/C");
    EXPECT_EQ(ZzzTransform::GetHierarchyPath(&a->GetTransform()), "a");
    EXPECT_EQ(ZzzTransform::GetHierarchyPath(nullptr), "");

    // The search includes the transform it starts from and goes down more than one level, but
    // never sideways: starting at b it does not see the sibling d.
    EXPECT_EQ(ZzzTransform::FindChildIgnoreCase(&a->GetTransform(), "A"), &a->GetTransform());
    EXPECT_EQ(ZzzTransform::FindChildIgnoreCase(&a->GetTransform(), "c"), &c->GetTransform());
    EXPECT_EQ(ZzzTransform::FindChildIgnoreCase(&b->GetTransform(), "d"), nullptr);

    std::vector<engine::Transform*> all;
    ZzzTransform::GetAllChildren(&a->GetTransform(), all);
    // Children come depth first, each before its own children, and the start is left out. A search
    // level by level would give b, d, C instead.
    EXPECT_EQ(all, (std::vector<engine::Transform*>{&b->GetTransform(), &c->GetTransform(), &d->GetTransform()}));
}

TEST_F(HierarchyTest, PathStopsAtTheHundredthAncestor) {
    engine::Object* at = c;
    // Hangs a chain of 120 objects below C. The path keeps its lower end and drops the top, so a,
    // b, C and n0 to n18 are missing from it without any error.
    for (int i = 0; i < 120; ++i) at = engine::CreateObject("n" + std::to_string(i), &at->GetTransform());
    const std::string path = ZzzTransform::GetHierarchyPath(&at->GetTransform());
    EXPECT_EQ(path.substr(0, 4), "n19/");   // n118 down to n19: 100 ancestors
    EXPECT_EQ(path.substr(path.size() - 4), "n119");
}

struct Marker : engine::Component {};

TEST_F(HierarchyTest, ComponentInParentPassesOverInactiveLevels) {
    Marker* onA = a->AddComponent<Marker>();
    // A trap on the level that gets switched off: a search that failed to skip inactive levels
    // above its start would return this marker instead of onA.
    Marker* onB = b->AddComponent<Marker>();
    Marker* start = c->AddComponent<Marker>();
    // The search begins at the component's own object, so an active start finds itself and not its
    // parent.
    EXPECT_EQ(ZzzComponent::GetComponentInParent<Marker>(start, false), start);
    b->SetActive(false);   // b and c are now inactive in the hierarchy
    EXPECT_EQ(ZzzComponent::GetComponentInParent<Marker>(start, false), onA);
    EXPECT_EQ(ZzzComponent::GetComponentInParent<Marker>(start, true), start);
    (void)onB;
    EXPECT_EQ(ZzzComponent::GetComponentInParent<Marker>(nullptr, true), nullptr);
}

TEST(ZzzListTest, ShuffleKeepsEntriesAndDrawsNothingForShortLists) {
    engine::Random::Seed(3);
    const uint32_t firstDraw = engine::Random::Next();
    // Seeding again replays the sequence. If shuffling one entry or none drew a number, the next
    // draw would be the second of the sequence and differ from the remembered first.
    engine::Random::Seed(3);
    std::vector<int> one{1};
    std::vector<int> none;
    ZzzList::Shuffle(one);
    ZzzList::Shuffle(none);
    EXPECT_EQ(engine::Random::Next(), firstDraw);

    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    ZzzList::Shuffle(list);
    // Only the set of entries is checked, since a shuffle may give any order. The copy is sorted
    // so that a lost or doubled entry shows.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ZzzVector3Test, DebugText) {
    // The squares add up to 9 + 16 + 0 = 25 and the root is 5. Every number is printed with three
    // decimals.
    EXPECT_EQ(ZzzVector3::ToDebugString({3, 4, 0}),
              "x:3.000, y:4.000, z:0.000, magnitude:5.000, sqrMagnitude:25.000");
}

} // namespace
} // namespace Veskor::Framework

namespace {

TEST(ZzzTextGraphicTest, OnlyAPlainTextElementTakesTheText) {
    engine::Object* label = engine::CreateObject("label");
    auto* text = label->AddComponent<engine::ui::Text>();
    auto* image = engine::CreateObject("picture")->AddComponent<engine::ui::Image>();
    Veskor::Framework::ZzzTextGraphic::SetText(text, "Level 3");
    EXPECT_EQ(text->text, "Level 3");
    std::ostringstream builder;
    builder << "fps " << 60;
    // This overload takes the stream itself and replaces the earlier text with all that was
    // written to it.
    Veskor::Framework::ZzzTextGraphic::SetText(text, builder);
    EXPECT_EQ(text->text, "fps 60");
    Veskor::Framework::ZzzTextGraphic::SetText(image, "ignored");   // not a text: nothing happens
    Veskor::Framework::ZzzTextGraphic::SetText(nullptr, "ignored");
    EXPECT_EQ(image->sprite, "");
}

} // namespace
