// The park as a person hears it: the game started in a window as shipped,
// with SDL's disk driver in place of a sound device, so that the mixed output
// lands in a file. The start screen's music and a HUD button's click are
// heard after the frame that plays them, and silence follows once their
// sources have stopped.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/host/desktop_audio.h"
#include "game/core/game.h"
#include "game/interaction/cam_control.h"
#include "game/park/park_manager.h"
#include "game/progress/tutorial.h"
#include "hud/hud/hud.h"
#include "scenes/game_scenes.h"
#include "scenes/park_hud.h"
#include "tests/desktop/desktop_fixture.h"
#include "tests/desktop/disk_audio.h"

namespace {

using desktop_test::Peak;
using engine::DesktopAudio;

class ParkSoundTest : public desktop_test::DesktopTest {
protected:
    static constexpr int kHeard = 300;         // a peak above this is heard (full scale 32767)

    ParkSoundTest() : DesktopTest(ParkOptions()) {}
    static engine::DesktopOptions ParkOptions() {
        engine::DesktopOptions options = TestOptions(1024, 768);
        options.fixedStep = 0.1f;
        return options;
    }

    void SetUp() override {
        DesktopTest::SetUp();
        ASSERT_NE(host.Audio(), nullptr) << "the disk driver did not open";
    }

    // Output frames mixed so far.
    int64_t Mixed() const { return host.Audio()->FramesMixed(); }
    // Lets the device play on by itself for this long, no frame running.
    void Listen(double _seconds) const { desktop_test::DiskAudio::Listen(*host.Audio(), _seconds); }

    // Frames until the clip has been started; the output frames mixed before the frame that started it.
    int64_t RunUntilPlayed(const std::string& _clip, int _maxFrames) {
        int64_t before = Mixed();
        const int count = engine::AudioLog::CountOf(_clip);
        for (int i = 0; i < _maxFrames && engine::AudioLog::CountOf(_clip) == count; ++i) {
            before = Mixed();
            host.RunFrame();
        }
        EXPECT_GT(engine::AudioLog::CountOf(_clip), count) << _clip;
        return before;
    }
    // Frames until no source sounds; the output frames mixed by then.
    int64_t RunUntilSilent(int _maxFrames) {
        EXPECT_TRUE(host.RunUntil([] { return engine::SoundingVoices().empty(); }, _maxFrames));
        return Mixed();
    }

    desktop_test::DiskAudio disk;
};

TEST_F(ParkSoundTest, TheStartScreensMusicAndAButtonsClickAreHeardUntilTheirSourcesStop) {
    NameGameApplication();
    LaunchGame();
    ASSERT_TRUE(host.RunUntil([] { return engine::gui::LastFrame().FindText("Allow") != nullptr; }, 100));
    ASSERT_TRUE(Click(engine::gui::LastFrame().FindText("Allow")));

    // The start screen's music: it rises from silence over two seconds of play.
    const int64_t musicStart = RunUntilPlayed("music_start", 600);
    host.RunFrames(25);
    ASSERT_TRUE(HUD::instance->musicSource->IsPlaying());
    Listen(0.3);
    const int64_t musicHeard = Mixed();

    // Play: the music fades out and its source stops; the play button's click fades with it.
    ASSERT_TRUE(host.RunUntil([] { return engine::gui::LastFrame().FindTexture(kHudPlayButton) != nullptr; }, 200));
    ASSERT_TRUE(Click(engine::gui::LastFrame().FindTexture(kHudPlayButton)));
    ASSERT_TRUE(host.RunUntil([] { return Game::state == Game::GameState::ingame; }, 20));
    Tutorial::FinishTutorialAdhoc();
    if (ParkManager* park = ParkManager::instance) park->OnLeaveBox();
    CamControl::SetStartPosition();
    ASSERT_TRUE(host.RunUntil([] { return !HUD::instance->musicSource->IsPlaying(); }, 100));
    const int64_t musicStopped = RunUntilSilent(100);
    Listen(0.3);
    const int64_t quietAfterMusic = Mixed();

    // A HUD button: the map's, whose click is heard and ends with its one-shot.
    ASSERT_TRUE(host.RunUntil([] { return HUD::instance->posBtnMap.IsReady(); }, 100));
    host.RunFrame();
    const int64_t beforeClick = Mixed();
    ASSERT_TRUE(Click(engine::gui::LastFrame().FindTexture(kHudMapButton)));
    const int64_t clickPlayed = RunUntilPlayed("ui_button", 5);
    Listen(0.15);
    const int64_t clickHeard = Mixed();
    const int64_t clickOver = RunUntilSilent(50);
    Listen(0.3);
    const int64_t quietAfterClick = Mixed();

    // The output in the order it was mixed. A stopped voice fades out within one device buffer.
    host.Close();
    const std::vector<int16_t> samples = disk.Samples("park_sound.raw");
    ASSERT_GE(samples.size(), static_cast<size_t>(quietAfterClick) * DesktopAudio::kChannels);
    const int64_t fade = 2 * DesktopAudio::kBufferFrames;
    EXPECT_GT(Peak(samples, musicStart, musicHeard), kHeard) << "the start screen's music";
    EXPECT_EQ(Peak(samples, musicStopped + fade, quietAfterMusic), 0) << "after the music's source stopped";
    EXPECT_EQ(Peak(samples, quietAfterMusic, beforeClick), 0);
    EXPECT_GE(clickPlayed, beforeClick);
    EXPECT_GT(Peak(samples, clickPlayed, clickHeard), kHeard) << "the map button's click";
    EXPECT_EQ(Peak(samples, clickOver + fade, quietAfterClick), 0) << "after the click's one-shot ended";
}

} // namespace
