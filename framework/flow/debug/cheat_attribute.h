// framework/flow/debug/cheat_attribute.h - how a class-wide member is offered as a cheat.
//
// A cheat is a class-wide method without parameters (a button) or a
// class-wide property of type bool, int, float or an enumeration (an option
// selector). Instead of reflection, a member is described by a CheatMember
// that carries its shape and its accessors; the CheatAttribute next to it
// names the control and gives a number selector its range and steps.
//
//   CheatAttribute speed("Game speed");
//   speed.minFloat = 0.5f;  speed.maxFloat = 4.0f;  speed.incrementFloat = 0.5f;
//   CheatMember member = CheatMember::Float("timeScale", [] { return Game::timeScale; },
//                                           [](float _v) { Game::timeScale = _v; });
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Veskor::Framework {

class CheatAttribute {
public:
    explicit CheatAttribute(std::string _displayName) : displayName(std::move(_displayName)) {}

    float minFloat = 0.0f;
    float maxFloat = 1.0f;
    float incrementFloat = 0.1f;
    int minInt = 0;
    int maxInt = 100;
    int incrementInt = 10;
    std::string displayName;
    std::string category;   // "" for none
};

// A reflected member, as the cheat screen needs it.
struct CheatMember {
    enum class Kind { Method, Property };
    // Property types the cheat screen offers; Other stands for every other type.
    enum class Type { Other, Bool, Int, Float, Enum };
    struct EnumMember {
        std::string name;
        int value = 0;
    };

    std::string name;
    Kind kind = Kind::Method;
    int parameterCount = 0;        // a method's; only parameterless methods are offered
    int indexParameterCount = 0;   // a property's; indexed properties are not offered
    Type type = Type::Other;
    std::vector<EnumMember> enumMembers;   // an enumeration's members in declaration order

    std::function<void()> invoke;
    std::function<bool()> getBool;
    std::function<void(bool)> setBool;
    std::function<int()> getInt;           // ints and enumeration values
    std::function<void(int)> setInt;
    std::function<float()> getFloat;
    std::function<void(float)> setFloat;

    // builders for the supported shapes
    [[nodiscard]] static CheatMember Method(std::string _name, std::function<void()> _invoke);
    [[nodiscard]] static CheatMember Bool(std::string _name, std::function<bool()> _get, std::function<void(bool)> _set);
    [[nodiscard]] static CheatMember Int(std::string _name, std::function<int()> _get, std::function<void(int)> _set);
    [[nodiscard]] static CheatMember Float(std::string _name, std::function<float()> _get,
                                           std::function<void(float)> _set);
    [[nodiscard]] static CheatMember Enum(std::string _name, std::vector<EnumMember> _members,
                                          std::function<int()> _get, std::function<void(int)> _set);
};

} // namespace Veskor::Framework
