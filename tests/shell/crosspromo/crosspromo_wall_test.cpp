// The wall of banners, the parental gate and the wrapper: opening and
// closing the wall with the game locked, the tap lock after opening, the
// back key, the five-second hold, links that may open, and the wrapper's
// configuration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "shell/crosspromo/crosspromo_wrapper.h"
#include "shell/focus/focus_manager.h"
#include "shell/online/internal_path.h"
#include "tests/shell/crosspromo/crosspromo_fixture.h"

namespace {

using crosspromotest::CrossPromoFixture;
using Strings = std::vector<std::string>;

// Drives the wall the way a player does: clicks go in through OnClick with the tapped object,
// holds through the gate's OnDown and OnUp, keys through engine::Input, and time passes in frames
// of kStep. CacheBanners must run before Open, because Init reads the cache and fills the wall at
// once, without waiting for the server. Open records locking and releasing in events, while opened
// links are read back from engine::Device. The wrapper tests run the same wall through
// CrossPromoWrapper, with FocusManager doing the locking.
constexpr float kStep = 1.0f / 60;

void StepSeconds(float _seconds) {
    // The small margin keeps rounding in the float sum from adding a frame: one second gives 60
    // frames and 0.75 seconds give 45.
    for (float t = 0.0f; t < _seconds - 0.0001f; t += kStep) engine::StepFrame(kStep);
}

// One frame with the key down and one with it up, so that a second call counts as a new press and
// not as the same key still held.
void PressBack() {
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    engine::StepFrame(kStep);
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    engine::StepFrame(kStep);
}

class CrossPromoWall : public CrossPromoFixture {
protected:
    // Banners from the cache, with their pictures on disk: on the wall at Init.
    void CacheBanners(const std::vector<std::pair<std::string, std::string>>& _banners) {
        std::string text = "50|de-de\n";
        for (const auto& [name, link] : _banners) {
            text += link + "|http://127.0.0.1:1/" + name + "?1|" + name + "|1\n";
            engine::Image picture;
            picture.width = picture.height = 1;
            // A single opaque pixel: red, green, blue and alpha.
            picture.pixels = {1, 2, 3, 255};
            ASSERT_TRUE(engine::Files::WriteAllBytes(folder.Cache() + "1_" + name, engine::EncodePng(picture)));
        }
        ASSERT_TRUE(engine::Files::WriteUtf16Text(folder.Cache() + "crosspromo.sav", text));
    }
    // Takes the options by value so that the callbacks can be added without touching the caller's
    // copy.
    void Open(CrossPromo::Options _options) {
        _options.requestFocusCallback = [this](CrossPromo::StandardDelegate _continuation) {
            events.push_back("lock");
            // Granting the lock at once means the wall is already open when OnClick returns, with
            // no frame in between.
            _continuation();
        };
        _options.releaseFocusCallback = [this] { events.push_back("release"); };
        ASSERT_TRUE(CrossPromo::Init(_options));
        // The start button is shown only in this state, so it has to be set before the click.
        CrossPromo::SetState(CrossPromo::State::start);
        wall->OnClick(wall->objStartButton.Get());
    }
    // Returns null for a name that is not on the wall; BannerOf passes that on.
    engine::Object* View(const std::string& _name) const {
        for (const CrossPromoUI::uiBanner& banner : wall->banners) {
            if (banner.name == _name) return banner.obj.Get();
        }
        return nullptr;
    }
    const CrossPromoBanner* BannerOf(const std::string& _name) const {
        const engine::Object* view = View(_name);
        return view != nullptr ? view->GetComponent<CrossPromoBanner>() : nullptr;
    }
    CrossPromoPopup& Gate() const { return *wall->popup.Get(); }

    // "lock" and "release" in the order the callbacks ran; a wall opened and closed once leaves
    // one of each.
    Strings events;
};

TEST_F(CrossPromoWall, OpensLockedAndClosesByExitOrBackKey) {
    CacheBanners({{"a.png", "https://store.example/a"}});
    // This first Init has no focus callbacks. It shows that filling the wall does not yet show the
    // start button.
    ASSERT_TRUE(CrossPromo::Init(MakeOptions()));
    EXPECT_FALSE(wall->objStartButton->ActiveSelf());
    CrossPromo::SetState(CrossPromo::State::start);
    EXPECT_TRUE(wall->objStartButton->ActiveSelf());
    EXPECT_FALSE(wall->objBanners->ActiveSelf());

    // Initialises again in the same world, now with the callbacks that fill events.
    Open(MakeOptions());
    EXPECT_EQ(events, Strings{"lock"});
    EXPECT_EQ(wall->state, CrossPromo::State::full);
    EXPECT_TRUE(wall->objBanners->ActiveSelf());
    EXPECT_FALSE(wall->objStartButton->ActiveSelf());
    const CrossPromoBanner* open = BannerOf("a.png");
    ASSERT_NE(open, nullptr);
    // Copied, because closing the wall clears the field and the name is needed afterwards to look
    // up the texture.
    const std::string sprite = open->imgBanner->sprite;
    EXPECT_FALSE(sprite.empty());

    PressBack();
    EXPECT_EQ(events, (Strings{"lock", "release"}));
    EXPECT_EQ(wall->state, CrossPromo::State::start);
    EXPECT_FALSE(wall->objBanners->ActiveSelf());
    // pictures are in memory only while the wall is open
    const CrossPromoBanner* closed = BannerOf("a.png");
    ASSERT_NE(closed, nullptr);
    EXPECT_TRUE(closed->imgBanner->sprite.empty());
    // The texture itself must be gone, not just the banner's reference to it.
    EXPECT_EQ(engine::FindTexture(sprite), nullptr);

    // Opened and closed again without a new Init: the callbacks stay in place, and the exit button
    // releases the lock just as the back key did.
    wall->OnClick(wall->objStartButton.Get());
    wall->OnClick(wall->objBtnExit.Get());
    EXPECT_EQ(events, (Strings{"lock", "release", "lock", "release"}));
    CrossPromo::SetState(CrossPromo::State::hide);
    EXPECT_FALSE(wall->objStartButton->ActiveSelf());
}

TEST_F(CrossPromoWall, BannerTapsWaitForTheLockAfterOpening) {
    // One web link, one script link and one empty link, for the three ways a tap can end.
    CacheBanners({{"a.png", "https://store.example/a"}, {"b.png", "javascript:alert(1)"}, {"c.png", ""}});
    Open(MakeOptions());
    // Tapped in the very frame the wall opened, so the tap is ignored and not saved up for later.
    wall->OnClick(View("a.png"));
    EXPECT_TRUE(engine::Device::OpenedUrls().empty());

    // 45 frames, long enough for the tap lock to run out.
    StepSeconds(0.75f);
    wall->OnClick(View("a.png"));
    wall->OnClick(View("b.png"));   // refused: no browser or store link
    wall->OnClick(View("c.png"));   // no link: the social page
    wall->OnClick(wall->objBtnFacebook.Get());
    // Four taps but three addresses: a opens its own link, b opens nothing, and c and the social
    // button both open the page from the options.
    EXPECT_EQ(engine::Device::OpenedUrls(),
              (Strings{"https://store.example/a", "https://social.example/park", "https://social.example/park"}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "refused to open a link"));
}

TEST_F(CrossPromoWall, ParentalGateOpensTheLinkAfterAFiveSecondHold) {
    CacheBanners({{"a.png", "https://store.example/a"}});
    CrossPromo::Options options = MakeOptions();
    options.parentalMode = true;
    Open(options);
    // Gets past the tap lock, which would otherwise swallow the tap on the banner.
    StepSeconds(1.0f);
    wall->OnClick(View("a.png"));
    ASSERT_TRUE(Gate().IsActive());
    // The counter shows the seconds still to hold, so it starts at 5.
    EXPECT_EQ(Gate().textCounter->text, "5");

    // runs on while the game's time stands still
    engine::Time::SetTimeScale(0.0f);
    Gate().OnDown();
    StepSeconds(4.9f);
    // After 4.9 seconds 0.1 remains; the display rounds up and shows 1, so 0 never appears during
    // a hold.
    EXPECT_EQ(Gate().textCounter->text, "1");
    Gate().OnUp();
    // Letting go early throws the whole hold away. Several short holds cannot add up to five
    // seconds.
    EXPECT_EQ(Gate().textCounter->text, "5");
    EXPECT_FLOAT_EQ(Gate().counter, 0.0f);
    EXPECT_TRUE(engine::Device::OpenedUrls().empty());

    // taps elsewhere on the wall do nothing while the gate is up
    wall->OnClick(wall->objBtnExit.Get());
    EXPECT_EQ(wall->state, CrossPromo::State::full);

    Gate().OnDown();
    // 303 frames, slightly more than five seconds, so that rounding in the summed frame times
    // cannot leave the hold just short.
    StepSeconds(5.05f);
    EXPECT_EQ(engine::Device::OpenedUrls(), Strings{"https://store.example/a"});
    EXPECT_FALSE(Gate().IsActive());
    // OnUp was not called, so the gate has to clear this itself; otherwise the next opening would
    // start counting without a finger on it.
    EXPECT_FALSE(Gate().down);

    // the social button goes through the gate too, to the social page
    wall->OnClick(wall->objBtnFacebook.Get());
    ASSERT_TRUE(Gate().IsActive());
    Gate().OnDown();
    // The count starts from zero again, so the second link needs a full hold of its own.
    StepSeconds(5.1f);
    EXPECT_EQ(engine::Device::OpenedUrls().back(), "https://social.example/park");
}

TEST_F(CrossPromoWall, BackKeyClosesTheGateFirst) {
    CacheBanners({{"a.png", "https://store.example/a"}});
    CrossPromo::Options options = MakeOptions();
    options.parentalMode = true;
    Open(options);
    // No waiting here: the tap lock after opening holds back the banners but not the social
    // button.
    wall->OnClick(wall->objBtnFacebook.Get());
    ASSERT_TRUE(Gate().IsActive());

    // One press closes one layer. The gate goes first and the wall stays open, and the lock is
    // released only with the second press.
    PressBack();
    EXPECT_FALSE(Gate().IsActive());
    EXPECT_EQ(wall->state, CrossPromo::State::full);
    PressBack();
    EXPECT_EQ(wall->state, CrossPromo::State::start);
    EXPECT_EQ(events, (Strings{"lock", "release"}));
}

TEST_F(CrossPromoWall, PictureArrivingWhileOpenShowsAtItsPlace) {
    CacheBanners({{"a.png", "l1"}, {"c.png", "l3"}});
    // Replaces the cache file just written: b.png is now listed between the other two but has no
    // picture on disk, so Init leaves it off the wall.
    ASSERT_TRUE(engine::Files::WriteUtf16Text(folder.Cache() + "crosspromo.sav",
                                              "50|de-de\nl1|u|a.png|1\nl2|u|b.png|1\nl3|u|c.png|1\n"));
    Open(MakeOptions());
    EXPECT_EQ(WallNames(), (Strings{"a.png", "c.png"}));

    engine::Image picture;
    picture.width = picture.height = 1;
    picture.pixels = {9, 9, 9, 255};
    ASSERT_TRUE(engine::Files::WriteAllBytes(folder.Cache() + "1_b.png", engine::EncodePng(picture)));
    // The last argument is the banner's line in the list. With a at 1 and c at 3, the 2 places b
    // between them instead of at the end.
    ASSERT_TRUE(wall->AddBanner("b.png", "l2", folder.Cache() + "1_b.png", 2));
    const CrossPromoBanner* banner = BannerOf("b.png");
    ASSERT_NE(banner, nullptr);
    // The wall is open, so the picture has to be loaded at once and not at the next opening.
    EXPECT_FALSE(banner->imgBanner->sprite.empty());
    const engine::Transform& group = wall->bannerGroup->GetTransform();
    EXPECT_EQ(group.GetChild(1)->GetObject().Name(), "a.png");
    EXPECT_EQ(group.GetChild(2)->GetObject().Name(), "b.png");
    EXPECT_EQ(group.GetChild(3)->GetObject().Name(), "c.png");
    EXPECT_FALSE(wall->AddBanner("d.png", "l4", folder.Cache() + "1_d.png", 4));   // no picture file
}

TEST_F(CrossPromoWall, BannersForOtherScreens) {
    engine::TextureRef picture;
    std::string link = "untouched";
    // Before Init the calls warn and return something empty: an empty name here, no value from
    // GetBannerData, and no change of state from SetState.
    EXPECT_EQ(CrossPromo::LoadSingleBanner(picture, link), "");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "CrossPromo: LoadSingleBanner() - CrossPromo not initialized!"));
    EXPECT_FALSE(CrossPromo::GetBannerData().has_value());
    CrossPromo::SetState(CrossPromo::State::start);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "CrossPromo: SetState() - CrossPromo not initialized!"));

    CacheBanners({{"a.png", "https://store.example/a"}});
    ASSERT_TRUE(CrossPromo::Init(MakeOptions()));
    // With a single banner in the cache the choice is certain, and its picture is the one-pixel
    // image that CacheBanners wrote.
    EXPECT_EQ(CrossPromo::LoadSingleBanner(picture, link), "a.png");
    EXPECT_EQ(link, "https://store.example/a");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 1);

    // Banners read from the cache are not new, so the flag is set by hand.
    CrossPromo::banners.get()[0].isNew = true;
    const auto data = CrossPromo::GetBannerData();
    ASSERT_TRUE(data.has_value());
    ASSERT_EQ(data->size(), 1u);
    EXPECT_TRUE((*data)[0].isNew);
    EXPECT_NE((*data)[0].sprite, nullptr);
    // Handing out the data clears the stored flag, while the copy returned above keeps true, so a
    // banner is reported as new only once.
    EXPECT_FALSE(CrossPromo::banners.get()[0].isNew);
}

TEST_F(CrossPromoWall, ListUrlsAndFallbacks) {
    const std::string base = CrossPromo::serverURL;
    struct Case {
        CrossPromo::PlatformID platform;
        const char* suffix;
    };
    // The suffix depends on the platform alone: "park", google and "de" give the base address
    // followed by "park_de_googleplay.txt".
    const Case cases[] = {
        {CrossPromo::PlatformID::ios, "_apple_appstore.txt"},     {CrossPromo::PlatformID::google, "_googleplay.txt"},
        {CrossPromo::PlatformID::amazon, "_amazon_app_store.txt"}, {CrossPromo::PlatformID::opera, "_opera.txt"},
        {CrossPromo::PlatformID::samsung, "_samsung.txt"},         {CrossPromo::PlatformID::windows, "_windows.txt"},
        {CrossPromo::PlatformID::windowsPhone, "_windows_phone.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CrossPromo::GetListUrl("park", c.platform, "de"), base + "park_de" + c.suffix);
    }
    // An undefined platform gives an empty address, not one without its suffix.
    EXPECT_EQ(CrossPromo::GetListUrl("park", CrossPromo::PlatformID::undef, "de"), "");

    // The region is cut off first, then any other language falls back to "en", and "en" has
    // nothing after it. The chain from "de-de" is therefore "de", "en", end, and a search along it
    // cannot run in circles.
    EXPECT_EQ(CrossPromo::GetFallbackLanguage(std::string("de-de")), "de");
    EXPECT_EQ(CrossPromo::GetFallbackLanguage(std::string("de")), "en");
    EXPECT_EQ(CrossPromo::GetFallbackLanguage(std::string("en")), std::nullopt);
    EXPECT_EQ(CrossPromo::GetFallbackLanguage(std::string("")), std::nullopt);
    EXPECT_EQ(CrossPromo::GetFallbackLanguage(std::nullopt), std::nullopt);
    // A bare file name without a folder; the version in front keeps two versions of one picture
    // apart.
    EXPECT_EQ(CrossPromo::GetBannerSavePath("b1.jpg", 7), "7_b1.jpg");
}

// --- the wrapper ----------------------------------------------------------------------------

class CrossPromoWrapperTest : public CrossPromoFixture {
protected:
    // Adds a FocusManager and a configured wrapper to the scene SetUp has already built. The
    // wrapper still has to be started with Init by the test.
    CrossPromoWrapper* MakeWrapper(std::vector<CrossPromoWrapper::PlatformConfig> _configs) {
        // Set before the wrapper starts, because the path of the save file is derived from this
        // directory and must end up in the test's own folder.
        engine::Device::SetFilesDirectory(folder.Root());
        CrossPromoWrapper* wrapper = nullptr;
        engine::ConstructBatch([&] {
            engine::CreateObject("FocusManager")->AddComponent<FocusManager>();
            wrapper = engine::CreateObject("Wrapper")->AddComponent<CrossPromoWrapper>();
            wrapper->configs = std::move(_configs);
            wrapper->urlFacebookBrowser = "https://social.example/wrapped";
        });
        // A static callback that captures this fixture, so each test has to install its own.
        CrossPromoWrapper::onLockedHUD = [this](bool _locked) { hud.push_back(_locked); };
        return wrapper;
    }
    std::vector<bool> hud;
};

TEST_F(CrossPromoWrapperTest, BuildsTheOptionsFromTheGooglePlayConfig) {
    // Two entries are for google. The one with true as its second value is passed over and "park"
    // is used, although it stands last; its final true becomes parentalMode.
    CrossPromoWrapper* wrapper = MakeWrapper({{CrossPromo::PlatformID::google, true, "full-id", false},
                                              {CrossPromo::PlatformID::amazon, false, "amazon-id", false},
                                              {CrossPromo::PlatformID::google, false, "park", true}});
    wrapper->Init();
    EXPECT_TRUE(engine::Log::Contains("CrossPromoWrapper: Init()"));
    ASSERT_TRUE(CrossPromo::initialized);
    const CrossPromo::Options& options = *CrossPromo::options.get();
    EXPECT_EQ(options.id, "park");
    EXPECT_TRUE(options.parentalMode);
    EXPECT_EQ(options.platform, CrossPromo::PlatformID::google);
    // The test sets neither this interval nor the canvas order, so both values come from the
    // wrapper.
    EXPECT_FLOAT_EQ(options.refreshInterval, 300.0f);
    EXPECT_EQ(options.pathSaveFile, folder.Root() + "/savegame/crosspromo.sav");
    EXPECT_EQ(options.textStartButton, "UNKNOWN_LOCA_Default.BUTTON_NEWS");
    EXPECT_EQ(options.canvasOrderFull, 2);
    EXPECT_EQ(options.urlFacebookBrowser, "https://social.example/wrapped");

    CrossPromoWrapper::Show(true);
    // The value is logged with a capital letter, "True" or "False".
    EXPECT_TRUE(engine::Log::Contains("CrossPromoWrapper: Show True"));
    EXPECT_TRUE(wall->objStartButton->ActiveSelf());
    CrossPromoWrapper::Show(false);
    EXPECT_TRUE(engine::Log::Contains("CrossPromoWrapper: Show False"));
    EXPECT_FALSE(wall->objStartButton->ActiveSelf());
}

TEST_F(CrossPromoWrapperTest, WallLocksTheGameWhileOpen) {
    CrossPromoWrapper* wrapper = MakeWrapper({{CrossPromo::PlatformID::google, false, "park", false}});
    wrapper->Init();
    CrossPromoWrapper::Show(true);
    wall->OnClick(wall->objStartButton.Get());
    EXPECT_EQ(wall->state, CrossPromo::State::full);
    EXPECT_TRUE(FocusManager::IsLocked());
    // The HUD hears of the lock during the click itself, before any frame has passed.
    EXPECT_EQ(hud, std::vector<bool>{true});

    wall->OnClick(wall->objBtnExit.Get());
    EXPECT_EQ(hud, (std::vector<bool>{true, false}));
    // The HUD is told at once on closing, but the focus lock is gone only after another frame.
    engine::StepFrame(kStep);
    EXPECT_FALSE(FocusManager::IsLocked());

    // a focus granted to the wrapper's object locks the HUD and reopens the wall
    wrapper->GetObject().SendMessage(FocusManager::kGetFocusMessage);
    EXPECT_EQ(hud, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(wall->state, CrossPromo::State::full);
}

TEST_F(CrossPromoWrapperTest, WithoutAGooglePlayConfigNothingStarts) {
    // Neither entry fits: the google one has true as its second value, and the amazon one is for
    // another platform.
    CrossPromoWrapper* wrapper = MakeWrapper({{CrossPromo::PlatformID::google, true, "full-id", false},
                                              {CrossPromo::PlatformID::amazon, false, "amazon-id", false}});
    wrapper->Init();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "CrossPromoWrapper: no suitable config found for google"));
    EXPECT_FALSE(CrossPromo::initialized);
    // Show may be called even though Init found no config; the start button stays hidden.
    CrossPromoWrapper::Show(true);
    EXPECT_FALSE(wall->objStartButton->ActiveSelf());
    // Without a config no list is requested either.
    EXPECT_EQ(server.Received().size(), 0u);
}

} // namespace
