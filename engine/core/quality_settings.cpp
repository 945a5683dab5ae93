#include "engine/core/quality_settings.h"

#include <algorithm>

#include "engine/core/reset.h"

namespace engine {
namespace {

struct QualityState {
    std::vector<std::string> names{"low", "medium", "high"};
    int level = 2;
    float lodBias = 1.0f;
    int vSyncCount = 1;
    int maxQueuedFrames = 2;
};

QualityState& S() {
    static QualityState state;
    return state;
}

const bool kResetRegistered = (RegisterReset([] { S() = QualityState{}; }), true);

int ClampLevel(int level) { return std::clamp(level, 0, std::max(0, static_cast<int>(S().names.size()) - 1)); }

} // namespace

const std::vector<std::string>& QualitySettings::Names() { return S().names; }
void QualitySettings::SetNames(std::vector<std::string> names) {
    S().names = std::move(names);
    S().level = ClampLevel(S().level);
}
int QualitySettings::Level() { return S().level; }
void QualitySettings::SetLevel(int level) { S().level = ClampLevel(level); }
std::string QualitySettings::LevelName() {
    return S().names.empty() ? std::string() : S().names[static_cast<size_t>(S().level)];
}
float QualitySettings::LodBias() { return S().lodBias; }
void QualitySettings::SetLodBias(float bias) { S().lodBias = bias; }
int QualitySettings::VSyncCount() { return S().vSyncCount; }
void QualitySettings::SetVSyncCount(int count) { S().vSyncCount = std::clamp(count, 0, 4); }
int QualitySettings::MaxQueuedFrames() { return S().maxQueuedFrames; }
void QualitySettings::SetMaxQueuedFrames(int frames) { S().maxQueuedFrames = frames; }

} // namespace engine
