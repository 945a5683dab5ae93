// Every comparison of the framework that ignores case folds letters the same
// way, beyond ASCII: storage keys, text tokens, scene-name prefixes, the child
// search and the wildcard matcher.
#include "framework/foundation/core/case_fold.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "framework/foundation/core/string_utility.h"
#include "framework/foundation/core/zzz_string.h"
#include "framework/foundation/core/zzz_transform.h"
#include "framework/foundation/loca/loca_text_asset.h"
#include "framework/foundation/platform/application_utility.h"
#include "framework/foundation/storage/storage.h"

namespace Veskor::Framework {
namespace {

// One row holds two texts and the single verdict that all the comparisons must share.
struct Pair {
    const char* what;
    std::string a;
    std::string b;
    bool same;   // one key, token, prefix or name ignoring case
    // GoogleTest finds this by argument-dependent lookup and prints the label, which keeps the
    // damaged byte sequences of some rows out of the test output.
    friend void PrintTo(const Pair& _p, std::ostream* _os) { *_os << _p.what; }
};

const Pair kPairs[] = {
    {"ASCII", "Level", "LEVEL", true},
    {"umlaut", "Äpfel", "äpfel", true},
    {"all capitals", "ÄPFEL", "äpfel", true},
    {"Greek, final sigma too", "ΣΟΦΟΣ", "σοφος", true},
    {"Cyrillic", "Ёлка", "ёЛКА", true},
    {"a mapping that changes the byte count", "\u0250b", "\u2C6FB", true},
    {"different letters", "Äpfel", "Apfel", false},
    {"sharp s is no double s", "straße", "STRASSE", false},
    {"dotted capital I is no i", "\u0130", "i", false},
    {"Kelvin sign is no k", "\u212A", "k", false},
    {"a decomposed umlaut is another text", "A\u0308pfel", "äpfel", false},
    {"the same damaged byte", "a\xFF", "A\xFF", true},
    {"different damaged bytes", "a\xC3", "A\xC4", false},
    {"a cut sequence is not the letter", "\xC3", "\xC3\xA4", false},
};

class CaseFoldTest : public testing::TestWithParam<Pair> {};

TEST_P(CaseFoldTest, EveryComparisonAgrees) {
    const Pair& c = GetParam();
    EXPECT_EQ(CaseFold::Equal(c.a, c.b), c.same);
    // Swapping the sides catches a fold that is applied to only one of them.
    EXPECT_EQ(CaseFold::Equal(c.b, c.a), c.same);
    EXPECT_EQ(ZzzString::Equals(c.a, c.b, StringComparison::OrdinalIgnoreCase), c.same);

    // storage keys
    Storage::SetInt(c.a, 7);
    // Storage must be empty when a case starts: the decomposed umlaut row expects no entry for
    // "äpfel", though the umlaut row stores a key that matches it.
    EXPECT_EQ(Storage::HasKey(c.b), c.same);
    EXPECT_EQ(Storage::GetInt(c.b, 0), c.same ? 7 : 0);

    // text tokens
    auto word = std::make_shared<LocaTextAsset>();
    word->m_ENUS = "pear";
    auto text = std::make_shared<LocaTextAsset>();
    text->m_ENUS = "[$(" + c.a + ")]";
    text->m_Substitutes = {{"$(" + c.b + ")", word}};
    // A token without a matching substitute stays in the text as written, so the unmatched rows
    // expect the raw string back.
    EXPECT_EQ(LocaTextAsset::GetString(text.get(), LanguageId::ENUS), c.same ? "[pear]" : text->m_ENUS);

    // scene-name prefixes
    engine::RegisterScene(0, c.b, [] {});
    engine::RegisterScene(1, c.a + "_night", [] {});
    std::vector<std::string> addons;
    // Scene 0 bears the name asked for and is not counted as its own addon, so a match gives one
    // name, the one ending in "_night".
    ApplicationUtility::GetAddonSceneNamesFor(c.b, addons);
    EXPECT_EQ(addons.size(), c.same ? 1u : 0u);

    // child search
    engine::Object* root = engine::CreateObject("Root");
    engine::Object* child = engine::CreateObject(c.a, &root->GetTransform());
    EXPECT_EQ(ZzzTransform::FindChildIgnoreCase(&root->GetTransform(), c.b), c.same ? &child->GetTransform() : nullptr);

    // wildcards
    EXPECT_EQ(StringUtility::IsWildcardMatch(c.b + "*", c.a + ".txt", true, true), c.same);
    // With case respected only identical bytes match. No row has two identical texts, so this
    // expects false even for the rows marked the same.
    EXPECT_EQ(StringUtility::IsWildcardMatch(c.b, c.a, false, true), c.a == c.b);
}

// The labels contain spaces and commas, which GoogleTest does not allow in test names, so the
// index is used. A row inserted in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(Pairs, CaseFoldTest, testing::ValuesIn(kPairs),
                         [](const testing::TestParamInfo<Pair>& _info) { return "Case" + std::to_string(_info.index); });

} // namespace
} // namespace Veskor::Framework
