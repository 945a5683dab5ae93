/*
 * Keeps reading and advancing apart: GetSoundConfigs appends the current selection to the caller's
 * list, and Next moves m_Index on. Both pass down through nested cues, so one step can move
 * several levels at once. With no entries, or in Empty mode, the selection neither moves nor
 * yields anything.
 */
#include "framework/foundation/sound/sound_cue.h"

#include "engine/core/random.h"

namespace Veskor::Framework {

void SoundCue::GetSoundConfigs(std::vector<std::shared_ptr<SoundConfig>>& _list) {
    const auto count = static_cast<int32_t>(m_Entries.size());
    if (count == 0) return;
    switch (m_Playmode) {
    case Playmode::Empty:
        return;
    case Playmode::RandomNoImmediateRepeat:
    case Playmode::Random:
    case Playmode::Forward:
        // m_Index outlives changes to m_Entries, so an index past a shortened list yields nothing
        // instead of reading out of range.
        if (m_Index >= 0 && m_Index < count) {
            if (const auto& sound = m_Entries[static_cast<size_t>(m_Index)].config1) sound->GetSoundConfigs(_list);
        }
        return;
    case Playmode::Parallel:
        m_Index = 0;
        for (const Entry& entry : m_Entries) {
            if (entry.config1) entry.config1->GetSoundConfigs(_list);
        }
        return;
    }
}

void SoundCue::Advance(int32_t _index) {
    if (_index < 0 || _index >= static_cast<int32_t>(m_Entries.size())) return;
    if (const auto& sound = m_Entries[static_cast<size_t>(_index)].config1) sound->Next();
}

void SoundCue::Next() {
    const auto count = static_cast<int32_t>(m_Entries.size());
    if (count == 0) return;
    m_PrevIndex = m_Index;
    switch (m_Playmode) {
    case Playmode::RandomNoImmediateRepeat:
        m_Index = engine::Random::Range(0, count);
        // A repeat moves one entry on: with 3 entries, drawing 2 after 2 gives (2 + 1) % 3 = 0. A
        // single entry still repeats, since 1 % 1 is 0.
        if (m_Index == m_PrevIndex) m_Index = (m_Index + 1) % count;
        Advance(m_Index);
        return;
    case Playmode::Random:
        m_Index = engine::Random::Range(0, count);
        Advance(m_Index);
        return;
    case Playmode::Forward:
        m_Index = m_Index + 1 >= count ? 0 : m_Index + 1;
        Advance(m_Index);
        return;
    case Playmode::Parallel:
        m_Index = 0;
        for (int32_t i = 0; i < count; ++i) Advance(i);
        return;
    case Playmode::Empty:
        return;
    }
}

} // namespace Veskor::Framework
