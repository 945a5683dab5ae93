/*
 * Builds the displayed text of an asset by repeated token replacement, recursing into other assets
 * for substitutes. The public lookups start an empty chain; the private GetString pushes each
 * asset before resolving it and pops it afterwards, so the chain lists the assets currently open.
 * GetStringInternal consults that chain before following a substitute, which ends cycles. The
 * order of the replacements matters, because text inserted by one step is searched by the later
 * ones.
 */
#include "framework/foundation/loca/loca_text_asset.h"

#include "engine/core/log.h"
#include "framework/foundation/core/composite_format.h"
#include "framework/foundation/core/zzz_string.h"
#include "framework/foundation/loca/language_utility.h"
#include "framework/foundation/platform/platform_utility.h"

namespace Veskor::Framework {
namespace {

constexpr auto k_IgnoreCase = StringComparison::OrdinalIgnoreCase;

std::string Replace(const std::string& _s, std::string_view _old, std::string_view _new) {
    return ZzzString::Replace(_s, _old, _new, k_IgnoreCase);
}

// The generic token `_generic` when `_key` names the running value, else the key itself.
std::string_view TokenFor(const std::string& _key, std::string_view _prefix, std::string_view _running,
                          std::string_view _generic) {
    // With android running, the key "$(Platform:android)" yields "$(Platform)", while
    // "$(Platform:switch)" comes back unchanged. The returned view may point into _key, so the key
    // must outlive it.
    if (ZzzString::StartsWith(_key, _prefix, k_IgnoreCase) &&
        ZzzString::Equals(_key, std::string(_prefix) + std::string(_running) + ")", k_IgnoreCase)) {
        return _generic;
    }
    return _key;
}

} // namespace

std::string LocaTextAsset::GetString(const LocaTextAsset* _asset) {
    return GetString(_asset, LanguageUtility::gameLanguage());
}

std::string LocaTextAsset::GetString(const LocaTextAsset* _asset, LanguageId _language) {
    Chain chain;
    return GetString(_asset, _language, chain);
}

bool LocaTextAsset::Chain::Contains(const LocaTextAsset* _asset) const {
    for (int i = 0; i < count; ++i) {
        if (assets[i] == _asset) return true;
    }
    return false;
}

std::string LocaTextAsset::GetString(const LocaTextAsset* _asset, LanguageId _language, Chain& _chain) {
    if (!_asset) return "<null>";
    if (s_ShowIdentifier) return _asset->name;
    _chain.assets[_chain.count++] = _asset;
    std::string s = _asset->GetStringInternal(_language, _chain);
    --_chain.count;
    return s;
}

const std::string& LocaTextAsset::GetOriginalString(LanguageId _language) const {
    switch (_language) {
        case LanguageId::DE: return m_DE;
        case LanguageId::ES:
        case LanguageId::ESMX: return m_ES;
        case LanguageId::FR:
        case LanguageId::FRCA: return m_FR;
        case LanguageId::IT: return m_IT;
        case LanguageId::JA: return m_JA;
        case LanguageId::PT: return m_PT;
        case LanguageId::RU: return m_RU;
        case LanguageId::ZHCN:
        case LanguageId::ZHTW: return m_ZHS;
        default: return m_ENUS;
    }
}

std::string LocaTextAsset::GetStringInternal(LanguageId _language, Chain& _chain) const {
    if (m_Empty) return "";
    const std::string_view p = PlatformUtility::platformString();
    const std::string_view g = PlatformUtility::platformGroupString();

    std::string s = m_AllUseEnglish ? m_ENUS : GetOriginalString(_language);
    // An inserted column is searched only for the tokens below it: "$(this:fr)" inside m_DE is
    // still resolved here, "$(this:de)" inside m_FR is not.
    s = Replace(s, "$(this:de)", m_DE);
    s = Replace(s, "$(this:fr)", m_FR);
    s = Replace(s, "$(this:es)", m_ES);
    s = Replace(s, "$(this:it)", m_IT);
    s = Replace(s, "$(this:pt)", m_PT);
    s = Replace(s, "$(this:en)", m_ENUS);
    s = Replace(s, "$(this:ru)", m_RU);
    s = Replace(s, "$(this:ja)", m_JA);
    s = Replace(s, "$(this:zh_s)", m_ZHS);

    for (const SubstituteEntry& entry : m_Substitutes) {
        const std::shared_ptr<const LocaTextAsset> text = entry.text.lock();
        // The chain already holds this asset, so the outermost one sees a count of 1. At a count
        // of 8 one more push fills the ninth and last slot; at 9 the substitute is refused, which
        // keeps the array in bounds. A vanished asset passes this test and inserts "<null>".
        if (text && (_chain.Contains(text.get()) || _chain.count > k_MaxSubstituteDepth)) {
            engine::Log::Warning("LocaTextAsset: substitute '" + entry.key + "' of '" + name +
                                 "' refers back to itself or nests too deep; left unresolved");
            continue;
        }
        const std::string r = GetString(text.get(), _language, _chain);
        const std::string_view platformToken = TokenFor(entry.key, "$(Platform:", p, "$(Platform)");
        const std::string_view groupToken = TokenFor(entry.key, "$(PlatformGroup:", g, "$(PlatformGroup)");
        s = Replace(s, platformToken, r);
        // The same token again would search the text just inserted.
        if (groupToken != platformToken) s = Replace(s, groupToken, r);
    }

    // Runs after the substitutes, so one that took over the generic token has already replaced it
    // and the plain platform name fills only what remains.
    s = Replace(s, "$(Platform)", p);
    s = Replace(s, "$(PlatformGroup)", g);
    // Substitutes come through here too, so an untranslated one puts its own marker inside the
    // outer text; m_Empty returned earlier and gets none.
    if (s.empty()) return CompositeFormat::Format("<{0}: {1}>", {LanguageIdName(_language), name});
    return s;
}

} // namespace Veskor::Framework
