// ParkManager's animal events: deliveries of new animals and adoption requests.
#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/animal_data.h"
#include "game/core/game.h"
#include "game/core/save_values.h"
#include "game/interaction/inventory.h"
#include "game/park/animal_delivery.h"
#include "game/park/animal_house.h"
#include "game/park/day_manager.h"
#include "game/park/park_manager.h"
#include "game/progress/action_counter.h"
#include "hud/hud/hud.h"
#include "shell/loca/loca_manager.h"

namespace {

// On the first two days the last squirrel box stays free for the tutorial's rare animal.
constexpr int kDaysWithSquirrelBoxKept = 2;

} // namespace

// Does nothing without an audio source or a clip, so callers need not test for either.
void ParkManager::PlayOnce(const engine::AudioClipRef& _clip, float _volume) {
    if (audio_ && _clip) audio_->PlayOneShot(_clip, _volume);
}

// --- questions ------------------------------------------------------------------

int ParkManager::NumFreeBoxes() const {
    const auto boxes = AllBoxes();
    return static_cast<int>(std::count_if(boxes.begin(), boxes.end(), [this](const AnimalBox* b) { return IsBoxFree(b); }));
}

std::vector<AnimalBox*> ParkManager::ReadyForAdoption() const {
    std::vector<AnimalBox*> ready;
    for (AnimalBox* box : AllBoxes()) {
        if (AnimalReadyForAdoption(box->animal.Get())) ready.push_back(box);
    }
    return ready;
}

std::string ParkManager::GenerateRequestText(int _id, const std::string& _animalName) const {
    const AnimalData* catalogue = AnimalData::instance;
    std::string text = catalogue ? catalogue->GetAdoptionText(_id) : std::string();
    static constexpr std::string_view kPlaceholder = "%NAME%";
    // The search resumes behind the inserted name, so a name that itself contained the placeholder
    // could not keep the loop going for ever.
    for (size_t at = text.find(kPlaceholder); at != std::string::npos;
         at = text.find(kPlaceholder, at + _animalName.size())) {
        text.replace(at, kPlaceholder.size(), _animalName);
    }
    return text;
}

// --- choosing an event ------------------------------------------------------------

void ParkManager::StartAnimalEvent() {
    DayManager* day = DayManager::instance;
    // Only one event runs at a time. While an animal is pending, a request is open or a vehicle
    // exists, the countdown is extended a little and the attempt is repeated when it runs out
    // again.
    if (newAnimal.get() || IsRequestActive() || transporter.get()) {
        if (day) day->ExtendAnimalCounter();
        return;
    }
    const int free = NumFreeBoxes();
    const int ready = static_cast<int>(ReadyForAdoption().size());
    if (free == 0 && ready == 0) {
        if (day) day->ExtendAnimalCounter();
        return;
    }
    // The next countdown is set before the event is chosen, so events keep coming even if this one
    // ends without an animal or a request.
    if (day) day->StartAnimalCounter();
    if (free == 0) {
        StartRequest(ready);
    } else if (ready == 0) {
        StartTransporter(free);
    } else {
        const int deliveries = numTransportersSinceLastRequest;
        const int requests = numRequestsSinceLastTransporter;
        const int r = engine::Random::Range(0, free + ready + deliveries + requests);
        if (r < free + requests) {
            StartRequest(ready);
        } else {
            StartTransporter(free);
        }
    }
}

// --- requests ---------------------------------------------------------------------

void ParkManager::StartRequest(int _numReady) {
    // The two counters mirror each other: a request raises one and zeroes the other, and
    // StartTransporter does the reverse. StartAnimalEvent reads both for its draw.
    numRequestsSinceLastTransporter = numRequestsSinceLastTransporter + 1;
    numTransportersSinceLastRequest = 0;
    const std::vector<AnimalBox*> ready = ReadyForAdoption();
    if (ready.empty()) return;
    // The list is gathered afresh, so the caller's count is capped at its size to keep the index
    // in range.
    const int n = engine::Random::Range(0, std::min(_numReady, static_cast<int>(ready.size())));
    Request(ready[static_cast<size_t>(n)]);
}

void ParkManager::ForceRequest(AnimalType _type) {
    numRequestsSinceLastTransporter = numRequestsSinceLastTransporter + 1;
    numTransportersSinceLastRequest = 0;
    std::vector<AnimalBox*> occupied;
    for (AnimalBox* box : AllBoxes()) {
        // Any occupied box of the wanted kind will do, whether or not its animal is ready for
        // adoption; AnimalType::all accepts every kind.
        if (box->animal && (_type == AnimalType::all || box->animalType == _type)) occupied.push_back(box);
    }
    if (occupied.empty()) {
        engine::Log::Warning("ParkManager: ForceRequest found no " + EnumToString(_type) + " in the park");
        return;
    }
    Request(occupied[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(occupied.size())))]);
}

void ParkManager::Request(AnimalBox* _box) {
    // The box must hold an animal, because its data is read below without a test.
    const Animal* animal = _box->animal.Get();
    // The request is kept as a house index and a box index, not as a pointer. ShowRequest and
    // OnRequestAccepted turn them back into a box and check them against the current sizes.
    for (int h = 0; h < static_cast<int>(houses.size()); ++h) {
        const auto& row = houses[static_cast<size_t>(h)]->boxes;
        for (int b = 0; b < static_cast<int>(row.size()); ++b) {
            if (row[static_cast<size_t>(b)].Get() != _box) continue;
            requestedHouse = h;
            requestedBox = b;
        }
    }
    const AnimalData* catalogue = AnimalData::instance;
    // Kind, sex, pregnancy and rarity select the adoption text. Without a catalogue the id is -1
    // and the text stays empty.
    requestedTextID = catalogue ? catalogue->GetAdoptionID(animal->type, animal->sex(),
                                                           AnimalData::IsAfflictionPregnancy(animal->affliction()),
                                                           animal->rare)
                                : -1;
    requestedText = GenerateRequestText(requestedTextID, animal->animalName());
    const int pictures = catalogue ? static_cast<int>(catalogue->adoptionPics.size()) : 0;
    requestPic = engine::Random::Range(0, pictures);
    PlayOnce(soundZoo);
}

void ParkManager::ShowRequest() {
    if (!IsRequestActive() || requestedHouse >= static_cast<int>(houses.size())) return;
    const auto& row = houses[static_cast<size_t>(requestedHouse)]->boxes;
    if (requestedBox >= static_cast<int>(row.size())) return;
    AnimalBox* box = row[static_cast<size_t>(requestedBox)].Get();
    // The view moves to the requested box only if the player is not already there.
    if (box && actAnimalBox() != box) EnterBox(box);
    HUD::ShowPopup(PopupType::adoption);
}

void ParkManager::OnRequestAccepted(bool _accepted) {
    AnimalHouse* house = requestedHouse >= 0 && requestedHouse < static_cast<int>(houses.size())
                             ? houses[static_cast<size_t>(requestedHouse)].Get()
                             : nullptr;
    AnimalBox* box = house && requestedBox >= 0 && requestedBox < static_cast<int>(house->boxes.size())
                         ? house->boxes[static_cast<size_t>(requestedBox)].Get()
                         : nullptr;
    // Cleared as soon as the box has been looked up, so the request is over on every path below,
    // including the early returns.
    requestedHouse = -1;
    requestedBox = -1;
    if (!house) return;
    ActionCounter* counter = ActionCounter::instance;
    if (!_accepted) {
        if (counter) counter->OnAction(ActionType::adoptionDenied, house->animalType);
        return;
    }
    const Animal* animal = box ? box->animal.Get() : nullptr;
    // The box may have lost its animal since the request was made; the request then ends without
    // an adoption being counted.
    if (!animal) return;
    if (actAnimalBox() == box) Inventory::Show(false);
    // The counter reads the animal, so it has to be told before RemoveAnimal takes it out of the
    // box.
    if (counter) counter->OnAnimalAdoption(*animal);
    box->RemoveAnimal();
}

// --- deliveries -------------------------------------------------------------------

AnimalType ParkManager::ChooseDeliveryType(int _numFree) const {
    // A kind never taken in comes first; of several, the one whose house comes last.
    for (auto house = houses.rbegin(); house != houses.rend(); ++house) {
        if (!*house) continue;
        const AnimalType type = (*house)->animalType;
        if (ActionCounter::GetNumAnimalsOverall(type) == 0 && IsAnyBoxFree(type)) return type;
    }
    const bool keepSquirrelBox = DayManager::numDays <= kDaysWithSquirrelBoxKept;
    const AnimalHouse* squirrels = GetHouse(AnimalType::squirrel);
    const AnimalBox* kept = keepSquirrelBox && squirrels && !squirrels->boxes.empty()
                                ? squirrels->boxes.back().Get()
                                : nullptr;
    // The kept box is skipped in the walk below, so the draw has one number fewer. With 4 free
    // boxes including the kept one, n is 0 to 2 and the walk meets three candidates.
    const int n = engine::Random::Range(0, keepSquirrelBox ? _numFree - 1 : _numFree);
    int i = 0;
    for (const AnimalBox* box : AllBoxes()) {
        if (box == kept || !IsBoxFree(box)) continue;
        // Only free boxes advance i, so the draw is per box and not per kind: a kind owning 3 of 4
        // eligible boxes is chosen three times out of four. If the kept box is the only free one,
        // the loop finds nothing and the type is none.
        if (i++ == n) return box->animalType;
    }
    return AnimalType::none;
}

void ParkManager::StartTransporter(int _numFree) {
    numTransportersSinceLastRequest = numTransportersSinceLastRequest + 1;
    numRequestsSinceLastTransporter = 0;
    const AnimalType type = ChooseDeliveryType(_numFree);
    AnimalInfo info = CreateAnimalInfo(type);
    const AnimalData* catalogue = AnimalData::instance;
    const std::vector<std::string> none;
    // Rare and ordinary animals have separate template lists, so info.variation is an index that
    // only has meaning together with info.rare.
    const std::vector<std::string>& templates =
        !catalogue ? none : info.rare ? catalogue->GetRareVariation(type) : catalogue->GetVariations(type);
    if (templates.empty()) {
        engine::Log::Warning("ParkManager: no animal templates of type " + EnumToString(type) + " found");
        newAnimal = std::nullopt;
        return;
    }
    info.variation = engine::Random::Range(0, static_cast<int>(templates.size()));
    // Stored before the vehicle is made, because CreateTransporter works on newAnimal itself and
    // fills in its instance and ready fields.
    newAnimal = info;
    CreateTransporter(templates[static_cast<size_t>(info.variation)], false);
}

void ParkManager::StartSpecialTransporter(const AnimalInfo& _animalInfo) {
    // A pending delivery is never replaced: the special one is dropped without touching the
    // counters.
    if (newAnimal.get()) return;
    numTransportersSinceLastRequest = numTransportersSinceLastRequest + 1;
    numRequestsSinceLastTransporter = 0;
    AnimalInfo info = _animalInfo;
    // The name comes in as a text id and is stored localised, which is also the form ChooseName
    // compares.
    info.name = LocaManager::GetString(info.name);
    info.ready = false;
    newAnimal = info;
    CreateTransporter(info.prefab, true);
}

AnimalInfo ParkManager::CreateAnimalInfo(AnimalType _type) {
    AnimalInfo info;
    info.animalType = _type;
    // 0 is male and 1 is female, as ChooseName reads it. Deer always arrive male and skunks always
    // female; the other kinds are drawn.
    info.sex = _type == AnimalType::white_tail_deer ? 0 : _type == AnimalType::skunk ? 1 : engine::Random::Range(0, 2);
    engine::Log::Info(FormatInt(rareChance));
    const int b = engine::Random::Range(0, 100);
    // b runs from 0 to 99. Every ordinary animal adds 10 to the chance, even while rare ones are
    // locked, and a rare one sets it back to the default. Starting at 5, four ordinary animals in
    // a row bring it to 45; from 99 on, the next unlocked draw is certain to be rare.
    if (b <= rareChance && rareUnlocked) {
        info.rare = true;
        rareChance = defaultRareChance;
    } else {
        info.rare = false;
        rareChance += 10;
    }
    const AnimalData* catalogue = AnimalData::instance;
    info.affliction = catalogue ? catalogue->GetAffliction(_type, info.sex) : HealedAffliction(0);
    const AfflictionInfo* affliction = catalogue ? catalogue->GetAfflictionInfo(info.affliction) : nullptr;
    // Without affliction data the animal arrives in full health.
    info.health = affliction ? affliction->GetRandomHealth() : 1.0f;
    info.weight = engine::Random::Range(0.0f, 0.8f);
    info.wellness = engine::Random::Range(0.0f, 0.5f);
    info.deliveryVar =
        engine::Random::Range(0, catalogue ? static_cast<int>(catalogue->transporterPics.size()) : 0);
    info.name = ChooseName(info.sex);
    info.ready = false;
    info.days = 0;
    info.numSnacks = 0;
    info.numMedication = 0;
    return info;
}

std::string ParkManager::ChooseName(int _sex) const {
    const bool female = _sex == 1;
    const int names = female ? AnimalData::numNamesFemale() : AnimalData::numNamesMale();
    const std::string prefix = female ? "NAME_FEMALE_" : "NAME_MALE_";
    std::set<std::string> taken;
    // Names count as taken only while their animal sits in a box. They are compared as localised
    // text, not as ids.
    for (const AnimalBox* box : AllBoxes()) {
        if (box->animal) taken.insert(box->animal->animalName());
    }
    std::vector<std::string> unused;
    // The text ids are numbered from 1 up to and including names. Collecting the unused ones first
    // means a single draw is enough, however many are taken.
    for (int k = 1; k <= names; ++k) {
        std::string name = LocaManager::GetString(prefix + FormatInt(k));
        if (!taken.contains(name)) unused.push_back(std::move(name));
    }
    if (!unused.empty()) return unused[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(unused.size())))];
    // Every name is in use (more boxes than names): a name is shared rather than searched for ever.
    const int k = names > 0 ? engine::Random::Range(1, names + 1) : 1;
    std::string name = LocaManager::GetString(prefix + FormatInt(k));
    engine::Log::Warning("ParkManager: no unused " + std::string(female ? "female" : "male") + " name left; " +
                         name + " is given twice");
    return name;
}

void ParkManager::CreateTransporter(const std::string& _template, bool _instant) {
    // newAnimal must be set by the caller. This is a reference into it, so the writes below change
    // the pending record itself, and it must not be used once newAnimal has been cleared.
    AnimalInfo& info = *newAnimal.get();
    engine::Object* animalObject = engine::Instantiate(_template);
    Animal* animal = animalObject ? animalObject->GetComponent<Animal>() : nullptr;
    if (!animal) {
        engine::Log::Error("ParkManager: the delivered animal " + _template + " cannot be made");
        if (animalObject) engine::Destroy(animalObject);
        newAnimal = std::nullopt;
        return;
    }
    animal->SetData(info);
    info.instance = animal;
    // The animal already exists during the drive but stays switched off.
    animalObject->SetActive(false);
    // An instant delivery is ready at once and sounds its arrival here; an ordinary one gets both
    // in OnTransporterArrived.
    info.ready = _instant;
    if (_instant) PlayOnce(soundTransporter, m_TrasporterSoundVolume);
    engine::Object* vehicleObject = engine::Instantiate(transporterTemplate);
    AnimalDelivery* vehicle = vehicleObject ? vehicleObject->GetComponent<AnimalDelivery>() : nullptr;
    if (!vehicle) {
        // Without a vehicle the animal could never arrive; it is not delivered.
        engine::Log::Error("ParkManager: no delivery vehicle from '" + transporterTemplate + "'");
        if (vehicleObject) engine::Destroy(vehicleObject);
        // info.instance is already set, so this destroys the hidden animal along with the pending
        // record.
        DropPendingAnimal();
        return;
    }
    transporter = vehicle;
    vehicle->Start(_instant);
}

void ParkManager::DropPendingAnimal() {
    if (newAnimal.get()) {
        // The instance is reached through newAnimal, so the object has to be destroyed before the
        // record is cleared.
        if (Animal* pending = newAnimal.get()->instance.Get()) engine::Destroy(&pending->GetObject());
    }
    newAnimal = std::nullopt;
}

// --- the vehicle's events ---------------------------------------------------------

void ParkManager::OnTransporterArrived() {
    // A vehicle that arrives with nothing pending has no purpose and is removed straight away.
    if (newAnimal.get()) {
        PlayOnce(soundTransporter, m_TrasporterSoundVolume);
        newAnimal.get()->ready = true;
        return;
    }
    OnTransporterLeft();
}

void ParkManager::OnTransporterOpened() {
    // The popup is shown only in the ingame state. In any other state the animal is taken in
    // without asking and without moving the view to its box.
    if (Game::state == Game::GameState::ingame) {
        HUD::ShowPopup(PopupType::animalStats);
        return;
    }
    OnAccommodationAccepted(false);
}

void ParkManager::OnTransporterLeft() {
    if (AnimalDelivery* vehicle = transporter.get().Get()) engine::Destroy(&vehicle->GetObject());
    transporter = nullptr;
}

bool ParkManager::OnAccommodationAccepted(bool _zoomToBox) {
    // The vehicle is sent off first, whether or not an animal is still pending.
    if (AnimalDelivery* vehicle = transporter.get().Get()) vehicle->Leave();
    if (!newAnimal.get()) return false;
    // Copied, because clearing newAnimal on the next line would destroy the record that AddAnimal
    // still needs.
    const AnimalInfo info = *newAnimal.get();
    newAnimal = std::nullopt;
    // The return value tells whether an animal was pending, not whether it found a box: true is
    // returned even when AddAnimal fails and the animal is destroyed.
    if (!AddAnimal(info, false)) {
        // Nobody could ever see or take in the hidden animal on the vehicle.
        if (Animal* orphan = info.instance.Get()) engine::Destroy(&orphan->GetObject());
        return true;
    }
    if (_zoomToBox) EnterBox(newAnimalBox.Get());
    return true;
}
