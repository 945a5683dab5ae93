#include <string>

#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/core/game.h"
#include "game/animals/animal_data.h"
#include "game/core/savegame.h"
#include "scenes/park_houses.h"
#include "game/park/park_manager.h"
#include "scenes/game_scenes.h"
#include "scenes/shell_services.h"
#include "shell/crosspromo/crosspromo_wrapper.h"
#include "engine/gui/font.h"
#include "hud/gui/flying_money.h"
#include "hud/gui/gui_scaling.h"
#include "hud/gui/screen_overlay.h"
#include "shell/focus/focus_manager.h"
#include "shell/fonts/font_manager.h"

namespace {

// Block ids of the park's save text: stable across versions.
constexpr int kParkManagerSaveId = 1;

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

void RegisterParticleTemplates() {
    for (std::string_view name : kParkParticleEffects) {
        engine::RegisterPrefab(std::string(name), [name] {
            engine::Object* effect = engine::CreateObject(std::string(name));
            auto* particles = effect->AddComponent<engine::ParticleSystem>();
            particles->loop = false;
            particles->duration = 1.5f;
            return effect;
        });
    }
}

} // namespace

void BuildParkScene() {
    RegisterParticleTemplates();

    engine::Object* cameraObject = engine::CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({0.0f, 12.0f, -14.0f});
    cameraObject->GetTransform().LookAt({0.0f, 0.0f, 0.0f});
    cameraObject->AddComponent<engine::Camera>();

    // Before Game: the remote log collects the lines Game writes when it is created.
    CrossPromoWrapper* crossPromoWrapper = BuildShellServices();

    // The Game object also carries the GUI's scaling, the start-up overlay and
    // the flying coin numbers.
    engine::Object* gameObject = engine::CreateObject("Game");
    gameObject->AddComponent<GuiScaling>();
    gameObject->AddComponent<engine::AudioSource>();
    gameObject->AddComponent<ScreenOverlay>();
    auto* flyingMoney = gameObject->AddComponent<FlyingMoney>();
    auto* game = gameObject->AddComponent<Game>();
    game->flyingMoney = flyingMoney;
    game->sounds = ParkSounds();
    game->crossPromoWrapper = crossPromoWrapper;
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
    auto* park = engine::CreateObject("ParkManager")->AddComponent<ParkManager>();
    park->saveId = kParkManagerSaveId;
    engine::CreateObject("AnimalData")->AddComponent<AnimalData>();
    BuildParkHouses(*park);

    engine::Object* saveObject = engine::CreateObject("Savegame");
    saveObject->AddComponent<Savegame>();
}

void NameGameApplication() {
    engine::Application::SetProductName(std::string(kProductName));
    engine::Application::SetIdentifier(std::string(kProductIdentifier));
}

void RegisterGameScenes() {
    RegisterShellTemplates();
    engine::RegisterScene(kParkSceneIndex, std::string(kParkSceneName), BuildParkScene);
}

void LaunchGame() {
    RegisterGameScenes();
    engine::LoadScene(kParkSceneIndex);
}
