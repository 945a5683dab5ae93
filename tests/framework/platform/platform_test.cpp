/*
 * Checks the static helpers that tell the game where it runs and with which settings. The platform
 * is read from the runtime once and then kept; an override replaces it and sends a message if the
 * value differs. Quitting and the frame rate depend on that kept platform, so those tests set it
 * first. The rest covers the command line, which answers with the caller's defaults, path
 * building, the sorting of scene names into main and add-on scenes, and the decoding of text by
 * its byte order mark.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/storage/files.h"
#include "framework/foundation/core/not_implemented_error.h"
#include "framework/foundation/messages/framework_messages.h"
#include "framework/foundation/platform/application_utility.h"
#include "framework/foundation/platform/commandline.h"
#include "framework/foundation/platform/platform_utility.h"
#include "framework/foundation/platform/unicode_utility.h"

namespace Veskor::Framework {
namespace {

// Subscribes its own address on construction, so the object must not be moved or copied while
// messages can arrive. It keeps every message in order of arrival, which lets a test check the
// count as well as the content.
struct PlatformLog : IMessageReceiver<PlatformChangedMessage> {
    PlatformLog() { Message::Subscribe<PlatformChangedMessage>(this); }
    void OnReceiveMessage(PlatformChangedMessage _m) override { got.push_back(_m); }
    std::vector<PlatformChangedMessage> got;
};

TEST(PlatformUtilityTest, TextsAndGroups) {
    struct Case {
        HostPlatform platform;
        const char* text;
        const char* group;
    };
    // An editor gives the same text as the player on its system: LinuxEditor is "linux" and
    // MacEditor is "osx". Windows, Linux and macOS share the group "desktop"; the other platforms
    // listed are a group of their own.
    for (const Case& c : {Case{HostPlatform::WindowsPlayer, "windows", "desktop"},
                          Case{HostPlatform::Android, "android", "android"},
                          Case{HostPlatform::LinuxEditor, "linux", "desktop"},
                          Case{HostPlatform::MacEditor, "osx", "desktop"},
                          Case{HostPlatform::Ps4, "ps4", "ps4"},
                          Case{HostPlatform::Switch, "switch", "switch"},
                          Case{HostPlatform::WebPlayer, "webgl", "webgl"}}) {
        EXPECT_EQ(PlatformUtility::GetPlatformString(c.platform), c.text);
        EXPECT_EQ(PlatformUtility::GetPlatformGroupString(c.platform), c.group);
    }
}

TEST(PlatformUtilityTest, UnsupportedValueRaisesNotImplemented) {
    // A value the text functions have no case for. The error text carries the number itself, since
    // there is no name to show.
    const auto unsupported = static_cast<HostPlatform>(5);
    try {
        (void)PlatformUtility::GetPlatformGroupString(unsupported);
        FAIL() << "no error";
    } catch (const NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "Code for platform '5' is not implemented yet.");
    }
    // Setting such a runtime platform is accepted; the error comes when its text is asked for.
    PlatformUtility::SetRuntimePlatform(unsupported);
    EXPECT_THROW((void)PlatformUtility::platformString(), NotImplementedError);
}

TEST(PlatformUtilityTest, ReadsTheRuntimePlatformOnceAndThenKeepsIt) {
    PlatformUtility::SetRuntimePlatform(HostPlatform::WindowsPlayer);
    // This first read fixes the kept value. After the runtime platform changes below, platform()
    // still answers Windows, while GetPlatform() looks at the runtime again and answers Android.
    EXPECT_EQ(PlatformUtility::platform(), HostPlatform::WindowsPlayer);
    EXPECT_EQ(PlatformUtility::platformGroupString(), "desktop");
    PlatformUtility::SetRuntimePlatform(HostPlatform::Android);
    EXPECT_EQ(PlatformUtility::platform(), HostPlatform::WindowsPlayer);
    EXPECT_EQ(PlatformUtility::GetPlatform(), HostPlatform::Android);
}

TEST(PlatformUtilityTest, OverrideAnnouncesOnlyRealChanges) {
    PlatformLog log;
    PlatformUtility::setPlatform(HostPlatform::Android);   // never read before
    ASSERT_EQ(log.got.size(), 1u);
    EXPECT_EQ(log.got[0].platform, HostPlatform::Android);
    // -1 stands for a platform that was never read. It is compared as a number, and a receiver
    // must be ready for it in its first message.
    EXPECT_EQ(static_cast<int>(log.got[0].previous), -1);

    // The same value again sends nothing, so the count stays at one.
    PlatformUtility::setPlatform(HostPlatform::Android);
    EXPECT_EQ(log.got.size(), 1u);

    // This time the message carries a real previous platform, the one kept until now.
    PlatformUtility::setPlatform(HostPlatform::IosPlayer);
    ASSERT_EQ(log.got.size(), 2u);
    EXPECT_EQ(log.got[1].previous, HostPlatform::Android);
    EXPECT_EQ(PlatformUtility::platformString(), "ios");
}

TEST(PlatformUtilityTest, StringToPlatformIsExact) {
    struct Case {
        const char* text;
        HostPlatform expected;
    };
    // Case matters, so "OSX" gives the fallback, and so do an empty text and a group name such as
    // "desktop". A system's name always gives its player here, never its editor: "osx" is
    // MacPlayer.
    for (const Case& c : {Case{"osx", HostPlatform::MacPlayer}, Case{"OSX", HostPlatform::WebPlayer},
                          Case{"windows", HostPlatform::WindowsPlayer}, Case{"linux", HostPlatform::LinuxPlayer},
                          Case{"switch", HostPlatform::Switch}, Case{"desktop", HostPlatform::WebPlayer},
                          Case{"", HostPlatform::WebPlayer}}) {
        EXPECT_EQ(PlatformUtility::StringToPlatform(c.text, HostPlatform::WebPlayer), c.expected) << c.text;
    }
}

TEST(CommandlineTest, EverySwitchYieldsItsDefault) {
    // Reported as loaded although nothing has been read yet, so code that waits for the command
    // line goes on at once.
    EXPECT_TRUE(Commandline::isLoaded());
    // Both ways of supplying parameters are used on switches that are in the list below. Those
    // still do not exist afterwards and yield their defaults like all the others.
    Commandline::AddParam("-LoadScene", "menu");
    Commandline::LoadFromText("-ScreenWidth 800 -Language de");
    for (const char* name : {"-SaveManagerEnabled", "-PoolingEnabled", "-RumbleEnabled", "-Language",
                             "-MenuSoundEnabled", "-RandomSeed", "-DeletePrefs", "-DbgDrawEnabled",
                             "-VirtualGamepadEnabled", "-DevOverlayEnabled", "-ScreenWidth", "-ScreenHeight",
                             "-LoadScene", "-AutoPlay"}) {
        EXPECT_FALSE(Commandline::Exists(name)) << name;
        EXPECT_EQ(Commandline::GetParam(name), -1) << name;
        // Asked with both defaults, since an answer fixed to true or to false would pass one of
        // the two checks.
        EXPECT_TRUE(Commandline::GetBool(name, true)) << name;
        EXPECT_FALSE(Commandline::GetBool(name, false)) << name;
        EXPECT_EQ(Commandline::GetInt(name, 1280), 1280) << name;
        EXPECT_EQ(Commandline::GetFloat(name, 0.5f), 0.5f) << name;
        EXPECT_EQ(Commandline::GetString(name, "start"), "start") << name;
    }
}

TEST(ApplicationUtilityTest, PathsLowerCaseTheFileName) {
    engine::Paths::SetStreamingAssetsPath("/data/Streaming");
    // Only the file name is lower-cased. The folder keeps its capital S, which matters on file
    // systems that tell case apart.
    EXPECT_EQ(ApplicationUtility::CombineStreamingAssetsPath("SceneLibrary.JSON"), "/data/Streaming/scenelibrary.json");
    EXPECT_EQ(ApplicationUtility::CombineBundlePath("Park_Main"), "/data/Streaming/bundles/park_main");
    EXPECT_EQ(Commandline::commandlinePath(), "/data/Streaming/commandline.txt");
}

TEST(ApplicationUtilityTest, QuitOnlyOnDesktopPlayers) {
    // Quitting depends on the kept platform, not on the machine running the test: the call does
    // nothing on Android and reaches the engine on a desktop player.
    PlatformUtility::setPlatform(HostPlatform::Android);
    ApplicationUtility::Quit();
    EXPECT_FALSE(engine::Application::QuitRequested());
    PlatformUtility::setPlatform(HostPlatform::LinuxPlayer);
    ApplicationUtility::Quit();
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_EQ(ApplicationUtility::bundleUsageString(), "bundleEnabled=False");
}

TEST(ApplicationUtilityTest, TargetFrameRateIsTheEnginesExceptOnTheWebPlayer) {
    PlatformUtility::setPlatform(HostPlatform::Android);
    ApplicationUtility::setTargetFrameRate(30);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    EXPECT_EQ(ApplicationUtility::targetFrameRate(), 30);
    // The value set on Android is still in the engine. On the web player the new one is dropped,
    // so 30 is read back, not 60.
    PlatformUtility::setPlatform(HostPlatform::WebPlayer);
    ApplicationUtility::setTargetFrameRate(60);
    EXPECT_EQ(ApplicationUtility::targetFrameRate(), 30);
}

TEST(ApplicationUtilityTest, SceneNameLists) {
    int index = 0;
    // A scene is an add-on if its name is that of another scene followed by an underscore and
    // more, whatever the case: game_a_night and GAME_A_rain belong to game_a. game_a itself is a
    // main scene, because no scene called "game" is registered.
    for (const char* name : {"menu", "game_a", "game_a_night", "GAME_A_rain"}) engine::RegisterScene(index++, name, [] {});
    using Names = std::vector<std::string>;

    Names mains;
    ApplicationUtility::GetSceneNames(mains, false);
    EXPECT_EQ(mains, (Names{"menu", "game_a"}));
    Names all;
    ApplicationUtility::GetSceneNames(all, true);
    EXPECT_EQ(all, (Names{"menu", "game_a", "game_a_night", "GAME_A_rain"}));

    // The entry already in the list must survive: add-on names are appended, with the capitals
    // they were registered with.
    Names addons{"kept"};
    ApplicationUtility::GetAddonSceneNamesFor("game_a", addons);
    EXPECT_EQ(addons, (Names{"kept", "game_a_night", "GAME_A_rain"}));

    Names games;
    ApplicationUtility::GetGameSceneNames(games, false);
    // menu is a main scene but not a game scene, and the add-ons are left out because of the
    // false.
    EXPECT_EQ(games, (Names{"game_a"}));
}

TEST(UnicodeUtilityTest, ByteOrderMarkDecidesTheEncoding) {
    using Bytes = std::vector<uint8_t>;
    struct Case {
        Bytes bytes;
        std::string expected;
    };
    // The mark is removed from the text. The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark
    // FF FE, so the longer one has to be tried first. The surrogates D83D and DE00 join to 10000 +
    // (3D << 10) + 200 = 1F600 in hex, which is four bytes in UTF-8. A damaged sequence costs only
    // its own bytes: in C3 41 the C3 is replaced and the A is kept.
    for (const Case& c : {
             Case{{}, ""},
             Case{{0x41}, "A"},
             Case{{0xEF, 0xBB, 0xBF, 0x41}, "A"},
             Case{{0xFF, 0xFE, 0x41, 0x00}, "A"},
             Case{{0xFE, 0xFF, 0x00, 0x41}, "A"},
             Case{{0x41, 0xC3, 0xA9}, "A??"},                         // no mark: ASCII
             Case{{0xEF, 0xBB, 0xBF, 0xC3, 0xA9}, "\xC3\xA9"},
             Case{{0xFF, 0xFE, 0x00, 0x00, 0x41, 0, 0, 0}, "A"},       // UTF-32 LE
             Case{{0x00, 0x00, 0xFE, 0xFF, 0, 0, 0, 0x41}, "A"},       // UTF-32 BE
             Case{{0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}, "\xF0\x9F\x98\x80"},   // surrogate pair
             Case{{0xFF, 0xFE, 0x3D, 0xD8, 0x41}, "\xEF\xBF\xBD\xEF\xBF\xBD"}, // lone surrogate, odd byte
             // An overlong E0 80 80: E0 cannot go on with 80, so each byte is replaced.
             Case{{0xEF, 0xBB, 0xBF, 0xC3, 0x41, 0xE0, 0x80, 0x80},
                  "\xEF\xBF\xBD" "A" "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
             // C0, C1 and F5 begin no sequence: each byte is replaced on its own.
             Case{{0xEF, 0xBB, 0xBF, 0xC0, 0xAF, 0xF5, 0x80}, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
         }) {
        EXPECT_EQ(UnicodeUtility::GetString(c.bytes), c.expected);
    }
}

} // namespace
} // namespace Veskor::Framework
