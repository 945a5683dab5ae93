/*
 * Keeps the level names, the chosen index and the pacing values in one shared state that the
 * static functions read and write. SetNames and SetQualityLevel together keep the index within the
 * list, which CurrentName relies on when it indexes the names. A reset handler puts a fresh state
 * in place.
 */
#include "engine/core/quality_settings.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/reset.h"

namespace engine {
namespace {
struct QualityState {
    std::vector<std::string> names{"Default"};
    int level = 0;
    float lodBias = 1.0f;
    int vSyncCount = 1;
    int maxQueuedFrames = 2;
};
QualityState& State() {
    static QualityState state;
    return state;
}
// The comma expression registers the handler while this constant is initialised and then yields
// true.
const bool kResetRegistered = (RegisterReset([] { State() = QualityState{}; }), true);
} // namespace

const std::vector<std::string>& QualitySettings::Names() { return State().names; }

void QualitySettings::SetNames(std::vector<std::string> names) {
    QualityState& s = State();
    s.names = std::move(names);
    // With level 2, a new list of three names keeps it and a list of two returns it to 0.
    if (s.level >= static_cast<int>(s.names.size())) s.level = 0;
}

int QualitySettings::IndexOf(std::string_view name) {
    const std::vector<std::string>& names = State().names;
    // When a name occurs twice, the first index is returned.
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int QualitySettings::GetQualityLevel() { return State().level; }

void QualitySettings::SetQualityLevel(int index) {
    QualityState& s = State();
    if (index < 0 || index >= static_cast<int>(s.names.size())) {
        Log::Warning("QualitySettings: no level " + std::to_string(index));
        return;
    }
    s.level = index;
}

const std::string& QualitySettings::CurrentName() {
    // Gives the returned reference something lasting to refer to when the list is empty.
    static const std::string none;
    const QualityState& s = State();
    return s.names.empty() ? none : s.names[static_cast<size_t>(s.level)];
}

float QualitySettings::LodBias() { return State().lodBias; }
void QualitySettings::SetLodBias(float bias) { State().lodBias = bias; }
int QualitySettings::VSyncCount() { return State().vSyncCount; }
// For example, 7 becomes 4 and -1 becomes 0.
void QualitySettings::SetVSyncCount(int count) { State().vSyncCount = std::clamp(count, 0, 4); }
int QualitySettings::MaxQueuedFrames() { return State().maxQueuedFrames; }
void QualitySettings::SetMaxQueuedFrames(int frames) { State().maxQueuedFrames = frames; }

} // namespace engine
