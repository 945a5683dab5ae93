// Picture decoding and PNG encoding, and pictures registered as textures.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/image/image.h"
#include "engine/image/texture.h"

// The writer, private to this test, makes fixtures in the formats the engine
// itself never writes (JPEG, grey PNG).
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace {

engine::Image Checker() {
    engine::Image image;
    image.width = 3;
    image.height = 2;
    image.pixels = {255, 0,   0,   255, 0,   255, 0,   255, 0,  0,  255, 128,
                    255, 255, 255, 0,   10,  20,  30,  40,  50, 60, 70,  80};
    return image;
}

void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

std::vector<uint8_t> SolidJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> rgb;
    for (int i = 0; i < width * height; ++i) rgb.insert(rgb.end(), {r, g, b});
    std::vector<uint8_t> out;
    stbi_write_jpg_to_func(Append, &out, width, height, 3, rgb.data(), 95);
    return out;
}

std::vector<uint8_t> GreyPng(uint8_t level) {
    std::vector<uint8_t> out;
    stbi_write_png_to_func(Append, &out, 1, 1, 1, &level, 1);
    return out;
}

TEST(Image, PngRoundTripKeepsEveryPixel) {
    const std::vector<uint8_t> png = engine::EncodePng(Checker());
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 4), (std::vector<uint8_t>{0x89, 'P', 'N', 'G'}));

    const auto decoded = engine::DecodeImage(png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->pixels, Checker().pixels);
}

TEST(Image, OtherLayoutsArriveAsRgba) {
    const auto grey = engine::DecodeImage(GreyPng(77));
    ASSERT_TRUE(grey.has_value());
    EXPECT_EQ(grey->pixels, (std::vector<uint8_t>{77, 77, 77, 255}));

    const auto jpeg = engine::DecodeImage(SolidJpeg(16, 8, 200, 40, 90));
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_EQ(jpeg->width, 16);
    EXPECT_EQ(jpeg->height, 8);
    ASSERT_TRUE(jpeg->IsValid());
    // Lossy: close to the colour, fully opaque.
    EXPECT_NEAR(jpeg->pixels[0], 200, 6);
    EXPECT_NEAR(jpeg->pixels[1], 40, 6);
    EXPECT_NEAR(jpeg->pixels[2], 90, 6);
    EXPECT_EQ(jpeg->pixels[3], 255);
}

TEST(Image, DamagedBytesFailWithALogLine) {
    const std::vector<uint8_t> png = engine::EncodePng(Checker());
    const std::vector<uint8_t> jpeg = SolidJpeg(16, 16, 1, 2, 3);

    std::vector<uint8_t> huge = png;   // IHDR width at bytes 16-19, big-endian
    huge[16] = 0x00;
    huge[17] = 0x01;
    huge[18] = 0x00;
    huge[19] = 0x00;
    std::vector<uint8_t> zeroWide = png;
    zeroWide[16] = zeroWide[17] = zeroWide[18] = zeroWide[19] = 0;

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"nothing", {}},
        {"text", {'<', 'h', 't', 'm', 'l', '>'}},
        {"png signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
        {"png cut in its data", std::vector<uint8_t>(png.begin(), png.end() - 20)},
        {"png 65536 pixels wide", huge},
        {"png 0 pixels wide", zeroWide},
        {"jpeg cut after its header", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 200)},
        {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}},
        // a Huffman table declaring 300 codes, after fill bytes: more than a table holds
        {"jpeg with an oversized Huffman table",
         {0xFF, 0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x13, 0x00, 0xFF, 0x2D, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log::Clear();
        EXPECT_FALSE(engine::DecodeImage(c.bytes).has_value());
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "Image: cannot decode the picture"));
    }
}

TEST(Image, EncodingAnInvalidImageGivesNothing) {
    engine::Image shortRows = Checker();
    shortRows.pixels.pop_back();
    engine::Image empty;
    for (const engine::Image& image : {shortRows, empty}) {
        engine::Log::Clear();
        EXPECT_TRUE(engine::EncodePng(image).empty());
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Image: cannot encode"));
    }
}

TEST(Texture, PictureBecomesANamedTextureWithItsPixels) {
    const engine::TextureRef sizedOnly = engine::LoadTexture("7_b1.jpg", 64, 64);
    ASSERT_EQ(sizedOnly->image, nullptr);

    const engine::TextureRef banner = engine::LoadTexture("7_b1.jpg", Checker());
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->width, 3);
    EXPECT_EQ(banner->height, 2);
    ASSERT_NE(banner->image, nullptr);
    EXPECT_EQ(banner->image->pixels, Checker().pixels);
    EXPECT_EQ(engine::FindTexture("7_b1.jpg"), banner);
    // Holders of the earlier texture keep it.
    EXPECT_EQ(sizedOnly->width, 64);

    EXPECT_EQ(engine::LoadTexture("broken", engine::Image{}), nullptr);
    EXPECT_EQ(engine::FindTexture("broken"), nullptr);
}

} // namespace
