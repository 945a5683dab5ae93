#include "engine/image/image.h"

// libjpeg's header needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

// A picture with more scans than this is refused: each scan may make the
// decoder pass over the whole picture again, and a crafted progressive file
// with thousands of empty ones would keep it busy for minutes.
constexpr int kMaxJpegScans = 500;

void Refuse(const std::string& why) { Log::Warning("Image: cannot decode the picture (" + why + ")"); }

bool SideFits(unsigned long side) { return side > 0 && side <= static_cast<unsigned long>(kMaxImageSide); }

std::string SizeText(unsigned long width, unsigned long height) {
    return "size " + std::to_string(width) + "x" + std::to_string(height) + " out of range";
}

bool IsPng(std::span<const uint8_t> bytes) { return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0; }
bool IsJpeg(std::span<const uint8_t> bytes) { return bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8; }

// --- PNG: the library's simplified interface, which keeps its errors inside ---

std::optional<Image> DecodePng(std::span<const uint8_t> bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        Refuse(png.message);
        return std::nullopt;
    }
    // The header first: the size limit holds before any pixel memory is taken.
    if (!SideFits(png.width) || !SideFits(png.height)) {
        png_image_free(&png);
        Refuse(SizeText(png.width, png.height));
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * kChannels);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        Refuse(png.message);
        return std::nullopt;
    }
    return image;
}

// --- JPEG: libjpeg reports failures through a jump out of the library --------

struct JpegErrors {
    jpeg_error_mgr manager;   // first: the library hands back a pointer to it
    std::jmp_buf failed;
    char message[JMSG_LENGTH_MAX] = {};
};

// The decoder's state lives in the caller's frame, so nothing in the frame
// that calls setjmp changes between the jump's set-up and the jump.
struct JpegReader {
    jpeg_decompress_struct decoder{};
    JpegErrors errors{};
    jpeg_progress_mgr progress{};
};

[[noreturn]] void JpegFail(j_common_ptr _decoder) {
    auto* errors = reinterpret_cast<JpegErrors*>(_decoder->err);
    _decoder->err->format_message(_decoder, errors->message);
    std::longjmp(errors->failed, 1);
}

// Warnings are corrupt data that the library would paint grey and go on with:
// refused, as for any damaged picture. Trace lines are dropped.
void JpegMessage(j_common_ptr _decoder, int _level) {
    if (_level < 0) JpegFail(_decoder);
}

void JpegProgress(j_common_ptr _decoder) {
    const auto* decoder = reinterpret_cast<j_decompress_ptr>(_decoder);
    if (decoder->input_scan_number > kMaxJpegScans) {
        auto* errors = reinterpret_cast<JpegErrors*>(_decoder->err);
        std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxJpegScans);
        std::longjmp(errors->failed, 1);
    }
}

// Fills `_image`; false (with the reason in the reader's message) on any failure.
bool ReadJpeg(std::span<const uint8_t> _bytes, JpegReader* _reader, Image* _image) {
    jpeg_decompress_struct* decoder = &_reader->decoder;
    decoder->err = jpeg_std_error(&_reader->errors.manager);
    _reader->errors.manager.error_exit = JpegFail;
    _reader->errors.manager.emit_message = JpegMessage;
    if (setjmp(_reader->errors.failed) != 0) {
        jpeg_destroy_decompress(&_reader->decoder);
        return false;
    }
    jpeg_CreateDecompress(decoder, JPEG_LIB_VERSION, sizeof(jpeg_decompress_struct));
    _reader->progress.progress_monitor = JpegProgress;
    decoder->progress = &_reader->progress;
    jpeg_mem_src(decoder, _bytes.data(), static_cast<unsigned long>(_bytes.size()));
    jpeg_read_header(decoder, TRUE);
    if (!SideFits(decoder->image_width) || !SideFits(decoder->image_height)) {
        std::snprintf(_reader->errors.message, sizeof _reader->errors.message, "%s",
                      SizeText(decoder->image_width, decoder->image_height).c_str());
        jpeg_destroy_decompress(decoder);
        return false;
    }
    decoder->out_color_space = JCS_EXT_RGBA;   // grey and colour pictures alike, alpha 255
    jpeg_start_decompress(decoder);
    _image->width = static_cast<int>(decoder->output_width);
    _image->height = static_cast<int>(decoder->output_height);
    const size_t stride = static_cast<size_t>(_image->width) * kChannels;
    _image->pixels.resize(stride * static_cast<size_t>(_image->height));
    while (decoder->output_scanline < decoder->output_height) {
        JSAMPROW row = _image->pixels.data() + stride * decoder->output_scanline;
        jpeg_read_scanlines(decoder, &row, 1);
    }
    jpeg_finish_decompress(decoder);
    jpeg_destroy_decompress(decoder);
    return true;
}

std::optional<Image> DecodeJpeg(std::span<const uint8_t> bytes) {
    JpegReader reader;
    Image image;
    if (!ReadJpeg(bytes, &reader, &image)) {
        Refuse(reader.errors.message);
        return std::nullopt;
    }
    return image;
}

} // namespace

std::optional<Image> DecodeImage(std::span<const uint8_t> bytes) {
    if (bytes.empty()) {
        Refuse("no data");
        return std::nullopt;
    }
    if (IsPng(bytes)) return DecodePng(bytes);
    if (IsJpeg(bytes)) return DecodeJpeg(bytes);
    Refuse("unknown format");
    return std::nullopt;
}

std::vector<uint8_t> EncodePng(const Image& image) {
    std::vector<uint8_t> out;
    if (!image.IsValid() || image.width > kMaxImageSide || image.height > kMaxImageSide) {
        Log::Error("Image: cannot encode a PNG of " + std::to_string(image.width) + "x" +
                   std::to_string(image.height) + " with " + std::to_string(image.pixels.size()) + " bytes");
        return out;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The first call only measures; the second writes into a buffer of that size.
    png_alloc_size_t size = 0;
    bool ok = png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr) != 0;
    if (ok) {
        out.resize(size);
        ok = png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr) != 0;
        out.resize(size);
    }
    if (!ok) {
        Log::Error(std::string("Image: PNG encoding failed (") + png.message + ")");
        out.clear();
    }
    return out;
}

} // namespace engine
