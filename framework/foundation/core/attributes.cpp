/*
 * Keeps the attributes that classes register, keyed by owner type and member name, and a separate
 * map from a type to its base. Declared looks at one owner only; a caller that wants inherited
 * attributes walks up through BaseOf itself.
 */
#include "framework/foundation/core/attributes.h"

#include <map>
#include <utility>

#include "engine/core/reset.h"

namespace Veskor::Framework {
namespace {

struct Registry {
    std::map<std::pair<std::type_index, std::string>, std::vector<std::any>> attributes;
    std::map<std::type_index, std::type_index> bases;
};

Registry& R() {
    static auto* registry = [] {
        auto* r = new Registry;
        // The reset empties the registry in place, so both pointers to it stay valid, but
        // references Declared took from the map do not.
        engine::RegisterReset([r] { *r = Registry{}; });
        return r;
    }();
    return *registry;
}

} // namespace

void AttributeRegistry::Add(std::type_index _owner, std::string _member, std::any _attribute) {
    R().attributes[{_owner, std::move(_member)}].push_back(std::move(_attribute));
}

void AttributeRegistry::SetBase(std::type_index _derived, std::type_index _base) {
    R().bases.insert_or_assign(_derived, _base);
}

const std::vector<std::any>& AttributeRegistry::Declared(const MemberInfo& _member) {
    static const std::vector<std::any> k_None;
    auto it = R().attributes.find({_member.owner, _member.name});
    return it == R().attributes.end() ? k_None : it->second;
}

std::optional<std::type_index> AttributeRegistry::BaseOf(std::type_index _type) {
    auto it = R().bases.find(_type);
    if (it == R().bases.end()) return std::nullopt;
    return it->second;
}

} // namespace Veskor::Framework
