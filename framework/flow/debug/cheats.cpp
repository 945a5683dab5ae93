/*
 * Builds the member descriptions a cheat screen works from and keeps the list of types that offer
 * cheats. The property builders start from one helper that sets name, kind and type, then add the
 * accessors that fit the type. Registration and the object that hides itself are independent of
 * the builders.
 */
#include <algorithm>

#include "engine/core/object.h"
#include "framework/flow/debug/cheat_attribute.h"
#include "framework/flow/debug/cheat_only_object.h"
#include "framework/flow/debug/cheat_utility.h"

namespace Veskor::Framework {

CheatMember CheatMember::Method(std::string _name, std::function<void()> _invoke) {
    CheatMember member;
    member.name = std::move(_name);
    member.invoke = std::move(_invoke);
    return member;
}

namespace {

CheatMember Property(std::string _name, CheatMember::Type _type) {
    CheatMember member;
    member.name = std::move(_name);
    member.kind = CheatMember::Kind::Property;
    member.type = _type;
    return member;
}

} // namespace

CheatMember CheatMember::Bool(std::string _name, std::function<bool()> _get, std::function<void(bool)> _set) {
    CheatMember member = Property(std::move(_name), Type::Bool);
    member.getBool = std::move(_get);
    member.setBool = std::move(_set);
    return member;
}

CheatMember CheatMember::Int(std::string _name, std::function<int()> _get, std::function<void(int)> _set) {
    CheatMember member = Property(std::move(_name), Type::Int);
    member.getInt = std::move(_get);
    member.setInt = std::move(_set);
    return member;
}

CheatMember CheatMember::Float(std::string _name, std::function<float()> _get, std::function<void(float)> _set) {
    CheatMember member = Property(std::move(_name), Type::Float);
    member.getFloat = std::move(_get);
    member.setFloat = std::move(_set);
    return member;
}

CheatMember CheatMember::Enum(std::string _name, std::vector<EnumMember> _members, std::function<int()> _get,
                              std::function<void(int)> _set) {
    // Enumeration values travel through getInt and setInt, so the Int builder does the work; the
    // type is set afterwards because Int has marked the member as Type::Int.
    CheatMember member = Int(std::move(_name), std::move(_get), std::move(_set));
    member.type = Type::Enum;
    member.enumMembers = std::move(_members);
    return member;
}

void CheatUtility::Register(std::type_index _type) {
    auto& types = s_RegisteredTypes.get();
    // A type registered twice keeps its first position in the list.
    if (std::find(types.begin(), types.end(), _type) == types.end()) types.push_back(_type);
}

// Switches off the whole object, not just this component.
void CheatOnlyObject::Awake() { GetObject().SetActive(false); }

} // namespace Veskor::Framework
