// The park's animal events: the choice between a delivery and an adoption
// request, the delivered animal's record, the vehicle's way through the
// park, and answering requests.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "game/park/animal_delivery.h"
#include "scenes/delivery_vehicle.h"
#include "shell/loca/loca_manager.h"
#include "tests/game/park_fixture.h"
#include "tests/game/progress/progress_world.h"

namespace {

// Starts animal events in a test park and follows them to their end, either a vehicle that brings
// an animal or a request that takes one away. StartAnimalEvent() chooses by free boxes and animals
// ready to leave, then fills the static newAnimal and transporter or the park's requestedHouse and
// requestedBox. While one of these is set, a further event is only postponed, so loops call
// Clear() between rounds. Deliveries then advance with the frames and with CamAtTarget(), requests
// with ShowRequest() and OnRequestAccepted(). Choices are random, so the tests narrow the free
// boxes or repeat the draw.
class DeliveryTest : public ParkFixture {
protected:
    void SetUp() override {
        ParkFixture::SetUp();
        // The vehicle prefab must be registered under the name that transporterTemplate carries,
        // as the park creates the vehicle by that name.
        RegisterDeliveryVehicle();
        park->transporterTemplate = std::string(kDeliveryVehiclePrefab);
        park->soundZoo = engine::LoadAudioClip("zoo");
        park->soundTransporter = engine::LoadAudioClip("horn");
        engine::Device::SetLocale("en-US");
        engine::CreateObject("LocaManager")->AddComponent<LocaManager>();
        AnimalData::SetNameCounts(10, 10);
        world = ProgressWorld::Build({{ActionType::animalAccepted, 20}, {ActionType::animalAdopted, 30}});
        world.counter->adoptionGold = {{AnimalType::wolf, 15}};
        // Equal limits take the chance out of the wait: a restarted countdown is exactly 30,
        // easily told from a 5 s postponement.
        world.day->animalDelayMin = 30.0f;
        world.day->animalDelayMax = 30.0f;
        Frame();
        // Day 5 lies past the first days, when the last squirrel box is held back; the test for
        // that rule sets its own day.
        DayManager::numDays = 5;
    }

    // Every box not free and holding no animal ready to leave, except `_free` free ones.
    void LeaveFree(std::initializer_list<AnimalBox*> _free) const {
        for (AnimalBox* box : park->AllBoxes()) {
            // Occupied boxes are passed over since they are not free anyway. For the others, the
            // missing cleaning is enough to rule out a delivery.
            if (std::find(_free.begin(), _free.end(), box) == _free.end() && !box->animal) box->SetCleaned(false);
        }
    }

    // An animal that may leave the park.
    Animal* Ready(AnimalType _type, int _index = 0) const {
        AnimalBox* box = Box(_type, _index);
        EXPECT_TRUE(box->AddAnimal(Record(_type)));
        // The condition is set on the animal in the box, after AddAnimal() has created it from the
        // record.
        box->animal->SetOptimalCondition();
        return box->animal.Get();
    }

    // As if every kind had come once already.
    static void EveryKindTakenIn() {
        for (AnimalType type : DeliverableAnimalTypes()) {
            // Kinds with a count of zero are preferred for delivery. One arrival per kind switches
            // that preference off, so that the other rules decide.
            ActionCounter::count.get()[static_cast<size_t>(ActionType::animalAccepted)][static_cast<size_t>(type)] = 1;
        }
    }

    // No event pending: the vehicle and its animal gone.
    void Clear() const {
        // The vehicle is destroyed before its reference is dropped, and the hidden animal before
        // its record, since the reference and the record are the way to reach them.
        if (AnimalDelivery* vehicle = ParkManager::transporter.get().Get()) engine::Destroy(&vehicle->GetObject());
        ParkManager::transporter = nullptr;
        if (ParkManager::newAnimal.get() && ParkManager::newAnimal.get()->instance) {
            engine::Destroy(&ParkManager::newAnimal.get()->instance->GetObject());
        }
        ParkManager::newAnimal = std::nullopt;
        park->requestedHouse = park->requestedBox = -1;
        // The destroyed objects get a frame to go, so that the next round starts without them.
        Frame();
    }

    static void Seconds(float _seconds) {
        // Quarter-second steps are exact in binary, so the loops that wait for half a second
        // before or after arrival hit the intended moment.
        for (float t = 0.0f; t < _seconds; t += 0.25f) engine::StepFrame(0.25f);
    }

    ProgressWorld world;
};

TEST_F(DeliveryTest, FreeBoxesAloneBringDeliveriesReadyAnimalsAloneRequests) {
    struct Case {
        const char* park;
        int free, ready;
        bool delivery, request;
    };
    const Case cases[] = {
        {"two free boxes", 2, 0, true, false},
        {"three ready animals", 0, 3, false, true},
        {"neither", 0, 0, false, false},
    };
    for (const Case& c : cases) {
        // One draw could be right by luck; eight runs make a wrong choice between delivery and
        // request likely to show.
        for (int run = 0; run < 8; ++run) {
            for (AnimalBox* box : park->AllBoxes()) {
                box->RemoveAnimal();
                box->SetCleaned(true);
            }
            for (int i = 0; i < c.ready; ++i) Ready(AnimalType::deer, i);
            // LeaveFree() leaves boxes with an animal alone, so the ready deer stay and the two
            // owl boxes remain the free ones until the next step blocks them too.
            LeaveFree({Box(AnimalType::owl, 0), Box(AnimalType::owl, 1)});
            if (c.free == 0) {
                Box(AnimalType::owl, 0)->SetCleaned(false);
                Box(AnimalType::owl, 1)->SetCleaned(false);
            }
            ASSERT_EQ(park->NumFreeBoxes(), c.free);
            // Starting from 0 makes the outcomes distinct: a postponement gives 0 + 5 = 5, a
            // started event sets 30.
            world.day->animalCounter = 0.0f;
            park->StartAnimalEvent();
            EXPECT_EQ(ParkManager::newAnimal.get().has_value(), c.delivery) << c.park;
            EXPECT_EQ(park->IsRequestActive(), c.request) << c.park;
            // Nothing to do waits 5 s more; an event restarts the countdown.
            EXPECT_FLOAT_EQ(world.day->animalCounter, c.delivery || c.request ? 30.0f : 5.0f) << c.park;
            Clear();
        }
    }
}

TEST_F(DeliveryTest, APendingEventPostponesTheNext) {
    const std::pair<const char*, std::function<void()>> pending[] = {
        {"a delivered animal", [] { ParkManager::newAnimal = AnimalInfo{}; }},
        {"a request", [this] { park->requestedHouse = park->requestedBox = 0; }},
        {"a vehicle", [] {
             ParkManager::transporter = engine::Instantiate(std::string(kDeliveryVehiclePrefab))->GetComponent<AnimalDelivery>();
         }},
    };
    for (const auto& [what, make] : pending) {
        make();
        world.day->animalCounter = 1.0f;
        const int deliveries = ParkManager::numTransportersSinceLastRequest;
        park->StartAnimalEvent();
        // The postponement adds to what is left, 1 + 5 = 6, and does not restart the countdown.
        EXPECT_FLOAT_EQ(world.day->animalCounter, 6.0f) << what;
        EXPECT_EQ(ParkManager::numTransportersSinceLastRequest, deliveries) << what;
        Clear();
    }
}

TEST_F(DeliveryTest, RunsOfDeliveriesAndRequestsAreCounted) {
    // One animal ready to leave next to free boxes makes both kinds of event possible. Clear()
    // does not touch the deer, so this holds in all 20 rounds.
    Ready(AnimalType::deer);
    for (int i = 0; i < 20; ++i) {
        // Both counts are read before the event, as it raises one and sets the other to zero.
        // After three deliveries in a row, a request gives 0 deliveries and 1 request.
        const int deliveries = ParkManager::numTransportersSinceLastRequest;
        const int requests = ParkManager::numRequestsSinceLastTransporter;
        park->StartAnimalEvent();
        if (park->IsRequestActive()) {
            EXPECT_EQ(ParkManager::numRequestsSinceLastTransporter, requests + 1);
            EXPECT_EQ(ParkManager::numTransportersSinceLastRequest, 0);
        } else {
            EXPECT_EQ(ParkManager::numTransportersSinceLastRequest, deliveries + 1);
            EXPECT_EQ(ParkManager::numRequestsSinceLastTransporter, 0);
        }
        Clear();
    }
}

TEST_F(DeliveryTest, TheFirstDaysKeepTheLastSquirrelBoxFree) {
    EveryKindTakenIn();
    AnimalBox* kept = park->GetHouse(AnimalType::squirrel)->boxes.back().Get();
    // With this box as the sole free one, holding it back leaves no kind to deliver.
    LeaveFree({kept});
    DayManager::numDays = 1;
    park->StartAnimalEvent();
    EXPECT_FALSE(ParkManager::newAnimal.get().has_value());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "no animal templates of type none found"));
    // The run is counted although no animal was found, so the count rises before a kind is chosen.
    EXPECT_EQ(ParkManager::numTransportersSinceLastRequest, 1);

    DayManager::numDays = 3;
    // No Clear() is needed here: the failed attempt left nothing pending, otherwise this event
    // would be postponed.
    park->StartAnimalEvent();
    ASSERT_TRUE(ParkManager::newAnimal.get().has_value());
    EXPECT_EQ(ParkManager::newAnimal.get()->animalType, AnimalType::squirrel);
}

TEST_F(DeliveryTest, AKindNeverTakenInComesFirstTheLastHouseWinning) {
    EveryKindTakenIn();
    for (AnimalType type : {AnimalType::wolf, AnimalType::owl, AnimalType::eagle}) {
        ActionCounter::count.get()[static_cast<size_t>(ActionType::animalAccepted)][static_cast<size_t>(type)] = 0;
    }
    // The eagle has not come yet either, but without a free box it drops out, which leaves the
    // wolf and the owl to compete.
    for (auto& box : park->GetHouse(AnimalType::eagle)->boxes) box->SetCleaned(false);   // no free box
    // The dropped owls are not accepted, so their count stays 0 and each round meets the same
    // choice.
    for (int i = 0; i < 5; ++i) {
        park->StartAnimalEvent();
        ASSERT_TRUE(ParkManager::newAnimal.get().has_value());
        EXPECT_EQ(ParkManager::newAnimal.get()->animalType, AnimalType::owl);
        Clear();
    }
}

TEST_F(DeliveryTest, TheNewAnimalsRecord) {
    EveryKindTakenIn();
    for (int i = 0; i < 30; ++i) {
        park->StartAnimalEvent();
        ASSERT_TRUE(ParkManager::newAnimal.get().has_value());
        // This refers into the static record and not to a copy, so it may be used only until
        // Clear() empties the record.
        const AnimalInfo& info = *ParkManager::newAnimal.get();
        // Two kinds have a fixed sex, 0 for white_tail_deer and 1 for skunk. For other kinds the
        // value is compared with itself and passes.
        const int sex = info.animalType == AnimalType::white_tail_deer ? 0 : info.animalType == AnimalType::skunk ? 1 : info.sex;
        EXPECT_EQ(info.sex, sex) << EnumToString(info.animalType);
        EXPECT_GE(info.weight, 0.0f);
        EXPECT_LE(info.weight, 0.8f);
        // Arrivals are at most half well, so a new animal does not start in a condition fit for
        // leaving.
        EXPECT_LE(info.wellness, 0.5f);
        EXPECT_FALSE(info.ready);
        EXPECT_EQ(info.days, 0);
        ASSERT_TRUE(info.instance);
        EXPECT_FALSE(info.instance->GetObject().ActiveSelf());   // waits hidden on the vehicle
        EXPECT_EQ(info.instance->animalName(), info.name);
        EXPECT_NE(catalogue->GetAfflictionInfo(info.affliction), nullptr);
        Clear();
    }
}

TEST_F(DeliveryTest, TheRareChanceRisesUntilARareAnimalComes) {
    EveryKindTakenIn();
    park->rareUnlocked = false;
    for (int i = 1; i <= 12; ++i) {
        park->StartAnimalEvent();
        EXPECT_FALSE(ParkManager::newAnimal.get()->rare);
        // The chance is not capped while rare animals are locked: it is 20 after the first event
        // and 130 after the twelfth.
        EXPECT_EQ(park->rareChance, 10 + 10 * i);      // locked: rises all the same
        Clear();
    }
    park->rareUnlocked = true;
    // At 100 the draw is certain, so one event is enough to see the rare animal and the fall back
    // to the default chance.
    park->rareChance = 100;
    park->StartAnimalEvent();
    EXPECT_TRUE(ParkManager::newAnimal.get()->rare);
    EXPECT_EQ(park->rareChance, park->defaultRareChance);
    EXPECT_TRUE(ParkManager::newAnimal.get()->instance->rare);   // a rare template
}

TEST_F(DeliveryTest, NamesInUseAreAvoidedAndSharedOnlyWhenNoneIsLeft) {
    EveryKindTakenIn();
    // Two names per sex, of which the horses below take the first, leave exactly one free name for
    // a male and one for a female.
    AnimalData::SetNameCounts(2, 2);
    const auto name = [](const char* _id) { return LocaManager::GetString(_id); };
    const std::pair<const char*, int> dwellers[] = {{"NAME_MALE_1", 0}, {"NAME_FEMALE_1", 1}};
    int index = 0;
    for (const auto& [id, sex] : dwellers) {
        AnimalInfo info = Record(AnimalType::horse);
        info.name = name(id);
        info.sex = sex;
        ASSERT_TRUE(Box(AnimalType::horse, index++)->AddAnimal(info));
    }
    for (int i = 0; i < 10; ++i) {
        park->StartAnimalEvent();
        const AnimalInfo& info = *ParkManager::newAnimal.get();
        EXPECT_EQ(info.name, name(info.sex == 1 ? "NAME_FEMALE_2" : "NAME_MALE_2"));
        // Clearing also frees the name just given, so the second name is available again in the
        // next round.
        Clear();
    }
    EXPECT_FALSE(engine::Log::Contains("is given twice"));

    // Shrinking the pool to the names the horses bear forces the fallback: the name is shared and
    // a warning is logged.
    AnimalData::SetNameCounts(1, 1);                    // every name in use
    park->StartAnimalEvent();
    const AnimalInfo& info = *ParkManager::newAnimal.get();
    EXPECT_EQ(info.name, name(info.sex == 1 ? "NAME_FEMALE_1" : "NAME_MALE_1"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "is given twice"));
}

TEST_F(DeliveryTest, TheVehicleArrivesOpensAndTakesTheAnimalInOutsidePlay) {
    EveryKindTakenIn();
    // With a single free box, the kind of the animal and the box it moves into are known in
    // advance.
    LeaveFree({Box(AnimalType::bear, 1)});
    park->StartAnimalEvent();
    AnimalDelivery* vehicle = ParkManager::transporter.get().Get();
    ASSERT_NE(vehicle, nullptr);
    ASSERT_NE(vehicle->particles.Get(), nullptr);
    EXPECT_FALSE(vehicle->particles->IsPlaying());       // a normal start: particles on arrival
    Seconds(kVehicleDriveSeconds - 0.5f);
    EXPECT_FALSE(ParkManager::newAnimal.get()->ready);
    EXPECT_EQ(engine::AudioLog::CountOf("horn"), 0);
    // The half second held back before plus this one second puts the time half a second past the
    // arrival.
    Seconds(1.0f);
    EXPECT_TRUE(ParkManager::newAnimal.get()->ready);
    EXPECT_EQ(engine::AudioLog::CountOf("horn"), 1);
    EXPECT_TRUE(vehicle->particles->IsPlaying());

    // The camera has reached it: the doors open; outside play the animal moves in at once.
    Game::state = Game::GameState::start;
    Game::nextState = Game::GameState::start;
    // The test reports the camera's arrival itself. The vehicle waits for this call before it
    // opens its doors.
    ParkManager::CamAtTarget(CamState::transporter);
    Seconds(kVehicleOpenSeconds + 0.5f);
    EXPECT_FALSE(ParkManager::newAnimal.get().has_value());
    ASSERT_TRUE(Box(AnimalType::bear, 1)->animal);
    EXPECT_TRUE(Box(AnimalType::bear, 1)->animal->GetObject().ActiveSelf());
    // One arrival was entered by EveryKindTakenIn(), the second is this bear.
    EXPECT_EQ(ActionCounter::GetNumAnimalsOverall(AnimalType::bear), 2);
    EXPECT_EQ(engine::Analytics::Count("AnimalAccommodation"), 1);
    EXPECT_EQ(ParkManager::actAnimalBox(), nullptr);     // not zoomed into the box
    Seconds(kVehicleDriveSeconds + 0.5f);
    EXPECT_FALSE(ParkManager::transporter.get());        // it drove off and is gone
}

TEST_F(DeliveryTest, InPlayThePopupAcceptsTheAnimalAndZoomsIntoItsBox) {
    Game::state = Game::GameState::ingame;
    Game::nextState = Game::GameState::ingame;
    EveryKindTakenIn();
    LeaveFree({Box(AnimalType::eagle, 2)});
    park->StartAnimalEvent();
    Seconds(kVehicleDriveSeconds + 0.5f);
    ParkManager::CamAtTarget(CamState::transporter);
    Seconds(kVehicleOpenSeconds + 0.5f);
    EXPECT_TRUE(ParkManager::newAnimal.get().has_value());   // the stats popup waits for the player

    // Accepting does what the open doors did by themselves outside play, and also zooms into the
    // box. The return value tells whether an animal was pending.
    EXPECT_TRUE(park->OnAccommodationAccepted(true));
    EXPECT_EQ(ParkManager::actAnimalBox(), Box(AnimalType::eagle, 2));
    EXPECT_TRUE(Box(AnimalType::eagle, 2)->animal);
    EXPECT_FALSE(park->OnAccommodationAccepted(true));       // nothing pending any more
}

TEST_F(DeliveryTest, AnInstantVehicleStandsThereWithItsParticlesAndAnEmptyOneIsRemoved) {
    AnimalInfo special = catalogue->specialAnimals[0];
    // No frame is stepped before the checks: this vehicle skips the drive, so the animal is ready
    // and the horn has sounded when the call returns.
    park->StartSpecialTransporter(special);
    ASSERT_TRUE(ParkManager::newAnimal.get().has_value());
    EXPECT_TRUE(ParkManager::newAnimal.get()->ready);
    // The catalogue holds a text id as the name; the pending record carries the localised name.
    EXPECT_EQ(ParkManager::newAnimal.get()->name, LocaManager::GetString(special.name));
    AnimalDelivery* vehicle = ParkManager::transporter.get().Get();
    ASSERT_NE(vehicle, nullptr);
    EXPECT_TRUE(vehicle->particles->IsPlaying());
    EXPECT_EQ(engine::AudioLog::CountOf("horn"), 1);
    park->StartSpecialTransporter(special);                 // one at a time
    // The second call found a delivery pending and changed nothing, so the run still counts one.
    EXPECT_EQ(ParkManager::numTransportersSinceLastRequest, 1);

    // A vehicle whose animal was dropped leaves the park as it arrives.
    Clear();
    park->StartAnimalEvent();
    // The record alone is dropped while the vehicle is still on its way, so it arrives with
    // nothing to hand over.
    ParkManager::newAnimal = std::nullopt;
    Seconds(kVehicleDriveSeconds + 0.5f);
    EXPECT_FALSE(ParkManager::transporter.get());
}

TEST_F(DeliveryTest, TheNightDropsThePendingDeliveryAndSendsTheVehicleAway) {
    park->StartAnimalEvent();
    Animal* waiting = ParkManager::newAnimal.get()->instance.Get();
    ASSERT_NE(waiting, nullptr);
    park->OnDayFinished();
    EXPECT_FALSE(ParkManager::newAnimal.get().has_value());
    Seconds(kVehicleDriveSeconds + 0.5f);
    // The search includes inactive objects, because the animal waits hidden on the vehicle and
    // would otherwise be missed even if it were still there.
    EXPECT_EQ(engine::FindObjectsOfType<Animal>(true).size(), 0u);
    EXPECT_FALSE(ParkManager::transporter.get());
}

TEST_F(DeliveryTest, RequestsNameTheAnimalAndAreAnsweredYesOrNo) {
    // The owl could be asked for too, so a forced wolf request has to go by the kind and not by
    // readiness alone.
    Ready(AnimalType::owl);
    struct Case {
        int box;
        bool rare, accepted;
        int coins;
    };
    // The order matters: the refused wolf stays for the second row, which gives it away, so that
    // the rare one in box 1 is then the only wolf. The rare wolf pays 30, twice the 15 set for the
    // kind.
    for (const Case& c : {Case{0, false, false, 0}, Case{0, false, true, 15}, Case{1, true, true, 30}}) {
        AnimalBox* asked = Box(AnimalType::wolf, c.box);
        if (!asked->animal) Ready(AnimalType::wolf, c.box)->rare = c.rare;   // the only wolf
        park->ForceRequest(AnimalType::wolf);
        ASSERT_TRUE(park->IsRequestActive());
        EXPECT_EQ(park->houses[static_cast<size_t>(park->requestedHouse)]->boxes[static_cast<size_t>(park->requestedBox)].Get(),
                  asked);
        EXPECT_NE(ParkManager::requestedText.get().find("Tester"), std::string::npos) << ParkManager::requestedText.get();
        EXPECT_LT(ParkManager::requestPic, static_cast<int>(catalogue->adoptionPics.size()));
        EXPECT_GT(engine::AudioLog::CountOf("zoo"), 0);

        park->ShowRequest();
        EXPECT_EQ(ParkManager::actAnimalBox(), asked);
        // The counters run on through the rows, so what this answer adds is measured as a
        // difference.
        const int earned = ActionCounter::GetCount(ActionType::earnMoney, AnimalType::none);
        const int denied = ActionCounter::GetCount(ActionType::adoptionDenied, AnimalType::wolf);
        park->OnRequestAccepted(c.accepted);
        EXPECT_FALSE(park->IsRequestActive());
        EXPECT_EQ(ActionCounter::GetCount(ActionType::earnMoney, AnimalType::none) - earned, c.coins);
        EXPECT_EQ(ActionCounter::GetCount(ActionType::adoptionDenied, AnimalType::wolf) - denied, c.accepted ? 0 : 1);
        EXPECT_EQ(static_cast<bool>(asked->animal), !c.accepted);
        // Giving the animal away leaves an empty box that still has to be cleaned; a refusal
        // changes neither animal nor box.
        EXPECT_EQ(asked->cleaned(), !c.accepted);
        // ShowRequest() zoomed into the box, so it is left again before the next row asks for
        // another.
        park->OnLeaveBox();
        Frame();
    }
    EXPECT_EQ(ActionCounter::GetCount(ActionType::animalAdoptedRare, AnimalType::all), 1);
    park->ForceRequest(AnimalType::bear);                  // nobody to ask for
    EXPECT_FALSE(park->IsRequestActive());
}

TEST_F(DeliveryTest, RequestTextsFillThePlaceholderWithTheName) {
    EXPECT_EQ(park->GenerateRequestText(0, "Bruno"), "A family with a big garden would love to give Bruno a new home.");
    // An index below zero gives an empty text instead of reaching into the list.
    EXPECT_EQ(park->GenerateRequestText(-1, "Bruno"), "");
}

TEST_F(DeliveryTest, AHouseShowsATodoWhenOneOfItsBoxesDoes) {
    AnimalHouse* house = park->GetHouse(AnimalType::marmot);
    EXPECT_FALSE(house->HasTodoMarker());
    house->boxes[1]->SetTodo(true);
    EXPECT_TRUE(house->HasTodoMarker());
    for (auto& box : house->boxes) box->todoMarker = nullptr;   // boxes without marker objects
    EXPECT_FALSE(house->HasTodoMarker());
    EXPECT_FALSE(house->Enabled());                              // no per-frame work
}

} // namespace
