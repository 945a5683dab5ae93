// framework/foundation/sound/abstract_sound.h - the base of playable sound assets.
//
// A sound asset (a configuration or a cue) names the configurations of its
// current selection and advances that selection for the next play. Assets are
// shared: create them with std::make_shared, every user of one asset sees
// the same run-time counters.
//
//   std::vector<std::shared_ptr<SoundConfig>> configs;
//   cue->GetSoundConfigs(configs);     // the selection made by the previous play
//   cue->Next();                       // prepares the next one
#pragma once

#include <memory>
#include <vector>

namespace Veskor::Framework {

class SoundConfig;

class AbstractSound : public std::enable_shared_from_this<AbstractSound> {
public:
    virtual ~AbstractSound() = default;
    // Advances the selection for the next play.
    virtual void Next() = 0;
    // Appends the configurations of the current selection.
    virtual void GetSoundConfigs(std::vector<std::shared_ptr<SoundConfig>>& _list) = 0;
};

} // namespace Veskor::Framework
