// game/progress/tutorial.h - the guided first minutes of play: a linear table
// of steps, each waiting for one action.
//
// Entering a step may show its tutor text in a popup (at once or after a
// delay that locks the input focus meanwhile), point the marker at a box or a
// HUD button, highlight an item of the item bar, open an item-bar tab, put
// the player into the tutorial box, play particles and trigger a game event
// (a special delivery, a forced adoption request, the tutorial's end, the
// HUD's circling finger). A step waits for its `requiredAction`; a step
// without one passes on at once, so several steps can be entered in one call.
// While the tutorial is active the item bar, the box touch handling, the
// camera and the HUD ask it what they may do, the day clock stands still and
// the day may end only in a step that allows clock-out. The last two steps of
// the table are the rare-animal tutor, started on its own from day 3; the
// first of them triggers the rare delivery.
//
//   Tutorial::OnAction(ActionType::closeTutor, AnimalType::none);   // a popup closed
//   if (!Tutorial::IsAllowedAction(ActionType::inventoryTabMed)) ...  // a gate
//   Tutorial::SetState(Tutorial::actState, true);    // Game, re-entering play
//   if (Tutorial::isActive) ...                       // the day clock stands still
//
// One live instance, savable (its block: actState in decimal). The gates and
// the class-wide operations answer "allowed" and do nothing while the
// tutorial is inactive or has no instance.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "engine/render/particle_system.h"
#include "game/core/savedata.h"
#include "game/core/vocabulary.h"

class AnimalBox;
class TutorialTargetMarker;

// One step of the tutorial (scene data).
struct TutState {
    ActionType requiredAction = ActionType::undef;   // completes the step; undef: passes on at once
    std::string loca;                                // text id of the tutor text; empty: no text
    std::string highlightedItem;                     // item id the item bar highlights
    TutorialAction tutorialAction = TutorialAction::none;   // triggered when the step is entered
    ItemTab inventoryTab = ItemTab::undef;           // tab the item bar opens; undef leaves it
    bool inTutorialBox = true;                       // put the player into the tutorial box when in none
    float popupDelay = 2.0f;                         // seconds before the popup and the marker; <= 0: at once
    engine::Ref<engine::ParticleSystem> particles;   // played while the step is current
    TutorialTarget target = TutorialTarget::none;    // what the marker points at
    bool skipOnLoad = false;                         // resuming here takes the next step instead
    bool showPopup = true;                           // show the tutor popup (always when resuming)
    bool pretendInactive = false;                    // every action allowed, nothing highlighted
    // HUD buttons usable in the step; btnClockoutActive also lets the day end
    bool btnBackActive = false;
    bool btnShopActive = false;
    bool btnAchievementsActive = false;
    bool btnClockoutActive = false;
    bool btnMapActive = false;
};

class Tutorial : public ISavedata {
public:
    // scene data
    std::vector<TutState> states;                    // the steps; the last two are the rare-animal tutor
    engine::Ref<TutorialTargetMarker> targetMarker;

    // class-wide state
    static inline engine::ClassStatic<Tutorial*> instance{nullptr};
    static inline engine::ClassStatic<int> actState{0};          // current step; number of steps or more: finished
    static inline engine::ClassStatic<bool> isActive{false};     // actState < number of steps
    static inline engine::ClassStatic<std::string> actText{};    // the tutor popup's text (also the day's reminder)
    static inline engine::ClassStatic<float> popupCounter{0.0f}; // seconds until the delayed popup

    Tutorial();
    ~Tutorial() override;
    void Awake() override;                           // registers with the save registry
    void Update() override;                          // the delayed popup

    // steps
    // The current step is done when `_action` is its required action (the
    // animal is ignored): the next step is entered and the answer is true.
    static bool OnAction(ActionType _action, AnimalType _animal);
    // Enters step `_state` (and every following step that passes on at once).
    // `_loaded`: resumed after a load or a return to play.
    static void SetState(int _state, bool _loaded);
    static void ShowRareAnimalTutor();               // the last two steps, from day 3
    static void FinishTutorialAdhoc();               // ends the tutorial at once, for a control to bind
    [[nodiscard]] static int NumSteps();             // 0 without an instance

    // gates
    [[nodiscard]] static bool IsBoxAllowed(const AnimalBox* _box);   // active: only a box holding an animal
    [[nodiscard]] static bool IsAllowedAction(ActionType _action);   // active: only the step's required action
    [[nodiscard]] static bool IsBackButtonActive();
    [[nodiscard]] static bool IsShopButtonActive();
    [[nodiscard]] static bool IsAchievementsButtonActive();
    [[nodiscard]] static bool IsMapButtonActive();
    // The finish-day rule: during the tutorial only in a step allowing
    // clock-out; then every box must have every care kind done. When one is
    // missing, actText reminds of the first ("TODO_WATER", ...) and the
    // answer is false.
    [[nodiscard]] static bool CheckFinishDay();

    // save: actState in decimal
    std::string GetSaveData() override;
    void SetSaveData(int _version, const std::string& _in) override;

private:
    [[nodiscard]] static const TutState* Current();  // null when inactive
    [[nodiscard]] bool IsStep(int _state) const { return _state >= 0 && _state < static_cast<int>(states.size()); }
    void Enter(int _state, bool _loaded);
    void Trigger(TutorialAction _action);
    void SetMarker(TutorialTarget _target) const;
};
