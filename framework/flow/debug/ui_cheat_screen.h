// framework/flow/debug/ui_cheat_screen.h - controls for cheats, built under one root.
//
// Turns cheat members (cheat_attribute.h) into controls made from three
// template objects: a button per parameterless method, and an option
// selector per bool, int, float or enumeration property, which writes the
// property at every change. Members of other shapes are skipped.
//
//   bool:   "Off", "On"
//   float:  min, min + increment, ... up to max (the last entry is max itself);
//           an increment of 0 or less gives the one entry min
//   int:    the same in whole steps (an increment of 0 gives the one entry min)
//   enum:   each distinct value once, by its first member's name
//
// Controls are made once and never removed; the screen keeps no list of
// them. Which members it is given, and in which order, is up to the caller
// (nothing calls it in the shipped configuration).
//
//   screen->HandleProperty({CheatMember::Bool("godMode", ...), CheatAttribute("God mode")});
//   screen->HandleMethod({CheatMember::Method("AddCoins", [] { Wallet::Add(100); }), CheatAttribute("+100")});
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "framework/flow/debug/cheat_attribute.h"
#include "framework/flow/ui/ui_option_control.h"

namespace Veskor::Framework {

class UICheatScreen : public engine::Component {
public:
    struct MemberCheatInfo {
        CheatMember member;
        CheatAttribute attribute;
    };

    static inline const std::array<std::string, 2> s_BoolValues{"Off", "On"};

    // members
    void HandleMethod(const MemberCheatInfo& _info);     // parameterless methods only
    void HandleProperty(const MemberCheatInfo& _info);   // bool, enum, float, int; unindexed

    // controls
    void AddMethod(const CheatMember& _method, const CheatAttribute& _attribute);
    UIOptionControl* AddToggle(bool _value, const CheatMember& _property, const CheatAttribute& _attribute);
    UIOptionControl* AddFloat(float _value, const CheatMember& _property, const CheatAttribute& _attribute);
    UIOptionControl* AddInt(int _value, const CheatMember& _property, const CheatAttribute& _attribute);
    UIOptionControl* AddEnum(int _index, std::vector<std::string> _names, std::vector<int> _values,
                             const CheatMember& _property, const CheatAttribute& _attribute);
    engine::Object* AddLabel(const std::string& _text);

    // helpers
    // A copy of the template under the root (local placement kept), named; null without a template.
    engine::Object* GetTemplate(engine::Object* _template, const std::string& _name);
    // A selector copy over `_names` at `_value`, captioned and active.
    UIOptionControl* GetStringSelectorControl(int _value, std::vector<std::string> _names,
                                              const std::string& _controlName);
    // The first plain text under the control (inactive ones too); nothing without one.
    static void SetControlText(engine::Object* _control, const std::string& _text);
    static void OffsetTransform(engine::Transform*, float /*_xOffset*/) {}

    // scene settings
    engine::Ref<engine::Object> m_RootControl;
    engine::Ref<engine::Object> m_StringValueSelector;   // template object holding a UIOptionControl
    engine::Ref<engine::Object> m_Button;                // template object holding a button
    engine::Ref<engine::Object> m_Label;                 // template object holding a text
    float m_ItemIndent = 100.0f;                         // not used by any operation
};

} // namespace Veskor::Framework
