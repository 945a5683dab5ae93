// scenes/deco_shop.h - the park's decoration shop: its categories, prices,
// levels and styles, and the park decorations it sells with their camera
// poses.
//
//   DecoShop* shop = BuildDecoShop();     // inside the park's builder, after the Game object
//   BuildParkDecorations();               // hidden until bought
#pragma once

#include <string_view>
#include <vector>

#include "hud/decoshop/deco_shop.h"

// The park's decorations, by shop id, and the objects that show them.
inline constexpr std::string_view kParkDecorations[] = {"park_bench", "park_flowerbed", "park_fountain"};

// The shipped categories: the park's first (its decorations and the items
// every animal may use), then the animals with items of their own.
std::vector<DecoCategory> DecoShopCategories();
DecoShop* BuildDecoShop();
void BuildParkDecorations();
