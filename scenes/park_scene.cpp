#include <string>

#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/quality_settings.h"
#include "engine/core/world.h"
#include "engine/input/drag_recognizer.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/core/game.h"
#include "game/animals/animal_data.h"
#include "game/core/savegame.h"
#include "game/interaction/particle_instance_auto_destroy.h"
#include "scenes/park_houses.h"
#include "game/park/day_manager.h"
#include "game/park/park_manager.h"
#include "game/progress/action_counter.h"
#include "game/progress/analytics_manager.h"
#include "game/progress/progress.h"
#include "scenes/delivery_vehicle.h"
#include "scenes/progress_tables.h"
#include "scenes/game_scenes.h"
#include "scenes/gui_styles.h"
#include "scenes/park_hud.h"
#include "scenes/park_interaction.h"
#include "scenes/park_tutorial.h"
#include "scenes/shell_services.h"
#include "scenes/shop_screens.h"
#include "scenes/store_object.h"
#include "shell/crosspromo/crosspromo_wrapper.h"
#include "engine/gui/font.h"
#include "hud/gui/flying_money.h"
#include "hud/gui/gui_scaling.h"
#include "hud/gui/screen_overlay.h"
#include "shell/focus/focus_manager.h"
#include "shell/fonts/font_manager.h"

namespace {

// Block ids of the park's save text: stable across versions. The item bar
// (2) and the tutorial (5) have theirs beside their builders; the
// decoration shop's (7) is set with it (scenes/deco_shop.cpp).
constexpr int kParkManagerSaveId = 1;
constexpr int kDayManagerSaveId = 3;
constexpr int kProgressSaveId = 4;
constexpr int kActionCounterSaveId = 6;

// The interface sounds: one entry per type; coins has two variants.
std::vector<Game::SoundInfo> ParkSounds() {
    const auto clips = [](std::initializer_list<const char*> _names) {
        std::vector<engine::AudioClipRef> out;
        for (const char* name : _names) out.push_back(engine::LoadAudioClip(name, 0.3f));
        return out;
    };
    return {
        {SoundType::btnStd, clips({"ui_button"})},
        {SoundType::btnTab, clips({"ui_tab"})},
        {SoundType::btnStoreItem, clips({"ui_store_item"})},
        {SoundType::btnClipboard, clips({"ui_clipboard"})},
        {SoundType::btnYes, clips({"ui_yes"})},
        {SoundType::btnBuy, clips({"ui_buy"})},
        {SoundType::btnClose, clips({"ui_close"})},
        {SoundType::btnPortal, clips({"ui_portal"})},
        {SoundType::collectAchievement, clips({"achievement_collect"})},
        {SoundType::coins, clips({"coins_a", "coins_b"})},
    };
}

// The achievements window: the banner on top, then one row per entry with its
// title, its coins and, for open stages, a progress bar.
void StyleAchievementsWindow(ActionCounter& _window) {
    using engine::gui::TextAnchor;
    _window.styleBanner = FixedStyle("", 600.0f, 120.0f, {0, 0, 20, 10});
    _window.styleBannerLabel = FixedStyle("", 200.0f, 30.0f, {0, 12, 8, 0});
    _window.styleBannerLabel.alignment = TextAnchor::MiddleRight;
    _window.styleBannerLabelShadow = _window.styleBannerLabel;
    _window.styleBannerLabelShadow.normal.textColor = engine::Color::Black();
    _window.styleProgress = FixedStyle("", 480.0f, 18.0f, {110, 0, 62, 0});
    const char* backgrounds[] = {"achievement_open", "achievement_reached", "achievement_collected", ""};
    for (size_t i = 0; i < _window.stylesBG.size(); ++i) {
        engine::gui::GuiStyle& row = _window.stylesBG[i];
        row = FixedStyle("", 700.0f, 90.0f, {0, 0, 10, 10});
        row.normal.background = backgrounds[i];
        row.padding = {110, 130, 34, 8};
        row.alignment = TextAnchor::UpperLeft;
        row.font = engine::LoadFont("editor_standard");
    }
    _window.stylesBG[1].hover.background = _window.stylesBG[1].active.background = "achievement_reached_pressed";
    _window.styleMoney = FixedStyle("", 110.0f, 40.0f, {580, 0, 25, 0});
    _window.styleMoney.alignment = TextAnchor::MiddleCenter;
    _window.styleMoney.font = engine::LoadFont("editor_counter");
    _window.styleTitle = FixedStyle("", 460.0f, 28.0f, {110, 0, 6, 0});
    _window.styleTitle.font = engine::LoadFont("editor_bold");
    _window.texProgressBar = "achievement_progress";
}

void RegisterParticleTemplates() {
    for (std::string_view name : kParkParticleEffects) {
        engine::RegisterPrefab(std::string(name), [name] {
            engine::Object* effect = engine::CreateObject(std::string(name));
            auto* particles = effect->AddComponent<engine::ParticleSystem>();
            particles->loop = false;
            particles->duration = 1.5f;
            effect->AddComponent<ParticleInstanceAutoDestroy>();
            return effect;
        });
    }
}

} // namespace

void BuildParkScene() {
    RegisterParticleTemplates();

    engine::Camera* camera = BuildParkCamera();

    // Before Game: the remote log collects the lines Game writes when it is created.
    CrossPromoWrapper* crossPromoWrapper = BuildShellServices();

    // The Game object also carries the GUI's scaling, the start-up overlay,
    // the flying coin numbers and the HUD.
    engine::Object* gameObject = engine::CreateObject("Game");
    gameObject->AddComponent<GuiScaling>();
    gameObject->AddComponent<AnalyticsManager>();
    gameObject->AddComponent<engine::AudioSource>();
    gameObject->AddComponent<ScreenOverlay>();
    auto* flyingMoney = gameObject->AddComponent<FlyingMoney>();
    BuildHud(*gameObject);
    auto* game = gameObject->AddComponent<Game>();
    game->flyingMoney = flyingMoney;
    game->sounds = ParkSounds();
    game->crossPromoWrapper = crossPromoWrapper;
    game->storeObject = BuildStoreObject();
    for (std::string_view name : kParkParticleEffects) game->particleEffectTemplates.emplace_back(name);
    // The fonts the scene's styles are authored with, standing for the localised ones.
    game->fontToStd = engine::LoadFont("editor_standard");
    game->fontToBold = engine::LoadFont("editor_bold");
    game->fontToCounter = engine::LoadFont("editor_counter");

    // One font set per FONT id of the shipped language tables.
    engine::Object* fontObject = engine::CreateObject("FontManager");
    auto* fonts = fontObject->AddComponent<FontManager>();
    fonts->fontsets.push_back({"latin", engine::LoadFont("latin_standard"), engine::LoadFont("latin_bold"),
                               engine::LoadFont("latin_counter")});

    engine::CreateObject("FocusManager")->AddComponent<FocusManager>();

    // The park model: the catalogue, then the houses with their boxes.
    engine::Object* parkObject = engine::CreateObject("ParkManager");
    parkObject->AddComponent<engine::AudioSource>();
    auto* park = parkObject->AddComponent<ParkManager>();
    park->saveId = kParkManagerSaveId;
    RegisterDeliveryVehicle();
    park->transporterTemplate = std::string(kDeliveryVehiclePrefab);
    park->soundZoo = engine::LoadAudioClip("adoption_request", 1.5f);
    park->soundTransporter = engine::LoadAudioClip("transporter_horn", 1.2f);
    engine::CreateObject("AnimalData")->AddComponent<AnimalData>();
    BuildParkHouses(*park);
    // The camera, the item bar and the box touch handling.
    BuildParkInteraction(*camera);

    // The day, the experience and the action statistics with the achievements window.
    auto* day = engine::CreateObject("DayManager")->AddComponent<DayManager>();
    day->saveId = kDayManagerSaveId;
    day->animalDelayMin = 20.0f;
    day->animalDelayMax = 45.0f;

    engine::Object* progressObject = engine::CreateObject("Progress");
    progressObject->AddComponent<engine::AudioSource>();
    auto* progress = progressObject->AddComponent<Progress>();
    progress->saveId = kProgressSaveId;
    progress->soundXP = engine::LoadAudioClip("xp_gain", 0.5f);
    progress->styleStar = FixedStyle("", 160.0f, 48.0f, {});
    progress->styleStar.alignment = engine::gui::TextAnchor::MiddleCenter;
    progress->styleStar.fontSize = 40;

    engine::Object* achievementsObject = engine::CreateObject("ActionCounter");
    achievementsObject->AddComponent<engine::DragRecognizer>();
    achievementsObject->AddComponent<engine::AudioSource>();
    auto* counter = achievementsObject->AddComponent<ActionCounter>();
    counter->saveId = kActionCounterSaveId;
    counter->actions = BuildExperienceTable();
    counter->achievements = BuildAchievements();
    counter->adoptionGold = BuildAdoptionGold();
    counter->soundAchievement = engine::LoadAudioClip("achievement_new", 1.0f);
    StyleAchievementsWindow(*counter);

    // The decoration shop with the park's decorations, the store screen and the helper dialog.
    BuildShops();

    // The tutorial with its marker; the daily coins and the park's markers.
    BuildParkTutorial();
    BuildParkCollectables(*park);

    engine::Object* saveObject = engine::CreateObject("Savegame");
    saveObject->AddComponent<Savegame>();
}

void NameGameApplication() {
    engine::Application::SetProductName(std::string(kProductName));
    engine::Application::SetIdentifier(std::string(kProductIdentifier));
}

void RegisterGameScenes() {
    engine::QualitySettings::SetNames({std::begin(kQualityLevels), std::end(kQualityLevels)});
    RegisterShellTemplates();
    engine::RegisterScene(kStartSceneIndex, std::string(kStartSceneName), BuildStartScene);
    engine::RegisterScene(kIntroSceneIndex, std::string(kIntroSceneName), BuildIntroScene);
    engine::RegisterScene(kParkSceneIndex, std::string(kParkSceneName), BuildParkScene);
}

void LaunchGame() {
    RegisterGameScenes();
    engine::LoadScene(kStartSceneIndex);
}
