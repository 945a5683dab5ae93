/*
 * Switches the objects only when the wanted state differs from the stored one; Start hides them
 * unconditionally so that both begin in agreement.
 */
#include "shell/online/conditional_active.h"

#include "shell/online/online_tester.h"

void ConditionalActive::Start() { Show(false); }

void ConditionalActive::Update() {
    const bool wanted = type == ConditionalActiveType::online ? OnlineTester::online.get() : !OnlineTester::online;
    if (wanted != state) Show(wanted);
}

void ConditionalActive::Show(bool _show) {
    for (const auto& object : objects) {
        if (engine::Object* target = object.Get()) target->SetActive(_show);
    }
    state = _show;
}
