/*
 * Builds the item table and answers who may use an item and whether it is medication. Four small
 * builders each fill one kind of row, deriving icon, sound and template names from the id, so an
 * id must match its assets. Care is the base for snacks and medication, which then override some
 * of its values; decorations are built separately because they alone carry a template.
 */
#include "game/animals/item_data.h"

#include <algorithm>

// Lists the types one by one because their values are not contiguous: midwifery comes after the
// decoration types.
bool IsMedicationType(ItemType _type) {
    switch (_type) {
    case ItemType::sponge:
    case ItemType::injection:
    case ItemType::ointment:
    case ItemType::pill:
    case ItemType::bandage:
    case ItemType::midwifery:
        return true;
    default:
        return false;
    }
}

bool ItemData::Suits(AnimalType _type) const {
    // An empty list admits no animal at all; open access needs an explicit `all` entry.
    return std::any_of(animals.begin(), animals.end(),
                       [_type](AnimalType a) { return a == AnimalType::all || a == _type; });
}

bool ItemData::IsMedication() const { return IsMedicationType(type); }

namespace {

// Leaves the animals at the default `all` and the wellness bonus at the default 0.1.
ItemData Care(std::string _id, ItemType _type, ItemStatsType _stats) {
    ItemData item;
    item.id = std::move(_id);
    // Reads item.id, since _id has already been moved from.
    item.sprite = "items/" + item.id;
    item.type = _type;
    item.tab = ItemTab::std;
    item.statsType = _stats;
    item.free = true;
    item.available = true;
    item.soundDrop = "drop_" + item.id;
    return item;
}

ItemData Snack(std::string _id, std::vector<AnimalType> _animals, float _weight, float _wellness, ItemStatsType _stats,
               bool _free) {
    ItemData item = Care(std::move(_id), ItemType::snack, _stats);
    item.animals = std::move(_animals);
    item.weightBonus = _weight;
    item.wellnessBonus = _wellness;
    // Care marks its rows as free and owned, so both flags are set again here. snack_fish passes
    // false and must be acquired first; snack_nuts is there from the start.
    item.free = _free;
    item.available = _free;
    return item;
}

ItemData Medication(std::string _id, ItemType _type, float _health) {
    ItemData item = Care(std::move(_id), _type, ItemStatsType::undef);
    item.tab = ItemTab::med;
    item.healthBonus = _health;
    // Clears the default of 0.1, so medication brings health only.
    item.wellnessBonus = 0.0f;
    return item;
}

ItemData Deco(std::string _id, ItemType _type, std::vector<AnimalType> _animals, ItemStatsType _stats, bool _free,
              Season _season = Season::undef) {
    ItemData item;
    item.id = std::move(_id);
    item.sprite = "items/" + item.id;
    item.animals = std::move(_animals);
    item.type = _type;
    item.tab = ItemTab::deco;
    item.statsType = _stats;
    item.free = _free;
    item.available = _free;
    item.season = _season;
    // BoxEquipment::OnItem refuses a decoration without a template name. For bed_straw this gives
    // "deco/bed_straw".
    item.prefab = "deco/" + item.id;
    item.soundDrop = "drop_deco";
    return item;
}

} // namespace

// Each call returns a fresh table, so changes to flags such as available or inUse stay in the
// caller's copy.
std::vector<ItemData> BuildItemTable() {
    using A = AnimalType;
    using S = ItemStatsType;
    const std::vector<A> all{A::all};
    const std::vector<A> rodents{A::squirrel, A::marmot, A::beaver, A::raccoon, A::skunk, A::otter};
    const std::vector<A> grazers{A::deer, A::white_tail_deer, A::reindeer, A::bighorn_sheep, A::horse};
    // Raccoon, skunk and otter are also among the rodents, so both snack_nuts and snack_fish suit
    // them.
    const std::vector<A> hunters{A::wolf, A::polar_fox, A::bear, A::owl, A::eagle, A::raccoon, A::skunk, A::otter};

    return {
        // standard tab: the daily care
        Care("water", ItemType::water, S::Standard1),
        Care("food", ItemType::food, S::Standard2),
        Care("litter", ItemType::litter, S::Standard3),
        // snacks
        Snack("snack_nuts", rodents, 0.05f, 0.1f, S::Extra1, true),
        Snack("snack_carrot", grazers, 0.05f, 0.1f, S::Extra2, true),
        Snack("snack_fish", hunters, 0.06f, 0.12f, S::Extra3, false),
        Snack("snack_apple", all, 0.04f, 0.08f, S::Extra4, false),
        // medication tab
        Medication("med_sponge", ItemType::sponge, 0.3f),
        Medication("med_injection", ItemType::injection, 0.3f),
        Medication("med_ointment", ItemType::ointment, 0.3f),
        Medication("med_pill", ItemType::pill, 0.3f),
        Medication("med_bandage", ItemType::bandage, 0.3f),
        Medication("med_midwifery", ItemType::midwifery, 0.3f),
        // decoration tab: bowls, beds and toys
        Deco("bowl_food_std", ItemType::deco_food, all, S::undef, true),
        Deco("bowl_water_std", ItemType::deco_water, all, S::undef, true),
        Deco("bowl_food_wood", ItemType::deco_food, all, S::Extra5, false),
        Deco("bowl_water_stone", ItemType::deco_water, all, S::Extra5, false),
        Deco("bed_straw", ItemType::deco_sleep, all, S::Extra6, true),
        Deco("bed_cushion", ItemType::deco_sleep, all, S::Extra6, false),
        Deco("bed_nest", ItemType::deco_sleep, {A::owl, A::eagle, A::squirrel}, S::Extra6, false),
        Deco("toy_log", ItemType::deco_std, all, S::Extra7, false),
        Deco("toy_ball", ItemType::deco_std, hunters, S::Extra7, false),
        Deco("toy_climbing_tree", ItemType::deco_std, {A::squirrel, A::raccoon, A::marmot, A::owl}, S::Extra7, false),
        Deco("toy_salt_lick", ItemType::deco_std, grazers, S::Extra8, false),
        Deco("toy_pumpkin", ItemType::deco_std, all, S::Extra8, false, Season::halloween),
        Deco("toy_christmas_tree", ItemType::deco_std, all, S::Extra8, false, Season::christmas),
    };
}
