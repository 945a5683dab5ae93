/*
 * Turns the park's saved state into text and back. The text has four sections split by "|": flags,
 * boxes, delivery and request; boxes end with "!", and "$" and "&" divide what is inside. Writing
 * uses the current layout alone, while reading also takes older ones, so a change to the field
 * order has to be made on both sides. Too few fields throw SaveFormatError; a delivery of unknown
 * type is logged and dropped so that the rest still loads.
 */
#include "game/park/park_save_block.h"

#include "engine/core/log.h"
#include "game/core/enum_names.h"
#include "game/core/save_values.h"

namespace {

// Takes more than one byte in UTF-8, hence a string and not a char like the other separators.
constexpr std::string_view kSlotSeparator = "§";

std::string Field(std::string_view _what, std::string_view _text) {
    return "ParkManager (L): " + std::string(_what) + " '" + std::string(_text) + "'";
}

// The two animal entries: a box's animal and the animal being delivered.
enum class AnimalEntry { box, delivery };

// The fields of an animal entry, in the layout of `_version`. Version 50:
// box:      name&sex&variation&days&weight&wellness&health&affliction&numSnacks&numMedication[&rare]
// delivery: type&name&sex&variation&weight&wellness&health&affliction&deliveryVar[&rare]
// Older versions lack the sex; a box's counters (and then its rare flag)
// follow only in an entry of more than 8 fields, a delivery has no rare flag.
// Nothing for a delivery whose type is no AnimalType member (logged).
std::optional<AnimalInfo> ReadAnimal(std::string_view _text, AnimalEntry _entry, int _version) {
    const std::vector<std::string_view> f = SplitFields(_text, '&');
    const bool current = _version >= kParkBlockVersion;
    const bool box = _entry == AnimalEntry::box;
    AnimalInfo info;
    size_t i = 0;
    if (!box) {
        const EnumParse<AnimalType> type = ParseEnum<AnimalType>(f[0]);
        if (type.status == EnumParseStatus::notAMember) {
            engine::Log::Error(std::string(f[0]) + " is not a member of AnimalType");
            return std::nullopt;
        }
        if (type.status == EnumParseStatus::undefinedValue) {
            engine::Log::Error(std::string(f[0]) + " is not an underlying value of AnimalType");
            return std::nullopt;
        }
        info.animalType = type.value;
        i = 1;
    }
    // What every entry of the layout holds: the name, the variation, the four
    // values, the days or the delivery picture, the sex (current), a box's counters (current).
    const size_t required = i + 7 + (current ? 1 : 0) + (box && current ? 2 : 0);
    // A current box needs 0 + 7 + 1 + 2 = 10 fields, a current delivery 1 + 7 + 1 = 9. The rare
    // flag is not counted, as it may be absent.
    if (f.size() < required) {
        throw SaveFormatError(Field(box ? "box animal with too few fields" : "delivered animal with too few fields",
                                    _text));
    }
    info.name = std::string(f[i++]);
    info.sex = current ? ReadInt(f[i++]) : 0;
    info.variation = ReadInt(f[i++]);
    if (box) info.days = ReadInt(f[i++]);
    info.weight = ReadFloat(f[i++]);
    info.wellness = ReadFloat(f[i++]);
    info.health = ReadFloat(f[i++]);
    info.affliction = ReadInt(f[i++]);
    // Above 8 means that both counters exist: an older box has 7 fields before them, so they sit
    // at index 7 and 8.
    const bool counters = box && (current || f.size() > 8);
    if (counters) {
        info.numSnacks = ReadInt(f[i++]);
        info.numMedication = ReadInt(f[i++]);
    }
    if (!box) {
        info.deliveryVar = ReadInt(f[i++]);
        info.ready = false;
    }
    if ((current || counters) && f.size() > i && !f[i].empty()) info.rare = ReadBool(f[i]);
    return info;
}

ParkSaveBlock::Box ReadBox(std::string_view _entry, int _version) {
    ParkSaveBlock::Box box;
    const std::vector<std::string_view> parts = SplitFields(_entry, '$');
    // The writer puts at least the cleaned flag before "$", so nothing there means a box without
    // state to restore; its animal part is then ignored as well.
    if (parts[0].empty()) {
        box.restored = false;
        return box;
    }
    const std::vector<std::string_view> pieces = SplitFields(parts[0], '&');
    // The last piece is the cleaned flag, so the loop stops before it. "deco§2&1" gives one slot
    // with charge 2 and a cleaned box.
    for (size_t k = 0; k + 1 < pieces.size(); ++k) {
        const std::vector<std::string_view> halves = SplitFields(pieces[k], kSlotSeparator);
        if (halves.size() < 2) throw SaveFormatError(Field("slot without a charge", pieces[k]));
        box.slots.push_back({std::string(halves[0]), ReadInt(halves[1])});
    }
    box.cleaned = pieces.back().starts_with("1");
    if (parts.size() > 1 && !parts[1].empty()) box.animal = ReadAnimal(parts[1], AnimalEntry::box, _version);
    return box;
}

ParkSaveBlock::Request ReadRequest(std::string_view _text) {
    const std::vector<std::string_view> f = SplitFields(_text, '&');
    // The writer ends the request with "&", which adds a fifth, empty piece; more than four are
    // therefore accepted.
    if (f.size() < 4) throw SaveFormatError(Field("request with too few fields", _text));
    return {ReadInt(f[0]), ReadInt(f[1]), ReadInt(f[2]), ReadInt(f[3])};
}

// Carries no animal type, and ReadAnimal sets none for a box, so the caller has to supply it.
std::string AnimalFields(const AnimalInfo& _a) {
    return _a.name + "&" + FormatInt(_a.sex) + "&" + FormatInt(_a.variation) + "&" + FormatInt(_a.days) + "&" +
           FormatFloat(_a.weight) + "&" + FormatFloat(_a.wellness) + "&" + FormatFloat(_a.health) + "&" +
           FormatInt(_a.affliction) + "&" + FormatInt(_a.numSnacks) + "&" + FormatInt(_a.numMedication) + "&" +
           FormatBool(_a.rare);
}

// Days, snacks and medication are left out and come back with AnimalInfo's defaults.
std::string DeliveryFields(const AnimalInfo& _a) {
    return EnumToString(_a.animalType) + "&" + _a.name + "&" + FormatInt(_a.sex) + "&" + FormatInt(_a.variation) +
           "&" + FormatFloat(_a.weight) + "&" + FormatFloat(_a.wellness) + "&" + FormatFloat(_a.health) + "&" +
           FormatInt(_a.affliction) + "&" + FormatInt(_a.deliveryVar) + "&" + FormatBool(_a.rare);
}

} // namespace

std::string FormatParkSaveBlock(const ParkSaveBlock& _block) {
    std::string text;
    for (size_t t = 0; t < _block.flags.size(); ++t) {
        if (t > 0) text += "&";
        text += FormatFlag(_block.flags[t]);
    }
    text += "|";
    for (const std::optional<ParkSaveBlock::Box>& box : _block.boxes) {
        if (box) {
            for (const ParkSaveBlock::Slot& slot : box->slots) {
                text += slot.decoID + std::string(kSlotSeparator) + FormatInt(slot.charge) + "&";
            }
            text += box->cleaned ? "1$" : "0$";
            if (box->animal) text += AnimalFields(*box->animal);
        }
        // Written for an unset box too, so that later boxes keep their index. A cleaned, an unset
        // and an uncleaned box, all empty, give "1$!!0$!".
        text += "!";
    }
    text += "|";
    if (_block.delivery) text += DeliveryFields(*_block.delivery);
    text += "|";
    // Without a request the defaults are written, so reading yields a Request holding them rather
    // than an empty optional.
    const ParkSaveBlock::Request request = _block.request.value_or(ParkSaveBlock::Request{});
    text += FormatInt(request.requestedBox) + "&" + FormatInt(request.requestedHouse) + "&" +
            FormatInt(request.requestedTextID) + "&" + FormatInt(request.requestPic) + "&";
    return text;
}

// Sections that a shorter text lacks at its end leave their part of the block unset.
ParkSaveBlock ParseParkSaveBlock(std::string_view _text, int _version) {
    ParkSaveBlock block;
    const std::vector<std::string_view> sections = SplitFields(_text, '|');
    // Splitting an empty text gives one empty piece, which would otherwise turn into a false flag.
    if (!sections[0].empty()) {
        for (std::string_view flag : SplitFields(sections[0], '&')) block.flags.push_back(flag.starts_with("1"));
    }
    if (sections.size() >= 2) {
        std::vector<std::string_view> entries = SplitFields(sections[1], '!');
        // Every entry ends with "!": the empty piece after the last one is no box.
        if (entries.back().empty()) entries.pop_back();
        for (std::string_view entry : entries) {
            // An empty entry is an unset box. "1$!!" splits into "1$" and two empty pieces; the
            // last was removed above, the other one keeps its place here.
            if (entry.empty()) {
                block.boxes.emplace_back();
                continue;
            }
            block.boxes.emplace_back(ReadBox(entry, _version));
        }
    }
    if (sections.size() >= 3 && sections[2].size() > 1) {
        block.delivery = ReadAnimal(sections[2], AnimalEntry::delivery, _version);
    }
    if (sections.size() >= 4) block.request = ReadRequest(sections[3]);
    return block;
}
