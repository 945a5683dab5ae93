/*
 * Maps layer numbers to names and to bits of an int mask. Name lookups share one table, whose
 * first use also registers the reset that restores the defaults; MaskOf and Contains work on
 * numbers alone.
 */
#include "engine/physics/layers.h"

#include <array>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/reset.h"

namespace engine {
namespace {

using NameTable = std::array<std::string, 32>;

NameTable DefaultNames() {
    NameTable names;
    names[Layers::kDefault] = "Default";
    return names;
}

NameTable& Names() {
    static NameTable names = [] {
        // The callback re-enters Names(), so it must not run before this initialiser has finished.
        RegisterReset([] { Names() = DefaultNames(); });
        return DefaultNames();
    }();
    return names;
}

bool InRange(int layer) { return layer >= 0 && layer < 32; }

} // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const NameTable& names = Names();
    for (int i = 0; i < 32; ++i) {
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (!InRange(layer)) return {};
    return Names()[static_cast<size_t>(layer)];
}

void Layers::SetName(int layer, std::string name) {
    if (!InRange(layer)) {
        Log::Warning("Layers: no layer " + std::to_string(layer) + " to name \"" + name + "\"");
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

int Layers::MaskOf(int layer) {
    if (!InRange(layer)) return 0;
    // Layer 3 gives 8. The unsigned shift lets layer 31 reach the sign bit.
    return static_cast<int>(uint32_t{1} << layer);
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // An unknown name becomes -1, which MaskOf turns into 0.
    for (std::string_view name : names) mask |= MaskOf(NameToLayer(name));
    return mask;
}

bool Layers::Contains(int mask, int layer) {
    if (!InRange(layer)) return false;
    return ((static_cast<uint32_t>(mask) >> layer) & 1u) != 0;
}

} // namespace engine
