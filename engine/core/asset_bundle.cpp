/*
 * Builds, checks and loads asset bundles, and keeps a list of those currently loaded. The layout
 * is magic, version, name, asset count, asset names, payload size and payload, with little-endian
 * integers and 16-bit lengths before each text. Loading from a file reads the bytes and passes
 * them to the memory path, which parses, compares the checksum, refuses a duplicate name and then
 * registers the bundle. Despite the Async names, each load is already complete when it is
 * returned, whether it succeeded or failed.
 */
#include "engine/core/asset_bundle.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::array<uint8_t, 4> kMagic{'E', 'B', 'N', 'D'};

std::vector<AssetBundleRef>& Loaded() {
    static std::vector<AssetBundleRef> loaded;
    return loaded;
}

const bool kResetRegistered = (RegisterReset([] { Loaded().clear(); }), true);

// Reads little-endian fields and fails, instead of reading past the end.
class Reader {
public:
    // at_ never passes the end, since each read checks Remaining() before advancing; that keeps
    // the subtraction in Remaining() from wrapping. A failed Text may already have consumed its
    // length, so a caller should give up at the first false, as Parse does.
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    bool U16(uint32_t& out) { return Int(out, 2); }
    bool U32(uint32_t& out) { return Int(out, 4); }
    bool Text(std::string& out) {
        uint32_t length = 0;
        if (!U16(length) || length > Remaining()) return false;
        out.assign(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return true;
    }
    bool Skip(size_t count) {
        if (count > Remaining()) return false;
        at_ += count;
        return true;
    }
    [[nodiscard]] size_t Remaining() const { return bytes_.size() - at_; }
    [[nodiscard]] size_t At() const { return at_; }

private:
    bool Int(uint32_t& out, int width) {
        if (Remaining() < static_cast<size_t>(width)) return false;
        out = 0;
        // The lowest byte comes first: bytes 0x34, 0x12 read with width 2 give 0x34 | 0x12 << 8 =
        // 0x1234.
        for (int i = 0; i < width; ++i) out |= static_cast<uint32_t>(bytes_[at_ + static_cast<size_t>(i)]) << (8 * i);
        at_ += static_cast<size_t>(width);
        return true;
    }
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
};

void PutInt(std::vector<uint8_t>& out, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Failure is logged and returned as a completed load with no bundle assigned, so callers get a
// handle on every path.
std::shared_ptr<AssetBundleLoad> Failed(const std::string& why) {
    Log::Error("AssetBundle: " + why);
    auto load = std::make_shared<AssetBundleLoad>();
    load->Complete();
    return load;
}

} // namespace

std::optional<AssetBundle::Contents> AssetBundle::Parse(std::span<const uint8_t> bytes) {
    if (bytes.size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) return std::nullopt;
    Reader in(bytes.subspan(kMagic.size()));
    Contents contents;
    uint32_t version = 0;
    uint32_t count = 0;
    if (!in.U32(version) || version != kVersion || !in.Text(contents.name) || contents.name.empty() ||
        contents.name.size() > 255 || !in.U32(count)) {
        return std::nullopt;
    }
    // Each asset takes at least its two length bytes, so a forged count cannot
    // make the list grow past the data.
    if (count > in.Remaining() / 2) return std::nullopt;
    contents.assets.resize(count);
    for (std::string& asset : contents.assets) {
        if (!in.Text(asset)) return std::nullopt;
    }
    uint32_t payload = 0;
    if (!in.U32(payload) || !in.Skip(payload)) return std::nullopt;
    // The reader starts after the magic, so those 4 bytes are added back. A bundle "a" with one
    // asset "b" and no payload measures 4 + 4 + 3 + 4 + 3 + 4 = 22. Bytes after the payload are
    // accepted but not counted.
    contents.size = kMagic.size() + in.At();
    return contents;
}

// Must write the fields in the order Parse reads them; a change to the layout has to be made in
// both.
std::vector<uint8_t> AssetBundle::Build(const std::string& name, const std::vector<std::string>& assets,
                                        std::span<const uint8_t> payload) {
    std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
    PutInt(out, kVersion, 4);
    const auto text = [&out](const std::string& s) {
        PutInt(out, static_cast<uint32_t>(s.size()), 2);
        out.insert(out.end(), s.begin(), s.end());
    };
    text(name);
    PutInt(out, static_cast<uint32_t>(assets.size()), 4);
    for (const std::string& asset : assets) text(asset);
    PutInt(out, static_cast<uint32_t>(payload.size()), 4);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

// Standard reflected CRC-32, one table lookup per byte. The table is built once, on the first
// call. Empty input gives 0, as the starting value and the final inversion cancel out.
uint32_t AssetBundle::Crc32(std::span<const uint8_t> bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFU;
    for (uint8_t b : bytes) crc = table[(crc ^ b) & 0xFFU] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

std::shared_ptr<AssetBundleLoad> AssetBundle::LoadFromFileAsync(const std::string& path, uint32_t crc) {
    const auto bytes = Files::ReadAllBytes(path);
    if (!bytes) return Failed("cannot read '" + path + "'");
    // Passing a view of the local buffer works because the bytes are fully used before the call
    // returns; Parse copies the names out.
    return LoadFromMemoryAsync(*bytes, crc);
}

std::shared_ptr<AssetBundleLoad> AssetBundle::LoadFromMemoryAsync(std::span<const uint8_t> bytes, uint32_t crc) {
    const std::optional<Contents> contents = Parse(bytes);
    if (!contents) return Failed("damaged bundle data");
    // An expected checksum of 0 means no check. Otherwise only the bundle's own bytes are hashed,
    // so trailing data doesn't affect the result.
    if (crc != 0) {
        const uint32_t actual = Crc32(bytes.first(contents->size));
        if (actual != crc) {
            return Failed("checksum of '" + contents->name + "' is " + std::to_string(actual) + ", expected " +
                          std::to_string(crc));
        }
    }
    // Names are unique among loaded bundles; Unload takes a bundle off the list, which frees its
    // name.
    for (const AssetBundleRef& other : Loaded()) {
        if (other->Name() == contents->name) return Failed("'" + contents->name + "' is already loaded");
    }
    auto bundle = std::make_shared<AssetBundle>(contents->name, contents->assets);
    Loaded().push_back(bundle);
    auto load = std::make_shared<AssetBundleLoad>();
    load->bundle = std::move(bundle);
    load->Complete();
    return load;
}

std::vector<AssetBundleRef> AssetBundle::AllLoaded() { return Loaded(); }

AssetBundle::AssetBundle(std::string name, std::vector<std::string> assetNames)
    : name_(std::move(name)), assetNames_(std::move(assetNames)) {}

std::shared_ptr<AssetBundleAssetsLoad> AssetBundle::LoadAllAssetsAsync() {
    // Assets are created on the first request and the same objects are handed out afterwards. Once
    // unloaded, the bundle makes no new ones and returns whatever assets_ still holds.
    if (loaded_ && assets_.empty()) {
        for (const std::string& name : assetNames_) assets_.push_back(std::make_shared<BundleAsset>(BundleAsset{name}));
    }
    auto load = std::make_shared<AssetBundleAssetsLoad>();
    load->assets = assets_;
    load->Complete();
    return load;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // Only the first call has an effect, so the flag given then decides whether assets_ is kept.
    if (!loaded_) return;
    loaded_ = false;
    std::erase_if(Loaded(), [this](const AssetBundleRef& b) { return b.get() == this; });
    if (unloadAllLoadedObjects) assets_.clear();
}

} // namespace engine
