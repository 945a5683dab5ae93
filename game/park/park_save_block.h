// game/park/park_save_block.h - the park's save block as plain data: the
// per-type flags, every box with its slots, cleanliness and animal, the
// animal being delivered and the pending adoption request.
//
// ParkManager fills one from the park to save and applies a parsed one when
// it loads; this header only turns the data into text and back, so the
// format can be read and tested without a park.
//
//   ParkSaveBlock block = ParseParkSaveBlock(text, version);   // throws SaveFormatError
//   std::string text = FormatParkSaveBlock(block);
//
// Layout (version 50), four sections joined by "|":
//   flags   "1"/"0" per AnimalType value 0..17, joined by "&"
//   boxes   per box in park order: per slot "<decoID>§<charge>&", then "1$"
//           (cleaned) or "0$", then the animal's fields joined by "&"
//           (name&sex&variation&days&weight&wellness&health&affliction&
//           numSnacks&numMedication&True|False), then "!"
//   deliver empty, or type name&name&sex&variation&weight&wellness&health&
//           affliction&deliveryVar&True|False
//   request requestedBox&requestedHouse&requestedTextID&requestPic&
// Saves older than version 50 (read only) lack the animals' sex and the
// delivered animal's rare flag. A section the text does not reach is absent
// on reading and leaves the park's state as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/animals/animal_info.h"
#include "game/core/vocabulary.h"

struct ParkSaveBlock {
    // One equipment slot: the item placed in it ("" none) and its charge.
    struct Slot {
        std::string decoID;
        int charge = 0;
        friend bool operator==(const Slot&, const Slot&) = default;
    };

    // One box entry. Its animal's animalType is not stored: it is the box's kind.
    struct Box {
        bool restored = true;              // false: only a reset (the entry's slot part was empty)
        std::vector<Slot> slots;           // in the box's slot order
        bool cleaned = false;
        std::optional<AnimalInfo> animal;
    };

    struct Request {
        int requestedBox = -1;             // -1 and -1: no request pending
        int requestedHouse = -1;
        int requestedTextID = -1;
        int requestPic = 0;
        friend bool operator==(const Request&, const Request&) = default;
    };

    // Reading: one entry per stored flag, true when it begins with "1" (a
    // false entry leaves the park's flag as it is). Writing: one per type.
    // (bytes, not vector<bool>, whose bit copies GCC 12 misreads at -O3)
    std::vector<uint8_t> flags;
    // By flat box index; an empty entry is nullopt (skipped when applied). The
    // empty piece after the last "!" is no entry.
    std::vector<std::optional<Box>> boxes;
    std::optional<AnimalInfo> delivery;    // with its animalType
    std::optional<Request> request;
};

// Version of the layout written; older stored versions read the old layout.
inline constexpr int kParkBlockVersion = 50;

// The block's text. The names must not hold a separator ("|&!$§").
[[nodiscard]] std::string FormatParkSaveBlock(const ParkSaveBlock& _block);

// Reads a stored block of `_version` (not 0). A number that does not read,
// or an animal entry with fewer fields than its layout requires, throws
// SaveFormatError. A delivered animal whose type is no AnimalType member is
// logged and left out; the rest still reads.
[[nodiscard]] ParkSaveBlock ParseParkSaveBlock(std::string_view _text, int _version);
