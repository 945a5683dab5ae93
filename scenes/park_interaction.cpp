/*
 * Creates the park's camera and the objects that turn touches into actions: camera control, item
 * bar, box interaction and click ray cast. BuildParkCamera comes first, because
 * BuildParkInteraction needs the camera it returns. Each object that reacts to gestures gets
 * recognizers of its own, added before the component that works with them. Camera poses are plain
 * objects with a CameraTarget, made by AddCameraPose, which other scene code can call as well.
 */
#include "scenes/park_interaction.h"

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/image/texture.h"
#include "engine/input/drag_recognizer.h"
#include "engine/input/finger_down_recognizer.h"
#include "engine/input/finger_up_recognizer.h"
#include "engine/input/pinch_recognizer.h"
#include "engine/input/swipe_recognizer.h"
#include "engine/input/tap_recognizer.h"
#include "engine/render/camera.h"
#include "game/animals/item_data.h"
#include "game/interaction/box_interaction.h"
#include "game/interaction/cam_control.h"
#include "game/interaction/camera_target.h"
#include "game/interaction/click_ray_cast.h"
#include "game/interaction/head_tracker.h"
#include "game/interaction/inventory.h"
#include "scenes/gui_styles.h"

namespace {

// Save ids of the park's blocks are stable across versions (park_scene.cpp holds the park's).
constexpr int kInventorySaveId = 2;

constexpr int kItemIconSize = 96;
// Shared by the camera and the start pose, so the view doesn't jump when the control goes to that
// pose. Both points have x = 6, so the camera looks straight ahead and, from 14 up and 16 back,
// about 41 degrees down.
const glm::vec3 kStartPose{6.0f, 14.0f, -16.0f};
const glm::vec3 kStartLookAt{6.0f, 0.0f, 0.0f};

engine::gui::GuiStyle Style(std::string_view _background, float _width, float _height,
                            engine::gui::RectOffset _margin) {
    // The texture is loaded for its side effect, which ties the picture's name to its size; the
    // style itself refers to it by name only.
    engine::gui::GuiStyle style = FixedStyle(_background, _width, _height, _margin);
    (void)engine::LoadTexture(style.normal.background, static_cast<int>(_width), static_cast<int>(_height));
    return style;
}

// Does the same for pictures that are kept as a bare name, and hands the name back so that the
// call can stand inside an assignment.
std::string Texture(std::string _name, int _width, int _height) {
    (void)engine::LoadTexture(_name, _width, _height);
    return _name;
}

void BuildItemBar() {
    engine::Object* root = engine::CreateObject("ItemBar");
    engine::Object* o = engine::CreateObject("Inventory", &root->GetTransform());
    o->AddComponent<engine::FingerDownRecognizer>();
    o->AddComponent<engine::FingerUpRecognizer>();
    o->AddComponent<engine::DragRecognizer>();
    auto* bar = o->AddComponent<Inventory>();
    bar->saveId = kInventorySaveId;
    bar->items = BuildItemTable();
    for (const ItemData& item : bar->items) (void)engine::LoadTexture(item.sprite, kItemIconSize, kItemIconSize);

    // A 760 x 120 bar with the tabs standing 40 units above it.
    bar->numEntries = 6;
    // Half of the six entries, so three of them stay in view after a step.
    bar->scrollStep = 3;
    bar->styleBG = Style(std::string(kItemBarBackground), 760, 120, {0, 0, 40, 0});
    // The order is that of the tab indices, and the loop reads one name per tab: a change of
    // Inventory::kNumTabs needs a matching change here.
    const char* tabs[] = {"deco", "std", "med"};
    for (int t = 0; t < Inventory::kNumTabs; ++t) {
        const size_t i = static_cast<size_t>(t);
        // The tabs start at 20, 150 and 280; with a width of 120 that leaves 10 units between
        // them.
        bar->styleTabs[i] = Style(std::string("itembar/tab_") + tabs[i], 120, 40, {20 + 130 * t, 0, 0, 0});
        bar->texTabActive[i] = Texture(std::string("itembar/tab_") + tabs[i] + "_active", 120, 40);
    }
    // The bar spans 40 to 160 from the top, so an arrow 60 high is centred on it at 70.
    bar->styleArrows[0] = Style("itembar/arrow_previous", 50, 60, {10, 0, 70, 0});
    bar->styleArrows[1] = Style("itembar/arrow_next", 50, 60, {0, 10, 70, 0});
    bar->texArrowsInactive = {Texture("itembar/arrow_previous_inactive", 50, 60),
                              Texture("itembar/arrow_next_inactive", 50, 60)};
    // Six items of 90 with five gaps of 8 take 580 units, from 90 to 670. That fits between the
    // arrows, which cover 10 to 60 and 700 to 750 of the bar's 760.
    bar->itemOffset = {90.0f, 15.0f};
    bar->itemSpacing = 8.0f;
    bar->itemStyle.fixedWidth = 90.0f;
    bar->itemStyle.fixedHeight = 90.0f;
    // Sits in the lower right corner of an item: 60 + 26 = 86, just inside its 90 units.
    bar->styleItemMarker = Style("itembar/in_use", 26, 26, {60, 0, 60, 0});
    bar->itemDragScaleFactor = 1.1f;
    bar->soundDrag = engine::LoadAudioClip("item_drag", 0.3f);
    bar->soundDrop = engine::LoadAudioClip("item_drop", 0.5f);
    bar->soundDropFalse = engine::LoadAudioClip("item_drop_false", 0.5f);
    bar->itemHighlightFactor = 0.15f;
    bar->itemHighlightSpeed = 6.0f;
}

void BuildBoxInteraction() {
    engine::Object* o = engine::CreateObject("BoxInteraction");
    o->AddComponent<engine::TapRecognizer>();
    o->AddComponent<engine::FingerDownRecognizer>();
    o->AddComponent<engine::FingerUpRecognizer>();
    o->AddComponent<engine::DragRecognizer>();
    o->AddComponent<engine::SwipeRecognizer>();
    // Only prepared here, with a looping clip; nothing in this function starts it.
    auto* hose = o->AddComponent<engine::AudioSource>();
    hose->clip = engine::LoadAudioClip("hose_water", 2.0f);
    hose->loop = true;
    auto* interaction = o->AddComponent<BoxInteraction>();
    interaction->styleBtnSpade = Style(std::string(kSpadeEmpty), 100, 100, {0, 0, 0, 20});
    // Ten units taller than the empty spade's button, so the two pictures don't have the same
    // shape.
    interaction->texSpadeFull = engine::LoadTexture(std::string(kSpadeFull), 100, 110);
    interaction->sndDrag = engine::LoadAudioClip("spade_pick", 0.4f);
    interaction->sndDrop = engine::LoadAudioClip("spade_drop", 0.4f);
    interaction->decoSelectShader = "highlight_selected";
}

} // namespace

// Position and target are both given in the parent's space, or in world space when `_parent` is
// null.
CameraTarget* AddCameraPose(std::string_view _name, engine::Transform* _parent, glm::vec3 _local, glm::vec3 _lookAt,
                            float _fov) {
    engine::Object* o = engine::CreateObject(std::string(_name), _parent);
    o->GetTransform().localPosition = _local;
    // LookAt wants a world point, hence the conversion, and it turns from the current position, so
    // the position has to be set first. Below an unrotated, unscaled parent at x = 30, a target of
    // {6, 0, 0} becomes {36, 0, 0}.
    o->GetTransform().LookAt(_parent ? _parent->TransformPoint(_lookAt) : _lookAt);
    auto* pose = o->AddComponent<CameraTarget>();
    pose->fov = _fov;
    return pose;
}

engine::Camera* BuildParkCamera() {
    engine::Object* rig = engine::CreateObject("CameraRig");
    // Beside the rig, not below it: the rig turns towards it.
    engine::Object* lookat = engine::CreateObject("HeadLookAt");
    lookat->GetTransform().localPosition = {0.0f, 0.0f, 10.0f};
    auto* tracker = rig->AddComponent<HeadTracker>();
    tracker->lookat = lookat;

    engine::Object* cameraObject = engine::CreateObject("Main Camera", &rig->GetTransform());
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition(kStartPose);
    cameraObject->GetTransform().LookAt(kStartLookAt);
    return cameraObject->AddComponent<engine::Camera>();
}

void BuildParkInteraction(engine::Camera& _camera) {
    // This parent stays at the origin, so the start pose's local values equal the world values
    // given to the camera.
    engine::Object* poses = engine::CreateObject("CameraTargets");
    CameraTarget* start = AddCameraPose(kStartPoseName, &poses->GetTransform(), kStartPose, kStartLookAt, 60.0f);

    engine::Object* o = engine::CreateObject("CamControl");
    o->AddComponent<engine::DragRecognizer>();
    o->AddComponent<engine::TapRecognizer>();
    o->AddComponent<engine::PinchRecognizer>();
    auto* control = o->AddComponent<CamControl>();
    // Kept as a pointer, so the camera has to live as long as the control.
    control->cam = &_camera;
    control->startPosition = start;
    // Over every house (30 apart, three boxes 6 apart each) and in front of them.
    control->moveRect = {-10.0f, -40.0f, 480.0f, 35.0f};
    // The start pose, at height 14 with x = 6 and z = -16, lies inside both this range and
    // moveRect. Keep it so when changing either.
    control->moveHeight = {8.0f, 25.0f};
    control->speedMax = {50.0f, 50.0f};
    control->zoomFactor = 20.0f;

    BuildItemBar();
    BuildBoxInteraction();
    engine::CreateObject("ClickRayCast")->AddComponent<ClickRayCast>();
}
