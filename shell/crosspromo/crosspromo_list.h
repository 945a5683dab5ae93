// shell/crosspromo/crosspromo_list.h - reading the cross-promotion list text.
//
// The same text comes from the server and from the cache file. Lines end in
// "\n" ("\r" is ignored anywhere); the first line is the version, optionally
// "|" and a language; every further line is a banner:
//   link "|" picture address                      the server's form: name and
//                                                 version come from the address
//   link "|" address "|" name ["|" version]       the cache's form
// A banner line that cannot be used (one field, an address without its
// "/name?version" end, a bad version, a name that is not a plain file name)
// is skipped with a "CrossPromo: ..." warning. Banner names become file
// names, so only letters, digits, ".", "_" and "-" are taken, not starting
// with ".".
//
//   CrossPromoList list = ReadCrossPromoList(text, "server");
//   if (list.status == CrossPromoList::Status::ok) Apply(list.version, list.banners);
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// One banner line as the list gives it.
struct CrossPromoListEntry {
    std::string name;          // the picture's name
    int64_t version = 0;       // the picture's version
    std::string link;          // the store link
    std::string url;           // the picture's address, as written
    int index = 0;             // line number (1 for the first banner line)
    bool fromCache = false;    // written in the cache's form
};

struct CrossPromoList {
    enum class Status {
        ok,
        empty,          // no text, under 5 characters, or an error page
        linesMissing,   // no line after the header
    };
    Status status = Status::empty;
    int32_t version = 0;
    bool hasLanguage = false;   // the header has a second field
    std::string language;
    std::vector<CrossPromoListEntry> banners;
};

// Raised for a header that is not a decimal 32-bit number.
class CrossPromoFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the whole text; `_source` ("local" or "server") names it in log lines.
[[nodiscard]] CrossPromoList ReadCrossPromoList(std::string_view _text, std::string_view _source);

// A banner name that may become part of a file name.
[[nodiscard]] bool IsPlainBannerName(std::string_view _name);
