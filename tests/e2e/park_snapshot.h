// What a player, or a save that works, keeps of the park: who lives in which
// box and how it is doing, the boxes' bowls and litter, the day, the level,
// the experience, the wallet and the tutorial's step. Two snapshots compare
// field by field; gtest prints the first that differs.
//
//   const ParkSnapshot before = ParkSnapshot::Take();
//   ... the save is written and read back in a fresh world ...
//   EXPECT_EQ(ParkSnapshot::Take(), before);
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/box_equipment.h"
#include "game/core/enum_names.h"
#include "game/park/day_manager.h"
#include "game/park/park_manager.h"
#include "game/progress/progress.h"
#include "game/progress/tutorial.h"
#include "hud/store/ingame_store.h"

struct ParkSnapshot {
    struct Resident {
        int box = 0;
        AnimalType type = AnimalType::none;
        std::string name;
        int days = 0;
        int affliction = 0;
        float weight = 0.0f;
        float health = 0.0f;
        float wellness = 0.0f;
        friend bool operator==(const Resident&, const Resident&) = default;
    };
    struct Box {
        int box = 0;
        bool cleaned = false;
        std::vector<int> charges;   // per equipment slot, in the box's order
        friend bool operator==(const Box&, const Box&) = default;
    };

    std::vector<Resident> residents;
    std::vector<Box> boxes;
    int day = 0;
    int level = 0;
    int xp = 0;
    int coins = 0;
    int tutorialStep = 0;
    friend bool operator==(const ParkSnapshot&, const ParkSnapshot&) = default;

    static ParkSnapshot Take() {
        ParkSnapshot now;
        const std::vector<AnimalBox*> all = ParkManager::instance->AllBoxes();
        for (size_t i = 0; i < all.size(); ++i) {
            const int index = static_cast<int>(i);
            Box box{index, all[i]->cleaned(), {}};
            for (const auto& slot : all[i]->equipments) box.charges.push_back(slot ? slot->charge() : -99);
            now.boxes.push_back(box);
            if (const Animal* a = all[i]->animal.Get()) {
                now.residents.push_back(
                    {index, a->type, a->animalName(), a->days(), a->affliction(), a->weight(), a->health(), a->wellness()});
            }
        }
        now.day = DayManager::numDays;
        now.level = Progress::level;
        now.xp = Progress::xp;
        now.coins = Store::IngameStore::coins;
        now.tutorialStep = Tutorial::actState;
        return now;
    }
};

inline void PrintTo(const ParkSnapshot::Resident& _r, std::ostream* _out) {
    *_out << "box " << _r.box << " " << EnumToString(_r.type) << " " << _r.name << " (" << _r.days << " days, affliction "
          << _r.affliction << ", weight " << _r.weight << ", health " << _r.health << ", wellness " << _r.wellness << ")";
}

inline void PrintTo(const ParkSnapshot::Box& _b, std::ostream* _out) {
    *_out << "box " << _b.box << (_b.cleaned ? " cleaned" : " not cleaned") << ", charges";
    for (int c : _b.charges) *_out << " " << c;
}

inline void PrintTo(const ParkSnapshot& _park, std::ostream* _out) {
    *_out << "day " << _park.day << ", level " << _park.level << ", xp " << _park.xp << ", coins " << _park.coins
          << ", tutorial step " << _park.tutorialStep << ", " << _park.residents.size() << " animals";
}
