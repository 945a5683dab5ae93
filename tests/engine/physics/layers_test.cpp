// The layer name table and masks.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/layers.h"

namespace {

using engine::Layers;

TEST(LayersTest, NamedLayersAndMasks) {
    // The table starts with a name for layer 0, but 11 and 12 have to be named here before the
    // lookups below can find them.
    Layers::SetName(11, "dirt");
    Layers::SetName(12, "litter");
    const struct {
        const char* name;
        int layer;
    } kLayers[] = {{"Default", 0}, {"dirt", 11}, {"litter", 12}};
    for (const auto& l : kLayers) {
        EXPECT_EQ(Layers::NameToLayer(l.name), l.layer) << l.name;
        EXPECT_EQ(Layers::LayerToName(l.layer), l.name);
    }
    // A mask is one bit shifted by the layer number, so 8 gives 1 << 8 = 256.
    EXPECT_EQ(Layers::MaskOf(8), 256);
    // An unknown name adds no bit: 2048 + 4096 = 6144, with nothing for "nonsense".
    EXPECT_EQ(Layers::GetMask({"dirt", "litter", "nonsense"}), (1 << 11) | (1 << 12));
}

TEST(LayersTest, UnknownNamesAndLayersOutOfRange) {
    EXPECT_EQ(Layers::NameToLayer("item_receiver"), -1);    // the table's spelling only
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::LayerToName(3), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
    EXPECT_EQ(Layers::LayerToName(-1), "");
    EXPECT_EQ(Layers::MaskOf(32), 0);
    // Bit 31 is the sign bit of an int, so this valid mask is negative. Compare masks with zero by
    // != and not by >.
    EXPECT_EQ(Layers::MaskOf(31), static_cast<int>(0x80000000u));
    EXPECT_TRUE(Layers::Contains(engine::kAllLayers, 31));
    EXPECT_FALSE(Layers::Contains(engine::kAllLayers, 40));
}

TEST(LayersTest, RenamingLastsUntilTheWorldResets) {
    Layers::SetName(20, "water");
    // An empty name clears the slot, so "Default" resolves to -1 until the reset.
    Layers::SetName(Layers::kDefault, "");
    Layers::SetName(40, "nowhere");
    EXPECT_EQ(Layers::NameToLayer("water"), 20);
    EXPECT_EQ(Layers::NameToLayer("Default"), -1);
    EXPECT_EQ(Layers::NameToLayer("nowhere"), -1);

    engine::ResetWorld();
    EXPECT_EQ(Layers::NameToLayer("water"), -1);
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
}

} // namespace
