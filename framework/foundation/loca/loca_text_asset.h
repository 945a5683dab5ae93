// framework/foundation/loca/loca_text_asset.h - one localised text as a data asset.
//
// An asset holds one text per language column and a list of substitutes:
// tokens in the text that other assets' texts replace. Lookups resolve the
// text afresh each time, in the game language unless told otherwise:
//
//   1. m_Empty: "" in every language.
//   2. The language's column (m_ENUS for languages without one, or for all
//      when m_AllUseEnglish).
//   3. "$(this:de)", "$(this:fr)", "$(this:es)", "$(this:it)", "$(this:pt)",
//      "$(this:en)", "$(this:ru)", "$(this:ja)", "$(this:zh_s)" become the
//      asset's own columns.
//   4. Each substitute's key becomes its asset's text. A key
//      "$(Platform:<p>)" naming the running platform also takes over
//      "$(Platform)"; "$(PlatformGroup:<g>)" likewise for "$(PlatformGroup)".
//   5. "$(Platform)" and "$(PlatformGroup)" become the platform texts
//      ("android", "desktop").
//   6. A text that ends up empty reads "<DE: name>", so missing translations
//      show on screen.
// Tokens are matched without case. A substitute that leads back to an asset
// already being resolved, or nests deeper than k_MaxSubstituteDepth levels,
// is not resolved: its token stays in the text (and a warning is logged).
//
//   auto title = std::make_shared<LocaTextAsset>();
//   title->name = "title";
//   title->m_ENUS = "Play on $(Platform)";
//   LocaTextAsset::GetString(title.get(), LanguageId::ENUS);   // "Play on linux"
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/reset.h"
#include "framework/foundation/core/verify.h"
#include "framework/foundation/loca/language_id.h"

namespace Veskor::Framework {

class LocaTextAsset : public IVerify {
public:
    struct SubstituteEntry {
        std::string key;                           // the token replaced
        std::weak_ptr<const LocaTextAsset> text;   // whose text replaces it
    };

    // lookups
    [[nodiscard]] static std::string GetString(const LocaTextAsset* _asset);   // in the game language
    // "<null>" for no asset; the asset's name while showIdentifier is on.
    [[nodiscard]] static std::string GetString(const LocaTextAsset* _asset, LanguageId _language);

    // When on, every lookup gives the asset's name instead of its text.
    [[nodiscard]] static bool showIdentifier() { return s_ShowIdentifier; }
    static void setShowIdentifier(bool _value) { s_ShowIdentifier = _value; }

    void Verify(VerifyArgs&) override {}

    static constexpr int k_MaxSubstituteDepth = 8;

    std::string name;                  // the asset's name
    bool m_Empty = false;              // the text is deliberately empty
    bool m_AllUseEnglish = false;      // every language reads m_ENUS
    std::string m_ENUS;                // also every language without a column
    std::string m_DE;
    std::string m_FR;                  // also FRCA
    std::string m_ES;                  // also ESMX
    std::string m_IT;
    std::string m_PT;
    std::string m_RU;
    std::string m_JA;
    std::string m_ZHS;                 // ZHCN and ZHTW
    std::vector<SubstituteEntry> m_Substitutes;

private:
    [[nodiscard]] const std::string& GetOriginalString(LanguageId _language) const;
    // the assets being resolved, outermost first
    struct Chain {
        const LocaTextAsset* assets[k_MaxSubstituteDepth + 1] = {};
        int count = 0;
        [[nodiscard]] bool Contains(const LocaTextAsset* _asset) const;
    };
    [[nodiscard]] static std::string GetString(const LocaTextAsset* _asset, LanguageId _language, Chain& _chain);
    [[nodiscard]] std::string GetStringInternal(LanguageId _language, Chain& _chain) const;

    static inline engine::ClassStatic<bool> s_ShowIdentifier{false};
};

} // namespace Veskor::Framework
