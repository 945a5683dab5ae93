// Cross-promotion lists from the server: whatever the text, reading it either
// raises the header's format error or gives banners whose names are plain
// file names, with line numbers in order.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "shell/crosspromo/crosspromo_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    engine::Log::Clear();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const CrossPromoList list = ReadCrossPromoList(text, "server");
        int previous = 0;
        for (const CrossPromoListEntry& entry : list.banners) {
            if (!IsPlainBannerName(entry.name) || entry.index <= previous) std::abort();
            if (entry.link.find('|') != std::string::npos || entry.url.find('\n') != std::string::npos) std::abort();
            previous = entry.index;
        }
    } catch (const CrossPromoFormatError&) {
    }
    return 0;
}
