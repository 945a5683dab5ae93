#include "engine/image/image.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/log.h"

namespace {
// The PNG reader copies zero bytes from a null buffer for an empty data chunk;
// harmless, but undefined, and the sanitizers stop on it.
void* CopyBytes(void* target, const void* source, size_t count) {
    return count == 0 ? target : std::memcpy(target, source, count);
}
} // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"   // the library's casts around the macros below

// The decoders are compiled here, private to this file, with only the two
// formats the engine reads: less code exposed to outside bytes.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS engine::kMaxImageSide
#define memcpy CopyBytes
// Zeroed: a scan may use a Huffman table that no segment defined, and the
// decoder then reads the table as it finds it; zeros keep that inside it.
#define STBI_MALLOC(size) std::calloc(1, size)
#define STBI_REALLOC(pointer, size) std::realloc(pointer, size)
#define STBI_FREE(pointer) std::free(pointer)
#include <stb/stb_image.h>
#undef memcpy

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#pragma GCC diagnostic pop

namespace engine {
namespace {

constexpr int kChannels = 4;

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

void Refuse(const std::string& why) { Log::Warning("Image: cannot decode the picture (" + why + ")"); }

// The JPEG decoder of the installed stb_image (2.27) fills a Huffman table of
// 256 codes from the counts a DHT segment declares without checking their
// sum, so more than 256 writes past the table. Any DHT marker the decoder acts
// on is an FF C4 pair somewhere in the bytes: every such pair is read as a DHT
// segment, the way the decoder reads it (bytes past the end read as 0), and a
// sum above 256 refuses the picture.
bool HuffmanTablesFit(std::span<const uint8_t> bytes) {
    const auto at = [&](size_t i) -> int { return i < bytes.size() ? bytes[i] : 0; };
    for (size_t marker = 0; marker + 1 < bytes.size(); ++marker) {
        if (bytes[marker] != 0xFF || bytes[marker + 1] != 0xC4) continue;
        size_t pos = marker + 2;
        long left = ((at(pos) << 8) | at(pos + 1)) - 2;
        pos += 2;
        while (left > 0 && pos < bytes.size()) {
            const int table = at(pos++);
            if ((table >> 4) > 1 || (table & 15) > 3) break;   // the decoder stops here too
            int codes = 0;
            for (int i = 0; i < 16; ++i) codes += at(pos++);
            if (codes > 256) return false;
            pos += static_cast<size_t>(codes);
            left -= 17 + codes;
        }
    }
    return true;
}

// As the decoder tells a JPEG: a start marker, after any number of FF fill bytes.
bool IsJpeg(std::span<const uint8_t> bytes) {
    size_t i = 0;
    while (i < bytes.size() && bytes[i] == 0xFF) ++i;
    return i > 0 && i < bytes.size() && bytes[i] == 0xD8;
}

} // namespace

std::optional<Image> DecodeImage(std::span<const uint8_t> bytes) {
    if (bytes.empty()) {
        Refuse("no data");
        return std::nullopt;
    }
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        Refuse("too large");
        return std::nullopt;
    }
    const int length = static_cast<int>(bytes.size());
    if (IsJpeg(bytes) && !HuffmanTablesFit(bytes)) {
        Refuse("corrupt JPEG Huffman table");
        return std::nullopt;
    }

    // The header first: the size limit holds before any pixel memory is taken.
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        Refuse(stbi_failure_reason() ? stbi_failure_reason() : "unknown format");
        return std::nullopt;
    }
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
        Refuse("size " + std::to_string(width) + "x" + std::to_string(height) + " out of range");
        return std::nullopt;
    }

    std::unique_ptr<stbi_uc, StbFree> pixels(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, kChannels));
    if (!pixels) {
        Refuse(stbi_failure_reason() ? stbi_failure_reason() : "damaged data");
        return std::nullopt;
    }
    Image image;
    image.width = width;
    image.height = height;
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * kChannels;
    image.pixels.assign(pixels.get(), pixels.get() + size);
    return image;
}

std::vector<uint8_t> EncodePng(const Image& image) {
    std::vector<uint8_t> out;
    if (!image.IsValid() || image.width > kMaxImageSide || image.height > kMaxImageSide) {
        Log::Error("Image: cannot encode a PNG of " + std::to_string(image.width) + "x" +
                   std::to_string(image.height) + " with " + std::to_string(image.pixels.size()) + " bytes");
        return out;
    }
    auto append = [](void* context, void* data, int size) {
        auto* target = static_cast<std::vector<uint8_t>*>(context);
        const auto* first = static_cast<const uint8_t*>(data);
        target->insert(target->end(), first, first + size);
    };
    if (!stbi_write_png_to_func(append, &out, image.width, image.height, kChannels, image.pixels.data(),
                                image.width * kChannels)) {
        Log::Error("Image: PNG encoding failed");
        out.clear();
    }
    return out;
}

} // namespace engine
