// Picture decoding and PNG encoding, and pictures registered as textures.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/image/image.h"
#include "engine/image/texture.h"
#include "engine/storage/files.h"

// libjpeg's header needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>

namespace {

// Six RGBA pixels, 24 bytes, with a different count of columns and rows so that swapped sides show
// up. Several alphas are below 255, and one pixel is white with alpha 0: a codec that drops alpha,
// or multiplies colour by it, would change the bytes.
engine::Image Checker() {
    engine::Image image;
    image.width = 3;
    image.height = 2;
    image.pixels = {255, 0,   0,   255, 0,   255, 0,   255, 0,  0,  255, 128,
                    255, 255, 255, 0,   10,  20,  30,  40,  50, 60, 70,  80};
    return image;
}

// A scan script for a progressive picture of three components in which every
// AC coefficient is sent alone and refined twice: 568 scans in all.
std::vector<jpeg_scan_info> ManyScans() {
    std::vector<jpeg_scan_info> scans;
    // The DC coefficients of all three components go first, in one scan, because a progressive
    // JPEG may not send a component's AC coefficients before its DC ones.
    scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
    for (int pass = 0; pass < 3; ++pass) {
        // The passes give (ah, al) = (0, 2), (2, 1) and (1, 0). The first sends the coefficients
        // without their two lowest bits, and each later one adds a single bit, so ah must equal
        // the al of the pass before.
        const int ah = pass == 0 ? 0 : 3 - pass;
        const int al = 2 - pass;
        for (int c = 0; c < 3; ++c) {
            // 63 coefficients for 3 components in 3 passes make 567 scans, and the DC scan makes
            // 568.
            for (int k = 1; k < 64; ++k) scans.push_back({1, {c, 0, 0, 0}, k, k, ah, al});
        }
    }
    return scans;
}

// Baseline sends the picture in one go, Progressive uses the library's own scan script, and
// ManyScans uses the long script above.
enum class JpegKind { Baseline, Progressive, ManyScans };

// A picture of one colour, written by the JPEG library (the engine itself only reads JPEG).
std::vector<uint8_t> SolidJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b,
                               JpegKind kind = JpegKind::Baseline) {
    std::vector<uint8_t> rgb;
    for (int i = 0; i < width * height; ++i) rgb.insert(rgb.end(), {r, g, b});
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before the encoder is created, since creating it can
    // already report an error. The standard handler ends the process on a fatal one.
    encoder.err = jpeg_std_error(&errors);
    jpeg_CreateCompress(&encoder, JPEG_LIB_VERSION, sizeof(encoder));
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // A null buffer makes the library allocate the memory itself and enlarge it as needed. It
    // belongs to the caller afterwards.
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = static_cast<JDIMENSION>(width);
    encoder.image_height = static_cast<JDIMENSION>(height);
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; quality and scan script
    // come after, or the defaults would overwrite them.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 95, TRUE);
    // The encoder keeps only a pointer to the scans, so this vector has to live until compression
    // has finished.
    const std::vector<jpeg_scan_info> scans = ManyScans();
    if (kind == JpegKind::Progressive) jpeg_simple_progression(&encoder);
    if (kind == JpegKind::ManyScans) {
        encoder.scan_info = scans.data();
        encoder.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&encoder, TRUE);
    while (encoder.next_scanline < encoder.image_height) {
        // Rows are tightly packed, three bytes to a pixel: at width 16, row 2 starts at byte 2 *
        // 16 * 3 = 96. The library advances next_scanline itself, which is what ends the loop.
        JSAMPROW row = rgb.data() + static_cast<size_t>(encoder.next_scanline) * static_cast<size_t>(width) * 3;
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // Buffer and size are final only after jpeg_finish_compress, so the copy waits for it.
    std::vector<uint8_t> out(buffer, buffer + size);
    // The library got this memory from malloc, so it takes free rather than delete.
    std::free(buffer);
    return out;
}

// A one-pixel grey PNG (the engine itself only writes RGBA).
std::vector<uint8_t> GreyPng(uint8_t level) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = 1;
    png.height = 1;
    png.format = PNG_FORMAT_GRAY;
    std::vector<uint8_t> out(256);
    // The size goes in as the room available and comes back as the bytes written, which the resize
    // below then cuts to. A failed write gives an empty vector.
    png_alloc_size_t size = out.size();
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, &level, 0, nullptr)) return {};
    out.resize(size);
    return out;
}

// The picture's width in its IHDR chunk (bytes 16 to 19), big-endian.
void ForgePngWidth(std::vector<uint8_t>& png, uint32_t width) {
    // The last byte written is number 19, so at least 20 are needed. A shorter input fails the
    // test and is left unchanged.
    if (png.size() < 20) {
        ADD_FAILURE() << "no IHDR chunk";
        return;
    }
    // The highest byte goes first: a width of 0x10000 is written as 00 01 00 00.
    for (size_t k = 0; k < 4; ++k) png[16 + k] = static_cast<uint8_t>(width >> (24 - 8 * k));
}

// The picture's width and height in its frame header (after FF C0 or FF C2), big-endian.
void ForgeJpegSize(std::vector<uint8_t>& jpeg, uint16_t width, uint16_t height) {
    // After the two marker bytes come two of length and one of precision, so the height starts at
    // i + 5 and the width at i + 7. A width of 5000 is 0x1388, written as 13 88. The loop's bound
    // keeps the last write, at i + 8, inside the data.
    for (size_t i = 0; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<uint8_t>(height & 0xFF);
            jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<uint8_t>(width & 0xFF);
            return;
        }
    }
    ADD_FAILURE() << "no frame header";
}

TEST(Image, PngRoundTripKeepsEveryPixel) {
    const std::vector<uint8_t> png = engine::EncodePng(Checker());
    // Makes sure there is a signature to read before the next line takes four bytes from the
    // front.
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
    // The single grey level is copied to red, green and blue, and the missing alpha becomes fully
    // opaque.
    EXPECT_EQ(grey->pixels, (std::vector<uint8_t>{77, 77, 77, 255}));

    for (JpegKind kind : {JpegKind::Baseline, JpegKind::Progressive}) {
        const auto jpeg = engine::DecodeImage(SolidJpeg(16, 8, 200, 40, 90, kind));
        ASSERT_TRUE(jpeg.has_value());
        EXPECT_EQ(jpeg->width, 16);
        EXPECT_EQ(jpeg->height, 8);
        // Validity is asserted before the pixels are indexed, so a picture with too few bytes
        // stops here instead of being read past its end.
        ASSERT_TRUE(jpeg->IsValid());
        // Lossy: close to the colour, fully opaque.
        EXPECT_NEAR(jpeg->pixels[0], 200, 6);
        EXPECT_NEAR(jpeg->pixels[1], 40, 6);
        EXPECT_NEAR(jpeg->pixels[2], 90, 6);
        EXPECT_EQ(jpeg->pixels[3], 255);
    }
}

TEST(Image, DamagedBytesFailWithALogLine) {
    // Each damaged picture starts from a sound one and differs in one respect, so a refusal can be
    // traced to that damage.
    const std::vector<uint8_t> png = engine::EncodePng(Checker());
    const std::vector<uint8_t> jpeg = SolidJpeg(16, 16, 1, 2, 3);
    std::vector<uint8_t> wideJpeg = jpeg;
    ForgeJpegSize(wideJpeg, 5000, 16);
    std::vector<uint8_t> flatJpeg = jpeg;
    ForgeJpegSize(flatJpeg, 16, 0);

    std::vector<uint8_t> huge = png;
    ForgePngWidth(huge, 0x10000);
    std::vector<uint8_t> zeroWide = png;
    ForgePngWidth(zeroWide, 0);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // A PNG ends with a 12 byte IEND chunk, so cutting 20 bytes also removes the tail of the chunk
    // before it. A JPEG ends with a two byte marker, so cutting 10 takes 8 bytes of picture data
    // as well.
    const std::vector<Case> cases = {
        {"nothing", {}},
        {"text", {'<', 'h', 't', 'm', 'l', '>'}},
        {"png signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
        {"png cut in its data", std::vector<uint8_t>(png.begin(), png.end() - 20)},
        {"png 65536 pixels wide", huge},
        {"png 0 pixels wide", zeroWide},
        {"jpeg cut after its header", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 200)},
        {"jpeg cut in its data", std::vector<uint8_t>(jpeg.begin(), jpeg.end() - 10)},
        {"jpeg 5000 pixels wide", wideJpeg},
        {"jpeg 0 pixels high", flatJpeg},
        {"jpeg of 568 scans", SolidJpeg(8, 8, 1, 2, 3, JpegKind::ManyScans)},
        {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}},
        // a Huffman table declaring 300 codes, after fill bytes: more than a table holds
        {"jpeg with an oversized Huffman table",
         {0xFF, 0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x13, 0x00, 0xFF, 0x2D, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is emptied for each case; otherwise a warning left by an earlier picture would
        // satisfy the check.
        engine::Log::Clear();
        EXPECT_FALSE(engine::DecodeImage(c.bytes).has_value());
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "Image: cannot decode the picture"));
    }
}

// Crafted to reach an undefined shift in the entropy decoder of the decoder
// used before; under the sanitizers any finding stops the test.
TEST(Image, CraftedJpegIsDecodedOrRefusedCleanly) {
    const auto bytes = engine::Files::ReadAllBytes(std::string(PARK_FUZZ_CORPUS) +
                                                   "/image_decode/crafted-jpeg-entropy-shift.jpg");
    // An absent or unreadable file fails the test here, so it cannot pass without having decoded
    // anything.
    ASSERT_TRUE(bytes.has_value());
    engine::Log::Clear();
    const auto image = engine::DecodeImage(*bytes);
    // Either outcome is accepted, but not a half one: a decoded picture must have all its pixels,
    // and a refusal must leave its warning.
    if (image) {
        EXPECT_TRUE(image->IsValid());
    } else {
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "Image: cannot decode the picture"));
    }
}

TEST(Image, EncodingAnInvalidImageGivesNothing) {
    engine::Image shortRows = Checker();
    // 23 bytes are left where a 3 by 2 RGBA picture needs 24, so an encoder trusting the sizes
    // would read past the end. The other picture has no size at all.
    shortRows.pixels.pop_back();
    engine::Image empty;
    for (const engine::Image& image : {shortRows, empty}) {
        engine::Log::Clear();
        EXPECT_TRUE(engine::EncodePng(image).empty());
        // Encoding reports an error, where decoding damaged bytes reports a warning; the level is
        // part of what is checked.
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Image: cannot encode"));
    }
}

TEST(Texture, PictureBecomesANamedTextureWithItsPixels) {
    // Loaded by size alone, a texture has no picture behind it. It is held here to show what
    // happens when the name is loaded again.
    const engine::TextureRef sizedOnly = engine::LoadTexture("7_b1.jpg", 64, 64);
    ASSERT_EQ(sizedOnly->image, nullptr);

    const engine::TextureRef banner = engine::LoadTexture("7_b1.jpg", Checker());
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->width, 3);
    EXPECT_EQ(banner->height, 2);
    ASSERT_NE(banner->image, nullptr);
    EXPECT_EQ(banner->image->pixels, Checker().pixels);
    // The later load takes over the name, so a lookup finds the new texture from now on.
    EXPECT_EQ(engine::FindTexture("7_b1.jpg"), banner);
    // Holders of the earlier texture keep it.
    EXPECT_EQ(sizedOnly->width, 64);

    // An invalid picture gives null and must not leave an entry under its name either.
    EXPECT_EQ(engine::LoadTexture("broken", engine::Image{}), nullptr);
    EXPECT_EQ(engine::FindTexture("broken"), nullptr);
}

TEST(Texture, AMadeTextureHasItsMipChainDownToOnePixel) {
    struct Case {
        int width, height;
        bool chain;
        std::vector<std::pair<int, int>> levels;
    };
    // Each level halves both sides, rounding down but never below 1. In the 8 by 2 case the height
    // reaches 1 first and stays there while the width goes on: 4x1, 2x1, 1x1. Without a chain
    // there is just the full size.
    const std::vector<Case> cases{
        {32, 32, true, {{32, 32}, {16, 16}, {8, 8}, {4, 4}, {2, 2}, {1, 1}}},
        {8, 2, true, {{8, 2}, {4, 1}, {2, 1}, {1, 1}}},
        {32, 32, false, {{32, 32}}},
    };
    for (const Case& c : cases) {
        const auto texture = engine::CreateTexture("mips", c.width, c.height, c.chain, false);
        ASSERT_NE(texture, nullptr);
        // The count is asserted because the loop below indexes the texture's levels by the
        // expected ones.
        ASSERT_EQ(texture->mipLevels.size(), c.levels.size()) << c.width << "x" << c.height;
        for (size_t i = 0; i < c.levels.size(); ++i) {
            EXPECT_EQ(texture->mipLevels[i].width, c.levels[i].first);
            EXPECT_EQ(texture->mipLevels[i].height, c.levels[i].second);
            EXPECT_TRUE(texture->mipLevels[i].IsValid());
        }
    }
    EXPECT_EQ(engine::CreateTexture("none", 0, 4, true, false), nullptr);
    EXPECT_EQ(engine::FindTexture("mips"), nullptr);   // not in the registry
}

} // namespace
