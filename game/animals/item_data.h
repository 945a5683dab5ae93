// game/animals/item_data.h - one row of the item table, and the table itself.
//
// An item is what the player drags from the item bar into a box: water,
// food, litter, snacks, medication and decorations. Its row says who may use
// it, which slot or animal takes it and what it does to the animal.
//
//   std::vector<ItemData> items = BuildItemTable();
//   if (items[0].Suits(AnimalType::skunk)) { ... }
//
// The table's order is part of the item bar's save block: append new rows at
// the end, never reorder or remove.
#pragma once

#include <string>
#include <vector>

#include "game/core/vocabulary.h"

struct ItemData {
    std::string id;                                    // unique; saved by the item bar and in a slot's decoID
    std::string sprite;                                // icon name on the item bar
    std::vector<AnimalType> animals{AnimalType::all};  // who may use it; `all` admits every type
    ItemType type = ItemType::undef;
    ItemTab tab = ItemTab::std;                        // the bar tab that lists it
    ItemStatsType statsType = ItemStatsType::undef;
    bool free = false;                                 // available from the start
    Season season = Season::undef;                     // editor data only
    std::string prefab;                                // template a placement creates ("" = none)
    std::string soundDrop;                             // clip played on a successful use ("" = none)
    float weightBonus = 0.0f;
    float wellnessBonus = 0.1f;
    float healthBonus = 0.0f;
    bool available = false;                            // owned (free or bought)
    bool inUse = true;                                 // decoration already placed in the current box
    bool highlight = false;                            // highlighted by the tutorial

    // The first entry that is `all` or `_type` lets the item through.
    [[nodiscard]] bool Suits(AnimalType _type) const;
    [[nodiscard]] bool IsMedication() const;           // sponge, injection, ointment, pill, bandage, midwifery
};

[[nodiscard]] bool IsMedicationType(ItemType _type);

// The shipped item table, in its fixed order.
[[nodiscard]] std::vector<ItemData> BuildItemTable();
