// The park's save block on outside data (a damaged or foreign save text).
//
// The first byte picks the stored version: even 50, odd 49 (the older
// layout). A read either raises the save format's error or gives a block
// whose text reads back to itself: written, read and written again, it is
// the same text.
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "fuzz/fuzz_check.h"
#include "game/core/save_values.h"
#include "game/park/park_save_block.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ResetWorld();
    engine::Log::SetEcho(false);
    const int version = size > 0 && (data[0] & 1) != 0 ? 49 : 50;
    const std::string text = size > 1 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();
    std::string written;
    try {
        written = FormatParkSaveBlock(ParseParkSaveBlock(text, version));
    } catch (const SaveFormatError&) {
        return 0;
    }
    Check(FormatParkSaveBlock(ParseParkSaveBlock(written, kParkBlockVersion)) == written);
    engine::ResetWorld();
    return 0;
}
