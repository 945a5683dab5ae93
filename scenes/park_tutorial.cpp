#include "scenes/park_tutorial.h"

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/image/texture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "game/park/coin_drop.h"
#include "game/park/drop_zone.h"
#include "game/park/drop_zone_manager.h"
#include "game/park/gift.h"
#include "game/park/park_manager.h"
#include "game/park/season_manager.h"
#include "game/progress/tutorial_target_marker.h"

namespace {

// The tutorial's block id in the park's save text (stable across versions).
constexpr int kTutorialSaveId = 5;

constexpr int kMarkerPixels = 128;

// A step with its text; everything else at the step defaults.
TutState Step(const char* _loca, ActionType _required) {
    TutState step;
    step.loca = _loca;
    step.requiredAction = _required;
    return step;
}

// A care step inside the squirrel's box: only `_item` can be taken from the bar.
TutState Care(const char* _loca, ActionType _required, const char* _item, ItemTab _tab) {
    TutState step = Step(_loca, _required);
    step.highlightedItem = _item;
    step.inventoryTab = _tab;
    return step;
}

// A step that leads the player out of the tutorial box.
TutState Away(const char* _loca, ActionType _required, TutorialTarget _target) {
    TutState step = Step(_loca, _required);
    step.inTutorialBox = false;
    step.target = _target;
    return step;
}

} // namespace

std::vector<TutState> BuildTutorialSteps() {
    using A = ActionType;
    std::vector<TutState> steps;
    steps.push_back(Step("TUT_WELCOME", A::closeTutor));
    TutState water = Care("TUT_WATER", A::giveWater, "water", ItemTab::std);
    water.target = TutorialTarget::tabFood;
    steps.push_back(water);
    steps.push_back(Care("TUT_FOOD", A::give3food, "food", ItemTab::std));
    steps.push_back(Care("TUT_LITTER", A::giveLitter, "litter", ItemTab::std));
    steps.push_back(Step("TUT_MEDTAB", A::inventoryTabMed));
    steps.push_back(Care("TUT_MED", A::giveMedication, "med_pill", ItemTab::med));
    steps.push_back(Step("TUT_STROKE", A::strokeAnimal));
    TutState clipboard = Step("TUT_CLIPBOARD", A::closeAnimalStats);
    clipboard.target = TutorialTarget::clipboard;
    steps.push_back(clipboard);

    // The skunk arrives; the player meets it in its box and cares for it freely.
    TutState delivery = Away("TUT_TRANSPORTER", A::closeAnimalStats, TutorialTarget::btnTransporter);
    delivery.tutorialAction = TutorialAction::startFirstTransporter;
    steps.push_back(delivery);
    TutState skunk = Away("TUT_SKUNK", A::giveMedication, TutorialTarget::box);
    skunk.pretendInactive = true;
    skunk.inventoryTab = ItemTab::std;
    steps.push_back(skunk);

    // The squirrel is adopted and its box cleaned.
    TutState request = Away("TUT_REQUEST", A::animalAdopted, TutorialTarget::btnZoo);
    request.tutorialAction = TutorialAction::forceRequestTutorialAnimal1;
    steps.push_back(request);
    steps.push_back(Step("TUT_SWEEP", A::sweepBox));
    steps.push_back(Step("TUT_HOSE", A::cleanBox));

    // Anything goes now; the day ends once every box is cared for.
    TutState finish = Away("TUT_FINISH", A::finishedDay, TutorialTarget::btnClockout);
    finish.pretendInactive = true;
    finish.btnClockoutActive = true;
    finish.btnBackActive = true;
    finish.btnMapActive = true;
    finish.popupDelay = 0.0f;
    steps.push_back(finish);
    TutState done = Away("TUT_DONE", A::undef, TutorialTarget::none);
    done.tutorialAction = TutorialAction::endTutorial;
    done.popupDelay = 0.0f;
    steps.push_back(done);

    // The rare-animal tutor, from day 3.
    TutState rare = Away("TUT_RARE", A::closeAnimalStats, TutorialTarget::btnTransporter);
    rare.tutorialAction = TutorialAction::startRareTransporter;
    steps.push_back(rare);
    TutState rareCare = Away("TUT_RARE_CARE", A::closeTutor, TutorialTarget::none);
    rareCare.popupDelay = 0.0f;
    steps.push_back(rareCare);
    return steps;
}

void BuildParkTutorial() {
    engine::Object* markerObject = engine::CreateObject("TutorialTargetMarker");
    engine::Object* trail = engine::CreateObject("MarkerParticles", &markerObject->GetTransform());
    auto* particles = trail->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->rateOverTime = 40.0f;
    particles->startLifetime = 0.8f;
    auto* marker = markerObject->AddComponent<TutorialTargetMarker>();
    marker->texMarker = std::string(kTutorialMarkerTexture);
    (void)engine::LoadTexture(marker->texMarker, kMarkerPixels, kMarkerPixels);
    marker->markerSize = 128.0f;
    marker->markerSpeed = 1.2f;
    marker->particlesSpeed = 12.0f;
    // Shown by the first step that has a target.
    markerObject->SetActive(false);

    auto* tutorial = engine::CreateObject("Tutorial")->AddComponent<Tutorial>();
    tutorial->saveId = kTutorialSaveId;
    tutorial->states = BuildTutorialSteps();
    tutorial->targetMarker = marker;
}

namespace {

// Where the daily coins may lie: on the path in front of the squirrel house,
// in sight from the park's overview and from outside its boxes.
constexpr glm::vec3 kCoinPlaces[] = {
    {-5.0f, 0.6f, -5.0f}, {-3.0f, 0.6f, -7.0f}, {-1.0f, 0.6f, -5.0f}, {1.0f, 0.6f, -7.0f},
    {3.0f, 0.6f, -5.0f},  {5.0f, 0.6f, -7.0f},  {7.0f, 0.6f, -5.0f},  {9.0f, 0.6f, -7.0f},
};
constexpr float kCoinRadius = 0.7f;
constexpr float kCoinCollectSeconds = 0.6f;

// Placement markers of the park, each 10 units per unit of scale.
struct ZonePlace {
    const char* id;
    glm::vec3 position;
    glm::vec3 scale;
    float yaw;
};
constexpr ZonePlace kDropZones[] = {
    {"meadow_west", {-20.0f, 0.0f, -12.0f}, {2.0f, 1.0f, 1.0f}, 0.0f},
    {"meadow_east", {120.0f, 0.0f, -12.0f}, {1.5f, 1.0f, 1.5f}, 30.0f},
    {"pond", {60.0f, 0.0f, -25.0f}, {1.0f, 1.0f, 0.5f}, 90.0f},
};

engine::AnimatorControllerRef CoinController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("idle", engine::MakeClip("coin_idle", 1.0f, true));
    c->AddState(Coin::kCollectState,
                engine::MakeClip("coin_collect", kCoinCollectSeconds, false,
                                 {engine::MakeEvent(kCoinCollectSeconds, Coin::kAnimationEndedMessage)}));
    return c;
}

void BuildDailyCoins(ParkManager& _park) {
    engine::Object* root = engine::CreateObject(std::string(kCoinDropName));
    const engine::AnimatorControllerRef controller = CoinController();
    int index = 0;
    for (const glm::vec3& place : kCoinPlaces) {
        engine::Object* o = engine::CreateObject("Coin_" + std::to_string(index++), &root->GetTransform());
        o->GetTransform().localPosition = place;
        o->AddComponent<engine::SphereCollider>()->radius = kCoinRadius;
        o->AddComponent<engine::Animator>()->SetController(controller);
        engine::Object* sparkle = engine::CreateObject("CollectParticles", &o->GetTransform());
        auto* particles = sparkle->AddComponent<engine::ParticleSystem>();
        particles->playOnAwake = false;
        particles->loop = false;
        particles->duration = 0.5f;
        o->AddComponent<Coin>();
    }
    auto* drop = root->AddComponent<CoinDrop>();
    drop->m_CoinValue = 1;
    drop->m_DailyCoinsDroped = 3;
    _park.m_CoinDrop = drop;
}

// Beside the path, left of the coins: in sight from the park's overview.
constexpr glm::vec3 kGiftPlace{-9.0f, 0.0f, -6.0f};

// The seasonal gift at the calendar defaults: its two looks, its sparkles
// (the first particle system below it) and the burst as it opens.
void BuildGift() {
    engine::Object* o = engine::CreateObject(std::string(kGiftName));
    o->GetTransform().localPosition = kGiftPlace;
    auto* collider = o->AddComponent<engine::BoxCollider>();
    collider->center = {0.0f, 0.6f, 0.0f};
    collider->size = {1.2f, 1.2f, 1.2f};
    auto* sparkles = engine::CreateObject("Sparkles", &o->GetTransform())->AddComponent<engine::ParticleSystem>();
    sparkles->rateOverTime = 5.0f;
    engine::Object* normal = engine::CreateObject("GiftClosed", &o->GetTransform());
    engine::Object* opened = engine::CreateObject("GiftOpen", &o->GetTransform());
    auto* burst = engine::CreateObject("OpenBurst", &o->GetTransform())->AddComponent<engine::ParticleSystem>();
    burst->playOnAwake = false;
    burst->loop = false;
    burst->duration = 1.0f;
    auto* gift = o->AddComponent<Gift>();
    gift->modelNormal = normal;
    gift->modelCollected = opened;
    gift->m_OpenParticleEffect = {burst};
}

void BuildSceneMarkers() {
    engine::CreateObject("SeasonManager")->AddComponent<SeasonManager>();
    engine::CreateObject("DropZones")->AddComponent<DropZoneManager>();
    for (const ZonePlace& place : kDropZones) {
        engine::Object* o = engine::CreateObject(std::string("DropZone_") + place.id);
        o->GetTransform().localPosition = place.position;
        o->GetTransform().localScale = place.scale;
        o->GetTransform().SetLocalEulerAngles({0.0f, place.yaw, 0.0f});
        o->AddComponent<DropZone>()->id = place.id;
    }
}

} // namespace

void BuildParkCollectables(ParkManager& _park) {
    BuildDailyCoins(_park);
    BuildGift();
    BuildSceneMarkers();
}
