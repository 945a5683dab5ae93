// Game on the park scene: state changes in the next frame, the once-per-run
// load, saves on leaving play and on pausing during play, the sound table,
// particle templates and coin sounds.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/host/headless_host.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/storage/prefs.h"
#include "game/core/game.h"
#include "game/core/rc4.h"
#include "game/core/savegame.h"
#include "scenes/game_scenes.h"
#include "hud/gui/flying_money.h"
#include "hud/gui/gui_scaling.h"
#include "hud/gui/screen_overlay.h"
#include "hud/store/ingame_store.h"
#include "shell/focus/focus_manager.h"
#include "shell/fonts/font_manager.h"
#include "shell/loca/loca_manager.h"
#include "tests/game/core/save_blocks.h"

namespace {

using State = Game::GameState;

// Runs the park scene on a headless host and judges the Game by its traces: its state values, the
// stored save, the audio and engine logs, and the objects it creates. SetUp registers the scenes,
// loads the park and runs one frame before it reads Game::instance, then adds a TestBlock whose
// received list shows whether a load took place. Tests request a state or call a method, run
// frames where the effect comes later, and compare. Played() keeps a position in the audio log, so
// its result leaves out clips that an earlier call has returned.
class GameTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterGameScenes();
        engine::LoadScene(kParkSceneIndex);
        host.RunFrame();
        ASSERT_NE(Game::instance.get(), nullptr);
        game = Game::instance;
        // The block has to be registered before a test enters play, because the load hands text to
        // the blocks known at that moment and does not run again.
        block = TestBlock::Create(90, "park");   // an id the park scene does not use
    }

    // The sound clips played since the last call.
    std::vector<std::string> Played() {
        std::vector<std::string> out;
        const auto& plays = engine::AudioLog::Plays();
        for (size_t i = playsSeen; i < plays.size(); ++i) out.push_back(plays[i].clip);
        // Moves the position to the end of the log, so a call whose result is dropped serves to
        // discard the clips played so far.
        playsSeen = plays.size();
        return out;
    }

    engine::HeadlessHost host;
    Game* game = nullptr;
    TestBlock* block = nullptr;
    size_t playsSeen = 0;
};

TEST_F(GameTest, FirstFrameShowsTheStartScreen) {
    EXPECT_EQ(Game::state, State::start);
    // Equal values of state and nextState mean that no change is pending.
    EXPECT_EQ(Game::nextState, State::start);
    EXPECT_NE(engine::Camera::Main(), nullptr);
    EXPECT_NE(game->GetAudio(), nullptr);
}

TEST_F(GameTest, SwitchesTheStoreOnAndGivesItTheTextLookup) {
    ASSERT_NE(game->storeObject.Get(), nullptr);
    EXPECT_TRUE(game->storeObject->ActiveSelf());
    ASSERT_EQ(Store::IngameStore::instance.get(), game->storeObject->GetComponent<Store::IngameStore>());
    // An empty list would let the loop below pass without comparing a title.
    ASSERT_FALSE(Store::IngameStore::instance->items.empty());
    for (const Store::IapItem& item : Store::IngameStore::instance->items) {
        EXPECT_EQ(item.title, LocaManager::GetString(item.locaIdTitle)) << item.id;
    }
}

TEST_F(GameTest, RequestedStateTakesEffectInTheNextFrame) {
    Game::SetNextState(State::ingame);
    // SetNextState leaves the current state alone; the switch and the load that goes with it wait
    // for the next frame.
    EXPECT_EQ(Game::state, State::start);
    EXPECT_TRUE(block->received.empty());
    host.RunFrame();
    EXPECT_EQ(Game::state, State::ingame);
    // Version 0 with an empty text is what a block receives when no save is stored, so this also
    // shows that the load ran in the same frame as the switch.
    EXPECT_EQ(block->received, (std::vector<std::pair<int, std::string>>{{0, ""}}));
}

TEST_F(GameTest, LastRequestOfAFrameWins) {
    Game::SetNextState(State::ingame);
    // Replaces the pending request, so ingame is not entered even briefly: nothing is loaded and
    // the block stays untouched.
    Game::SetNextState(State::start);
    host.RunFrame();
    EXPECT_EQ(Game::state, State::start);
    EXPECT_FALSE(Savegame::loaded);
    EXPECT_TRUE(block->received.empty());
}

TEST_F(GameTest, SaveIsLoadedOnceAndWrittenWhenPlayIsLeft) {
    Game::SetNextState(State::ingame);
    host.RunFrame();
    Game::SetNextState(State::start);
    host.RunFrame();
    EXPECT_EQ(Game::state, State::start);
    // The key can exist only if the load on entering play succeeded, as Savegame::Save refuses to
    // write before that.
    EXPECT_TRUE(engine::Prefs::HasKey(Savegame::prefsKey));

    Game::SetNextState(State::ingame);
    host.RunFrame();
    EXPECT_EQ(Game::state, State::ingame);
    // Still the one call from the first entry: returning to play does not hand out the blocks
    // again, which would overwrite progress with older text.
    EXPECT_EQ(block->received.size(), 1u);
}

TEST_F(GameTest, PauseSavesOnlyDuringPlay) {
    engine::SetApplicationPaused(true);
    EXPECT_TRUE(engine::Log::Contains("Game: _pause() True"));
    // The pause handler ran, as its log line shows, but in the start state it writes no save.
    EXPECT_FALSE(engine::Prefs::HasKey(Savegame::prefsKey));
    engine::SetApplicationPaused(false);
    EXPECT_TRUE(engine::Log::Contains("Game: _pause() False"));

    Game::SetNextState(State::ingame);
    host.RunFrame();
    // Changed after the load, so finding this text in the store proves that the pause itself wrote
    // the save.
    block->data = "played";
    engine::SetApplicationPaused(true);
    const auto text = RC4::Decrypt(Savegame::kDefaultKey, engine::Prefs::GetString(Savegame::prefsKey));
    ASSERT_TRUE(text.has_value());
    // The park scene has savable components of its own, so the test looks for the id line and data
    // line of block 90 instead of comparing the whole text.
    EXPECT_NE(text->find("90\nplayed\n"), std::string::npos) << *text;
}

TEST_F(GameTest, SoundTableRules) {
    const auto clip = [](const char* _name) { return engine::LoadAudioClip(_name); };
    // The two types are interleaved on purpose. btnTab has entries 1 and 3, which shows that the
    // search goes on after a match; btnClose has entries 2, 4 and 5, where entry 4 has no clips
    // and ends the search before close_3.
    game->sounds = {
        {SoundType::btnTab, {clip("tab_1")}},
        {SoundType::btnClose, {clip("close_1")}},
        {SoundType::btnTab, {clip("tab_2")}},
        {SoundType::btnClose, {}},
        {SoundType::btnClose, {clip("close_3")}},
    };
    Played();

    game->PlaySound(SoundType::btnTab);     // every entry of the type plays
    EXPECT_EQ(Played(), (std::vector<std::string>{"tab_1", "tab_2"}));

    game->PlaySound(SoundType::btnClose);   // stops at the entry without clips
    EXPECT_EQ(Played(), (std::vector<std::string>{"close_1"}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "PlayButtonSound - sound list error btnClose"));

    // The broken btnClose entry has already logged an error, so the quiet cases are measured
    // against the present count and not against zero.
    const int errors = engine::Log::Count(engine::LogLevel::Error);
    game->PlaySound(SoundType::btnBuy);     // no entry: nothing, quietly
    game->PlaySound(engine::AudioClipRef{});
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), errors);

    game->PlaySound(clip("popup_own"));
    EXPECT_EQ(Played(), (std::vector<std::string>{"popup_own"}));
}

TEST_F(GameTest, CoinChangesReachTheWalletSoundAndFly) {
    Played();
    game->PlayButtonSound();
    game->AddCoins(-5);     // more than the wallet holds: refused there, yet it sounds and flies
    game->AddCoins(10);
    // From an empty wallet, -5 is refused and leaves 0, then 10 is added: 10, not 5.
    EXPECT_EQ(Store::IngameStore::coins.get(), 10);
    // With start position 0, rfind can match at the very beginning only, so this tests that the
    // stored text starts with "10;".
    EXPECT_EQ(engine::Prefs::GetString("ItemStoreNew").rfind("10;", 0), 0u);
    const auto& coins = game->flyingMoney->Coins();
    ASSERT_EQ(coins.size(), 2u);
    // The label is a plus sign put before the number whatever its sign, hence "+-5" for a negative
    // amount.
    EXPECT_EQ(coins[0].value, "+-5");
    EXPECT_EQ(coins[1].value, "+10");
    const auto& plays = engine::AudioLog::Plays();
    // One button click and two coin sounds. The log is read directly because Played() returns clip
    // names without the object that played them.
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].clip, "ui_button");
    for (size_t i = 1; i < 3; ++i) {
        // Either coin clip is accepted, so the test does not depend on which one is picked.
        EXPECT_TRUE(plays[i].clip == "coins_a" || plays[i].clip == "coins_b") << plays[i].clip;
        EXPECT_EQ(plays[i].object, "Game");
    }
}

TEST_F(GameTest, ParticleEffectsByTemplateName) {
    const size_t lines = engine::Log::Lines().size();
    EXPECT_EQ(game->InstantiateParticleEffect(""), nullptr);
    // An empty name means that no effect is wanted: null comes back without a log line, unlike the
    // unknown name below.
    EXPECT_EQ(engine::Log::Lines().size(), lines);

    EXPECT_EQ(game->InstantiateParticleEffect("particleshearts"), nullptr);   // names are case-sensitive
    EXPECT_TRUE(engine::Log::Contains("ParticleEffectparticleshearts not found!: "));

    engine::Object* effect = game->InstantiateParticleEffect("ParticlesHearts");
    ASSERT_NE(effect, nullptr);
    // The new object carries the plain template name, with no suffix for a copy.
    EXPECT_EQ(effect->Name(), "ParticlesHearts");
    auto* particles = effect->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);

    Game::EnableParticleEmission(particles, false);
    Game::SetParticleEmissionRate(particles, 3.5f);
    EXPECT_FALSE(particles->emissionEnabled);
    EXPECT_EQ(particles->rateOverTime, 3.5f);
    // A null particle system has to be tolerated; the check is that the call returns.
    Game::EnableParticleEmission(nullptr, true);
}

TEST_F(GameTest, WorldToScreenPointMeasuresYFromTheTop) {
    const glm::vec3 world{2.0f, 3.0f, 1.0f};
    const glm::vec3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    const glm::vec2 gui = Game::WorldToScreenPoint(world);
    EXPECT_FLOAT_EQ(gui.x, screen.x);
    // Camera y counts from the bottom and GUI y from the top. With a height of 768, a camera y of
    // 700 becomes 68.
    EXPECT_FLOAT_EQ(gui.y, GuiScaling::realHeight - screen.y);
    EXPECT_FLOAT_EQ(GuiScaling::realHeight, 768.0f);
    GuiScaling::factor = 2.0f;
    const glm::vec2 scaled = Game::WorldToScaledScreenPoint(world);
    EXPECT_FLOAT_EQ(scaled.x, gui.x / 2.0f);
    EXPECT_FLOAT_EQ(scaled.y, gui.y / 2.0f);
    // Centring a picture on the point: its top-left corner is half its size up and left.
    const glm::vec2 corner = Game::WorldToScaledScreenPoint(world, engine::LoadTexture("marker", 40, 20));
    // The half size is subtracted after scaling and is not divided by the factor: at factor 2 the
    // 40 by 20 texture still shifts the point by 20 and 10.
    EXPECT_FLOAT_EQ(corner.x, scaled.x - 20.0f);
    EXPECT_FLOAT_EQ(corner.y, scaled.y - 10.0f);
}

TEST_F(GameTest, StartUpOverlayClearsAfterOneSecond) {
    auto* overlay = game->GetComponent<ScreenOverlay>();
    ASSERT_NE(overlay, nullptr);
    // Stays short of the full second even with the frame from SetUp. The next run passes it, which
    // drops clearOverlay, and the last one gives the fade time to lower the alpha.
    host.RunSeconds(0.9f);
    EXPECT_TRUE(game->clearOverlay);
    EXPECT_FLOAT_EQ(overlay->GetAlpha(), 1.0f);
    host.RunSeconds(0.5f);
    EXPECT_FALSE(game->clearOverlay);
    host.RunSeconds(0.2f);
    EXPECT_LT(overlay->GetAlpha(), 1.0f);
}

TEST_F(GameTest, ReleasesEveryFocusItIsGranted) {
    engine::CreateObject("Focus")->AddComponent<FocusManager>();
    FocusManager::RequestFocus(&game->GetObject(), FocusPriority::Popup);
    host.RunFrame();
    // The Game asked for the focus and was granted it, so an empty manager one frame later means
    // that it gave the focus back. A focus kept here would stay taken.
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
}

TEST_F(GameTest, EditorFontsMapToTheLocalisedFonts) {
    FontManager::fontStd = engine::LoadFont("std_de");
    FontManager::fontBold = engine::LoadFont("bold_de");
    FontManager::fontCounter = engine::LoadFont("counter_de");
    game->fontToStd = engine::LoadFont("editor_std");
    game->fontToBold = engine::LoadFont("editor_bold");
    game->fontToCounter = engine::LoadFont("editor_counter");

    EXPECT_EQ(game->GetFont(game->fontToCounter)->name, "counter_de");
    EXPECT_EQ(game->GetFont(game->fontToBold)->name, "bold_de");
    EXPECT_EQ(game->GetFont(game->fontToStd)->name, "std_de");
    // A font that matches none of the three editor fonts falls back to the standard font instead
    // of null.
    EXPECT_EQ(game->GetFont(engine::LoadFont("some_other"))->name, "std_de");
}

} // namespace
