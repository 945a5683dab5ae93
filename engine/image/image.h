// engine/image/image.h - decoded pictures: PNG/JPEG in, PNG out.
//
// An Image is a plain grid of RGBA8 pixels, rows from the top. Decoding takes
// bytes from anywhere (a download, a file), so it trusts nothing and uses
// libpng and libjpeg-turbo, made for hostile input: damaged or unsupported
// bytes (also a JPEG the library would only half show, or one of very many
// scans), and pictures larger than kMaxImageSide on a side, give an empty
// optional and an "Image: ..." warning, never a crash.
//
//   std::optional<engine::Image> image = engine::DecodeImage(request->Bytes());
//   if (image) engine::Files::WriteAllBytes(path, engine::EncodePng(*image));
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Image {
    int width = 0;                 // pixels
    int height = 0;
    std::vector<uint8_t> pixels;   // width * height * 4 bytes, RGBA, top row first

    [[nodiscard]] bool IsValid() const {
        return width > 0 && height > 0 &&
               pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    }
};

// Larger pictures are refused: a banner is a few hundred pixels, and a forged
// header must not make the decoder allocate gigabytes.
inline constexpr int kMaxImageSide = 4096;

// decoding: PNG or JPEG (any bit depth or colour type, converted to RGBA8)
[[nodiscard]] std::optional<Image> DecodeImage(std::span<const uint8_t> bytes);

// encoding: PNG bytes of the image; empty (with an error line) for an invalid image
[[nodiscard]] std::vector<uint8_t> EncodePng(const Image& image);

} // namespace engine
