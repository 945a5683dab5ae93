/*
 * Keeps one process-wide map from config type to accepted module types, filled by registration and
 * read back as copies, so a list already handed out does not follow later registrations.
 */
#include "framework/foundation/core/module_utility.h"

#include <algorithm>
#include <map>

#include "engine/core/reset.h"

namespace Veskor::Framework {
namespace {

std::map<std::type_index, std::vector<std::type_index>>& Registered() {
    // Allocated once and never deleted, so the pointer captured by the reset callback stays valid;
    // after a reset the types must be registered again.
    static auto* s_RegisteredModules = [] {
        auto* map = new std::map<std::type_index, std::vector<std::type_index>>;
        engine::RegisterReset([map] { map->clear(); });
        return map;
    }();
    return *s_RegisteredModules;
}

} // namespace

void ModuleUtility::RegisterModule(std::type_index _config, std::type_index _module) {
    auto& list = Registered()[_config];
    if (std::find(list.begin(), list.end(), _module) == list.end()) list.push_back(_module);
}

std::vector<std::type_index> ModuleUtility::GetModulesForConfig(std::type_index _config) {
    auto& map = Registered();
    auto it = map.find(_config);
    return it == map.end() ? std::vector<std::type_index>{} : it->second;
}

} // namespace Veskor::Framework
