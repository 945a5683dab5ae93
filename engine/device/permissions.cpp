/*
 * Queues permission requests and answers them from a frame hook, which the first request installs.
 * The answer is fixed when the request is made; delivery grants a yes and then runs the callback.
 * Granted names, preset answers, waiting requests and the settings counter share one state that a
 * reset clears.
 */
#include "engine/device/permissions.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct PendingRequest {
    std::string name;
    bool answer = true;
    std::function<void(bool)> callback;
};

struct PermissionState {
    std::set<std::string, std::less<>> granted;
    std::map<std::string, bool, std::less<>> answers;
    std::vector<PendingRequest> pending;
    int appSettingsOpened = 0;
};

constexpr const char* kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* kReadStorage = "android.permission.READ_EXTERNAL_STORAGE";

PermissionState& State();

// Both delivered answers and SetGranted come through here, so the storage rule holds for either.
// It works one way: granting read does not grant write.
void Grant(const std::string& name) {
    PermissionState& s = State();
    s.granted.insert(name);
    if (name == kWriteStorage) s.granted.insert(kReadStorage);
}

PermissionState& State() {
    static PermissionState state;
    static const bool registered = (RegisterReset([] { state = PermissionState{}; }), true);
    (void)registered;
    return state;
}

// Answers what was asked before this frame; requests made by a callback wait for the next one.
void DeliverAnswers() {
    std::vector<PendingRequest> batch;
    // Swapping empties the shared list before callbacks run. A callback that calls Request then
    // appends to the new list, not to the one being looped over, and PendingRequests no longer
    // counts this batch.
    batch.swap(State().pending);
    for (PendingRequest& request : batch) {
        // Granting comes first so that Has already returns true inside the callback.
        if (request.answer) Grant(request.name);
        if (request.callback) request.callback(request.answer);
    }
}

void EnsureFrameHook() {
    // Frame hooks survive ResetWorld, so this one is added once per process.
    static const bool hooked = (SetFrameHook(FrameHook::Permissions, DeliverAnswers), true);
    (void)hooked;
}

} // namespace

bool Permissions::Has(const std::string& name) { return State().granted.contains(name); }

void Permissions::SetGranted(const std::string& name, bool granted) {
    if (granted) {
        Grant(name);
    } else {
        // Removes just the named permission: withdrawing write leaves read granted.
        State().granted.erase(name);
    }
}

void Permissions::Request(const std::string& name, std::function<void(bool granted)> callback) {
    EnsureFrameHook();
    PermissionState& s = State();
    const auto answer = s.answers.find(name);
    // A name without a preset answer counts as yes. The answer is copied into the request, so a
    // later SetAnswer does not change one already waiting.
    s.pending.push_back({name, answer == s.answers.end() || answer->second, std::move(callback)});
}

void Permissions::SetAnswer(const std::string& name, bool granted) { State().answers[name] = granted; }

int Permissions::PendingRequests() { return static_cast<int>(State().pending.size()); }

void Permissions::OpenAppSettings() {
    Log::Info("Permissions: open app settings");
    ++State().appSettingsOpened;
}

int Permissions::AppSettingsOpened() { return State().appSettingsOpened; }

} // namespace engine
