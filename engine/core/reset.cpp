#include "engine/core/reset.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void RegisterReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void RunResets() {
    // A reset may register another (a static first touched while resetting).
    for (size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}

} // namespace engine
