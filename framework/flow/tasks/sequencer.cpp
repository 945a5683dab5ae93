/*
 * Adds a playing flag to the sequence, so that frame updates advance it only between Play and
 * Stop.
 */
#include "framework/flow/tasks/sequencer.h"

namespace Veskor::Framework {

void Sequencer::Play() {
    EnterState();
    m_IsPlaying = true;
}

void Sequencer::Stop() {
    LeaveState();
    m_IsPlaying = false;
}

void Sequencer::Update() {
    if (m_IsPlaying && m_AutoUpdate) (void)UpdateState();
}

void Sequencer::OnDisable() {
    // A sequencer updated by its owner keeps its place when disabled.
    if (!m_AutoUpdate) return;
    LeaveState();
    m_IsPlaying = false;
}

} // namespace Veskor::Framework
