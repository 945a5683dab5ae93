// ParkManager's save block: the park written into it, and restored from it.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/animal_data.h"
#include "game/animals/box_equipment.h"
#include "game/core/save_values.h"
#include "game/interaction/inventory.h"
#include "game/park/animal_house.h"
#include "game/park/park_manager.h"
#include "game/park/park_save_block.h"
#include "hud/store/ingame_store.h"
#include "shell/loca/loca_manager.h"

namespace {

// Starts each message logged while loading, so that lines from the load can be told from the "(S)"
// line GetSaveData writes.
constexpr const char* kLoadPrefix = "ParkManager (L): ";

// Flags are only raised here, never lowered. The cast to size_t turns a negative value into a huge
// index, so the single size check rejects both ends of the range.
void SetAvailable(AnimalType _type) {
    const auto i = static_cast<size_t>(_type);
    if (i < ParkManager::animalAvailable.get().size()) ParkManager::animalAvailable.get()[i] = true;
}

} // namespace

// --- the store's items ------------------------------------------------------------

void ParkManager::ActivateIAP(const std::string& _id) {
    const AnimalData* catalogue = AnimalData::instance;
    // An id that has no animals, or a missing catalogue, gives null here and unlocks nothing.
    const std::vector<AnimalType>* types = catalogue ? catalogue->GetIapAnimals(_id) : nullptr;
    if (!types) return;
    for (AnimalType type : *types) SetAvailable(type);
}

// --- writing ----------------------------------------------------------------------

std::string ParkManager::GetSaveData() {
    ParkSaveBlock block;
    block.flags.assign(animalAvailable.get().begin(), animalAvailable.get().end());
    // Null boxes keep their place, so that every entry stays at its box's flat index.
    for (const auto& house : houses) {
        // A null house adds no entries at all, unlike a null box. With houses of 3 boxes, none and
        // 2 boxes, the entries run from 0 to 4.
        if (!house) continue;
        for (const auto& box : house->boxes) {
            if (!box) {
                block.boxes.emplace_back();
                continue;
            }
            ParkSaveBlock::Box entry;
            for (const auto& slot : box->equipments) {
                // A null slot is written as no item with charge 0, because RestoreBox matches
                // saved slots to the box's slots by position.
                entry.slots.push_back(slot ? ParkSaveBlock::Slot{slot->decoID, slot->charge()} : ParkSaveBlock::Slot{});
            }
            entry.cleaned = box->cleaned();
            if (const Animal* animal = box->animal.Get()) entry.animal = animal->GetData();
            block.boxes.emplace_back(std::move(entry));
        }
    }
    if (newAnimal.get()) block.delivery = *newAnimal.get();
    // Set even when nothing is requested; the box index of -1 then tells RestoreRequest that none
    // is pending.
    block.request = ParkSaveBlock::Request{requestedBox, requestedHouse, requestedTextID, requestPic};
    std::string text = FormatParkSaveBlock(block);
    engine::Log::Info("ParkManager (S): " + text);
    return text;
}

// --- reading ----------------------------------------------------------------------

void ParkManager::SetSaveData(int _version, const std::string& _in) {
    // On every load, new game or not: the free kinds and those of the store's owned items.
    if (const AnimalData* catalogue = AnimalData::instance) {
        for (AnimalType type : catalogue->freeAnimalTypes) {
            // A bad catalogue entry is logged and passed over, so the kinds after it are still
            // unlocked.
            if (static_cast<int>(type) < 0 || type >= AnimalType::numTypes) {
                engine::Log::Error(EnumToString(type) + "is not an allowed animal!");
                continue;
            }
            SetAvailable(type);
        }
    }
    // The park is looked up when the callback runs instead of being captured, so a purchase
    // reported while there is no instance does nothing.
    Store::IngameStore::PurchaseCallback([](const std::string& _id) {
        if (ParkManager* park = instance) park->ActivateIAP(_id);
    });
    // Must follow the registration above, since that callback is how owned items reach
    // ActivateIAP.
    Store::IngameStore::NotifyIAPs(false);

    // Version 0 or an empty text means there is no stored park. The unlocks above have already
    // been applied by then.
    if (_version == 0 || _in.empty()) {
        StartNewGame();
        return;
    }
    engine::Log::Info(kLoadPrefix + _in);
    // Read whole before anything changes: a damaged block fails the load and leaves the park as it was.
    const ParkSaveBlock block = ParseParkSaveBlock(_in, _version);
    // Stored flags only add: a "0" does not take away a kind that is free or owned. Flags beyond
    // the end of the array are ignored, and kinds the save does not reach keep their state.
    for (size_t t = 0; t < block.flags.size() && t < animalAvailable.get().size(); ++t) {
        if (block.flags[t]) animalAvailable.get()[t] = true;
    }
    for (size_t j = 0; j < block.boxes.size(); ++j) {
        // An absent entry leaves its box untouched, without even the reset that RestoreBox does
        // for an entry with an empty slot part.
        if (!block.boxes[j]) continue;
        AnimalBox* box = GetBox(static_cast<int>(j));
        if (!box) {
            engine::Log::Warning(std::string(kLoadPrefix) + "the park has no box " + FormatInt(static_cast<int>(j)) +
                                 "; its entry is skipped");
            continue;
        }
        RestoreBox(*box, *block.boxes[j]);
    }
    if (block.delivery) RestoreDelivery(*block.delivery);
    // Has to come after the boxes, because the request is kept only if its animal is found in the
    // restored box.
    if (block.request) RestoreRequest(*block.request);
}

void ParkManager::StartNewGame() {
    const AnimalData* catalogue = AnimalData::instance;
    // The starter is the second special animal, hence the minimum of two. With fewer, no animal is
    // added, but the boxes are still refreshed below.
    if (!catalogue || catalogue->specialAnimals.size() < 2) {
        engine::Log::Error("ParkManager: no starter animal in the catalogue");
    } else {
        // Special animals carry a text id as their name; the player sees the localised one.
        AnimalInfo starter = catalogue->specialAnimals[1];
        // The starter is a copy, so the catalogue keeps its text id.
        starter.name = LocaManager::GetString(starter.name);
        AddAnimal(starter, true);
    }
    for (AnimalBox* box : AllBoxes()) box->UpdateVisibilities();
}

// Brings one box to its saved state in the order reset, slots, cleanliness, animal. Problems with
// an item or the animal are logged and leave the rest of the box restored.
void ParkManager::RestoreBox(AnimalBox& _box, const ParkSaveBlock::Box& _entry) {
    _box.Reset();
    if (!_entry.restored) return;
    // Saved slots beyond the box's own are dropped, and box slots beyond the saved ones stay as
    // Reset left them: 5 saved slots for a box of 3 restore slots 0 to 2.
    const size_t slots = std::min(_entry.slots.size(), _box.equipments.size());
    for (size_t k = 0; k < slots; ++k) {
        BoxEquipment* slot = _box.equipments[k].Get();
        if (!slot) continue;
        const ParkSaveBlock::Slot& saved = _entry.slots[k];
        if (!saved.decoID.empty()) {
            if (const ItemData* item = Inventory::GetItemData(saved.decoID)) {
                slot->OnItem(item, true);
            } else {
                engine::Log::Warning(std::string(kLoadPrefix) + "unknown item '" + saved.decoID + "' in " +
                                     slot->Name() + " of " + _box.Name() + " is left out");
            }
        }
        // Applied after the item, and also when the slot holds no item or an unknown one.
        slot->RestoreCharge(saved.charge);
    }
    _box.SetCleaned(_entry.cleaned);
    if (!_entry.animal) return;
    AnimalInfo info = *_entry.animal;
    // The parsed animal has no kind of its own, so the box has to supply it before AddAnimal is
    // called.
    info.animalType = _box.animalType;
    if (!_box.AddAnimal(info)) {
        engine::Log::Warning(std::string(kLoadPrefix) + info.name + " of " + _box.Name() +
                             " cannot be made; the box stays empty");
    }
}

// The saved variation is an index into the template list of the animal's kind, with a separate
// list for rare animals, so it is checked against the list that fits before use.
void ParkManager::RestoreDelivery(const AnimalInfo& _info) {
    const AnimalData* catalogue = AnimalData::instance;
    // Stands in when there is no catalogue: with an empty list every variation fails the range
    // check and the delivery is dropped.
    const std::vector<std::string> none;
    const std::vector<std::string>& templates = !catalogue ? none
                                                : _info.rare ? catalogue->GetRareVariation(_info.animalType)
                                                             : catalogue->GetVariations(_info.animalType);
    if (_info.variation < 0 || _info.variation >= static_cast<int>(templates.size())) {
        engine::Log::Warning(std::string(kLoadPrefix) + "no template " + FormatInt(_info.variation) + " for the " +
                             EnumToString(_info.animalType) + " on its way; the delivery is dropped");
        return;
    }
    // Set only after the check, so a dropped delivery leaves newAnimal as it was.
    newAnimal = _info;
    // The restored vehicle is there at once.
    CreateTransporter(templates[static_cast<size_t>(_info.variation)], true);
}

void ParkManager::RestoreRequest(const ParkSaveBlock::Request& _request) {
    const AnimalData* catalogue = AnimalData::instance;
    const int pictures = catalogue ? static_cast<int>(catalogue->adoptionPics.size()) : 0;
    requestPic = _request.requestPic;
    requestedTextID = _request.requestedTextID;
    // Without a catalogue the picture count is 0, so every index falls back to 0. The warning is
    // kept for a pending request, as the picture matters only there.
    if (requestPic < 0 || requestPic >= pictures) {
        if (_request.requestedBox >= 0) {
            engine::Log::Warning(std::string(kLoadPrefix) + "request picture " + FormatInt(requestPic) +
                                 " unknown; the first is shown");
        }
        requestPic = 0;
    }
    // Cleared first, so that each early return below leaves no request pending; the saved indexes
    // are set only once the animal and the text are known to exist.
    requestedHouse = -1;
    requestedBox = -1;
    if (_request.requestedBox < 0) return;
    const int h = _request.requestedHouse;
    const int b = _request.requestedBox;
    // The house index is checked at both ends. The box index is already known not to be negative,
    // so only its upper end is tested.
    const AnimalHouse* house = h >= 0 && h < static_cast<int>(houses.size()) ? houses[static_cast<size_t>(h)].Get()
                                                                              : nullptr;
    const AnimalBox* box =
        house && b < static_cast<int>(house->boxes.size()) ? house->boxes[static_cast<size_t>(b)].Get() : nullptr;
    const Animal* animal = box ? box->animal.Get() : nullptr;
    const int texts = catalogue ? static_cast<int>(catalogue->adoptionTexts.size()) : 0;
    if (!animal || requestedTextID < 0 || requestedTextID >= texts) {
        engine::Log::Warning(std::string(kLoadPrefix) + "the request for box " + FormatInt(b) + " of house " +
                             FormatInt(h) + " with text " + FormatInt(requestedTextID) +
                             (animal ? " has no such text" : " finds no animal there") + "; it is dropped");
        return;
    }
    requestedHouse = h;
    requestedBox = b;
    // The text itself is not saved; it is built again from its id and the name of the animal in
    // the box.
    requestedText = GenerateRequestText(requestedTextID, animal->animalName());
}
