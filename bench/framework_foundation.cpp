// The framework's hot paths: a message send to many receivers, a key lookup in
// the typed store, and a store's stream round trip.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "framework/foundation/messages/message.h"
#include "framework/foundation/storage/storage.h"

namespace {

using namespace Veskor::Framework;

struct Tick : IMessage {
    int frame = 0;
};

// Adds up the frames it receives, which gives every delivery a result that the benchmark can read
// afterwards.
struct Counter : IMessageReceiver<Tick> {
    void OnReceiveMessage(Tick _m) override { sum += _m.frame; }
    long sum = 0;
};

void BM_MessageSend(benchmark::State& _state) {
    engine::ResetWorld();
    // Sized once, before subscribing: Subscribe gets the address of each element, and growing the
    // vector later would move them.
    std::vector<Counter> receivers(static_cast<size_t>(_state.range(0)));
    for (Counter& c : receivers) Message::Subscribe<Tick>(&c);
    int frame = 0;
    // The empty braces initialise the IMessage base, and the frame number follows as Tick's own
    // field.
    for (auto _ : _state) Message::Send(Tick{{}, ++frame});
    benchmark::DoNotOptimize(receivers.front().sum);
    // Counts deliveries, not sends: with 256 receivers one send is 256 items.
    _state.SetItemsProcessed(_state.iterations() * _state.range(0));
}
BENCHMARK(BM_MessageSend)->Arg(1)->Arg(16)->Arg(256);

void BM_StorageLookup(benchmark::State& _state) {
    engine::ResetWorld();
    const int entries = static_cast<int>(_state.range(0));
    for (int i = 0; i < entries; ++i) Storage::SetInt("setting_" + std::to_string(i), i);
    // The last key stored, asked for in upper case: with 64 entries, SETTING_63 where setting_63
    // was set. It is built before the loop so that only the lookup is timed.
    const std::string last = "SETTING_" + std::to_string(entries - 1);
    for (auto _ : _state) benchmark::DoNotOptimize(Storage::GetInt(last, -1));
}
BENCHMARK(BM_StorageLookup)->Arg(8)->Arg(64)->Arg(512);

void BM_StorageStreamRoundTrip(benchmark::State& _state) {
    engine::ResetWorld();
    for (int i = 0; i < 64; ++i) {
        Storage::SetInt("int_" + std::to_string(i), i);
        Storage::SetString("text_" + std::to_string(i), "value number " + std::to_string(i));
    }
    std::vector<uint8_t> bytes;
    for (auto _ : _state) {
        // Clearing keeps the capacity, so later rounds need not grow the buffer again. The last
        // round's bytes stay in it and give the size used below.
        bytes.clear();
        Storage::IO::SaveToStream(bytes);
        benchmark::DoNotOptimize(Storage::IO::LoadFromStream(bytes));
    }
    _state.SetBytesProcessed(_state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_StorageStreamRoundTrip);

} // namespace
