// framework/flow/debug/dev_overlay.h - one line of developer facts, refreshed once per second.
//
// Writes platform and graphics device, quality level and screen size, source
// revision, frame time and frames per second, and memory use into a UI text,
// the last two coloured by thresholds with rich-text colour tags:
//
//   linux, Null, Q: high (1024x768), Rev: no rev, <color=#40FF40FF>16.67ms (60 FPS)</color>, Mem: ...
//
// The overlay is kept across scene loads. The application entry assigns
// `devOverlayEnabled` from "-DevOverlayEnabled"; any write hides the overlay
// (in the shipped configuration the entry writes true, so it stays hidden).
//
//   auto* overlay = go->AddComponent<DevOverlay>();
//   overlay->m_TextField = text;            // a scene setting
//   overlay->m_ShowRevision = false;
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "engine/ui/graphic.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

class DevOverlay : public engine::Component, public IVerify {
public:
    static constexpr int64_t k_SwitchMemoryBytes = 2'621'440'000;   // the console's total
    static constexpr size_t k_BuilderCapacity = 256;

    // class-wide switches
    [[nodiscard]] static bool devOverlaySupported() { return false; }
    // The active flag of the last overlay's own object; false without one.
    [[nodiscard]] static bool devOverlayEnabled();
    // Hides the last overlay, whatever the value; nothing without one.
    static void setDevOverlayEnabled(bool _value);

    DevOverlay();
    void Awake() override;    // becomes the overlay, survives loads, reads the quality names
    void Update() override;   // the refresh, at most once per second of real time
    void Verify(VerifyArgs&) override {}
    void EditorMakeScreenSpaceCameraCanvas() {}

    // texts
    // "#" and the four channels as two upper-case hexadecimal digits each.
    [[nodiscard]] static std::string HexColor(engine::Color32 _color);
    // Bytes the device has (64-bit).
    [[nodiscard]] static int64_t GetTotalAvailableMemorySize();

    // settings
    engine::Ref<engine::ui::Graphic> m_TextField;
    bool m_ShowQuality = true;
    bool m_ShowPlatform = true;
    bool m_ShowRevision = true;
    bool m_ShowPerformance = true;
    bool m_ShowMemory = true;
    engine::Color32 m_ColorGreat{64, 255, 64, 255};
    engine::Color32 m_ColorMediocre{255, 174, 37, 255};
    engine::Color32 m_ColorAwful{255, 64, 64, 255};

protected:
    // the parts, each appending to the builder
    virtual void AppendQuality(std::string& _builder);
    virtual void AppendPlatform(std::string& _builder);
    virtual void AppendRevision(std::string& _builder);
    virtual void AppendPerformance(std::string& _builder);
    virtual void AppendMemoryUsage(std::string& _builder);

private:
    float m_RemainingTime = 0.0f;
    std::string m_StringBuilder;
    std::vector<std::string> m_QualityNames;

    static inline engine::ClassStatic<engine::Ref<DevOverlay>> s_DevOverlay{};
};

} // namespace Veskor::Framework
