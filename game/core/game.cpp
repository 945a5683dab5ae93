/*
 * Carries out the park's state changes and offers the shared services around them. A state request
 * only writes nextState; Update compares it with state and runs the save, load, camera and HUD
 * steps at one point of the frame. Awake must run first, since it publishes the instance, fetches
 * the sibling components and requests the first state. Coins, sounds and particle effects need a
 * Game object, while state requests and coordinate conversion are static and work without one.
 */
#include "game/core/game.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "game/core/savegame.h"
#include "game/progress/action_counter.h"
#include "game/interaction/cam_control.h"
#include "hud/ads/video_ad_controller.h"
#include "hud/gui/flying_money.h"
#include "hud/gui/gui_scaling.h"
#include "hud/gui/screen_overlay.h"
#include "hud/hud/hud.h"
#include "hud/store/ingame_store.h"
#include "hud/store/ingame_store_ui.h"
#include "shell/focus/focus_manager.h"
#include "shell/crosspromo/crosspromo_wrapper.h"
#include "shell/fonts/font_manager.h"
#include "shell/loca/loca_manager.h"
#include "shell/online/online_debug.h"
#include "shell/popups/options_menu.h"

// --- lifecycle ------------------------------------------------------------------

void Game::Awake() {
    instance = this;
    if (engine::Object* store = storeObject.Get(); store && !store->ActiveSelf()) store->SetActive(true);
    screenOverlay = GetComponent<ScreenOverlay>();
    // A reference set in the scene wins; the component on this object is only the fallback.
    if (!AnalyticsManager) AnalyticsManager = GetComponent<::AnalyticsManager>();
    audio_ = GetComponent<engine::AudioSource>();
    // The HUD on this object keeps the focus after a popup button; this lets it go.
    Receive(FocusManager::kGetFocusMessage, [this] { FocusManager::ReleaseFocus(&GetObject()); });
    Store::IngameStore::LocaCallback(&LocaManager::GetString);
    state = GameState::undef;
    // Differs from undef on purpose, so the first Update sees a change, places the camera and
    // tells the HUD.
    nextState = GameState::start;
    adController = std::make_shared<VideoAdController>();
    adController->Init();
    OnlineDebug::Log("AppStart - Google");
    OnlineDebug::Log("Application Version : " + engine::Application::Version());
}

void Game::Start() {
    engine::Device::StopActivityIndicator();
    if (CrossPromoWrapper* wrapper = crossPromoWrapper.Get()) wrapper->Init();
    clearOverlay = true;
    overlayCounter = 1.0f;
    // The menu keeps this callback, so it holds a checked handle instead of a bare pointer that
    // could outlive the Game.
    engine::Ref<Game> self = this;
    OptionsMenu::Init([self] {
        if (Game* game = self.Get()) game->PlayButtonSound();
    });
    OptionsMenu::SetState(OptionsMenu::State::start);
}

void Game::Update() {
    if (state != nextState) {
        // Runs while state is still ingame. A change into ingame never gets here, so a save cannot
        // overwrite the progress before it is loaded.
        if (state == GameState::ingame) Savegame::Save();
        if (nextState == GameState::ingame) {
            // Components that load read the new state.
            state = GameState::ingame;
            Savegame::StartGame();
        }
        state = nextState.get();
        if (state == GameState::start) CamControl::SetStartPosition();
        // Told last, so the HUD finds the new state set and, for ingame, StartGame already called.
        HUD::OnGameStateChanged(state);
    }
    if (clearOverlay) {
        // With 1.0 second to wait and frames of 0.25, four frames bring the counter to 0 and the
        // fifth starts the fade.
        if (overlayCounter > 0.0f) {
            overlayCounter -= engine::Time::DeltaTime();
        } else {
            if (screenOverlay) screenOverlay->FadeOut(true);
            clearOverlay = false;
        }
    }
}

void Game::OnApplicationPause(bool _pause) {
    engine::Log::Info(std::string("Game: _pause() ") + (_pause ? "True" : "False"));
    // Tests state, not nextState: while a request for ingame is still pending, StartGame has not
    // run and nothing is saved.
    if (_pause && state == GameState::ingame) Savegame::Save();
}

void Game::OnDestroy() {
    // Another Game may have taken over the instance in its Awake; destroying the older one must
    // not clear it.
    if (instance.get() == this) instance = nullptr;
}

// --- state ----------------------------------------------------------------------

void Game::SetNextState(GameState _state) {
    nextState = _state;
    if (_state == GameState::ingame) Store::IngameStoreUI::ShowStartButton(false);
}

VideoAdController* Game::AdController() {
    // The pointer is borrowed: the Game's shared_ptr owns the controller, so callers should fetch
    // it anew rather than keep it.
    const Game* game = instance;
    return game ? game->adController.get() : nullptr;
}

// --- coins ----------------------------------------------------------------------

void Game::AddCoins(int _value) {
    Store::IngameStore::AddCoins(_value);
    if (ActionCounter* counter = ActionCounter::instance) counter->OnMoney(_value);
    PlaySound(SoundType::coins);
    if (FlyingMoney* money = flyingMoney.Get()) money->Show(_value);
}

// --- sounds ---------------------------------------------------------------------

void Game::PlaySound(SoundType _type) {
    for (const SoundInfo& entry : sounds) {
        if (entry.type != _type) continue;
        if (entry.sounds.empty()) {
            engine::Log::Error("PlayButtonSound - sound list error " + EnumToString(_type));
            return;
        }
        // Needs a Range that leaves out its upper bound: three clips allow the indices 0 to 2.
        PlaySound(entry.sounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(entry.sounds.size())))]);
    }
}

void Game::PlaySound(const engine::AudioClipRef& _sound) {
    // Must come before the audio source check, whose error message reads the clip's name.
    if (!_sound) return;
    if (!audio_) {
        engine::Log::Error("Game: no AudioSource on " + Name() + "; cannot play " + _sound->name);
        return;
    }
    audio_->PlayOneShot(_sound);
}

void Game::PlayButtonSound() { PlaySound(SoundType::btnStd); }

// --- particle effects -----------------------------------------------------------

engine::Object* Game::InstantiateParticleEffect(const std::string& _name) {
    if (_name.empty()) return nullptr;
    for (const std::string& templateName : particleEffectTemplates) {
        if (templateName == _name) return engine::Instantiate(templateName);
    }
    engine::Log::Info("ParticleEffect" + _name + " not found!: ");
    return nullptr;
}

void Game::EnableParticleEmission(engine::ParticleSystem* _system, bool _enable) {
    if (_system) _system->emissionEnabled = _enable;
}

void Game::SetParticleEmissionRate(engine::ParticleSystem* _system, float _rate) {
    if (_system) _system->rateOverTime = _rate;
}

// --- fonts ----------------------------------------------------------------------

engine::FontRef Game::GetFont(const engine::FontRef& _font) const {
    // The counter font is compared first, so it wins if both editor fonts are the same. fontToStd
    // needs no test because it falls through to normal.
    if (_font == fontToCounter) return FontManager::GetFont(FontType::counter);
    if (_font == fontToBold) return FontManager::GetFont(FontType::bold);
    return FontManager::GetFont(FontType::normal);
}

// --- coordinates ----------------------------------------------------------------

glm::vec2 Game::WorldToScreenPoint(const glm::vec3& _pos) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return glm::vec2(0.0f);
    const glm::vec3 screen = camera->WorldToScreenPoint(_pos);
    // Turns the camera's upward y into the GUI's downward y: with a real height of 768, a camera y
    // of 700 becomes 68.
    return {screen.x, GuiScaling::realHeight - screen.y};
}

glm::vec2 Game::WorldToScaledScreenPoint(const glm::vec3& _pos) {
    const glm::vec2 point = WorldToScreenPoint(_pos);
    const float factor = GuiScaling::factor;
    // The test also prevents a division by zero. With factor 2, the point (400, 300) becomes (200,
    // 150).
    return factor > 0.0f ? point / factor : point;
}

glm::vec2 Game::WorldToScaledScreenPoint(const glm::vec3& _pos, const engine::TextureRef& _tex) {
    const glm::vec2 point = WorldToScaledScreenPoint(_pos);
    if (!_tex) return point;
    // Half the size is taken off in virtual units, without dividing by the factor again: a 64 by
    // 32 texture at (200, 150) starts at (168, 134).
    return point - glm::vec2(static_cast<float>(_tex->width), static_cast<float>(_tex->height)) * 0.5f;
}
