/*
 * Builds the animal houses of the park and registers the templates their contents are made from.
 * BuildParkHouses runs the steps in order: layers and material colours, then the prefabs, then a
 * house with its row of boxes for each deliverable animal type. BuildBox instantiates bowls and
 * beds by prefab name through AddSlot, so RegisterParkPrefabs has to come first. The animator
 * controllers are built in code and shared between the objects that use them; their parameter and
 * state names are the contract with the components that drive them.
 */
#include "scenes/park_houses.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "game/core/park_layers.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "game/animals/animal.h"
#include "game/animals/animal_animator_events.h"
#include "game/animals/animal_box.h"
#include "game/animals/animal_data.h"
#include "game/animals/babies.h"
#include "game/animals/babies_animator_events.h"
#include "game/animals/box_dirt.h"
#include "game/animals/box_equipment.h"
#include "game/animals/box_position.h"
#include "game/animals/item_data.h"
#include "game/park/animal_house.h"
#include "game/interaction/billboard.h"
#include "game/interaction/camera_target.h"
#include "game/interaction/water_hose.h"
#include "game/park/park_manager.h"
#include "scenes/park_interaction.h"

namespace {

using engine::AnimatorConditionMode;

// Distance between neighbouring houses along x. It has to exceed the length of a row of boxes:
// with colliders 5.6 wide, five boxes take 4 * 6 + 5.6 = 29.6 and just fit, six would reach into
// the next house.
constexpr float kHouseSpacing = 30.0f;
// The box collider is 5.6 wide, so a spacing of 6 leaves a gap of 0.4 between neighbours and a tap
// there hits neither.
constexpr float kBoxSpacing = 6.0f;

// The position is relative to the parent, which must not be null. Moving a house or box therefore
// takes everything built below it along.
engine::Object* Child(engine::Object* _parent, std::string _name, glm::vec3 _local) {
    engine::Object* o = engine::CreateObject(std::move(_name), &_parent->GetTransform());
    o->GetTransform().localPosition = _local;
    return o;
}

// The material is looked up by name and set as the shared one, which is how the colours from
// ColourBoxMaterials reach renderers made later.
engine::Renderer* AddRenderer(engine::Object* _object, const std::string& _mesh, const std::string& _material) {
    auto* r = _object->AddComponent<engine::Renderer>();
    r->mesh = _mesh;
    r->sharedMaterial = engine::LoadMaterial(_material);
    return r;
}

// The centre is the middle of the box, so something standing on the floor passes half its height:
// a height of 3.0 with a centre at 1.5 reaches from 0 to 3.
engine::BoxCollider* AddBoxCollider(engine::Object* _object, glm::vec3 _size, glm::vec3 _center = glm::vec3(0.0f)) {
    auto* c = _object->AddComponent<engine::BoxCollider>();
    c->size = _size;
    c->center = _center;
    return c;
}

// A particle system that waits to be played.
engine::ParticleSystem* AddParticles(engine::Object* _parent, std::string _name, bool _loop) {
    // The effect sits at the parent's origin. A caller that wants it to start by itself turns
    // playOnAwake back on, as BuildBox does for the hose's water.
    auto* ps = Child(_parent, std::move(_name), glm::vec3(0.0f))->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = _loop;
    return ps;
}

// A drop receiver below `_owner`, off until an accepted item is dragged.
engine::Collider* AddItemBox(engine::Object* _owner, glm::vec3 _size, glm::vec3 _center) {
    // A child of its own, because an object has one layer: the owner can stay pickable while the
    // receiver lies on the layer for dropped items. The collider is switched off, not the object.
    engine::Object* o = Child(_owner, "ItemBox", glm::vec3(0.0f));
    o->SetLayer(kItemReceiverLayer);
    engine::Collider* c = AddBoxCollider(o, _size, _center);
    c->SetEnabled(false);
    return c;
}

// Callers may drop the result: BuildBox keeps the ready position in a field, while the idle, eat,
// drink and sleep places exist just as children of the box.
BoxPosition* AddPosition(engine::Object* _box, std::string _name, glm::vec3 _local, AnimalActionType _action) {
    auto* position = Child(_box, std::move(_name), _local)->AddComponent<BoxPosition>();
    position->action = _action;
    return position;
}

// The first builder registered under a name stays. That lets the park be built again without
// registering twice, but it also means that a changed builder or controller passed later under the
// same name has no effect.
template <class Builder>
void Register(const std::string& _name, Builder _build) {
    if (!engine::HasPrefab(_name)) engine::RegisterPrefab(_name, std::move(_build));
}

// Registers one look of one animal type. The builder runs when the prefab is instantiated, long
// after this call may have returned, so it captures its values by copy; the controller is shared
// by all animals made from it.
void RegisterAnimal(AnimalType _type, bool _rare, int _variation, const engine::AnimatorControllerRef& _controller) {
    const std::string name = AnimalPrefabName(_type, _rare, _variation);
    Register(name, [_type, _rare, name, _controller] {
        engine::Object* root = engine::CreateObject(name);
        root->SetLayer(kPickableLayer);
        AddBoxCollider(root, {0.8f, 0.8f, 0.8f}, {0.0f, 0.4f, 0.0f});
        // The mesh belongs to this very look, the material to the type, so the variations and the
        // rare animal of a type use the same clean and dirty materials.
        engine::Renderer* look = AddRenderer(root, name, "animals/" + EnumToString(_type));
        root->AddComponent<engine::AudioSource>();
        // The animal reads its animator when it is first put into a box.
        auto* animator = root->AddComponent<engine::Animator>();
        animator->SetController(_controller);
        auto* animal = root->AddComponent<Animal>();
        animal->type = _type;
        animal->rare = _rare;
        animal->matClean = look->sharedMaterial;
        animal->matDirty = engine::LoadMaterial("animals/" + EnumToString(_type) + "_dirty");
        animal->_renderer = look;
        animal->itemBox = AddItemBox(root, {1.0f, 1.0f, 1.0f}, {0.0f, 0.5f, 0.0f});
        // Dragging and stroking last for an open time, so their effects loop; healing and
        // happiness are single moments and play once.
        animal->particleOnItemDrag = AddParticles(root, "ParticlesOnItemDrag", true);
        animal->particlesOnStroke = AddParticles(root, "ParticlesOnStroke", true);
        animal->particlesOnHeal = AddParticles(root, "ParticlesOnHeal", false);
        animal->particlesOnHappy = AddParticles(root, "ParticlesOnHappy", false);
        animal->picAnimalType = "animaltypes/" + EnumToString(_type);
        // Swaps the leading folder: "animals/x" becomes "portraits/x". AnimalPrefabName therefore
        // has to start with "animals/"; with another prefix the wrong characters would be cut off,
        // and a name shorter than that would throw.
        animal->portrait = "portraits/" + name.substr(std::string("animals/").size());
        // Has to equal the name under which RegisterBabies registers the template, or the babies
        // of this animal cannot be found.
        animal->babiesTemplate = "babies/" + EnumToString(_type);
        animal->matBabies = engine::LoadMaterial("babies/" + EnumToString(_type));
        return root;
    });
}

void RegisterBabies(AnimalType _type, const engine::AnimatorControllerRef& _controller) {
    // One string serves as prefab, object, mesh and material name. RegisterAnimal builds the same
    // one for babiesTemplate and matBabies, so change them together.
    const std::string name = "babies/" + EnumToString(_type);
    Register(name, [name, _controller] {
        engine::Object* root = engine::CreateObject(name);
        root->SetLayer(kPickableLayer);
        AddBoxCollider(root, {0.6f, 0.4f, 0.6f}, {0.0f, 0.2f, 0.0f});
        engine::Renderer* look = AddRenderer(root, name, name);
        root->AddComponent<engine::AudioSource>();
        auto* animator = root->AddComponent<engine::Animator>();
        animator->SetController(_controller);
        auto* babies = root->AddComponent<Babies>();
        babies->animator = animator;
        babies->animalRenderers.emplace_back(look);
        // Where the camera watches them from.
        babies->camPosition =
            AddCameraPose("CamPosition", &root->GetTransform(), {0.0f, 2.0f, -2.5f}, {0.0f, 0.2f, 0.0f}, 45.0f);
        return root;
    });
}

// Registers the object an item leaves in a box; items without a prefab have none and are skipped.
// What the object can do follows from the item's type.
void RegisterDeco(const ItemData& _item, const engine::AnimatorControllerRef& _charge) {
    if (_item.prefab.empty()) return;
    // The builder runs later, when the item table may be gone, so it gets copies of the type and
    // the name and not the reference.
    const ItemType type = _item.type;
    const std::string name = _item.prefab;
    Register(name, [type, name, _charge] {
        engine::Object* root = engine::CreateObject(name);
        AddRenderer(root, name, name);
        if (type == ItemType::deco_food || type == ItemType::deco_water) {
            // A bowl shows its slot's fill.
            root->AddComponent<engine::Animator>()->SetController(_charge);
        } else if (type == ItemType::deco_sleep || type == ItemType::deco_std) {
            // Beds and toys are places the animal walks to.
            auto* position = root->AddComponent<BoxPosition>();
            // A bed sends the animal to sleep there, a toy makes it play the first special action.
            position->action = type == ItemType::deco_sleep ? AnimalActionType::sleep : AnimalActionType::special1;
            position->particlesOnPlacing = AddParticles(root, "ParticlesOnPlacing", false);
        }
        // An item of a type not handled above is a plain mesh without animator or position.
        return root;
    });
}

// Makes one equipment slot of a box, with parts chosen by its type. Water and food get a drop
// receiver, a glow and an outline; sleep and deco a receiver, a tap collider and an outline;
// litter a receiver and its own mesh with the fill animator; the bucket that mesh and animator
// too, but a receiver of another kind. A new slot type has to be considered in each of the
// conditions below.
BoxEquipment* AddSlot(engine::Object* _box, std::string _name, glm::vec3 _local, BoxEquipmentType _type,
                      const std::string& _presetPrefab, const std::string& _presetId,
                      const engine::AnimatorControllerRef& _charge) {
    engine::Object* o = Child(_box, std::move(_name), _local);
    auto* slot = o->AddComponent<BoxEquipment>();
    slot->type = _type;
    if (_type == BoxEquipmentType::litter || _type == BoxEquipmentType::bucket) {
        // The tray and the bucket show their own fill (the sweeping counts on the bucket's).
        AddRenderer(o, _type == BoxEquipmentType::litter ? "litter_tray" : "trash_bucket",
                    _type == BoxEquipmentType::litter ? "litter_tray" : "trash_bucket");
        // The fill animator sits on the slot itself here. A bowl brings its own on the placed
        // object, from RegisterDeco, since bowls can be exchanged.
        o->AddComponent<engine::Animator>()->SetController(_charge);
    }
    if (_type != BoxEquipmentType::bucket) {
        // Sleep and deco slots end up with two colliders: this one on a child for drops, and one
        // on the slot itself for taps. Since they lie on different layers, they do not answer for
        // each other.
        slot->itemBox = AddItemBox(o, {1.2f, 0.6f, 1.2f}, {0.0f, 0.3f, 0.0f});
    } else {
        // The spade drops litter here; the bucket is shown only while there is litter to sweep.
        engine::Object* receiver = Child(o, "TrashReceiver", glm::vec3(0.0f));
        // Unlike the collider of AddItemBox this one stays enabled, and slot->itemBox is left
        // unset for the bucket.
        receiver->SetLayer(kItemReceiverLayer);
        AddBoxCollider(receiver, {1.0f, 1.0f, 1.0f}, {0.0f, 0.5f, 0.0f});
    }
    if (_type == BoxEquipmentType::sleep || _type == BoxEquipmentType::deco) {
        // Beds and toys answer a tap; bowls and the tray do not.
        o->SetLayer(kPickableLayer);
        AddBoxCollider(o, {1.0f, 0.3f, 1.0f}, {0.0f, 0.15f, 0.0f});
    }
    if (_type == BoxEquipmentType::water || _type == BoxEquipmentType::food) {
        // Only a placed bowl glows, so the tray has none.
        slot->particleOnItemDrag = AddParticles(o, "DragGlow", true);
    }
    if (_type == BoxEquipmentType::water || _type == BoxEquipmentType::food || _type == BoxEquipmentType::sleep ||
        _type == BoxEquipmentType::deco) {
        engine::Object* outline = Child(o, "Outline", glm::vec3(0.0f));
        AddRenderer(outline, "slot_outline", "slot_outline");
        // Starts hidden; the slot keeps a handle to it in objectOnItemDrag.
        outline->SetActive(false);
        slot->objectOnItemDrag = outline;
    }
    if (!_presetPrefab.empty()) {
        // Needs the prefab to be registered already. Object and id are set together or not at all:
        // if nothing could be made, the slot stays without a decoration and does not name one that
        // is missing.
        engine::Object* preset = engine::Instantiate(_presetPrefab, &o->GetTransform());
        if (preset) {
            slot->decoObject = preset;
            slot->decoID = _presetId;
        }
    }
    return slot;
}

// Builds one complete box below the house's interior. The index sets its place in the row, so box
// 2 stands at x = 12, and all positions further down are relative to the box. The component
// receives handles to the parts it works with, so a part added here usually needs its field filled
// too.
AnimalBox* BuildBox(engine::Object* _house, AnimalType _type, int _index, const engine::AnimatorControllerRef& _charge) {
    engine::Object* o = Child(_house, "Box_" + EnumToString(_type) + "_" + std::to_string(_index),
                              {static_cast<float>(_index) * kBoxSpacing, 0.0f, 0.0f});
    o->SetLayer(kPickableLayer);
    AddBoxCollider(o, {5.6f, 3.0f, 5.6f}, {0.0f, 1.5f, 0.0f});
    auto* box = o->AddComponent<AnimalBox>();
    box->animalType = _type;

    // The ready position is also what the stroke camera looks at: its target (0, 0.4, -1.5) lies
    // 0.4 above this point, the middle of the animal's collider. Move both together.
    box->readyPosition = AddPosition(o, "ReadyPosition", {0.0f, 0.0f, -1.5f}, AnimalActionType::ready);
    AddPosition(o, "PosIdle", {1.8f, 0.0f, 1.2f}, AnimalActionType::idle);
    // Eating and drinking places stand right behind their bowls: PosEat at (1.0, -0.4) in x and z
    // belongs to SlotFood at (1.2, -0.9). Moving a slot means moving its position as well.
    AddPosition(o, "PosEat", {1.0f, 0.0f, -0.4f}, AnimalActionType::eat);
    AddPosition(o, "PosDrink", {-1.0f, 0.0f, -0.4f}, AnimalActionType::drink);
    AddPosition(o, "PosSleep", {-1.8f, 0.0f, 1.4f}, AnimalActionType::sleep);
    box->posBabies = Child(o, "PosBabies", {0.0f, 0.0f, 1.6f});

    // The two strings differ in purpose: the first is the prefab's name with its folder, the
    // second the item id that the slot stores as decoID.
    BoxEquipment* water = AddSlot(o, "SlotWater", {-1.2f, 0.0f, -0.9f}, BoxEquipmentType::water,
                                  "deco/bowl_water_std", "bowl_water_std", _charge);
    BoxEquipment* food = AddSlot(o, "SlotFood", {1.2f, 0.0f, -0.9f}, BoxEquipmentType::food, "deco/bowl_food_std",
                                 "bowl_food_std", _charge);
    BoxEquipment* litter = AddSlot(o, "SlotLitter", {2.0f, 0.0f, 2.0f}, BoxEquipmentType::litter, "", "", _charge);
    BoxEquipment* bed =
        AddSlot(o, "SlotSleep", {-2.0f, 0.0f, 1.8f}, BoxEquipmentType::sleep, "deco/bed_straw", "bed_straw", _charge);
    bed->wellnessBonus = kBedWellnessBonus;
    // Both weight fields take the same constant, so the bed's correction is equally large for
    // heavy and for thin animals.
    bed->weightBonusOverweight = kBedWeightCorrection;
    bed->weightBonusUnderweight = kBedWeightCorrection;
    BoxEquipment* decoPlace = AddSlot(o, "SlotDeco", {0.0f, 0.0f, 2.0f}, BoxEquipmentType::deco, "", "", _charge);
    decoPlace->wellnessBonus = kDecoWellnessBonus;
    // The bucket is not in this list; it has its own field. A loop over the equipments therefore
    // does not meet it.
    box->equipments = {water, food, litter, bed, decoPlace};
    box->trashBucket = AddSlot(o, "TrashBucket", {2.4f, 0.0f, -2.0f}, BoxEquipmentType::bucket, "", "", _charge);

    const engine::MaterialRef dirt = engine::LoadMaterial("dirt");
    for (int i = 0; i < kDirtPatchesPerBox; ++i) {
        // With three patches x runs -1, 0, 1. Each collider is 0.9 wide, so 0.1 stays free between
        // them, and the height of 0.01 lifts the patch just off the floor.
        engine::Object* patch = Child(o, "Dirt_" + std::to_string(i), {-1.0f + static_cast<float>(i), 0.01f, 0.5f});
        patch->SetLayer(kDirtLayer);
        AddBoxCollider(patch, {0.9f, 0.05f, 0.9f});
        patch->AddComponent<engine::Projector>()->material = dirt;
        box->dirt.emplace_back(patch->AddComponent<BoxDirt>());
    }
    // A row of heaps from the tray towards the bucket, each a spade's width and
    // apart from the next, the nearest first: sweeping them in order, the
    // spade's way to the next one crosses only heaps already gone.
    const glm::vec3 piles[kLitterPilesPerBox] = {{2.2f, 0.0f, -0.4f}, {1.9f, 0.0f, 0.55f}, {2.2f, 0.0f, 1.5f}};
    // The count and the table of positions belong together: with a higher count the entries
    // missing from the table would be zero, and those heaps would all lie at the box's origin.
    for (int i = 0; i < kLitterPilesPerBox; ++i) {
        engine::Object* pile = Child(o, "LitterPile_" + std::to_string(i), piles[i]);
        pile->SetLayer(kLitterLayer);
        AddRenderer(pile, "litter_pile", "litter_pile");
        // Heaps lie 0.95 apart along z and are 0.55 deep, which leaves 0.4 between one and the
        // next.
        AddBoxCollider(pile, {0.55f, 0.35f, 0.55f}, {0.0f, 0.175f, 0.0f});
        box->litterPiles.emplace_back(pile->AddComponent<LitterPile>());
    }
    box->clipboard = Child(o, "Clipboard", {2.6f, 1.0f, -2.4f});
    box->clipboard->SetLayer(kPickableLayer);
    AddBoxCollider(box->clipboard.Get(), {0.4f, 0.5f, 0.1f});
    AddRenderer(box->clipboard.Get(), "clipboard", "clipboard");
    // Held at hip height at work, so that it points down at the floor; it
    // rests outside the box's wall. It hides itself when it starts.
    engine::Object* hose = Child(o, "WaterHose", {-2.6f, 1.2f, -2.4f});
    AddRenderer(hose, "water_hose", "water_hose");
    auto* waterHose = hose->AddComponent<WaterHose>();
    waterHose->objPosInActive = Child(o, "WaterHoseRest", {-3.4f, 1.2f, -3.4f});
    waterHose->particles = AddParticles(hose, "Water", true);
    // Overrides what AddParticles set: the water needs no separate call to start and runs along
    // with the hose.
    waterHose->particles->playOnAwake = true;
    box->waterHose = waterHose;
    // Hangs at 3.0, the top edge of the box's collider, and Billboard handles its facing.
    box->todoMarker = Child(o, "TodoMarker", {0.0f, 3.0f, 0.0f});
    AddRenderer(box->todoMarker.Get(), "todo_marker", "todo_marker");
    box->todoMarker->AddComponent<Billboard>();

    engine::Transform* at = &o->GetTransform();
    // The poses are children of the box, so the same numbers serve every box: this one stands 7 up
    // and 6 in front, aimed at the middle of the floor.
    box->camPosition = AddCameraPose("CamPosition", at, {0.0f, 7.0f, -6.0f}, glm::vec3(0.0f), 60.0f);
    box->camStrokePosition = AddCameraPose("CamStrokePosition", at, {0.0f, 2.5f, -4.5f}, {0.0f, 0.4f, -1.5f}, 45.0f);
    // Only its x and z count: the free camera keeps its overview height.
    box->camPositionLeave = AddCameraPose("CamPositionLeave", at, {0.0f, 14.0f, -16.0f}, glm::vec3(0.0f), 60.0f);
    return box;
}

// A state that tells the animal when it begins and ends.
engine::AnimatorState& Reporting(engine::AnimatorState& _state, AnimalState _reported) {
    // The callback sets up the behaviour with a copy of the state, so it may run after this
    // function has returned. The animator state is handed back to let callers chain their
    // transitions.
    return _state.AddBehaviour<AnimalAnimatorEvents>([_reported](AnimalAnimatorEvents& _events) {
        _events.state = _reported;
    });
}

} // namespace

// The fill look shared by bowls, trays and the bucket. The integer "charge" selects a lasting
// look: -1 swept, 0 empty, 1 to 3 the fill levels. The trigger "empty" plays a short emptying
// first. All looks are reached from any state, so the fill can jump, for example from 3 straight
// to 1.
engine::AnimatorControllerRef BuildChargeController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "charge";
    c->AddInt("charge");
    c->AddTrigger("empty");
    c->AddState("empty", engine::MakeClip("empty", 1.0f, true));
    c->AddState("swept", engine::MakeClip("swept", 1.0f, true));
    c->AddState("charge1", engine::MakeClip("charge1", 1.0f, true));
    c->AddState("charge2", engine::MakeClip("charge2", 1.0f, true));
    c->AddState("charge3", engine::MakeClip("charge3", 1.0f, true));
    // An exit time of 1 means the end of the clip, so the emptying takes its full 0.3 seconds
    // before the empty look follows.
    c->AddState("emptying", engine::MakeClip("emptying", 0.3f)).AddTransition("empty").ExitTime(1.0f);
    // The trigger first: an empty look must win over the fill states.
    c->AddAnyStateTransition("emptying").When(AnimatorConditionMode::If, "empty");
    c->AddAnyStateTransition("empty").When(AnimatorConditionMode::Equals, "charge", 0);
    c->AddAnyStateTransition("swept").When(AnimatorConditionMode::Equals, "charge", -1);
    // For n = 2 the state "charge2" is entered when "charge" equals 2. A value above 3 matches no
    // transition, and the look stays as it was.
    for (int n = 1; n <= 3; ++n) {
        c->AddAnyStateTransition("charge" + std::to_string(n))
            .When(AnimatorConditionMode::Equals, "charge", static_cast<float>(n));
    }
    return c;
}

// The animal's movements as one state graph. "moving" leads from any state to the walk, and when
// it is cleared "action" decides the pose on arrival. Feeding, a wrong item and a pat interrupt
// whatever plays, while stroking begins only from "ready".
engine::AnimatorControllerRef BuildAnimalController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "animal";
    for (const char* trigger : {"feed", "wrong_item", "touch"}) c->AddTrigger(trigger);
    c->AddBool("stroke");
    c->AddBool("moving");
    for (const char* integer : {"action", "moveStyle", "variation"}) c->AddInt(integer);

    // Standing and idling end through the animal's own countdown, so those
    // states report nothing; every pose and reaction reports its end.
    engine::AnimatorState& ready = c->AddState("ready", engine::MakeClip("ready", 2.0f, true));
    c->AddState("move", engine::MakeClip("move", 1.0f, true));
    for (const char* idle : {"idle1", "idle2", "idle3"}) c->AddState(idle, engine::MakeClip(idle, 4.0f, true));
    struct Pose { const char* name; AnimalState state; float length; int action; };
    const Pose poses[] = {
        {"sleep", AnimalState::sleep, 8.0f, 4}, {"eat", AnimalState::eat, 3.0f, 5},
        {"drink", AnimalState::drink, 3.0f, 6}, {"deco1", AnimalState::deco1, 4.0f, 7},
        {"deco2", AnimalState::deco2, 4.0f, 8}, {"deco3", AnimalState::deco3, 4.0f, 9},
    };
    // Poses play once and fall back to "idle1" at the end of the clip; the behaviour reports the
    // pose under its own AnimalState, which is how the animal learns that, say, the 3 seconds of
    // eating are over.
    for (const Pose& pose : poses) {
        Reporting(c->AddState(pose.name, engine::MakeClip(pose.name, pose.length)), pose.state)
            .AddTransition("idle1")
            .ExitTime(1.0f);
    }
    const Pose reactions[] = {
        {"feed", AnimalState::feed, 1.5f, 0}, {"touch1", AnimalState::touch1, 1.0f, 0},
        {"touch2", AnimalState::touch2, 1.0f, 0},
    };
    // Reactions return to "ready" and not to an idle, so the animal faces the player again and can
    // be stroked or fed at once.
    for (const Pose& reaction : reactions) {
        // A snack and a pat make the animal happy; a wrong item does not.
        std::vector<engine::AnimationEvent> events;
        // The event fires halfway through the clip: after 0.75 seconds for "feed", after 0.5 for
        // "touch1". "touch2" is the answer to a wrong item and gets none.
        if (reaction.state != AnimalState::touch2) events.push_back(engine::MakeEvent(reaction.length / 2.0f, "OnHappy"));
        Reporting(c->AddState(reaction.name, engine::MakeClip(reaction.name, reaction.length, false, events)),
                  reaction.state)
            .AddTransition("ready")
            .ExitTime(1.0f);
    }
    // Stroking has three parts: a lead-in, a loop that lasts while "stroke" is true, and a
    // lead-out. A stroke ended during the lead-in still passes through the loop. Just the lead-out
    // reports, so the animal hears of one end per stroke.
    c->AddState("strokeIn", engine::MakeClip("strokeIn", 0.5f)).AddTransition("strokeLoop").ExitTime(1.0f);
    c->AddState("strokeLoop", engine::MakeClip("strokeLoop", 1.0f, true))
        .AddTransition("strokeOut")
        .When(AnimatorConditionMode::IfNot, "stroke");
    Reporting(c->AddState("strokeOut", engine::MakeClip("strokeOut", 0.5f)), AnimalState::strokeOut)
        .AddTransition("ready")
        .ExitTime(1.0f);
    // Not an any-state transition: with "stroke" set while the animal idles or sleeps, nothing
    // happens until it is back in "ready".
    ready.AddTransition("strokeIn").When(AnimatorConditionMode::If, "stroke");

    // Trigger and state names do not match one to one: "wrong_item" plays "touch2" and "touch"
    // plays "touch1".
    c->AddAnyStateTransition("feed").When(AnimatorConditionMode::If, "feed");
    c->AddAnyStateTransition("touch2").When(AnimatorConditionMode::If, "wrong_item");
    c->AddAnyStateTransition("touch1").When(AnimatorConditionMode::If, "touch");
    c->AddAnyStateTransition("move").When(AnimatorConditionMode::If, "moving").Duration(0.1f);

    // Arriving: the pose of the position (see Animal::SetTarget for the numbers).
    engine::AnimatorState& move = c->states[static_cast<size_t>(c->StateIndex("move"))];
    // The index is the action number, so 5 means "eat" and 9 "deco3". The order must follow the
    // numbers Animal::SetTarget uses; a name inserted in the middle would shift all later poses.
    const char* arrivals[] = {"ready", "idle1", "idle2", "idle3", "sleep", "eat", "drink", "deco1", "deco2", "deco3"};
    // The bound repeats the length of the list above and has to grow with it. Both conditions must
    // hold, so an action outside 0 to 9 would leave the animal walking on the spot.
    for (int action = 0; action < 10; ++action) {
        move.AddTransition(arrivals[action])
            .When(AnimatorConditionMode::IfNot, "moving")
            .When(AnimatorConditionMode::Equals, "action", static_cast<float>(action))
            .Duration(0.1f);
    }
    return c;
}

// Two states: a looping idle and a watch clip started by the trigger "watch". Both report to the
// babies, unlike the animal's ready and idle states.
engine::AnimatorControllerRef BuildBabiesController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "babies";
    c->AddTrigger("watch");
    // Returns a set-up callback for the given state. The inner lambda copies the value, because
    // the parameter is gone by the time the callback runs.
    const auto reporting = [](BabiesState _state) {
        return [_state](BabiesAnimatorEvents& _events) { _events.state = _state; };
    };
    c->AddState("idle", engine::MakeClip("babies_idle", 3.0f, true)).AddBehaviour<BabiesAnimatorEvents>(
        reporting(BabiesState::idle));
    engine::AnimatorState& watch = c->AddState("watch", engine::MakeClip("babies_watch", 4.0f));
    watch.AddBehaviour<BabiesAnimatorEvents>(reporting(BabiesState::watch));
    // A tap while they are watched plays it again.
    watch.AddTransition("watch").When(AnimatorConditionMode::If, "watch");
    // Without another tap the clip plays its 4 seconds once and the babies go back to idle.
    watch.AddTransition("idle").ExitTime(1.0f);
    c->AddAnyStateTransition("watch").When(AnimatorConditionMode::If, "watch");
    return c;
}

// Fills the prefab registry for all deliverable types and all items with an object. Each
// controller is built once and shared by the prefabs that use it. It must run before anything
// instantiates these names, above all before BuildBox.
void RegisterParkPrefabs() {
    const engine::AnimatorControllerRef animal = BuildAnimalController();
    const engine::AnimatorControllerRef charge = BuildChargeController();
    const engine::AnimatorControllerRef babies = BuildBabiesController();
    for (AnimalType type : DeliverableAnimalTypes()) {
        // Three looks per type: the common animal in variations 0 and 1, and one rare animal. A
        // further variation needs a line of its own here.
        RegisterAnimal(type, false, 0, animal);
        RegisterAnimal(type, false, 1, animal);
        RegisterAnimal(type, true, 0, animal);
        RegisterBabies(type, babies);
    }
    for (const ItemData& item : BuildItemTable()) RegisterDeco(item, charge);
}

// The colours of what a box holds, so that water, food, litter and dirt
// look different wherever they are drawn without art.
void ColourBoxMaterials() {
    // The names must be spelled as AddRenderer receives them; RegisterDeco uses the prefab name as
    // the material name, hence the "deco/" folder. Both bowls for water share a colour, as do both
    // for food.
    const std::pair<const char*, glm::vec4> colours[] = {
        {"deco/bowl_water_std", {0.45f, 0.75f, 1.0f, 1.0f}},  {"deco/bowl_water_stone", {0.45f, 0.75f, 1.0f, 1.0f}},
        {"deco/bowl_food_std", {1.0f, 0.7f, 0.35f, 1.0f}},    {"deco/bowl_food_wood", {1.0f, 0.7f, 0.35f, 1.0f}},
        {"litter_tray", {0.95f, 0.9f, 0.6f, 1.0f}},           {"trash_bucket", {0.7f, 0.7f, 0.75f, 1.0f}},
        {"litter_pile", {0.8f, 0.6f, 0.35f, 1.0f}},           {"dirt", {0.55f, 0.4f, 0.25f, 1.0f}},
    };
    // Writes to the loaded material itself and not to a renderer, so one assignment covers all
    // objects that share it.
    for (const auto& [material, colour] : colours) engine::LoadMaterial(material)->color = colour;
}

// Adds the finished houses to the park manager in the order of DeliverableAnimalTypes, one every
// 30 units along x.
void BuildParkHouses(ParkManager& _park) {
    NameParkLayers();
    ColourBoxMaterials();
    RegisterParkPrefabs();
    // A second instance, for the trays and buckets built directly in the boxes; the bowl prefabs
    // hold the one made in RegisterParkPrefabs.
    const engine::AnimatorControllerRef charge = BuildChargeController();
    engine::Object* root = engine::CreateObject("Houses");
    int index = 0;
    for (AnimalType type : DeliverableAnimalTypes()) {
        engine::Object* o =
            Child(root, "House_" + EnumToString(type), {static_cast<float>(index) * kHouseSpacing, 0.0f, 0.0f});
        auto* house = o->AddComponent<AnimalHouse>();
        house->animalType = type;
        // Parent of all boxes, so the contents can be handled as one object. The camera pose below
        // hangs from the house and not from the interior.
        house->contentObject = Child(o, "Interior", {0.0f, 0.0f, 0.0f});
        // In front of the middle box.
        const glm::vec3 middle{kBoxSpacing * static_cast<float>(kBoxesPerHouse - 1) / 2.0f, 0.0f, 0.0f};
        // The middle is half the length of the row: three boxes give 6 * 2 / 2 = 6, the place of
        // box 1. The camera stands 14 above it and 16 in front.
        house->camPosition =
            AddCameraPose("CamPosition", &o->GetTransform(), middle + glm::vec3(0.0f, 14.0f, -16.0f), middle, 60.0f);
        for (int b = 0; b < kBoxesPerHouse; ++b) {
            // Boxes are added from left to right, so an entry's place in the list equals the
            // number in the box's name.
            house->boxes.emplace_back(BuildBox(house->contentObject.Get(), type, b, charge));
        }
        _park.houses.emplace_back(house);
        ++index;
    }
}
