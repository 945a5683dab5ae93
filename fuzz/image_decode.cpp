// Picture decoding on outside bytes (downloaded banners, cached picture files).
//
// Decoding either fails with a log line or gives a well-formed image; a
// decoded image survives a PNG round trip pixel for pixel.
#include <cstdint>
#include <span>

#include "engine/core/log.h"
#include "engine/image/image.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    const auto image = engine::DecodeImage(std::span<const uint8_t>(data, size));
    if (!image) {
        Check(engine::Log::Count(engine::LogLevel::Warning) > 0);
        return 0;
    }
    Check(image->IsValid());
    Check(image->width <= engine::kMaxImageSide && image->height <= engine::kMaxImageSide);

    const auto png = engine::EncodePng(*image);
    Check(!png.empty());
    const auto again = engine::DecodeImage(png);
    Check(again && again->width == image->width && again->height == image->height && again->pixels == image->pixels);
    return 0;
}
