// game/park/park_manager.h - the park: its animal houses and boxes, the box
// the player is in, the questions the day cycle and the HUD ask about boxes
// and animals, the park-wide night and morning work and the tuning values.
//
// One live instance (`ParkManager::instance`); no per-frame work. The day
// cycle, the HUD, the box touch handling and the camera drive it.
//
//   ParkManager* park = ParkManager::instance;
//   park->EnterBox(park->GetBox(0));
//   park->AddAnimal(info, false);                  // the first free box of its house
//   park->OnDayFinished();                         // every box's night
//
// Boxes are addressed by house and box or by a flat index over all houses in
// house order. Every animal type is available.
//
// Animal events: when the day's arrival countdown runs out, StartAnimalEvent
// sends a delivery vehicle with a new animal for a free box or raises an
// adoption request for an animal ready to leave; at most one is pending.
//
//   park->StartAnimalEvent();                      // the day manager's countdown ran out
//   park->OnAccommodationAccepted(true);           // the stats popup of the delivered animal closed
//   park->OnRequestAccepted(false);                // the adoption popup's answer
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "game/animals/animal_info.h"
#include "game/core/vocabulary.h"
#include "game/core/savedata.h"
#include "game/park/park_save_block.h"
#include "game/park/park_tuning.h"

namespace engine {
class Collider;
}

class Animal;
class AnimalBox;
class AnimalDelivery;
class AnimalHouse;

class ParkManager : public ISavedata, public ParkTuning {
public:
    static inline engine::ClassStatic<ParkManager*> instance{nullptr};
    static inline engine::ClassStatic<std::array<bool, static_cast<size_t>(AnimalType::numTypes)>> animalAvailable{{}};

    // structure
    std::vector<engine::Ref<AnimalHouse>> houses;   // editor order
    bool rareUnlocked = false;                       // set by the day cycle; saved in the day block

    // delivery and request state
    static inline engine::ClassStatic<std::optional<AnimalInfo>> newAnimal{};     // the animal being delivered
    static inline engine::ClassStatic<engine::Ref<AnimalDelivery>> transporter{}; // the vehicle in the park
    static inline engine::ClassStatic<std::string> requestedText{};               // with the animal's name
    static inline engine::ClassStatic<int> requestPic{0};                         // index into adoptionPics
    static inline engine::ClassStatic<int> numTransportersSinceLastRequest{0};
    static inline engine::ClassStatic<int> numRequestsSinceLastTransporter{0};
    engine::Ref<AnimalBox> newAnimalBox;             // the box the last added animal went into
    int requestedHouse = -1;                         // the animal asked for; -1 when no request is pending
    int requestedBox = -1;
    int requestedTextID = -1;                        // index into the catalogue's adoption texts

    // editor values of the animal events
    std::string transporterTemplate;                 // prefab of the delivery vehicle
    engine::AudioClipRef soundZoo;                   // a new adoption request
    engine::AudioClipRef soundTransporter;           // an arriving delivery

    ParkManager();
    ~ParkManager() override;
    void Awake() override;                           // registers with the save registry (Savegame)
    void Start() override;

    // boxes and the player
    [[nodiscard]] static AnimalBox* actAnimalBox();
    void EnterBox(AnimalBox* _box);
    void OnLeaveBox();
    void EnterTutorialBox();                         // the first box of the squirrel house
    void GotoAnimalHouse(AnimalType _type);
    [[nodiscard]] AnimalHouse* GetHouse(AnimalType _type) const;
    [[nodiscard]] AnimalBox* GetBox(int _index) const;           // flat index; null past the end
    [[nodiscard]] AnimalBox* GetNeightbour(AnimalBox* _box, bool _left) const;
    [[nodiscard]] AnimalBox* FindBox(const Animal* _animal) const;
    [[nodiscard]] std::vector<AnimalBox*> AllBoxes() const;

    // questions
    [[nodiscard]] bool IsBoxFree(const AnimalBox* _box) const;   // no animal and cleaned
    [[nodiscard]] bool IsAnyBoxFree(AnimalType _animal) const;
    [[nodiscard]] bool AnimalReadyForAdoption(const Animal* _animal) const;
    [[nodiscard]] int GetNumAnimals() const;
    [[nodiscard]] int GetNumPossibleAnimalEvents() const;
    [[nodiscard]] bool IsAnimalAvailable(AnimalType _type) const;
    [[nodiscard]] bool IsEveryBoxCaredFor() const;               // every care kind done in every box
    // The first care kind (kCareActions order) that some box has not done; undef when all are done.
    [[nodiscard]] ActionType FirstUnfinishedCare() const;

    // adding animals
    // The first free box of the record's house; counted as taken in (silently:
    // the starter animal and animals restored from the save).
    bool AddAnimal(const AnimalInfo& _data, bool _silent);

    // animal events
    [[nodiscard]] bool IsRequestActive() const { return requestedBox >= 0; }
    void StartAnimalEvent();                         // a delivery or a request, or 5 s more to wait
    void StartSpecialTransporter(const AnimalInfo& _animalInfo);   // the tutorial's fixed animal, at once
    void ForceRequest(AnimalType _type);             // the tutorial's request for any animal of the type
    void ShowRequest();                              // the HUD's request button: into the box first
    void OnRequestAccepted(bool _accepted);
    bool OnAccommodationAccepted(bool _zoomToBox);   // takes the delivered animal in
    void OnTransporterArrived();                     // the vehicle's animation events
    void OnTransporterOpened();
    void OnTransporterLeft();
    // The adoption text `_id` with every "%NAME%" replaced.
    [[nodiscard]] std::string GenerateRequestText(int _id, const std::string& _animalName) const;
    [[nodiscard]] int NumFreeBoxes() const;
    [[nodiscard]] std::vector<AnimalBox*> ReadyForAdoption() const;   // house and box order

    // park-wide work
    void OnDayFinished();
    void OnNewDay();
    void MarkUnfinishedBoxes();
    void CleanAllBoxes();                            // helper reward: fresh litter in every occupied box
    void GiveAllAnimalsMed();                        // helper reward: every animal's right medicine

    // camera hooks
    static void CamStarts(CamState _stateOld, CamState _stateNew);   // interiors on before the move
    static void CamAtTarget(CamState _state);                        // interiors off that cannot be seen

    // tutorial
    // The first skunk box's collider for `box`; null (logged) for any other target.
    [[nodiscard]] engine::Collider* GetTutorialTarget(TutorialTarget _target) const;

    // save (the layout: park_save_block.h). Every load sets the catalogue's
    // free kinds available and asks the store for its owned items (ActivateIAP).
    // A new game (version 0 or an empty block) brings in the starter animal.
    // Stored indices that the park does not have, a request whose box is empty
    // and a delivery without its template are dropped with a log line.
    std::string GetSaveData() override;
    void SetSaveData(int _version, const std::string& _in) override;
    // The store's item-granted callback: the kinds the catalogue links to the id become available.
    void ActivateIAP(const std::string& _id);

    // The care kinds of the day-end test, in the order the player is reminded of them.
    static constexpr std::array<ActionType, 6> kCareActions{ActionType::giveFood, ActionType::giveWater,
                                                            ActionType::giveMedication, ActionType::giveLitter,
                                                            ActionType::sweepBox, ActionType::cleanBox};

private:
    void SetInteriors(bool _on, AnimalType _except);
    void StartRequest(int _numReady);
    void Request(AnimalBox* _box);
    void StartTransporter(int _numFree);
    [[nodiscard]] AnimalType ChooseDeliveryType(int _numFree) const;
    [[nodiscard]] AnimalInfo CreateAnimalInfo(AnimalType _type);
    [[nodiscard]] std::string ChooseName(int _sex) const;
    void CreateTransporter(const std::string& _template, bool _instant);
    void DropPendingAnimal();
    void StartNewGame();
    void RestoreBox(AnimalBox& _box, const ParkSaveBlock::Box& _entry);
    void RestoreDelivery(const AnimalInfo& _info);
    void RestoreRequest(const ParkSaveBlock::Request& _request);
    void PlayOnce(const engine::AudioClipRef& _clip, float _volume = 1.0f);

    engine::Ref<engine::AudioSource> audio_;
    static inline engine::ClassStatic<engine::Ref<AnimalBox>> s_actAnimalBox{};
};
