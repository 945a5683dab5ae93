/*
 * Builds one line of text about the running program and hands it to a text field about once per
 * second. Update clears a builder kept between refreshes, lets each part that is switched on
 * append its piece, and passes the result on, so the order of the calls is the order on screen.
 * Awake registers the object for the static switches and reads the quality names that
 * AppendQuality needs.
 */
#include "framework/flow/debug/dev_overlay.h"

#include <cstdio>

#include "engine/core/object.h"
#include "engine/core/quality_settings.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/memory.h"
#include "framework/flow/debug/performance_tracker.h"
#include "framework/foundation/core/composite_format.h"
#include "framework/foundation/core/zzz_text_graphic.h"
#include "framework/foundation/platform/application_utility.h"
#include "framework/foundation/platform/platform_utility.h"

namespace Veskor::Framework {

bool DevOverlay::devOverlayEnabled() {
    const DevOverlay* overlay = s_DevOverlay.get().Get();
    return overlay != nullptr && overlay->GetObject().ActiveSelf();
}

void DevOverlay::setDevOverlayEnabled(bool) {
    if (DevOverlay* overlay = s_DevOverlay.get().Get()) overlay->GetObject().SetActive(false);
}

// clear() in Update normally leaves this room in place, so refreshes can fill the same buffer
// again without growing it.
DevOverlay::DevOverlay() { m_StringBuilder.reserve(k_BuilderCapacity); }

void DevOverlay::Awake() {
    s_DevOverlay = this;
    // The root is kept, not just this object, so everything else under that root outlives scene
    // loads too.
    engine::DontDestroyOnLoad(&GetTransform().Root().GetObject());
    // Read once; AppendQuality checks its level against this copy.
    m_QualityNames = engine::QualitySettings::Names();
}

void DevOverlay::Update() {
    // The time left starts at 0, so the first Update writes the text at once. Unscaled time keeps
    // the refresh going while game time stands still.
    m_RemainingTime -= engine::Time::UnscaledDeltaTime();
    if (m_RemainingTime > 0.0f) return;
    // Set anew instead of increased by 1, so the overshoot is dropped and a long frame isn't
    // followed by several quick refreshes.
    m_RemainingTime = 1.0f;
    m_StringBuilder.clear();
    if (m_ShowPlatform) AppendPlatform(m_StringBuilder);
    if (m_ShowQuality) AppendQuality(m_StringBuilder);
    if (m_ShowRevision) AppendRevision(m_StringBuilder);
    if (m_ShowPerformance) AppendPerformance(m_StringBuilder);
    if (m_ShowMemory) AppendMemoryUsage(m_StringBuilder);
    ZzzTextGraphic::SetText(m_TextField.Get(), m_StringBuilder);
}

std::string DevOverlay::HexColor(engine::Color32 _color) {
    // Exactly enough for "#", eight digits and the terminator while each channel is within 0 to
    // 255. The colour 255, 174, 37, 255 becomes #FFAE25FF.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", _color.r, _color.g, _color.b, _color.a);
    return text;
}

int64_t DevOverlay::GetTotalAvailableMemorySize() {
    if (PlatformUtility::platform() == HostPlatform::Switch) return k_SwitchMemoryBytes;
    // The cast comes before the multiplication because the product soon leaves the 32-bit range:
    // 4096 MB are 4294967296 bytes.
    return static_cast<int64_t>(engine::Device::SystemMemoryMB()) * 1'048'576;
}

void DevOverlay::AppendPlatform(std::string& _builder) {
    const std::string_view engineText = PlatformUtility::GetPlatformString(PlatformUtility::GetPlatform());
    const std::string_view platformText = PlatformUtility::platformString();
    // The second name appears in brackets only when the two texts differ.
    if (engineText != platformText) _builder += CompositeFormat::Format("{0} ({1}), ", {engineText, platformText});
    else _builder += CompositeFormat::Format("{0}, ", {engineText});
    _builder += CompositeFormat::Format("{0}, ", {engine::Device::GraphicsDeviceType()});
    const HostPlatform platform = PlatformUtility::platform();
    if (platform == HostPlatform::Android || platform == HostPlatform::IosPlayer) {
        _builder += CompositeFormat::Format("{0}, ", {engine::Device::Model()});
    }
}

void DevOverlay::AppendQuality(std::string& _builder) {
    const int level = engine::QualitySettings::GetQualityLevel();
    // A level outside the names read in Awake gives an empty name instead of reading past the
    // vector; the screen size is still shown.
    const std::string name = level >= 0 && level < static_cast<int>(m_QualityNames.size())
                                 ? m_QualityNames[static_cast<size_t>(level)]
                                 : std::string();
    _builder += CompositeFormat::Format("Q: {0} ({1}x{2}), ", {name, engine::Screen::Width(), engine::Screen::Height()});
}

void DevOverlay::AppendRevision(std::string& _builder) {
    const std::string& revision = ApplicationUtility::versionControlRevision();
    // An empty revision drops the whole piece, label included.
    if (!revision.empty()) _builder += CompositeFormat::Format("Rev: {0}, ", {revision});
}

void DevOverlay::AppendPerformance(std::string& _builder) {
    const int fps = PerformanceTracker::fps;
    // Both limits are strict: 28 is awful, 29 to 58 are mediocre, and 59 is great.
    const engine::Color32 color = fps < 29 ? m_ColorAwful : fps > 58 ? m_ColorGreat : m_ColorMediocre;
    _builder += CompositeFormat::Format("<color={2}>{0:F2}ms ({1} FPS)</color>, ",
                                        {PerformanceTracker::cpuMs.get(), fps, HexColor(color)});
}

void DevOverlay::AppendMemoryUsage(std::string& _builder) {
    const int64_t used = engine::Memory::TotalReservedBytes() + engine::Memory::ManagedHeapBytes();
    const int64_t total = GetTotalAvailableMemorySize();
    const double usedD = static_cast<double>(used);
    const double totalD = static_cast<double>(total);
    // The worst case is tested first. Of a total of 1000 MB, 750 MB turn the text mediocre and 900
    // MB awful. The comparison multiplies the total instead of dividing by it, so only the
    // percentage below needs a guard against 0.
    const engine::Color32 color = usedD >= 0.9 * totalD    ? m_ColorAwful
                                  : usedD >= 0.75 * totalD ? m_ColorMediocre
                                                           : m_ColorGreat;
    // The whole-number division drops a partial kilobyte and keeps the number small before it
    // becomes a float: 1572864 bytes give 1536, then 1.5.
    const float megabytes = static_cast<float>(used / 1024) / 1024.0f;
    const double percent = total > 0 ? usedD / totalD * 100.0 : 0.0;
    _builder += CompositeFormat::Format("Mem: <color={2}>{0:F2}mb ({1:F0}%)</color>, ",
                                        {megabytes, percent, HexColor(color)});
}

} // namespace Veskor::Framework
