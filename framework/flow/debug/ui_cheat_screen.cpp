/*
 * Builds the controls of a cheat menu by cloning template objects and wiring each copy to a member
 * of the program. HandleMethod and HandleProperty drop members that can't be shown and pass the
 * rest to the matching Add method. Methods become buttons; properties become selectors over a list
 * of texts, whose index is turned back into a value when the user changes it. The start index is
 * set before the listener is added, so that the first selection isn't written back to the member.
 * Listeners hold their own copies of the functions and limits they need.
 */
#include "framework/flow/debug/ui_cheat_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/template_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include <cstdio>

namespace Veskor::Framework {
namespace {

// The platform's default text of a float: up to 7 significant digits, so a
// sum of steps such as 0.1 x 9 reads 0.9.
std::string FloatText(float _value) {
    // Room to spare: a long case such as -1.234567e-38 has 13 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(_value));
    return text;
}

} // namespace

void UICheatScreen::HandleMethod(const MemberCheatInfo& _info) {
    // A button has no way to supply arguments, so only methods without parameters get one.
    if (_info.member.kind != CheatMember::Kind::Method || _info.member.parameterCount != 0) return;
    AddMethod(_info.member, _info.attribute);
}

void UICheatScreen::HandleProperty(const MemberCheatInfo& _info) {
    const CheatMember& member = _info.member;
    if (member.kind != CheatMember::Kind::Property || member.indexParameterCount != 0) return;
    switch (member.type) {
        case CheatMember::Type::Bool:
            // A property without a getter gets no control, since there is no start value to show.
            // One without a setter still gets its control, but changes to it do nothing.
            if (member.getBool) AddToggle(member.getBool(), member, _info.attribute);
            break;
        case CheatMember::Type::Enum: {
            if (!member.getInt) break;
            std::vector<std::string> names;
            std::vector<int> values;
            for (const CheatMember::EnumMember& entry : member.enumMembers) {
                // Names that share a value are listed once, under the first name: A = 0, B = 1, C
                // = 1 gives A and B. Names and values stay in step, so one index serves both
                // lists.
                if (std::find(values.begin(), values.end(), entry.value) != values.end()) continue;
                names.push_back(entry.name);
                values.push_back(entry.value);
            }
            const int current = member.getInt();
            const auto found = std::find(values.begin(), values.end(), current);
            // A current value that no entry has gives -1, meaning no selection. The index must be
            // worked out before the values are moved away in the call below.
            const int index = found == values.end() ? -1 : static_cast<int>(found - values.begin());
            AddEnum(index, std::move(names), std::move(values), member, _info.attribute);
            break;
        }
        case CheatMember::Type::Float:
            if (member.getFloat) AddFloat(member.getFloat(), member, _info.attribute);
            break;
        case CheatMember::Type::Int:
            if (member.getInt) AddInt(member.getInt(), member, _info.attribute);
            break;
        case CheatMember::Type::Other:
            break;
    }
}

void UICheatScreen::AddMethod(const CheatMember& _method, const CheatAttribute& _attribute) {
    engine::Object* control = GetTemplate(m_Button.Get(), _attribute.displayName);
    if (control == nullptr) return;
    auto* button = control->GetComponentInChildren<engine::ui::Button>(true);
    if (button != nullptr) {
        if (auto* text = button->GetComponentInChildren<engine::ui::Text>(true)) text->text = _attribute.displayName;
        // The function is copied into the listener, so the button doesn't depend on the member
        // description staying alive.
        button->onClick.AddListener([invoke = _method.invoke] {
            if (invoke) invoke();
        });
    }
    control->SetActive(true);
}

UIOptionControl* UICheatScreen::AddToggle(bool _value, const CheatMember& _property, const CheatAttribute& _attribute) {
    // Index 1 stands for true here and in the listener below, so the second text in s_BoolValues
    // has to be the one for true.
    UIOptionControl* control = GetStringSelectorControl(_value ? 1 : 0, {s_BoolValues.begin(), s_BoolValues.end()},
                                                        _attribute.displayName);
    if (control == nullptr) return nullptr;
    control->onChanged->AddListener([set = _property.setBool](UIOptionControl* _control) {
        if (set) set(_control->valueIndex() == 1);
    });
    return control;
}

UIOptionControl* UICheatScreen::AddFloat(float _value, const CheatMember& _property, const CheatAttribute& _attribute) {
    const float min = _attribute.minFloat;
    const float max = _attribute.maxFloat;
    const float increment = _attribute.incrementFloat;
    // An increment of 0 or less would make endless or negative steps: one entry.
    const bool stepping = increment > 0.0f;
    // Rounding up adds a last, shorter step when the range isn't a whole number of increments, and
    // entry caps it at max: 0 to 1 by 0.3 gives 0, 0.3, 0.6, 0.9 and 1. A max below min leaves a
    // single entry.
    const int steps = stepping ? std::max(0, static_cast<int>(std::ceil((max - min) / increment))) : 0;
    // Each entry is computed from min directly, so rounding errors don't add up along the list.
    // The listener uses the same function, so the value set is the one listed.
    const auto entry = [=](int _i) { return std::min(min + increment * static_cast<float>(_i), max); };
    std::vector<std::string> names;
    for (int i = 0; i <= steps; ++i) names.push_back(FloatText(stepping ? entry(i) : min));
    // Picks the nearest entry: with 0 to 1 by 0.3, a value of 0.5 is 1.67 steps and selects index
    // 2, shown as 0.6. Values outside the range select the first or last entry. The member keeps
    // its own value until the user changes the selection.
    const int index = stepping ? std::clamp(static_cast<int>(std::nearbyint((_value - min) / increment)), 0, steps) : 0;
    UIOptionControl* control = GetStringSelectorControl(index, std::move(names), _attribute.displayName);
    if (control == nullptr) return nullptr;
    // The listener outlives this call, so it takes entry and min by value.
    control->onChanged->AddListener([set = _property.setFloat, entry, stepping, min](UIOptionControl* _control) {
        if (set) set(stepping ? entry(_control->valueIndex()) : min);
    });
    return control;
}

UIOptionControl* UICheatScreen::AddInt(int _value, const CheatMember& _property, const CheatAttribute& _attribute) {
    const int min = _attribute.minInt;
    const int max = _attribute.maxInt;
    const int increment = _attribute.incrementInt;
    // A negative range or increment gives no steps, as a zero increment does.
    const int steps = increment != 0 ? std::max(0, (max - min) / increment) : 0;
    // The division drops the remainder, so unlike the float list this one can end short of max: 0
    // to 10 by 4 gives 0, 4 and 8.
    std::vector<std::string> names;
    for (int i = 0; i <= steps; ++i) names.push_back(std::to_string(std::min(min + i * increment, max)));
    // Rounds towards the first entry, not to the nearest: with the same limits a value of 7
    // selects index 1, shown as 4.
    const int index = increment != 0 ? std::clamp((_value - min) / increment, 0, steps) : 0;
    UIOptionControl* control = GetStringSelectorControl(index, std::move(names), _attribute.displayName);
    if (control == nullptr) return nullptr;
    control->onChanged->AddListener([set = _property.setInt, min, increment](UIOptionControl* _control) {
        // Rebuilds the number from the index instead of reading the text. With an increment of 0
        // the single entry sets min.
        if (set) set(min + _control->valueIndex() * increment);
    });
    return control;
}

UIOptionControl* UICheatScreen::AddEnum(int _index, std::vector<std::string> _names, std::vector<int> _values,
                                        const CheatMember& _property, const CheatAttribute& _attribute) {
    UIOptionControl* control = GetStringSelectorControl(_index, std::move(_names), _attribute.displayName);
    if (control == nullptr) return nullptr;
    // The values move into the listener, which needs them for as long as the control exists, to
    // turn an index back into the enum's number.
    control->onChanged->AddListener([set = _property.setInt, values = std::move(_values)](UIOptionControl* _control) {
        const int index = _control->valueIndex();
        // The index can be -1 when nothing is selected, so it is checked before the lookup.
        if (set && index >= 0 && index < static_cast<int>(values.size())) set(values[static_cast<size_t>(index)]);
    });
    return control;
}

// The text also becomes the name of the copied object.
engine::Object* UICheatScreen::AddLabel(const std::string& _text) {
    engine::Object* control = GetTemplate(m_Label.Get(), _text);
    if (control == nullptr) return nullptr;
    SetControlText(control, _text);
    control->SetActive(true);
    return control;
}

// Clones the template under m_RootControl, or with a null parent when that isn't set. Callers fill
// the copy in and activate it themselves, and they must expect null, which is also the result for
// a template that isn't set.
engine::Object* UICheatScreen::GetTemplate(engine::Object* _template, const std::string& _name) {
    if (_template == nullptr) return nullptr;
    engine::Object* root = m_RootControl.Get();
    engine::Object* copy = engine::Clone(*_template, root != nullptr ? &root->GetTransform() : nullptr);
    if (copy != nullptr) copy->SetName(_name);
    return copy;
}

UIOptionControl* UICheatScreen::GetStringSelectorControl(int _value, std::vector<std::string> _names,
                                                         const std::string& _controlName) {
    engine::Object* copy = GetTemplate(m_StringValueSelector.Get(), _controlName);
    if (copy == nullptr) return nullptr;
    auto* control = copy->GetComponentInChildren<UIOptionControl>(true);
    // A copy without a selector is left as cloned: it gets neither text nor activation, and the
    // Add methods pass the null on.
    if (control == nullptr) return nullptr;
    // The texts go in before the index, because the index points into them.
    control->stringValues = std::move(_names);
    if (control->valueIndex() != _value) control->setValueIndex(_value);
    SetControlText(copy, _controlName);
    copy->SetActive(true);
    return control;
}

void UICheatScreen::SetControlText(engine::Object* _control, const std::string& _text) {
    if (_control == nullptr) return;
    // Sets the one text component the search returns; a control without any is left unchanged.
    if (auto* text = _control->GetComponentInChildren<engine::ui::Text>(true)) text->text = _text;
}

} // namespace Veskor::Framework
