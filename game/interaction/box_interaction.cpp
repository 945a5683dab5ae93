/*
 * Handles touch input on the animal box that is currently open: taps, swipes, petting, hosing dirt
 * and carrying litter with the spade. Gesture callbacks note the wish in actionType and ask
 * FocusManager for the focus; OnGetFocus then carries out taps and swipes or sets dragMode, and
 * later OnDrag calls act on that mode until the drag ends. Hose and spade drags hand the focus
 * back at once, whereas a stroke holds it until the finger lifts or Interrupt runs. The static
 * entry points reach the live component through `instance` and do nothing without one.
 */
#include "game/interaction/box_interaction.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"
#include "game/animals/box_dirt.h"
#include "game/animals/box_equipment.h"
#include "game/animals/box_position.h"
#include "game/core/game.h"
#include "game/interaction/cam_control.h"
#include "game/interaction/click_ray_cast.h"
#include "game/interaction/inventory.h"
#include "game/interaction/water_hose.h"
#include "game/park/park_manager.h"
#include "game/progress/action_counter.h"
#include "hud/gui/gui_scaling.h"
#include "hud/hud/hud.h"
#include "shell/focus/focus_manager.h"

namespace {

engine::Object* Pick(glm::vec2 _screen, int _mask) {
    const glm::ivec2 at = ClickRayCast::WholePixels(_screen);
    return ClickRayCast::GetObjectUnderPoint(at.x, at.y, _mask);
}

engine::Object* Pick(glm::vec2 _screen) { return Pick(_screen, ClickRayCast::kPickableMask); }

// An action in the box, recorded under the box's kind.
void Record(ActionType _action, const AnimalBox& _box) {
    if (ActionCounter* counter = ActionCounter::instance) counter->OnAction(_action, _box.animalType);
}

// A slot of `_box` holding a placed object, other than the litter tray.
BoxEquipment* DecoratedSlot(const AnimalBox& _box, const engine::Object* _hit) {
    BoxEquipment* slot = _hit ? _hit->GetComponentInParent<BoxEquipment>() : nullptr;
    // Comparing the slot's box with `_box` rejects equipment of another box that happens to be
    // under the finger.
    if (!slot || slot->box() != &_box || !slot->decoObject || slot == _box.litter()) return nullptr;
    return slot;
}

void AddCoins(int _coins) {
    if (Game* game = Game::instance) game->AddCoins(_coins);
}

int MaskOfLayer(const char* _name) { return engine::Layers::MaskOf(engine::Layers::NameToLayer(_name)); }

void ShowHose(const AnimalBox& _box, bool _show, bool _water) {
    if (WaterHose* hose = _box.waterHose.Get()) hose->Show(_show, _water);
}

} // namespace

BoxInteraction::~BoxInteraction() {
    // Cleared only if it still names this object, so destroying an older component leaves a newer
    // one registered.
    if (instance.get() == this) instance = nullptr;
}

// --- lifecycle ----------------------------------------------------------------

void BoxInteraction::Awake() { Receive(FocusManager::kGetFocusMessage, [this] { OnGetFocus(); }); }

void BoxInteraction::Start() {
    // Until this runs the static functions find no instance, so OnEnterBox has no effect and the
    // reward reads 0.
    instance = this;
    layerDirt = MaskOfLayer("dirt");
    layerTrash = MaskOfLayer("item_reciever");
    layerLitter = MaskOfLayer("litter");
    const float w = styleBtnSpade.fixedWidth;
    const float h = styleBtnSpade.fixedHeight;
    // Centres the button: a width of 200 on a scaled width of 1000 gives x = 400. The resting
    // place sits above the bottom margin, the hidden one lies below the screen edge by
    // kSpadeOffScreenGap.
    const float x = (GuiScaling::scaledWidth - w) / 2.0f;
    const engine::Rect on{x, GuiScaling::scaledHeight - h - static_cast<float>(styleBtnSpade.margin.bottom), w, h};
    const engine::Rect off{x, GuiScaling::scaledHeight + kSpadeOffScreenGap, w, h};
    posSpade = UIpos(on, off, kSpadeFadeSpeed, false);
}

void BoxInteraction::OnEnable() {
    // The callbacks capture `this`, so each link made here has its Unlink in OnDisable; a
    // recognizer added here needs one there too.
    tap_.Link(this, &engine::TapRecognizer::onTap, [this](const engine::TapGesture& g) { OnTap(g); });
    fingerDown_.Link(this, &engine::FingerDownRecognizer::onFingerDown,
                     [this](const engine::FingerEvent& e) { OnFingerDown(e); });
    fingerUp_.Link(this, &engine::FingerUpRecognizer::onFingerUp, [this](const engine::FingerEvent& e) { OnFingerUp(e); });
    drag_.Link(this, &engine::DragRecognizer::onDrag, [this](const engine::DragGesture& g) { OnDrag(g); });
    swipe_.Link(this, &engine::SwipeRecognizer::onSwipe, [this](const engine::SwipeGesture& g) { OnSwipe(g); });
}

void BoxInteraction::OnDisable() {
    tap_.Unlink();
    fingerDown_.Unlink();
    fingerUp_.Unlink();
    drag_.Unlink();
    swipe_.Unlink();
}

void BoxInteraction::Update() {
    // Watches for a stroke that has stalled. OnStrokeMotion refills strokeEndCounter while the
    // finger moves over the animal, so it runs below zero only when the finger rests or slides
    // off, and the animal is then told that the stroke is still held but without motion.
    if (dragMode == BoxDragMode::stroke && strokeCounter >= strokeDelay) {
        const AnimalBox* box = ParkManager::actAnimalBox();
        Animal* animal = box ? box->animal.Get() : nullptr;
        if (animal) {
            if (strokeEndCounter >= 0.0f) strokeEndCounter -= engine::Time::DeltaTime();
            if (strokeEndCounter < 0.0f) animal->OnStroke(true, false);
        } else {
            // The box or its animal went away in mid-stroke; without this the component would keep
            // the focus that a stroke holds.
            Interrupt();
        }
    }
    posSpade.Update();
}

// --- class-wide operations ----------------------------------------------------

void BoxInteraction::OnEnterBox(AnimalBox* _box) {
    if (BoxInteraction* self = instance) self->EnterBox(_box);
}

void BoxInteraction::EnterBox(AnimalBox* _box) {
    // A cleaned box without an animal brings up the inventory. The next check then hides the spade
    // for a cleaned box and for no box at all, which also keeps the code below from using a null
    // box.
    if (_box && _box->cleaned() && !_box->animal) Inventory::Show(true);
    if (!_box || _box->cleaned()) {
        ShowSpade(false);
        return;
    }
    // The charge picks the tool: 0 shows the spade, a negative value shows the hose with its water
    // off, and a positive one shows neither.
    const int litter = _box->GetLitterCharge();
    ShowSpade(litter == 0);
    ShowHose(*_box, litter < 0, false);
}

void BoxInteraction::OnAnimalRemoved() {
    if (BoxInteraction* self = instance) self->ShowSpade(true);
}

void BoxInteraction::InterruptStroke() {
    // The mode check leaves a running hose or spade drag untouched.
    if (BoxInteraction* self = instance; self && self->dragMode == BoxDragMode::stroke) self->Interrupt();
}

void BoxInteraction::Interrupt() {
    if (const AnimalBox* box = ParkManager::actAnimalBox(); box && box->animal) box->animal->OnStroke(false, false);
    FocusManager::ReleaseFocus(&GetObject());
    dragFinger = -1;
    // With the mode back at undef, the remaining motion and end events of the same finger pass
    // through OnDrag without effect.
    dragMode = BoxDragMode::undef;
    // A broken-off stroke pays nothing, now or at the next short one.
    strokeStartTime = -1.0;
    strokeCounter = 0.0f;
}

int BoxInteraction::GetInteractionRewardCoins() {
    const BoxInteraction* self = instance;
    return self ? self->m_PetAnimalCoinBonus : 0;
}

// --- bids -----------------------------------------------------------------------

bool BoxInteraction::IsBlocked() { return ParkManager::actAnimalBox() == nullptr || HUD::IsPopupActive(); }

// Searches up from the object hit, so touching a child part of the animal counts too. The test for
// an existing animal matters: without it, a hit on something with no Animal above it would compare
// null with null and pass in an empty box.
bool BoxInteraction::HitsAnimal(const AnimalBox& _box, glm::vec2 _screen) const {
    const engine::Object* hit = Pick(_screen);
    return hit && _box.animal && hit->GetComponentInParent<Animal>() == _box.animal.Get();
}

void BoxInteraction::OnTap(const engine::TapGesture& _gesture) {
    if (IsBlocked()) return;
    actionType = ActionType::tap;
    // The position is kept because the tap is carried out only when the focus is granted, and
    // OnTapGranted picks the object from it then.
    actionPosition = _gesture.position;
    FocusManager::RequestFocus(&GetObject(), FocusPriority::World);
}

void BoxInteraction::OnSwipe(const engine::SwipeGesture& _gesture) {
    if (IsBlocked()) return;
    if (_gesture.direction == engine::SwipeDirection::Left) {
        actionType = ActionType::swipeLeft;
    } else if (_gesture.direction == engine::SwipeDirection::Right) {
        actionType = ActionType::swipeRight;
    } else {
        // Vertical swipes end here without asking for the focus.
        return;
    }
    FocusManager::RequestFocus(&GetObject(), FocusPriority::World);
}

void BoxInteraction::OnDrag(const engine::DragGesture& _gesture) {
    AnimalBox* box = ParkManager::actAnimalBox();
    if (!box) return;
    // The start of a drag decides what it is for, and the first match wins: a visible hose takes a
    // drag begun anywhere, then the spade button, then the animal. A drag that matches none
    // requests nothing. IsBlocked is asked only here, so a popup opened later does not by itself
    // stop a drag under way.
    if (_gesture.phase == engine::GesturePhase::Started) {
        if (IsBlocked()) return;
        const glm::ivec2 at = ClickRayCast::WholePixels(_gesture.position);
        if (box->IsHoseVisible()) {
            dragFinger = _gesture.FirstFinger();
            actionType = ActionType::hose;
            // The priority also serves as a signal: OnGetFocus treats UI as a hose or spade drag
            // and World as a tap, swipe or stroke.
            FocusManager::RequestFocus(&GetObject(), FocusPriority::UI);
        } else if (posSpade.IsReady() && posSpade.IsInScaled(static_cast<float>(at.x), static_cast<float>(at.y))) {
            dragFinger = _gesture.FirstFinger();
            actionType = ActionType::spade;
            dragPos = _gesture.position;
            FocusManager::RequestFocus(&GetObject(), FocusPriority::UI);
        } else if (HitsAnimal(*box, _gesture.position)) {
            dragFinger = _gesture.FirstFinger();
            actionType = ActionType::stroke;
            FocusManager::RequestFocus(&GetObject(), FocusPriority::World);
        }
        return;
    }
    if (_gesture.phase == engine::GesturePhase::Ended) {
        OnDragEnd(_gesture, *box);
        return;
    }
    switch (dragMode) {
    case BoxDragMode::hose:
        OnHose(_gesture, *box);
        break;
    case BoxDragMode::spade:
        dragPos = _gesture.position;
        // Only the litter layer is searched, and a pile that is not shown is passed over. Taking a
        // pile switches to spadeFull, whose case does not search, so one drag carries one pile at
        // a time.
        if (engine::Object* hit = Pick(_gesture.position, layerLitter)) {
            LitterPile* pile = hit->GetComponent<LitterPile>();
            if (pile && pile->IsShown()) {
                // Remembered so that OnDragEnd can bring the pile back if it misses the bucket.
                lastPile = pile;
                pile->FadeOut();
                dragMode = BoxDragMode::spadeFull;
                PlayClip(sndDrag);
            }
        }
        break;
    case BoxDragMode::spadeFull:
        dragPos = _gesture.position;
        break;
    case BoxDragMode::stroke:
        OnStrokeMotion(_gesture, *box);
        break;
    case BoxDragMode::undef:
        break;
    }
}

// --- granted --------------------------------------------------------------------

void BoxInteraction::OnGetFocus() {
    AnimalBox* box = ParkManager::actAnimalBox();
    const FocusPriority priority = FocusManager::GetFocusPriority();
    // The box may have been left between request and grant, so the focus goes straight back.
    if (!box) {
        FocusManager::ReleaseFocus(&GetObject());
        return;
    }
    if (priority == FocusPriority::UI) {
        if (actionType == ActionType::spade) {
            dragMode = BoxDragMode::spade;
            box->SetLitterAnimatorActive(false);
        } else if (actionType == ActionType::hose) {
            dragMode = BoxDragMode::hose;
            HoseSound(true);
            ShowHose(*box, true, true);
            // Forgetting the last patch makes the first one hit count as new, which starts its
            // full hoseDelay in OnHose.
            lastDirt = nullptr;
            hoseCounter = hoseDelay;
        }
        // The drag goes on without the focus.
        FocusManager::ReleaseFocus(&GetObject());
        return;
    }
    if (priority != FocusPriority::World) return;
    switch (actionType) {
    case ActionType::swipeLeft:
    case ActionType::swipeRight:
        if (ParkManager* park = ParkManager::instance) {
            // The old box is left before the next one is entered. With no neighbour on that side
            // the swipe changes nothing and the focus is released below.
            if (AnimalBox* next = park->GetNeightbour(box, actionType == ActionType::swipeLeft)) {
                park->OnLeaveBox();
                park->EnterBox(next);
            }
        }
        break;
    case ActionType::stroke:
        // While the inventory bar is still moving the stroke is refused: dragMode stays as it was
        // and control falls through to the release at the end.
        if (Inventory::IsAtPosition()) {
            dragMode = BoxDragMode::stroke;
            strokeCounter = 0.0f;
            strokeEndCounter = strokeEndDelay;
            return;   // held until the finger lifts
        }
        break;
    case ActionType::tap:
        OnTapGranted(*box);
        break;
    default:
        break;
    }
    FocusManager::ReleaseFocus(&GetObject());
}

void BoxInteraction::OnTapGranted(AnimalBox& _box) {
    engine::Object* hit = Pick(actionPosition);
    if (!hit) return;
    // The clipboard is tested before the inventory check, so it responds even while the bar is
    // moving. The return also covers a box without an animal, where a tap on the clipboard does
    // nothing.
    if (_box.clipboard && hit == _box.clipboard.Get()) {
        if (_box.animal) {
            HUD::ShowPopup(PopupType::animalStats);
            if (Game* game = Game::instance) game->PlaySound(SoundType::btnClipboard);
        }
        return;
    }
    // The animal is busy while the bar is not fully in.
    if (!Inventory::IsAtPosition()) return;
    Animal* animal = _box.animal.Get();
    if (animal && hit->GetComponentInParent<Animal>() == animal) {
        animal->OnTap();
        Record(::ActionType::tapAnimal, _box);
        return;
    }
    if (_box.IsBabies(hit)) {
        _box.OnTapBabies();
        Record(::ActionType::tapBabies, _box);
        return;
    }
    // An animal must be present. Coins are paid for a tap on any decorated slot, but the animal is
    // sent there and the action recorded only if the object has a BoxPosition.
    if (BoxEquipment* slot = DecoratedSlot(_box, hit); slot && animal) {
        AddCoins(m_PetAnimalCoinBonus);
        if (BoxPosition* spot = slot->decoObject->GetComponent<BoxPosition>()) {
            animal->SetTarget(spot);
            Record(::ActionType::decoInteraction, _box);
        }
    }
}

// --- drags ----------------------------------------------------------------------

void BoxInteraction::OnStrokeMotion(const engine::DragGesture& _gesture, AnimalBox& _box) {
    // A still finger or one off the animal adds nothing. HitsAnimal also guarantees that the box
    // has an animal, so the pointer below is used without a check.
    if (_gesture.delta == glm::vec2(0.0f) || !HitsAnimal(_box, _gesture.position)) return;
    Animal* animal = _box.animal.Get();
    // Only frames with motion on the animal count towards the delay: with strokeDelay 0.5 and
    // frames of 0.25 s, the second such frame starts the stroke. That moment also sets the start
    // time for the reward and is the single point where the stroke is recorded.
    if (strokeCounter < strokeDelay) {
        strokeCounter += engine::Time::DeltaTime();
        if (strokeCounter >= strokeDelay) {
            strokeStartTime = engine::Time::RealtimeSinceStartup();
            strokeEndCounter = strokeEndDelay;
            animal->OnStroke(true, true);
            Record(::ActionType::strokeAnimal, _box);
            if (animal->rare) Record(::ActionType::strokeRareAnimal, _box);
        }
        return;
    }
    // A value below zero means Update has already reported a pause, so the animal is told that
    // motion resumed. The test has to come before the refill, which erases that sign.
    if (strokeEndCounter < 0.0f) animal->OnStroke(true, true);
    strokeEndCounter = strokeEndDelay;
}

void BoxInteraction::OnHose(const engine::DragGesture& _gesture, AnimalBox& _box) {
    dragPos = _gesture.position;
    AimHose(_box, _gesture.position);
    engine::Object* hit = Pick(_gesture.position, layerDirt);
    if (!hit) return;
    BoxDirt* patch = hit->GetComponent<BoxDirt>();
    // Moving to another patch, or to a dirt-layer object without a BoxDirt, restarts the delay.
    // Hitting nothing returned earlier and keeps both counter and patch, so a brief slip off the
    // same patch costs no progress.
    if (!patch || patch != lastDirt.Get()) {
        hoseCounter = hoseDelay;
        lastDirt = patch;
        return;
    }
    if (hoseCounter > 0.0f) {
        hoseCounter -= engine::Time::DeltaTime();
    } else if (patch->OnClean(engine::Time::DeltaTime() / hoseDuration) && _box.OnCleaned()) {
        ShowHose(_box, false, false);
        Inventory::Show(true);
        // The drag is closed here while the finger is still down; its later end event finds undef
        // and so does not touch the hose again.
        dragMode = BoxDragMode::undef;
        lastPile = nullptr;
        dragFinger = -1;
        HoseSound(false);
    }
}

void BoxInteraction::AimHose(AnimalBox& _box, glm::vec2 _screen) {
    engine::Object* hose = _box.waterHose ? &_box.waterHose->GetObject() : nullptr;
    const CamControl* control = CamControl::instance;
    const engine::Camera* camera = control && control->cam ? control->cam.Get() : engine::Camera::Main();
    if (!hose || !camera) return;
    const auto ground = ClickRayCast::GroundPoint(camera->ScreenPointToRay(_screen));
    // A ray that meets no ground leaves the hose at its last aim.
    if (!ground) return;
    const glm::vec3 to = *ground - hose->GetTransform().Position();
    // A target exactly at the hose gives no direction to turn to.
    if (glm::dot(to, to) <= 0.0f) return;
    // Yaw is measured from +z towards +x, and pitch is positive downwards. For an offset of (3,
    // -5, 4) the level distance is 5, so the pitch is 45 degrees and the yaw about 37. hoseAngleX
    // holds its limits in degrees, hence the conversion before and after the clamp.
    const float yaw = std::atan2(to.x, to.z);
    const float pitch = glm::degrees(std::atan2(-to.y, std::hypot(to.x, to.z)));
    const float clamped = glm::radians(std::clamp(pitch, hoseAngleX.x, hoseAngleX.y));
    // Pitch is applied first and yaw second, about the upright axis, so the hose does not roll;
    // the reverse order would tilt it sideways.
    hose->GetTransform().SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)) *
                                     glm::angleAxis(clamped, glm::vec3(1.0f, 0.0f, 0.0f)));
}

void BoxInteraction::OnDragEnd(const engine::DragGesture& _gesture, AnimalBox& _box) {
    // Another finger's drag ending must not leave this one half done.
    const bool own = _gesture.FirstFinger() == dragFinger;
    switch (dragMode) {
    case BoxDragMode::hose:
        // If dirt is left, the hose stays in view with its water off, ready for the next drag.
        if (_box.OnCleaned()) {
            ShowHose(_box, false, false);
            Inventory::Show(true);
        } else {
            ShowHose(_box, true, false);
        }
        HoseSound(false);
        break;
    case BoxDragMode::stroke:
        if (!own) {
            // Interrupt clears the start time, so a stroke ended by another finger pays no coins.
            Interrupt();
            break;
        }
        if (Animal* animal = _box.animal.Get()) animal->OnStroke(false, false);
        strokeCounter = 0.0f;
        // A negative start time means the stroke never got past its delay. With a strokeRewardTime
        // of 3, a stroke begun at 10.0 pays when lifted at 13.5 but not at 12.5.
        if (strokeStartTime > 0.0 && engine::Time::RealtimeSinceStartup() - strokeStartTime > strokeRewardTime) {
            AddCoins(m_PetAnimalCoinBonus);
        }
        strokeStartTime = -1.0;
        FocusManager::ReleaseFocus(&GetObject());
        break;
    case BoxDragMode::spadeFull: {
        // For a foreign finger the hit is forced to null, which leads to the branch that restores
        // the pile instead of dropping it where that finger was.
        const engine::Object* hit = own ? Pick(_gesture.position, layerTrash) : nullptr;
        const BoxEquipment* slot = hit ? hit->GetComponentInParent<BoxEquipment>() : nullptr;
        // Only this box's own bucket accepts the litter; a release anywhere else restores the
        // carried pile.
        if (slot && slot == _box.trashBucket.Get()) {
            // A true result moves the box on from shovelling to hosing: the spade goes and the
            // hose appears, still dry.
            if (_box.OnLitterRemoved()) {
                ShowSpade(false);
                ShowHose(_box, true, false);
                _box.SetLitterAnimatorActive(true);
            }
            PlayClip(sndDrop);
        } else if (LitterPile* pile = lastPile.Get()) {
            pile->Restore(true);
            pile->Restore(false);
        }
        break;
    }
    case BoxDragMode::spade:
    case BoxDragMode::undef:
        break;
    }
    // Common reset for every mode, so nothing of this drag carries over to the next one.
    dragMode = BoxDragMode::undef;
    lastPile = nullptr;
    dragFinger = -1;
}

void BoxInteraction::HoseSound(bool _on) {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    if (_on) {
        source->Play();
    } else {
        source->Stop();
    }
}

void BoxInteraction::PlayClip(const engine::AudioClipRef& _clip) const {
    if (Game* game = Game::instance) game->PlaySound(_clip);
}

// --- press highlight ------------------------------------------------------------

void BoxInteraction::OnFingerDown(const engine::FingerEvent& _finger) {
    const AnimalBox* box = ParkManager::actAnimalBox();
    if (!box || !box->animal) return;
    actionPosition = _finger.position;
    engine::Object* hit = Pick(_finger.position);
    if (!hit) return;
    if (box->clipboard && hit == box->clipboard.Get()) {
        // Set before the routines start, since Highlight waits for this flag to turn false and
        // would otherwise find its wait already over.
        highlightObject = true;
        if (auto* look = box->clipboard->GetComponentInChildren<engine::Renderer>()) StartRoutine(Highlight(look));
    } else if (const BoxEquipment* slot = DecoratedSlot(*box, hit)) {
        highlightObject = true;
        for (engine::Renderer* look : slot->decoObject->GetComponentsInChildren<engine::Renderer>()) {
            // One routine runs for each renderer of the object, and all of them wait on the same
            // flag, so a single OnFingerUp ends them together.
            StartRoutine(Highlight(look));
        }
    }
    engine::Log::Info("down");
}

void BoxInteraction::OnFingerUp(const engine::FingerEvent& /*_finger*/) {
    highlightObject = false;
    engine::Log::Info("up");
}

// Takes a Ref instead of a plain pointer because the renderer may be destroyed while the routine
// is suspended; it is fetched again before the material is put back.
engine::Routine BoxInteraction::Highlight(engine::Ref<engine::Renderer> _renderer) {
    engine::Renderer* look = _renderer.Get();
    if (!look) co_return;
    // The copy has to be made before the shader is swapped, or the highlight itself would be
    // restored at the end.
    const engine::MaterialRef kept = look->GetMaterial()->Instantiate();
    look->GetMaterial()->shader = decoSelectShader;
    co_await engine::Until{[this] { return !highlightObject; }};
    if (engine::Renderer* still = _renderer.Get()) still->SetMaterial(kept);
}

// --- drawing --------------------------------------------------------------------

void BoxInteraction::OnGUI() {
    if (HUD::IsStoreVisible()) return;
    GuiScaling::SetScaling(true);
    const bool spadeDrag = dragMode == BoxDragMode::spade || dragMode == BoxDragMode::spadeFull;
    // During a spade drag the button is left out and the picture at the finger is drawn instead,
    // so the spade never shows twice.
    if (posSpade.IsVisible() && !spadeDrag) {
        engine::gui::depth = 2;
        engine::gui::DrawTexture(posSpade.rectCurrent, styleBtnSpade.normal.background);
        engine::gui::depth = 1;
    }
    if (!spadeDrag) return;
    const float s = spadeDragScaleFactor;
    const float w = texSpadeFull ? static_cast<float>(texSpadeFull->width) : 0.0f;
    const float h = texSpadeFull ? static_cast<float>(texSpadeFull->height) : 0.0f;
    // Dividing by the factor turns screen pixels into scaled GUI units, and the height is
    // subtracted from because finger positions grow upwards while GUI positions grow downwards.
    // With factor 2 and a scaled height of 600, a finger at y = 200 lies at 600 - 100 = 500 before
    // centring.
    const float factor = GuiScaling::factor;
    // Centred by the width on both axes, as the spade pictures were made for.
    const engine::Rect at{dragPos.x / factor - s * w / 2.0f, GuiScaling::scaledHeight - dragPos.y / factor - s * w / 2.0f,
                          s * w, s * h};
    // The loaded spade is shown only in spadeFull mode; the button's own picture stands in when no
    // full texture is set.
    const std::string& picture = dragMode == BoxDragMode::spade || !texSpadeFull ? styleBtnSpade.normal.background
                                                                                 : texSpadeFull->name;
    engine::gui::DrawTexture(at, picture);
}
