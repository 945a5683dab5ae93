// Loading a shipped language table side by side with a bare pugixml parse of
// the same bytes.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <string>

#include "bench/support/peer_ratio.h"
#include "engine/core/resources.h"
#include "shell/loca/loca_table.h"

namespace {

// The table as the game reads it (the resource's bytes as they are).
std::string ReadTable(const char* _name) { return engine::Resources::LoadText(std::string("xml/") + _name).value_or(""); }

void BM_LocaTableLoad(benchmark::State& _state, const char* _name) {
    const std::string bytes = ReadTable(_name);
    ZembrantTools::LocaManager table;
    for (auto _ : _state) benchmark::DoNotOptimize(table.LoadFromText(bytes));
    if (table.NumEntries() == 0) _state.SkipWithError("the table did not load");
    _state.SetBytesProcessed(_state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK_CAPTURE(BM_LocaTableLoad, de, "loca_de");
BENCHMARK_CAPTURE(BM_LocaTableLoad, en, "loca_en");

void BM_PugixmlParse(benchmark::State& _state, const char* _name) {
    const std::string bytes = ReadTable(_name);
    for (auto _ : _state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(bytes.data(), bytes.size()));
    }
    _state.SetBytesProcessed(_state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK_CAPTURE(BM_PugixmlParse, de, "loca_de");
BENCHMARK_CAPTURE(BM_PugixmlParse, en, "loca_en");

const bool kPaired = bench::ComparePeer("table load de", "BM_LocaTableLoad/de", "BM_PugixmlParse/de", "pugixml") &&
                     bench::ComparePeer("table load en", "BM_LocaTableLoad/en", "BM_PugixmlParse/en", "pugixml");

} // namespace
