// engine/physics/layers.h - the 32 named layers of scene objects and masks over them.
//
// An object's layer (Object::Layer, 0..31) decides which ray casts see its
// colliders: a cast takes a mask, bit n set = layer n is hit. Layer 0 is
// "Default"; the application names the others it uses (a world reset returns
// the table to "Default" alone).
//
//   engine::Layers::SetName(9, "drop");
//   int drop = engine::Layers::MaskOf(engine::Layers::NameToLayer("drop"));
//   int both = engine::Layers::GetMask({"drop", "Default"});
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Masks over every layer / no layer.
inline constexpr int kAllLayers = -1;
inline constexpr int kNoLayers = 0;

class Layers {
public:
    static constexpr int kDefault = 0;

    // The layer of a name, -1 for an unknown or empty name.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // The name of a layer, "" for an unnamed layer or one outside 0..31.
    [[nodiscard]] static std::string LayerToName(int layer);
    // Names (or renames) a layer; "" removes the name. Outside 0..31: ignored with a warning.
    static void SetName(int layer, std::string name);

    // The bit of one layer (0 outside 0..31).
    [[nodiscard]] static int MaskOf(int layer);
    // The mask of several named layers; unknown names add nothing.
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> names);
    // Whether a mask includes a layer (false outside 0..31).
    [[nodiscard]] static bool Contains(int mask, int layer);
};

} // namespace engine
