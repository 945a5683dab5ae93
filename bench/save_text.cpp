// The save road (build the save text, encipher, Base64, and back to blocks)
// side by side with OpenSSL's RC4 and Base64 on the same text. OpenSSL gets
// its best case: buffers allocated once, no text to build or split.
#include <benchmark/benchmark.h>

// The peer: OpenSSL 3 keeps the low-level RC4 functions (deprecated, not
// removed); they run the same assembly as the legacy provider's cipher
// without the provider machinery.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/evp.h>
#include <openssl/rc4.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/support/peer_ratio.h"
#include "game/core/rc4.h"
#include "game/core/savegame.h"

namespace {

constexpr std::string_view kKey = Savegame::kDefaultKey;

// Blocks of 4 KiB of block-like text (with two-byte UTF-8 characters) until
// the save text has `_size` bytes.
std::vector<SavegameData> Blocks(size_t _size) {
    std::string block;
    while (block.size() < 4096) block += "bowl_a\xC2\xA7" "2&\xC2\xA7" "0&1$Bo&1&3&0.5&0.75&1&-1&0&0&False!";
    block.resize(4096);
    std::vector<SavegameData> blocks;
    size_t size = 0;
    for (int id = 0; size < _size; ++id) {
        const size_t head = std::to_string(id).size() + 2;
        const size_t take = std::min(block.size(), _size - size > head ? _size - size - head : 0);
        blocks.push_back({id, block.substr(0, take)});
        size += head + take;
    }
    return blocks;
}

void BM_SaveText(benchmark::State& _state) {
    const std::vector<SavegameData> blocks = Blocks(static_cast<size_t>(_state.range(0)));
    for (auto _ : _state) {
        std::string stored = RC4::Encrypt(kKey, Savegame::BuildSaveText(blocks));
        // Loading hands over the stored text it has just read.
        const std::optional<std::string> text = RC4::Decrypt(kKey, std::move(stored));
        std::optional<std::vector<SavegameData>> back = Savegame::ParseSaveText(*text);
        benchmark::DoNotOptimize(back);
    }
    _state.SetBytesProcessed(static_cast<int64_t>(_state.iterations()) * _state.range(0));
}
BENCHMARK(BM_SaveText)->Arg(64 << 10)->Arg(1 << 20);

void BM_SaveTextOpenSsl(benchmark::State& _state) {
    const std::string text = Savegame::BuildSaveText(Blocks(static_cast<size_t>(_state.range(0))));
    const int size = static_cast<int>(text.size());
    const auto* plain = reinterpret_cast<const unsigned char*>(text.data());
    std::vector<unsigned char> cipher(text.size());
    std::vector<unsigned char> base64((text.size() + 2) / 3 * 4 + 1);
    std::vector<unsigned char> decoded(text.size() + 3);
    std::vector<unsigned char> back(text.size());
    RC4_KEY key;
    for (auto _ : _state) {
        RC4_set_key(&key, static_cast<int>(kKey.size()), reinterpret_cast<const unsigned char*>(kKey.data()));
        RC4(&key, text.size(), plain, cipher.data());
        const int encoded = EVP_EncodeBlock(base64.data(), cipher.data(), size);
        const int length = EVP_DecodeBlock(decoded.data(), base64.data(), encoded);
        RC4_set_key(&key, static_cast<int>(kKey.size()), reinterpret_cast<const unsigned char*>(kKey.data()));
        RC4(&key, static_cast<size_t>(length) - static_cast<size_t>(2 - (size + 2) % 3), decoded.data(), back.data());
        benchmark::DoNotOptimize(back.data());
        benchmark::ClobberMemory();
    }
    _state.SetBytesProcessed(static_cast<int64_t>(_state.iterations()) * _state.range(0));
}
BENCHMARK(BM_SaveTextOpenSsl)->Arg(64 << 10)->Arg(1 << 20);

const bool kPaired = bench::ComparePeer("save text 64 KB", "BM_SaveText/65536", "BM_SaveTextOpenSsl/65536", "OpenSSL") &&
                     bench::ComparePeer("save text 1 MB", "BM_SaveText/1048576", "BM_SaveTextOpenSsl/1048576", "OpenSSL");

} // namespace
