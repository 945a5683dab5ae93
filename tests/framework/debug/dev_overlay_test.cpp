// The developer overlay's line: its parts, colours and thresholds, the
// once-a-second refresh and the switch that hides it.
#include "framework/flow/debug/dev_overlay.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/quality_settings.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/memory.h"
#include "engine/ui/text.h"
#include "framework/flow/debug/performance_tracker.h"
#include "framework/foundation/platform/platform_utility.h"

namespace Veskor::Framework {
namespace {

// Checks the developer overlay by stepping frames and comparing the string it writes into its text
// field. The fixture sets the platform, quality level and memory figures that the line is built
// from, so the expected strings can be written out in full. A test narrows the line to one part
// and steps a full second to force a new one. These three colours mark how good a value is, and
// the tests look for them inside the colour tags around the frame rate and the memory.
const std::string kGreat = "#40FF40FF";
const std::string kMediocre = "#FFAE25FF";
const std::string kAwful = "#FF4040FF";

// Sets the device values before the overlay is created. With 1 GB reserved out of 4096 MB, the
// memory part starts at 25 percent, well inside the best colour.
class DevOverlayTest : public testing::Test {
protected:
    void SetUp() override {
        PlatformUtility::SetRuntimePlatform(HostPlatform::LinuxPlayer);
        engine::QualitySettings::SetNames({"low", "medium", "high"});
        engine::QualitySettings::SetQualityLevel(2);
        engine::Device::SetSystemMemoryMB(4096);
        engine::Memory::SetTotalReservedBytes(1024 * 1024 * 1024);   // a quarter
        engine::ConstructBatch([this] {
            engine::Object* go = engine::CreateObject("overlay");
            m_Text = go->AddComponent<engine::ui::Text>();
            m_Overlay = go->AddComponent<DevOverlay>();
            m_Overlay->m_TextField = m_Text;
        });
    }
    // Only one part shown.
    void Only(bool DevOverlay::*_flag) {
        // Walks over the overlay's flags as member pointers and sets the one that equals the
        // argument, clearing the others. A null argument equals none of them, so it turns every
        // part off.
        for (bool DevOverlay::*flag : {&DevOverlay::m_ShowPlatform, &DevOverlay::m_ShowQuality, &DevOverlay::m_ShowRevision,
                                       &DevOverlay::m_ShowPerformance, &DevOverlay::m_ShowMemory}) {
            m_Overlay->*flag = flag == _flag;
        }
    }
    std::string Refresh() {
        // A full second is the refresh interval, so each call returns a newly built line.
        engine::StepFrame(1.0f);
        return m_Text->text;
    }
    engine::ui::Text* m_Text = nullptr;
    DevOverlay* m_Overlay = nullptr;
};

TEST(DevOverlayTextTest, HexColorIsTwoUpperCaseDigitsPerChannel) {
    EXPECT_EQ(DevOverlay::HexColor({64, 255, 64, 255}), "#40FF40FF");
    // Small values need a leading zero: 15 becomes 0F and 1 becomes 01, while 16 is already 10.
    EXPECT_EQ(DevOverlay::HexColor({0, 15, 16, 1}), "#000F1001");
}

TEST(DevOverlayTextTest, TheDevicesMemoryIsCountedIn64Bits) {
    struct Case {
        HostPlatform platform;
        int megabytes;
        int64_t bytes;
    };
    // 2048 MB is 2147483648 bytes, one more than a signed 32-bit integer can hold. On the Switch
    // the reported 1024 MB is not used: the expected figure is 2500 MB, whatever the device says.
    for (const Case& c : std::vector<Case>{{HostPlatform::LinuxPlayer, 2048, 2147483648LL},
                                           {HostPlatform::Android, 8192, 8589934592LL},
                                           {HostPlatform::Switch, 1024, 2621440000LL}}) {
        PlatformUtility::setPlatform(c.platform);
        engine::Device::SetSystemMemoryMB(c.megabytes);
        EXPECT_EQ(DevOverlay::GetTotalAvailableMemorySize(), c.bytes) << c.megabytes;
    }
}

TEST_F(DevOverlayTest, TheLineHoldsEveryPartInOrder) {
    engine::Device::SetGraphicsDeviceType("Vulkan");
    engine::Screen::SetSize(1280, 720);
    // Every part brings its own trailing comma and space, so the line ends with them too. No
    // tracker is in the scene, so the frame figures are simply what its static fields hold.
    EXPECT_EQ(Refresh(), "linux, Vulkan, Q: high (1280x720), Rev: no rev, <color=" + kGreat +
                             ">16.67ms (60 FPS)</color>, Mem: <color=" + kGreat + ">1024.00mb (25%)</color>, ");
}

TEST_F(DevOverlayTest, ThePlatformPartNamesAnOverrideAndThePhoneModel) {
    Only(&DevOverlay::m_ShowPlatform);
    engine::Device::SetModel("Pixel 7");
    // The runtime platform stays linux while the current one becomes Android, so both names are
    // shown. The model appears because the current platform is now a phone, and it goes again once
    // the override is taken back.
    PlatformUtility::setPlatform(HostPlatform::Android);
    EXPECT_EQ(Refresh(), "linux (android), Null, Pixel 7, ");
    PlatformUtility::setPlatform(HostPlatform::LinuxPlayer);
    EXPECT_EQ(Refresh(), "linux, Null, ");
}

TEST_F(DevOverlayTest, FrameRatesAndMemoryAreColouredByThresholds) {
    Only(&DevOverlay::m_ShowPerformance);
    struct FpsCase {
        int fps;
        // Refers to the constants at the top, which outlive the table.
        const std::string& color;
    };
    // Each pair sits on both sides of a limit: 29 is the first mediocre rate and 59 the first
    // great one.
    for (const FpsCase& c : std::vector<FpsCase>{{28, kAwful}, {29, kMediocre}, {58, kMediocre}, {59, kGreat}}) {
        PerformanceTracker::fps = c.fps;
        EXPECT_NE(Refresh().find("<color=" + c.color + ">"), std::string::npos) << c.fps;
    }

    Only(&DevOverlay::m_ShowMemory);
    const int64_t total = 4096LL * 1024 * 1024;
    struct MemoryCase {
        int64_t used;
        const std::string& color;
        const char* percent;
    };
    // The limits are tested to the byte. One byte under three quarters is still great although it
    // is shown as a rounded 75%, while exactly three quarters is mediocre. Awful starts above nine
    // tenths, and use beyond the physical memory is shown as 150% without being capped.
    for (const MemoryCase& c : std::vector<MemoryCase>{{total * 3 / 4 - 1, kGreat, "75%"},
                                                       {total * 3 / 4, kMediocre, "75%"},
                                                       {total * 9 / 10 + 1, kAwful, "90%"},
                                                       {total + total / 2, kAwful, "150%"}}) {
        // The used memory is split in two, so the overlay has to add the managed heap to the
        // reserved bytes. Without those 1000 bytes the second row would fall below its limit and
        // turn great.
        engine::Memory::SetTotalReservedBytes(c.used - 1000);
        engine::Memory::SetManagedHeapBytes(1000);
        const std::string text = Refresh();
        EXPECT_NE(text.find("<color=" + c.color + ">"), std::string::npos) << c.used;
        EXPECT_NE(text.find(std::string("(") + c.percent + ")"), std::string::npos) << text;
    }
}

TEST_F(DevOverlayTest, RefreshesOncePerSecondOfRealTimeAndEmptyWithEveryPartOff) {
    Only(&DevOverlay::m_ShowQuality);
    engine::StepFrame(0.25f);   // the first update refreshes
    EXPECT_EQ(m_Text->text, "Q: high (1024x768), ");
    engine::QualitySettings::SetQualityLevel(0);
    // Game time stops here, so a refresh can only come from real time. Three steps make 0.75 s and
    // leave the old line, and the fourth completes the second.
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 3; ++i) engine::StepFrame(0.25f);
    EXPECT_EQ(m_Text->text, "Q: high (1024x768), ");
    engine::StepFrame(0.25f);
    EXPECT_EQ(m_Text->text, "Q: low (1024x768), ");

    Only(nullptr);
    EXPECT_EQ(Refresh(), "");
}

TEST_F(DevOverlayTest, AnyWriteToTheSwitchHidesTheOverlay) {
    EXPECT_TRUE(DevOverlay::devOverlayEnabled());
    DevOverlay::setDevOverlayEnabled(true);
    EXPECT_FALSE(DevOverlay::devOverlayEnabled());
    // The object is switched on again by hand, so that the second write is seen to hide it and not
    // just to find it hidden.
    m_Overlay->GetObject().SetActive(true);
    DevOverlay::setDevOverlayEnabled(false);
    EXPECT_FALSE(DevOverlay::devOverlayEnabled());
    EXPECT_FALSE(DevOverlay::devOverlaySupported());
}

TEST(DevOverlaySwitchTest, WithoutAnOverlayTheSwitchReadsFalseAndWritesNothing) {
    // This test uses no fixture, so no overlay exists and the write must do nothing without one.
    DevOverlay::setDevOverlayEnabled(true);
    EXPECT_FALSE(DevOverlay::devOverlayEnabled());
}

TEST_F(DevOverlayTest, TheOverlayIsKeptAcrossSceneLoads) {
    // The new scene builds nothing, so an object found under this name after the load can only be
    // the one carried over.
    engine::RegisterScene(0, "next", [] {});
    engine::LoadScene(0);
    engine::StepFrame(0.1f);
    EXPECT_NE(engine::Find("overlay"), nullptr);
}

} // namespace
} // namespace Veskor::Framework
