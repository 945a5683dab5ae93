/*
 * Scans one entry list in order, handing out copies of the available entries or a pointer to a
 * single match.
 */
#include "framework/foundation/loca/language_config.h"

#include <algorithm>

namespace Veskor::Framework {

std::vector<LanguageConfig::Entry> LanguageConfig::languages() const {
    std::vector<Entry> out;
    for (const Entry& entry : m_Languages) {
        if (entry.available) out.push_back(entry);
    }
    return out;
}

// Ignores the available flag. The pointer refers into m_Languages, so changing that vector can
// invalidate it.
const LanguageConfig::Entry* LanguageConfig::FindLanguage(LanguageId _id) const {
    for (const Entry& entry : m_Languages) {
        if (std::find(entry.languages.begin(), entry.languages.end(), _id) != entry.languages.end()) return &entry;
    }
    return m_Languages.empty() ? nullptr : &m_Languages.front();
}

} // namespace Veskor::Framework
