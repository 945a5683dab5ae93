// game/park/day_manager.h - the in-game day: the day counter and its label,
// the day clock, the countdown to the next animal event, the permission to
// end the day, the end of a day and the start of the next.
//
// One live instance (`DayManager::instance`), savable. The clock and the
// countdown advance only while the game is in the ingame state; both use
// frame time times `dayTimeMultiplier`.
//
//   DayManager::instance->OnRelevantAction();      // the action sink, after each care action
//   if (DayManager::instance->ReadyToFinish()) ... // the HUD shows its finish-day button
//   DayManager::instance->FinishDay();             // the finish-day button
//   DayManager::instance->StartNewDay();           // the clock-out popup was closed
//
// The finish-day rule: every box of every house has every care kind done
// (food, water, medication, litter, then sweeping and cleaning). After a
// care action the day becomes ready when the rule holds, no delivered animal
// and no adoption request is pending and at least `clockoutSecondsMin` of
// day time have passed. The day is also ready once its time is used up.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/reset.h"
#include "game/core/savedata.h"
#include "game/core/vocabulary.h"

class DayManager : public ISavedata {
public:
    // class-wide state, readable by everyone
    static inline engine::ClassStatic<DayManager*> instance{nullptr};
    static inline engine::ClassStatic<int> numDays{0};                // the current day; 1 on the first
    static inline engine::ClassStatic<std::string> labelDay{};        // localised "LABEL_DAY", a blank, numDays
    static inline engine::ClassStatic<float> totalPlayTime{0.0f};     // stored and restored, not advanced

    // editor values
    float secondsPerDay = 28800.0f;           // day-clock seconds of a day
    float clockoutSecondsMin = 60.0f;         // day time before the day may be ended (outside the tutorial)
    float animalDelayMin = 0.0f;              // seconds, bounds of the countdown to the next animal event
    float animalDelayMax = 0.0f;
    float animalDelayMalusPerBox = 2.5f;      // seconds less per possible event

    // state
    float dayTimeMultiplier = 1.0f;
    float dayTime = 0.0f;                     // day-clock seconds
    float animalCounter = 0.0f;               // seconds to the next animal event
    bool readyToFinish = false;

    DayManager();
    ~DayManager() override;
    void Awake() override;                    // registers with the save registry
    void Update() override;

    // questions
    [[nodiscard]] bool ReadyToFinish() const { return readyToFinish || dayTime >= secondsPerDay; }
    [[nodiscard]] float GetRelDayTime() const { return secondsPerDay > 0.0f ? dayTime / secondsPerDay : 0.0f; }
    // The finish-day rule: true when every box has every care kind done.
    [[nodiscard]] static bool CheckFinishDay();
    // The reminder text id for a care kind ("TODO_WATER" for giveWater); "" for other actions.
    [[nodiscard]] static std::string_view TodoTextId(ActionType _care);

    // the day's flow
    void OnRelevantAction();                  // after each care action
    void FinishDay();                         // the finish-day button
    void FinishDay(bool saveData, PopupType popupType);   // the end of a day
    void FinishDayAdhoc();                    // the end of a day without any test
    void StartNewDay();
    void SetEvening() { dayTime = secondsPerDay; }

    // the animal events' countdown
    void StartAnimalCounter();                // a random delay, shorter the more events are possible
    void ExtendAnimalCounter() { animalCounter += 5.0f; }
    void ChangeDayTimeMultiplier(float multiply) { dayTimeMultiplier = multiply; }

    // save: dayTime|animalCounter|numDays|totalPlayTime|readyToFinish|rareUnlocked
    std::string GetSaveData() override;
    void SetSaveData(int _version, const std::string& _in) override;

private:
    static void UpdateLabel();
};
