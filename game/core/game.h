// game/core/game.h - the park scene's singleton: top-level game state and the
// small services every park component uses.
//
// `Game` holds the state (start screen or play) and performs a requested change
// in its next Update: leaving ingame saves, the first entry into ingame loads
// the save, entering start flies the camera back to the park overview, and
// the HUD hears of every change. It saves when the application pauses during
// play, plays the interface sounds by SoundType from its sound table, creates particle effects
// from templates by name, routes coin changes to the store's wallet
// (AddCoins), gives the store its text lookup, converts world positions to
// GUI positions and owns the rewarded videos' controller (AdController).
//
//   Game::SetNextState(Game::GameState::ingame);    // the play button
//   if (Game::state == Game::GameState::ingame) ...
//   Game::instance->PlaySound(SoundType::btnStd);
//   engine::Object* fx = Game::instance->InstantiateParticleEffect("Hearts");   // may be null
//
// Needs an engine::AudioSource on its object for sounds and a camera tagged
// "MainCamera" for the world-to-screen conversion. A focus granted to the Game
// object ("OnGetFocus") is released at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "engine/gui/font.h"
#include "engine/image/texture.h"
#include "engine/render/particle_system.h"
#include "game/core/enum_names.h"
#include "game/core/vocabulary.h"
#include "game/progress/analytics_manager.h"

class CrossPromoWrapper;
class FlyingMoney;
class ScreenOverlay;
class VideoAdController;

class Game : public engine::Component {
public:
    // The park scene's top-level state; intro is declared and never entered.
    enum class GameState : int32_t {
        undef = 0,     // before the first frame
        intro = 1,
        start = 2,     // the start screen
        ingame = 3,    // the park is played
    };

    // One entry of the sound table: a play picks one of its clips at random.
    struct SoundInfo {
        SoundType type = SoundType::btnStd;
        std::vector<engine::AudioClipRef> sounds;
    };

    // class-wide state, readable by everyone
    static inline engine::ClassStatic<Game*> instance{nullptr};
    static inline engine::ClassStatic<GameState> state{GameState::undef};
    static inline engine::ClassStatic<GameState> nextState{GameState::undef};   // differs from state until the next Update

    // editor values
    std::vector<SoundInfo> sounds;                     // interface sound table, walked in order
    std::vector<std::string> particleEffectTemplates;  // prefab names; a template's object name is its prefab name
    engine::Ref<engine::Object> storeObject;           // the coin store's object, switched on when created
    engine::Ref<FlyingMoney> flyingMoney;              // shows every coin change as a flying number
    engine::Ref<CrossPromoWrapper> crossPromoWrapper;  // initialised when the game starts
    engine::FontRef fontToStd;                         // editor fonts standing for the localised ones
    engine::FontRef fontToBold;
    engine::FontRef fontToCounter;
    // Usage-statistics events; when the scene leaves it empty, the one on this object.
    engine::Ref<::AnalyticsManager> AnalyticsManager;

    // Rewarded videos; created and initialised when the Game is created.
    std::shared_ptr<VideoAdController> adController;
    [[nodiscard]] static VideoAdController* AdController();   // null without a Game

    // start-up overlay: the ScreenOverlay on this object fades out after a delay
    engine::Ref<ScreenOverlay> screenOverlay;   // fetched when created
    bool clearOverlay = false;      // true while the delay runs
    float overlayCounter = 0.0f;    // seconds left

    // state
    // Takes effect in the next Update; of several requests in a frame the
    // last wins. A request for ingame hides the store screen's start button.
    static void SetNextState(GameState _state);

    // coins: the park's single road for coin changes (negative amounts too):
    // the store's wallet, the coin sound and the flying number
    void AddCoins(int _value);

    // sounds, on the audio source of the Game object
    // Every table entry of the type plays one random clip of its own; an entry
    // without clips is an error and ends the walk.
    void PlaySound(SoundType _type);
    void PlaySound(const engine::AudioClipRef& _sound);   // null: nothing
    void PlayButtonSound();                               // btnStd
    [[nodiscard]] engine::AudioSource* GetAudio() const { return audio_.Get(); }

    // particle effects
    // A new instance of the first template named exactly `_name`; null for an
    // empty or unknown name (unknown: log line).
    engine::Object* InstantiateParticleEffect(const std::string& _name);
    static void EnableParticleEmission(engine::ParticleSystem* _system, bool _enable);
    static void SetParticleEmissionRate(engine::ParticleSystem* _system, float _rate);

    // coordinates
    // The main camera's screen point of `_pos` with y measured from the top of
    // the GUI's real screen (GuiScaling::realHeight); the origin when there is
    // no main camera.
    [[nodiscard]] static glm::vec2 WorldToScreenPoint(const glm::vec3& _pos);
    // The same in virtual GUI units (divided by GuiScaling::factor; unscaled
    // while no GuiScaling has been set up).
    [[nodiscard]] static glm::vec2 WorldToScaledScreenPoint(const glm::vec3& _pos);
    // The top-left corner for drawing `_tex` centred on the scaled point (null: the point).
    [[nodiscard]] static glm::vec2 WorldToScaledScreenPoint(const glm::vec3& _pos, const engine::TextureRef& _tex);

    // fonts: the localised font an editor font stands for (fontToCounter ->
    // counter font, fontToBold -> bold font, anything else -> standard font)
    [[nodiscard]] engine::FontRef GetFont(const engine::FontRef& _font) const;

    // a plain flag that nothing else reads
    void SetInteractionAllowed(bool _allowed) { interactionAllowed_ = _allowed; }
    [[nodiscard]] bool GetInteractionAllowed() const { return interactionAllowed_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool _pause) override;
    void OnDestroy() override;

private:
    engine::Ref<engine::AudioSource> audio_;
    bool interactionAllowed_ = false;
};

template <>
struct EnumNames<Game::GameState> {
    static constexpr auto members = std::to_array<EnumMember<Game::GameState>>({
        {Game::GameState::undef, "undef"},
        {Game::GameState::intro, "intro"},
        {Game::GameState::start, "start"},
        {Game::GameState::ingame, "ingame"},
    });
};
static_assert(IsSequentialFromZero<Game::GameState>());
