/*
 * Gives readers the tuning values set as current, or built-in defaults without any.
 */
#include "game/park/park_tuning.h"

const ParkTuning& ParkTuning::Current() {
    static const ParkTuning defaults;
    const ParkTuning* current = s_current;
    return current ? *current : defaults;
}

void ParkTuning::SetCurrent(const ParkTuning* _tuning) { s_current = _tuning; }
