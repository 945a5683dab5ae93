// framework/foundation/loca/language_id.h - the languages the framework's texts know.
#pragma once

#include <cstdint>
#include <string>

namespace Veskor::Framework {

enum class LanguageId : int32_t {
    None = 0,   // not yet determined; reads the English (US) column
    DE = 1,
    ENGB = 2,
    ENUS = 3,
    ES = 4,
    ESMX = 5,
    FR = 6,
    FRCA = 7,
    IT = 8,
    JA = 9,
    KO = 10,
    NL = 11,
    PT = 12,
    RU = 13,
    ZHCN = 14,
    ZHTW = 15,
};

// The member name ("DE", "ENUS"), or the number for a value outside the list.
[[nodiscard]] std::string LanguageIdName(LanguageId _id);

} // namespace Veskor::Framework
