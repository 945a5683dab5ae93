/*
 * Checks how a language is chosen and how a text asset becomes the string on screen. Language
 * codes and the device locale are turned into ids, and setting the game language sends a message
 * when the value changes. A text asset picks the column for an id and then replaces tokens with
 * its own English text, the platform's name or other assets, with guards against cycles and long
 * chains. LocaString adds number formatting on top, in the current game language. Language,
 * platform and the identifier switch are static state, so a test sets what it depends on before it
 * asks for a text.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "framework/foundation/messages/framework_messages.h"
#include "framework/foundation/loca/language_config.h"
#include "framework/foundation/loca/language_utility.h"
#include "framework/foundation/loca/loca_string.h"
#include "framework/foundation/loca/loca_text_asset.h"
#include "framework/foundation/platform/platform_utility.h"

namespace Veskor::Framework {
namespace {

// Fills the English column only. The other columns stay empty, which is what the tests of
// fallbacks and markers build on.
std::shared_ptr<LocaTextAsset> Asset(std::string _name, std::string _enus) {
    auto asset = std::make_shared<LocaTextAsset>();
    asset->name = std::move(_name);
    asset->m_ENUS = std::move(_enus);
    return asset;
}

TEST(LanguageUtilityTest, CodesToIds) {
    struct Case {
        const char* code;
        LanguageId expected;
    };
    // Upper and lower case count as equal, and an unknown or empty code gives ENUS. The two
    // directions are not inverses: ENUS is written as "en-us", but "en-us" is read as None.
    for (const Case& c : {Case{"en-us", LanguageId::None}, Case{"EN-GB", LanguageId::ENGB},
                          Case{"pt-br", LanguageId::PT}, Case{"zh-hant-tw", LanguageId::ZHCN},
                          Case{"zh-hant", LanguageId::ZHTW}, Case{"es-419", LanguageId::ESMX},
                          Case{"sv", LanguageId::ENUS}, Case{"", LanguageId::ENUS}}) {
        EXPECT_EQ(LanguageUtility::CodeToLanguageId(c.code), c.expected) << c.code;
    }
    EXPECT_EQ(LanguageUtility::LanguageIdToCode(LanguageId::KO), "ko");
    EXPECT_EQ(LanguageUtility::LanguageIdToCode(LanguageId::ENUS), "en-us");
    EXPECT_EQ(LanguageUtility::LanguageIdToCode(LanguageId::ESMX), "es-419");
    EXPECT_EQ(LanguageUtility::LanguageIdToCode(LanguageId::ZHTW), "zh-hant");
}

TEST(LanguageUtilityTest, SystemLanguageFromTheDeviceLocale) {
    struct Case {
        const char* locale;
        LanguageId expected;
    };
    // The region is ignored for French, so fr-CA gives FR, but it decides between the two Chinese
    // ids. Locales that yield None leave the choice to the caller.
    for (const Case& c : {Case{"de-DE", LanguageId::DE}, Case{"fr-CA", LanguageId::FR},
                          Case{"zh-TW", LanguageId::ZHTW}, Case{"zh-CN", LanguageId::ZHCN},
                          Case{"en-GB", LanguageId::None}, Case{"sv-SE", LanguageId::None}}) {
        // Static state goes back to its start, so each locale is judged without what the case
        // before it left behind.
        engine::RunResets();
        engine::Device::SetLocale(c.locale);
        EXPECT_EQ(LanguageUtility::systemLanguage(), c.expected) << c.locale;
    }
}

TEST(LanguageUtilityTest, GameLanguageAnnouncesOnlyChanges) {
    // The receiver is subscribed by its address and must outlive every message sent in this test.
    struct Counter : IMessageReceiver<LanguageChangedMessage> {
        int count = 0;
        void OnReceiveMessage(LanguageChangedMessage) override { ++count; }
    } counter;
    Message::Subscribe<LanguageChangedMessage>(&counter);
    // The device language is the one set next, so the first announcement shows that a language
    // never read counts as different even from the device's own.
    engine::Device::SetLocale("de-DE");
    LanguageUtility::setGameLanguage(LanguageId::DE);   // never read before: a change
    EXPECT_EQ(counter.count, 1);
    LanguageUtility::setGameLanguage(LanguageId::DE);
    EXPECT_EQ(counter.count, 1);
    LanguageUtility::setGameLanguage(LanguageId::FR);
    EXPECT_EQ(counter.count, 2);
    EXPECT_EQ(LanguageUtility::gameLanguage(), LanguageId::FR);
}

class LocaTextAssetTest : public testing::Test {
protected:
    // Fixes the platform, so that platform tokens do not depend on the machine that runs the
    // tests.
    void SetUp() override { PlatformUtility::SetRuntimePlatform(HostPlatform::Android); }
};

TEST_F(LocaTextAssetTest, ColumnsAndMarkers) {
    auto a = Asset("greeting", "Hello");
    // An empty German column gives a marker with the language and the asset's name, while Korean
    // falls back to English without one.
    EXPECT_EQ(LocaTextAsset::GetString(a.get(), LanguageId::DE), "<DE: greeting>");
    EXPECT_EQ(LocaTextAsset::GetString(a.get(), LanguageId::KO), "Hello");
    a->m_FR = "Bonjour";
    // FRCA has no text of its own here and takes the FR column.
    EXPECT_EQ(LocaTextAsset::GetString(a.get(), LanguageId::FRCA), "Bonjour");
    a->m_AllUseEnglish = true;
    EXPECT_EQ(LocaTextAsset::GetString(a.get(), LanguageId::DE), "Hello");
    // The switches are set one on top of the other to show their rank: m_Empty wins over
    // m_AllUseEnglish, and the identifier switch further down wins over m_Empty.
    a->m_Empty = true;
    EXPECT_EQ(LocaTextAsset::GetString(a.get(), LanguageId::DE), "");
    EXPECT_EQ(LocaTextAsset::GetString(nullptr, LanguageId::DE), "<null>");
    // This switch is static and applies to every asset, not just to this one.
    LocaTextAsset::setShowIdentifier(true);
    EXPECT_EQ(LocaTextAsset::GetString(a.get(), LanguageId::DE), "greeting");
}

TEST_F(LocaTextAssetTest, SelfReferencesAndPlatformTokens) {
    auto a = Asset("mixed", "English");
    // The first token is replaced by the asset's own English column. The other two are worked out
    // at each call, so the same asset gives a new text as soon as the platform changes.
    a->m_DE = "Deutsch / $(THIS:EN) on $(Platform), $(PlatformGroup)";
    EXPECT_EQ(LocaTextAsset::GetString(a.get(), LanguageId::DE), "Deutsch / English on android, android");
    PlatformUtility::setPlatform(HostPlatform::WindowsPlayer);
    EXPECT_EQ(LocaTextAsset::GetString(a.get(), LanguageId::DE), "Deutsch / English on windows, desktop");
}

TEST_F(LocaTextAssetTest, PlatformKeyTakesOverTheGenericTokenOnItsPlatform) {
    auto x = Asset("x", "Tap");
    auto a = Asset("hint", "$(Platform) | $(Platform:android)");
    // On Android this key also serves the plain $(Platform) token, so both places read "Tap". On
    // iOS the plain token becomes the platform's name again, while the token that spells out
    // android still finds its substitute.
    a->m_Substitutes = {{"$(Platform:android)", x}};
    EXPECT_EQ(LocaTextAsset::GetString(a.get(), LanguageId::ENUS), "Tap | Tap");
    PlatformUtility::setPlatform(HostPlatform::IosPlayer);
    EXPECT_EQ(LocaTextAsset::GetString(a.get(), LanguageId::ENUS), "ios | Tap");
}

TEST_F(LocaTextAssetTest, SubstitutesResolveNestedAndGoneAssets) {
    auto name = Asset("name", "Ann");
    auto mid = Asset("mid", "dear $(name)");
    mid->m_Substitutes = {{"$(name)", name}};
    auto top = Asset("top", "Hi $(who)! $(gone)");
    // An empty weak pointer stands for an asset that has been destroyed. It gives "<null>" in
    // place of its token and leaves the rest of the text alone.
    std::weak_ptr<const LocaTextAsset> gone;
    // The text of mid has a token of its own, so $(who) first becomes "dear $(name)" and then
    // "dear Ann".
    top->m_Substitutes = {{"$(who)", mid}, {"$(gone)", gone}};
    EXPECT_EQ(LocaTextAsset::GetString(top.get(), LanguageId::ENUS), "Hi dear Ann! <null>");
}

TEST_F(LocaTextAssetTest, SubstitutesThatReferToEachOtherStop) {
    auto a = Asset("a", "A[$(b)]");
    auto b = Asset("b", "B[$(a)]");
    // The two assets refer to each other. Resolving a opens b, and b asks for a, which is already
    // open: that token stays in the text as written, and the warning names the key and the asset
    // holding it.
    a->m_Substitutes = {{"$(b)", b}};
    b->m_Substitutes = {{"$(a)", a}};
    EXPECT_EQ(LocaTextAsset::GetString(a.get(), LanguageId::ENUS), "A[B[$(a)]]");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "LocaTextAsset: substitute '$(a)' of 'b'"));

    auto self = Asset("self", "$(me)$(me)$(me)$(me)");
    // Three entries for one key and four tokens: if each replacement were expanded again, the text
    // would multiply. The asset is already open from the start, so nothing is replaced.
    self->m_Substitutes = {{"$(me)", self}, {"$(me)", self}, {"$(me)", self}};
    EXPECT_EQ(LocaTextAsset::GetString(self.get(), LanguageId::ENUS), "$(me)$(me)$(me)$(me)");
}

TEST_F(LocaTextAssetTest, LongChainsStopAtTheDepthLimit) {
    std::vector<std::shared_ptr<LocaTextAsset>> chain;
    for (size_t i = 0; i < 20; ++i) chain.push_back(Asset("n" + std::to_string(i), "<$(next)>"));
    // The last asset gets no substitute, since there is no next one. The limit is reached well
    // before it.
    for (size_t i = 0; i + 1 < chain.size(); ++i) chain[i]->m_Substitutes = {{"$(next)", chain[i + 1]}};
    // The assets n0 to n8 are opened, each adding one pair of brackets. The token in n8 would open
    // n9, a ninth level, and therefore stays as text.
    const std::string text = LocaTextAsset::GetString(chain[0].get(), LanguageId::ENUS);
    // Nine texts: the first and eight levels of substitutes.
    EXPECT_EQ(text, std::string(9, '<') + "$(next)" + std::string(9, '>'));
}

TEST_F(LocaTextAssetTest, LocaStringFormatsAndKeepsAStrayBraceText) {
    auto points = Asset("points", "{0} points");
    // The four numbers form the identifying hash, printed as eight hex digits each. The asset is
    // held weakly, so the string does not keep it alive.
    LocaString s{1, 2, 3, 4, points};
    // ToString and Format take no language and use this one.
    LanguageUtility::setGameLanguage(LanguageId::ENUS);
    EXPECT_TRUE(s.valid());
    EXPECT_EQ(s.ToString(), "{0} points");
    EXPECT_EQ(s.Format({12}), "12 points");
    // The lone closing brace makes the format text invalid. Format then logs a warning and returns
    // the text unchanged, without raising an error to its caller.
    points->m_ENUS = "{0} points }";
    EXPECT_EQ(s.Format({12}), "{0} points }");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "LocaString: cannot format"));
    EXPECT_EQ(s.hash().ToString(), "00000001000000020000000300000004");

    // Drops the last owner of the asset. The string is still usable, but no longer valid, and
    // shows the null marker.
    points.reset();
    EXPECT_FALSE(s.valid());
    EXPECT_EQ(s.ToString(), "<null>");
}

TEST(LanguageConfigTest, FindAndListLanguages) {
    LanguageConfig config;
    EXPECT_EQ(config.FindLanguage(LanguageId::DE), nullptr);   // no entries: no language
    // The bool decides only whether languages() lists an entry. German is off and still found by
    // its id, but it is missing from the list.
    config.m_Languages = {{"english", true, {}, {LanguageId::ENUS, LanguageId::ENGB}},
                          {"german", false, {}, {LanguageId::DE}},
                          {"french", true, {}, {LanguageId::FR}}};
    EXPECT_EQ(config.FindLanguage(LanguageId::DE), &config.m_Languages[1]);
    // No entry names JA, so the first entry serves as the fallback. Its position in the list
    // therefore matters.
    EXPECT_EQ(config.FindLanguage(LanguageId::JA), &config.m_Languages[0]);
    std::vector<std::string> names;
    for (const auto& entry : config.languages()) names.push_back(entry.m_Comment);
    EXPECT_EQ(names, (std::vector<std::string>{"english", "french"}));
}

} // namespace
} // namespace Veskor::Framework
