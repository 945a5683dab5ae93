// framework/flow/tasks/sequencer.h - a sequence that plays itself.
//
// Play enters the sequence and Stop leaves it. While it plays and
// m_AutoUpdate is on, the sequencer updates itself once per frame, also
// after its sequence has succeeded (each further update reports Success and
// changes nothing). With m_AutoUpdate off it is never updated by itself:
// the owner calls UpdateState. Disabling an auto-updating sequencer leaves
// it and stops it.
//
//   auto* intro = root->AddComponent<Sequencer>();   // child objects carry the steps
//   intro->setAutoUpdate(true);
//   intro->Play();
#pragma once

#include "framework/flow/tasks/sequence_task.h"

namespace Veskor::Framework {

class Sequencer : public SequenceTask {
public:
    // playing
    void Play();
    void Stop();
    [[nodiscard]] bool autoUpdate() const { return m_AutoUpdate; }
    void setAutoUpdate(bool _value) { m_AutoUpdate = _value; }

    // engine hooks
    void Update() override;
    void OnDisable() override;

    bool m_AutoUpdate = false;   // scene setting

private:
    bool m_IsPlaying = false;
};

} // namespace Veskor::Framework
