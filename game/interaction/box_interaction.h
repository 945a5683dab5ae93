// game/interaction/box_interaction.h - what the player's fingers do inside
// the entered box (the item bar's drag and drop aside).
//
// A tap on the clipboard opens the animal's stats, a tap on the animal, the
// newborns or a decoration makes them react (a decoration pays coins), a
// swipe moves to the neighbouring box, a long stroke over the animal strokes
// it and may pay a coin; in an empty, uncleaned box the spade carries the
// litter piles into the trash bucket and the water hose washes the dirt
// patches away. Every gesture first bids for the input focus and acts only
// when it is granted, so HUD buttons and popups win over the world.
//
//   BoxInteraction::OnEnterBox(box);         // the park model, entering (null: leaving)
//   BoxInteraction::OnAnimalRemoved();       // the box, when its animal leaves with the player inside
//   BoxInteraction::InterruptStroke();       // a popup opens
//
// Cleaning a box: the spade button slides in while the litter is used
// (charge 0); each pile picked up with the spade and dropped in the bucket
// counts; after the last one the tray is swept (-1) and the hose appears;
// a patch under the hose waits hoseDelay seconds, then fades over
// hoseDuration; once every patch is gone the box is cleaned and the item bar
// comes back.
//
// One component on its own object (the focus grant "OnGetFocus" reaches every
// component of the winning object) with a TapRecognizer, FingerDownRecognizer,
// FingerUpRecognizer, DragRecognizer and SwipeRecognizer added before it, and
// an AudioSource carrying the hose's running sound. It draws the spade button
// and the dragged spade in the GUI pass on the virtual GUI space. Picks go
// through ClickRayCast; screen points are pixels with the origin at the bottom left.
#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "engine/core/routine.h"
#include "engine/gui/style.h"
#include "engine/image/texture.h"
#include "engine/input/drag_recognizer.h"
#include "engine/input/finger_down_recognizer.h"
#include "engine/input/finger_up_recognizer.h"
#include "engine/input/swipe_recognizer.h"
#include "engine/input/tap_recognizer.h"
#include "engine/render/renderer.h"
#include "game/interaction/gesture_link.h"
#include "hud/gui/ui_pos.h"

class AnimalBox;
class BoxDirt;
class LitterPile;

class BoxInteraction : public engine::Component {
public:
    // What the last bid was for.
    enum class ActionType : int32_t { tap = 0, swipeLeft = 1, swipeRight = 2, stroke = 3, hose = 4, spade = 5 };
    // The drag in progress.
    enum class BoxDragMode : int32_t { undef = 0, hose = 1, spade = 2, spadeFull = 3, stroke = 4 };

    static constexpr float kSpadeFadeSpeed = 2.0f;
    static constexpr float kSpadeOffScreenGap = 50.0f;   // virtual units below the screen while hidden

    // settings
    engine::gui::GuiStyle styleBtnSpade;        // fixed size, bottom margin; normal background = the empty spade
    engine::TextureRef texSpadeFull;            // the spade carrying litter (its size sizes the dragged spade)
    float strokeDelay = 5.2f;                   // seconds of stroking motion before the stroke counts
    float strokeEndDelay = 1.0f;                // seconds without motion before the stroke pauses
    float strokeRewardTime = 0.4f;              // a stroke lasting longer than this pays a coin
    float hoseDuration = 2.0f;                  // seconds of hosing from a full patch (charge 1) to nothing
    float hoseDelay = 1.0f;                     // seconds on a new patch before it cleans
    glm::vec2 hoseAngleX{10.0f, 50.0f};         // lowest and highest pitch of the hose, degrees (down)
    engine::AudioClipRef sndDrag;               // a litter pile picked up
    engine::AudioClipRef sndDrop;               // a pile dropped in the bucket
    float spadeDragScaleFactor = 1.1f;          // dragged spade size / texSpadeFull's pixel size
    int m_PetAnimalCoinBonus = 1;               // coins for a stroke, a decoration tap, watching newborns
    std::string decoSelectShader;               // the look of a pressed decoration or clipboard

    static inline engine::ClassStatic<BoxInteraction*> instance{nullptr};

    // class-wide operations (nothing without an instance)
    static void OnEnterBox(AnimalBox* _box);    // the tools the box needs; null when leaving
    static void OnAnimalRemoved();              // the spade button slides in
    static void InterruptStroke();              // ends a stroke in progress, without a reward
    [[nodiscard]] static int GetInteractionRewardCoins();

    ~BoxInteraction() override;

    // gestures and focus (called by the recognisers and the focus manager)
    void OnTap(const engine::TapGesture& _gesture);
    void OnSwipe(const engine::SwipeGesture& _gesture);
    void OnDrag(const engine::DragGesture& _gesture);
    void OnFingerDown(const engine::FingerEvent& _finger);   // press highlight
    void OnFingerUp(const engine::FingerEvent& _finger);
    void OnGetFocus();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnGUI() override;

    // state
    UIpos posSpade;
    ActionType actionType = ActionType::tap;
    glm::vec2 actionPosition{0.0f};             // the last tap or press, pixels
    int dragFinger = -1;
    BoxDragMode dragMode = BoxDragMode::undef;
    glm::vec2 dragPos{0.0f};                    // the drag, pixels, y from the bottom
    float strokeCounter = 0.0f;                 // seconds of stroking motion so far
    float strokeEndCounter = 0.0f;              // seconds left before the stroke pauses
    double strokeStartTime = -1.0;              // real time the stroke began; -1 when none
    bool highlightObject = false;               // a pressed clipboard or decoration is highlighted
    int layerDirt = 0;                          // masks
    int layerTrash = 0;
    int layerLitter = 0;
    engine::Ref<LitterPile> lastPile;
    engine::Ref<BoxDirt> lastDirt;
    float hoseCounter = 0.0f;                   // seconds left before the patch under the hose cleans

private:
    void EnterBox(AnimalBox* _box);
    void Interrupt();
    void OnHose(const engine::DragGesture& _gesture, AnimalBox& _box);
    void OnStrokeMotion(const engine::DragGesture& _gesture, AnimalBox& _box);
    void OnDragEnd(const engine::DragGesture& _gesture, AnimalBox& _box);
    void OnTapGranted(AnimalBox& _box);
    void AimHose(AnimalBox& _box, glm::vec2 _screen);
    void HoseSound(bool _on);
    void ShowSpade(bool _on) { posSpade.SetOnOff(_on); }
    void PlayClip(const engine::AudioClipRef& _clip) const;
    [[nodiscard]] bool HitsAnimal(const AnimalBox& _box, glm::vec2 _screen) const;
    [[nodiscard]] static bool IsBlocked();      // outside a box, or a popup is shown
    engine::Routine Highlight(engine::Ref<engine::Renderer> _renderer);

    GestureLink<engine::TapRecognizer, engine::TapGesture> tap_;
    GestureLink<engine::FingerDownRecognizer, engine::FingerEvent> fingerDown_;
    GestureLink<engine::FingerUpRecognizer, engine::FingerEvent> fingerUp_;
    GestureLink<engine::DragRecognizer, engine::DragGesture> drag_;
    GestureLink<engine::SwipeRecognizer, engine::SwipeGesture> swipe_;
};
