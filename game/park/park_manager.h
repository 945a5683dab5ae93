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
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "game/animals/animal_info.h"
#include "game/core/vocabulary.h"
#include "game/core/savedata.h"
#include "game/park/park_tuning.h"

namespace engine {
class Collider;
}

class Animal;
class AnimalBox;
class AnimalHouse;

class ParkManager : public ISavedata, public ParkTuning {
public:
    static inline engine::ClassStatic<ParkManager*> instance{nullptr};
    static inline engine::ClassStatic<std::array<bool, static_cast<size_t>(AnimalType::numTypes)>> animalAvailable{{}};

    // structure
    std::vector<engine::Ref<AnimalHouse>> houses;   // editor order
    bool rareUnlocked = false;                       // set by the day cycle; saved in the day block

    // delivery and request state (deliveries and adoption requests work on it)
    AnimalInfo newAnimal;                            // the pending delivered animal (type none: no delivery)
    engine::Ref<AnimalBox> newAnimalBox;
    int requestedHouse = -1;
    int requestedBox = -1;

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

    // adding animals
    bool AddAnimal(const AnimalInfo& _data, bool _silent);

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

    // save
    std::string GetSaveData() override;
    void SetSaveData(int _version, const std::string& _in) override;

    // The care kinds of the day-end test, in the order the player is reminded of them.
    static constexpr std::array<ActionType, 6> kCareActions{ActionType::giveFood, ActionType::giveWater,
                                                            ActionType::giveMedication, ActionType::giveLitter,
                                                            ActionType::sweepBox, ActionType::cleanBox};

private:
    void SetInteriors(bool _on, AnimalType _except);
    static inline engine::ClassStatic<engine::Ref<AnimalBox>> s_actAnimalBox{};
};
