// framework/foundation/loca/language_config.h - the languages a project offers.
//
//   const LanguageConfig::Entry* entry = config.FindLanguage(LanguageUtility::gameLanguage());
//   if (entry) label->text = entry->languageString.ToString();
#pragma once

#include <string>
#include <vector>

#include "framework/foundation/core/verify.h"
#include "framework/foundation/loca/language_id.h"
#include "framework/foundation/loca/loca_string.h"

namespace Veskor::Framework {

class LanguageConfig : public IVerify {
public:
    struct Entry {
        std::string m_Comment;              // an author's note
        bool available = true;
        LocaString languageString;          // the language's display name
        std::vector<LanguageId> languages;  // the ids this entry stands for
    };

    // The available entries, in order.
    [[nodiscard]] std::vector<Entry> languages() const;
    // The first entry listing the id, else the first entry; null for a config without entries.
    [[nodiscard]] const Entry* FindLanguage(LanguageId _id) const;

    void Verify(VerifyArgs&) override {}

    std::vector<Entry> m_Languages;
};

} // namespace Veskor::Framework
