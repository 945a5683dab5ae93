// The park's save block as text: the current layout, the older one, and damaged input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/core/save_values.h"
#include "game/park/park_save_block.h"

namespace {

// Takes the park's save text apart and puts it together again without a park or a scene.
// FormatParkSaveBlock joins four sections with "|": flags, boxes, delivery and request. Fields are
// separated by "&", a slot's charge follows "§", "$" divides a box's slots and cleaned flag from
// its animal, and "!" ends each box. ParseParkSaveBlock reverses this and uses the version it is
// given to choose the layout. A section left out yields nothing, a malformed one throws
// SaveFormatError, and an unknown delivered kind costs only the delivery.
const std::string kFlags = "1&1&1&1&1&1&1&1&1&1&1&1&0&0&0&0&0&0";

// Neighbouring fields hold different values, so a swapped order shows up in the text. The
// fractions are exact in binary and print as short decimals.
AnimalInfo Owl() {
    AnimalInfo info;
    info.animalType = AnimalType::owl;
    info.name = "Max";
    info.sex = 1;
    info.variation = 2;
    info.days = 4;
    info.weight = 0.25f;
    info.wellness = 0.5f;
    info.health = 0.75f;
    info.affliction = 3;
    info.numSnacks = 1;
    info.numMedication = 2;
    info.deliveryVar = 1;
    info.rare = true;
    return info;
}

// Compares only what the text can carry. A box animal is stored without kind and delivery variant,
// a delivery without days, snacks and medication, so _delivery selects which of these to check.
void ExpectSameAnimal(const AnimalInfo& _a, const AnimalInfo& _b, bool _delivery) {
    EXPECT_EQ(_a.name, _b.name);
    EXPECT_EQ(_a.sex, _b.sex);
    EXPECT_EQ(_a.variation, _b.variation);
    EXPECT_FLOAT_EQ(_a.weight, _b.weight);
    EXPECT_FLOAT_EQ(_a.wellness, _b.wellness);
    EXPECT_FLOAT_EQ(_a.health, _b.health);
    EXPECT_EQ(_a.affliction, _b.affliction);
    EXPECT_EQ(_a.rare, _b.rare);
    if (_delivery) {
        EXPECT_EQ(_a.animalType, _b.animalType);
        EXPECT_EQ(_a.deliveryVar, _b.deliveryVar);
    } else {
        EXPECT_EQ(_a.days, _b.days);
        EXPECT_EQ(_a.numSnacks, _b.numSnacks);
        EXPECT_EQ(_a.numMedication, _b.numMedication);
    }
}

TEST(ParkSaveBlockTest, WritesTheFourSectionsInTheirLayout) {
    ParkSaveBlock block;
    block.flags.assign(18, false);
    block.flags[2] = true;
    // Two slots: bowl_a at charge 2, then an empty one; cleaned, no animal.
    ParkSaveBlock::Box box;
    box.slots = {{"bowl_a", 2}, {"", 0}};
    box.cleaned = true;
    block.boxes.emplace_back(box);
    block.boxes.emplace_back();   // a box the park does not have keeps its place
    block.request = ParkSaveBlock::Request{-1, -1, 7, 3};
    // The first box reads "bowl_a§2&", "§0&", cleaned "1", "$" and no animal, then "!"; the absent
    // box is the second "!" alone. Writing it keeps the position of every later box. The delivery
    // section stays empty but its "|" remains.
    EXPECT_EQ(FormatParkSaveBlock(block), "0&0&1&0&0&0&0&0&0&0&0&0&0&0&0&0&0&0|bowl_a§2&§0&1$!!||-1&-1&7&3&");

    ParkSaveBlock::Box occupied;
    occupied.animal = Owl();
    ParkSaveBlock withAnimals;
    withAnimals.boxes.emplace_back(occupied);
    withAnimals.delivery = Owl();
    // The box animal takes eleven fields and the delivery ten, led by its kind. A request that was
    // never set is still written, as -1&-1&-1&0&.
    EXPECT_EQ(FormatParkSaveBlock(withAnimals),
              "|0$Max&1&2&4&0.25&0.5&0.75&3&1&2&True!|owl&Max&1&2&0.25&0.5&0.75&3&1&True|-1&-1&-1&0&");
}

TEST(ParkSaveBlockTest, ReadsBackWhatItWrites) {
    ParkSaveBlock block;
    block.flags = {true, false, true};
    ParkSaveBlock::Box box;
    // The second slot has no item and charge -1, which must survive the round trip as it is.
    box.slots = {{"bowl_water_std", 1}, {"", -1}};
    box.cleaned = false;
    box.animal = Owl();
    block.boxes.emplace_back(box);
    block.delivery = Owl();
    block.request = ParkSaveBlock::Request{2, 5, 11, 1};

    const ParkSaveBlock read = ParseParkSaveBlock(FormatParkSaveBlock(block), kParkBlockVersion);
    EXPECT_EQ(read.flags, block.flags);
    ASSERT_EQ(read.boxes.size(), 1u);
    ASSERT_TRUE(read.boxes[0]);
    EXPECT_EQ(read.boxes[0]->slots, box.slots);
    EXPECT_FALSE(read.boxes[0]->cleaned);
    ASSERT_TRUE(read.boxes[0]->animal);
    ExpectSameAnimal(*read.boxes[0]->animal, *box.animal, false);
    ASSERT_TRUE(read.delivery);
    ExpectSameAnimal(*read.delivery, *block.delivery, true);
    // The ready state is not part of the text, so a delivery always reads back as not ready.
    EXPECT_FALSE(read.delivery->ready);
    EXPECT_EQ(read.request, block.request);
}

TEST(ParkSaveBlockTest, OlderLayoutHasNoSexAndNoDeliveredRareFlag) {
    // Version 49: a box animal Bo&1&3 is name Bo, variation 1, 3 days, sex 0.
    const std::string text = kFlags + "|§0&1$Bo&1&3&0.5&0.6&0.7&2&1&1&True!§0&1$Ann&0&1&0.5&0.5&0.5&-1!" +
                             "|skunk&Mia&2&0.4&0.3&0.2&1&2|4&0&1&2&";
    // The version decides how fields are counted: read as the current layout, Bo's variation 1
    // would be taken for his sex and everything after it would shift by one.
    const ParkSaveBlock read = ParseParkSaveBlock(text, 49);
    ASSERT_TRUE(read.boxes[0] && read.boxes[0]->animal);
    const AnimalInfo& bo = *read.boxes[0]->animal;
    EXPECT_EQ(bo.name, "Bo");
    EXPECT_EQ(bo.sex, 0);
    EXPECT_EQ(bo.variation, 1);
    EXPECT_EQ(bo.days, 3);
    EXPECT_FLOAT_EQ(bo.health, 0.7f);
    EXPECT_EQ(bo.affliction, 2);
    EXPECT_EQ(bo.numSnacks, 1);
    EXPECT_EQ(bo.numMedication, 1);
    EXPECT_TRUE(bo.rare);
    // Seven fields only: no counters, no rare flag.
    ASSERT_TRUE(read.boxes[1] && read.boxes[1]->animal);
    EXPECT_EQ(read.boxes[1]->animal->numSnacks, 0);
    EXPECT_FALSE(read.boxes[1]->animal->rare);
    ASSERT_TRUE(read.delivery);
    EXPECT_EQ(read.delivery->animalType, AnimalType::skunk);
    EXPECT_EQ(read.delivery->sex, 0);
    // In skunk&Mia&2 the number after the name is the variation, as in the older box layout.
    EXPECT_EQ(read.delivery->variation, 2);
    EXPECT_EQ(read.delivery->affliction, 1);
    EXPECT_EQ(read.delivery->deliveryVar, 2);
    EXPECT_FALSE(read.delivery->rare);
}

TEST(ParkSaveBlockTest, MissingSectionsAndEmptyEntriesLeaveThingsOut) {
    struct Case {
        const char* what;
        std::string text;
        size_t flags, boxes;
        bool delivery, request;
    };
    // In the second case "1$!!1$!" gives three boxes, because the empty entry between the two "!"
    // is counted. In the third, a delivery of one letter is treated as none and not as damage.
    const Case cases[] = {
        {"flags only", kFlags, 18, 0, false, false},
        {"no flags", "|1$!!1$!|", 0, 3, false, false},
        {"a one-letter delivery, no request section", kFlags + "||x", 18, 0, false, false},
    };
    for (const Case& c : cases) {
        const ParkSaveBlock read = ParseParkSaveBlock(c.text, kParkBlockVersion);
        EXPECT_EQ(read.flags.size(), c.flags) << c.what;
        EXPECT_EQ(read.boxes.size(), c.boxes) << c.what;
        EXPECT_EQ(read.delivery.has_value(), c.delivery) << c.what;
        EXPECT_EQ(read.request.has_value(), c.request) << c.what;
    }
    // An entry whose slot part is empty only resets its box.
    const ParkSaveBlock reset = ParseParkSaveBlock("|$Bo&0&0&0&0&0&0&0&0&0!", kParkBlockVersion);
    ASSERT_TRUE(reset.boxes[0]);
    // The entry exists but is not restored, and the animal Bo written after the "$" is ignored
    // with it.
    EXPECT_FALSE(reset.boxes[0]->restored);
    EXPECT_FALSE(reset.boxes[0]->animal);
}

TEST(ParkSaveBlockTest, DamagedNumbersAndShortEntriesFailTheRead) {
    // Each text has a single defect. Seven fields for a box animal are enough in version 49, but
    // the added sex leaves the affliction missing here. "|||" fails because the request section is
    // present and empty, whereas a block that ends before that section reads normally.
    const char* cases[] = {
        "|bowl§x&1$!",                                        // a charge that is no number
        "|bowl&1$!",                                          // a slot without its charge
        "|1$Bo&0&0&0&0.5&0.5&0.5!",                           // a box animal with seven fields in version 50
        "|1$Bo&0&0&0&0,5&0.5&0.5&-1&0&0!",                    // a decimal comma
        "|1$Bo&0&0&0&0.5&0.5&0.5&-1&0&0&perhaps!",            // no boolean word
        "||owl&Max&0&0&0.5&0.5&0.5&-1|",                      // a delivery with eight fields in version 50
        "|||1&2&3",                                           // a request with three fields
        "|||",                                                // a request section without its fields
        "|||a&0&0&0&",                                        // a request number that is no number
    };
    for (const char* text : cases) {
        EXPECT_THROW((void)ParseParkSaveBlock(text, kParkBlockVersion), SaveFormatError) << text;
    }
}

TEST(ParkSaveBlockTest, DeliveredAnimalOfUnknownKindIsLoggedAndLeftOut) {
    struct Case {
        const char* type;
        const char* log;
    };
    // A word is looked up among the names and digits among the underlying values, so each case has
    // its own message.
    const Case cases[] = {
        {"dodo", "dodo is not a member of AnimalType"},
        {"99", "99 is not an underlying value of AnimalType"},
    };
    for (const Case& c : cases) {
        // Empties the log so that a message from the previous case cannot satisfy this one.
        engine::Log::Clear();
        const std::string text = kFlags + "|§0&1$!|" + c.type + "&Rex&0&0&0.5&0.5&0.5&-1&0&False|3&1&2&0&";
        const ParkSaveBlock read = ParseParkSaveBlock(text, kParkBlockVersion);
        EXPECT_TRUE(engine::Log::Contains(c.log)) << c.type;
        EXPECT_FALSE(read.delivery) << c.type;
        // The rest of the block still reads.
        EXPECT_EQ(read.flags.size(), 18u) << c.type;
        ASSERT_TRUE(read.request) << c.type;
        // The first request field is the box: 3 in "3&1&2&0&".
        EXPECT_EQ(read.request->requestedBox, 3) << c.type;
    }
    // A kind may also be stored by its number.
    const ParkSaveBlock byNumber =
        ParseParkSaveBlock("||10&Rex&0&0&0.5&0.5&0.5&-1&0&False|-1&-1&0&0&", kParkBlockVersion);
    ASSERT_TRUE(byNumber.delivery);
    EXPECT_EQ(byNumber.delivery->animalType, static_cast<AnimalType>(10));
}

} // namespace
