// framework/flow/debug/cheat_utility.h - the registry of types that offer cheats.
//
// Types register once; tools walk the list to build their cheat screen.
// Nothing registers in the shipped configuration.
//
//   CheatUtility::Register(typeid(Game));
//   for (std::type_index type : CheatUtility::registeredTypes()) { ... }
#pragma once

#include <typeindex>
#include <vector>

#include "engine/core/reset.h"

namespace Veskor::Framework {

class CheatUtility {
public:
    CheatUtility() = delete;

    // Appends the type unless it is listed already.
    static void Register(std::type_index _type);
    [[nodiscard]] static const std::vector<std::type_index>& registeredTypes() { return s_RegisteredTypes.get(); }

private:
    static inline engine::ClassStatic<std::vector<std::type_index>> s_RegisteredTypes{};
};

} // namespace Veskor::Framework
