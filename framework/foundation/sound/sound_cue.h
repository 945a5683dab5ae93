// framework/foundation/sound/sound_cue.h - picks the configurations of one play.
//
// A cue holds entries, each a configuration or another cue (cues nest). It
// names the configurations of its current selection, and Next advances the
// selection by its play mode: a random entry that differs from the last one,
// a random entry, the entries in turn, or every entry at once (Parallel). The
// sound manager reads the selection before it advances it, so the first play
// of a new cue uses entry 0.
//
//   auto cue = std::make_shared<SoundCue>();
//   cue->m_Playmode = SoundCue::Playmode::Forward;
//   cue->m_Entries = {{stepA}, {stepB}, {stepC}};
//   SoundManager::PlayOneShot(cue, position);     // stepA, then stepB, ...
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/foundation/core/verify.h"
#include "framework/foundation/sound/abstract_sound.h"

namespace Veskor::Framework {

class SoundCue : public AbstractSound, public IVerify {
public:
    enum class Playmode : int32_t { Empty = 0, RandomNoImmediateRepeat = 1, Random = 2, Forward = 3, Parallel = 4 };

    struct Entry {
        std::shared_ptr<AbstractSound> config1;   // a configuration or a cue; may be empty
    };

    void Next() override;
    void GetSoundConfigs(std::vector<std::shared_ptr<SoundConfig>>& _list) override;
    void Verify(VerifyArgs&) override {}

    // authored
    Playmode m_Playmode = Playmode::RandomNoImmediateRepeat;
    std::vector<Entry> m_Entries;

    // run time
    int32_t m_Index = 0;         // the current selection
    int32_t m_PrevIndex = 0;

private:
    void Advance(int32_t _index);
};

} // namespace Veskor::Framework
