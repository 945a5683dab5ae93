// Effects: the life of a root (delay, play, stop, done, returned), handle
// staleness, one-shots of looping effects, the modules' call order by depth
// and declared order, the four built-in modules, and animation events.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/template_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "framework/foundation/effects/animator_event_receiver.h"
#include "framework/foundation/effects/effect_manager.h"
#include "framework/foundation/effects/effect_module_particle.h"
#include "framework/foundation/effects/effect_module_sound.h"
#include "framework/foundation/effects/effect_module_sprite_alpha.h"
#include "framework/foundation/effects/effect_module_trail.h"
#include "framework/foundation/sound/sound_manager.h"

namespace Veskor::Framework {
namespace {

using CallOrder = EffectModule::CallOrder;
constexpr float kStep = 0.1f;

// One log shared by all Recorders. It is static and so outlives a single test, which is why SetUp
// clears it, and why tests clear it again after acquiring or pooling to leave out what that
// logged.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Logs every call with its name; its orders are set by the template.
struct Recorder : EffectModule {
    // Hands over the orders held in the fields, so a template has to set play, stop and update
    // before its modules are initialized.
    void InitializeEffect(InitializeArgs& _args) override {
        _args.playOrder = play;
        _args.stopOrder = stop;
        _args.updateOrder = update;
    }
    void PlayEffect() override { Calls().push_back("play " + name); }
    void StopEffect() override { Calls().push_back("stop " + name); }
    // Counted instead of logged: an entry per frame would bury the play, stop and reset sequence
    // that the tests compare as a whole.
    void UpdateEffect() override { ++updates; }
    void ResetEffect() override { Calls().push_back("reset " + name); }
    std::string name;
    // With update at None a recorder asks for no per-frame call; the burst template is the one
    // that switches it on.
    CallOrder play = CallOrder::Normal, stop = CallOrder::Normal, update = CallOrder::None;
    int updates = 0;
};

// Returns the recorder because the update order is not a parameter; a caller that wants updates
// sets it on the result.
Recorder* AddRecorder(engine::Object* _object, std::string _name, CallOrder _play, CallOrder _stop) {
    auto* r = _object->AddComponent<Recorder>();
    r->name = std::move(_name);
    r->play = _play;
    r->stop = _stop;
    return r;
}

// Fixture with a ready "fx/burst" template: 2 s of play, 1 s of stopping and one logging module on
// the root. Tests that need another shape register their own prefab.
class EffectTest : public testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        engine::RegisterPrefab("fx/burst", [] {
            engine::Object* root = engine::CreateObject("Burst");
            auto* effect = root->AddComponent<EffectRoot>();
            effect->m_Duration = 2.0f;
            effect->m_StopDuration = 1.0f;
            AddRecorder(root, "root", CallOrder::Normal, CallOrder::Normal)->update = CallOrder::Normal;
            return root;
        });
        engine::RegisterPrefab("fx/plain", [] { return engine::CreateObject("Plain"); });
        burst = engine::LoadTemplate("fx/burst");
    }
    static void Run(float _seconds) {
        // Rounds to the nearest whole number of frames. 0.3f / kStep can land just below 3 in
        // float, and a plain cast would then run 2 frames instead of 3.
        for (int i = 0; i < static_cast<int>(_seconds / kStep + 0.5f); ++i) engine::StepFrame(kStep);
    }
    // Turns a failed lookup into null, so a test can assert on the pointer before it reads the
    // root's state.
    static EffectRoot* Root(const EffectHandle& _h) {
        EffectRoot* root = nullptr;
        return _h.TryGetInstance(0, root) ? root : nullptr;
    }
    engine::Object* burst = nullptr;
};

TEST_F(EffectTest, PlaysForItsDurationStopsThenReturnsToThePool) {
    EffectHandle h = EffectManager::Acquire(burst, {1, 2, 3}, glm::quat(1, 0, 0, 0));
    EffectRoot* root = Root(h);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->GetObject().ActiveSelf()) << "idle until played";
    EXPECT_EQ(root->GetTransform().Position(), glm::vec3(1, 2, 3));
    // Drops anything logged while the instance was acquired, so the sequence checked below starts
    // with the play.
    Calls().clear();
    h.Play();
    // Checked before any frame has run: without a delay, the modules are played inside Play()
    // itself.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"play root"}));

    // Frame by frame: when each state begins, in seconds after the play.
    std::vector<std::pair<EffectState, float>> states;
    EffectState last = root->state();
    // 40 frames are 4 s, enough for 2 s of playing, 1 s of stopping and the extra frame in which
    // the root goes back to the pool.
    for (int frame = 1; frame <= 40; ++frame) {
        engine::StepFrame(kStep);
        // Notes changes only. The assignment inside the call updates last first, so the check
        // below already sees the state of this frame.
        if (root->state() != last) states.emplace_back(last = root->state(), static_cast<float>(frame) * kStep);
        if (last == EffectState::Stopping) {
            EXPECT_FALSE(h.isPlaying()) << "a stopping effect does not count as playing";
        }
    }
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0].first, EffectState::Stopping);
    // One frame of tolerance, since summed float steps may reach 2 s a frame early or late; the
    // small extra covers rounding in the comparison itself.
    EXPECT_NEAR(states[0].second, 2.0f, kStep + 1e-4f);
    EXPECT_EQ(states[1].first, EffectState::Done);
    EXPECT_NEAR(states[1].second - states[0].second, 1.0f, kStep + 1e-4f);
    EXPECT_EQ(states[2].first, EffectState::None);
    // Done lasts a single frame: about 3.0 s when it begins, about 3.1 s when the state is None
    // again.
    EXPECT_NEAR(states[2].second - states[1].second, kStep, 1e-4f) << "returned in the next update";
    EXPECT_EQ(Calls(), (std::vector<std::string>{"play root", "stop root", "reset root"}));
    // Once returned, the root has no valid id and is inactive. The raw pointer stays usable here
    // because the pool keeps the object instead of destroying it.
    EXPECT_EQ(root->id(), -1);
    EXPECT_FALSE(root->GetObject().ActiveSelf());

    // The handle belongs to a finished run. Neither call may reach the pooled root, or an old
    // owner could start or stop an effect that somebody else has acquired since.
    h.Play();
    h.Stop();
    EXPECT_FALSE(h.isPlaying());
    EXPECT_EQ(Calls().size(), 3u) << "the kept handle is stale";
    EXPECT_EQ(root->state(), EffectState::None);
}

TEST_F(EffectTest, StopDuringTheDelayEndsWithoutAnyCall) {
    EffectHandle h = EffectManager::Acquire(burst, {}, glm::quat(1, 0, 0, 0));
    EffectRoot* root = Root(h);
    ASSERT_NE(root, nullptr);
    // Set on this instance after Acquire and before Play. Both values are 0.5, which leaves no
    // room for variation in the delay.
    root->m_PlayDelay = {0.5f, 0.5f};
    Calls().clear();
    h.Play();
    // An effect waiting out its delay already counts as playing, although no module has been
    // called.
    EXPECT_TRUE(h.isPlaying());
    // Three frames, 0.3 s, so the stop falls well inside the 0.5 s delay.
    Run(0.3f);
    EXPECT_TRUE(Calls().empty());
    h.Stop();
    // The handle still resolves right after the stop. The root has gone straight to Done, without
    // Stopping, because nothing was played that would need time to fade.
    EffectRoot* stopped = Root(h);
    ASSERT_NE(stopped, nullptr);
    EXPECT_EQ(stopped->state(), EffectState::Done);
    Run(1.0f);
    // Only the reset on return is logged. A module that was not played gets no stop either.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"reset root"}));

    // The same delay left to run out. It is set again, so the test does not depend on which pooled
    // root is handed out or on what that root kept.
    EffectHandle again = EffectManager::Acquire(burst, {}, glm::quat(1, 0, 0, 0));
    EffectRoot* next = Root(again);
    ASSERT_NE(next, nullptr);
    next->m_PlayDelay = {0.5f, 0.5f};
    Calls().clear();
    again.Play();
    // Silent at 0.4 s and played by 0.6 s: the 0.5 s delay ends between the two checks, with a
    // frame to spare on either side.
    Run(0.4f);
    EXPECT_TRUE(Calls().empty());
    Run(0.2f);
    EXPECT_EQ(Calls().back(), "play root");
}

TEST_F(EffectTest, LoopingOneShotRunsPlayAndStopAtOnceThenEnds) {
    engine::RegisterPrefab("fx/loop", [] {
        engine::Object* root = engine::CreateObject("Loop");
        root->AddComponent<EffectRoot>()->m_Loop = true;
        AddRecorder(root, "loop", CallOrder::Normal, CallOrder::Normal);
        return root;
    });
    engine::Object* loop = engine::LoadTemplate("fx/loop");
    // Building the pool before the log is cleared keeps the creation of the clones out of the
    // sequence checked below.
    EffectManager::instance()->CreatePool(loop, 2);
    Calls().clear();
    EffectManager::PlayOneShot(loop, {}, glm::quat(1, 0, 0, 0));
    // A loop has no end of its own and a one-shot gives the caller no handle to stop it with. So
    // the stop follows the play within the same call, before any frame runs.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"play loop", "stop loop"}));
    // Long enough for the stopping phase and the return to the pool, whose last trace is the
    // reset.
    Run(1.2f);
    EXPECT_EQ(Calls().back(), "reset loop");
    // A null template must be tolerated; the test passes here simply by getting past the call.
    EffectManager::PlayOneShot(nullptr, {}, glm::quat(1, 0, 0, 0));
}

// Depth decides first, from the root down. Among modules at the same depth the later order is
// called first, so Late runs before Early.
TEST_F(EffectTest, ModulesAreCalledByDepthThenOrder) {
    engine::RegisterPrefab("fx/tree", [] {
        engine::Object* root = engine::CreateObject("Tree");
        root->AddComponent<EffectRoot>();
        engine::Object* child = engine::CreateObject("Child", &root->GetTransform());
        engine::Object* grandchild = engine::CreateObject("Grandchild", &child->GetTransform());
        // The modules are added in a mixed sequence, deepest first, so that neither creation order
        // nor declared order alone could give the expected result.
        AddRecorder(grandchild, "deep early", CallOrder::VeryEarly, CallOrder::VeryLate);
        AddRecorder(child, "child normal", CallOrder::Normal, CallOrder::Normal);
        // A stop order of None leaves the module out: "root early" is played but is missing from
        // the expected stops.
        AddRecorder(root, "root early", CallOrder::Early, CallOrder::None);
        AddRecorder(child, "child very late", CallOrder::VeryLate, CallOrder::Early);
        AddRecorder(root, "root late", CallOrder::Late, CallOrder::VeryEarly);
        return root;
    });
    EffectHandle h = EffectManager::Acquire(engine::LoadTemplate("fx/tree"), {}, glm::quat(1, 0, 0, 0));
    Calls().clear();
    h.Play();
    h.Stop();
    // Play and stop are sorted separately. "child very late" is played before "child normal"
    // (VeryLate against Normal) but stopped after it (Early against Normal). "deep early" stops
    // last despite VeryLate, because depth outweighs order.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"play root late", "play root early", "play child very late",
                                                "play child normal", "play deep early", "stop root late",
                                                "stop child normal", "stop child very late", "stop deep early"}));

    // The built-in modules' declared orders give the documented keys.
    struct Case {
        EffectModule* module;
        CallOrder play, stop, update;
    };
    engine::Object* holder = engine::CreateObject("Holder");
    const Case cases[] = {
        {holder->AddComponent<EffectModuleParticle>(), CallOrder::VeryLate, CallOrder::Early, CallOrder::None},
        {holder->AddComponent<EffectModuleSound>(), CallOrder::Late, CallOrder::Normal, CallOrder::None},
        {holder->AddComponent<EffectModuleSpriteAlpha>(), CallOrder::Late, CallOrder::None, CallOrder::Normal},
        {holder->AddComponent<EffectModuleTrail>(), CallOrder::VeryLate, CallOrder::None, CallOrder::None},
    };
    for (const Case& c : cases) {
        // Fresh arguments for each module: one that leaves an order untouched is then compared
        // with the default and not with what the previous module wrote.
        EffectModule::InitializeArgs args;
        c.module->InitializeEffect(args);
        EXPECT_EQ(args.playOrder, c.play);
        EXPECT_EQ(args.stopOrder, c.stop);
        EXPECT_EQ(args.updateOrder, c.update);
    }
}

TEST_F(EffectTest, TemplateWithoutRootGivesTheEmptyHandleAndKeepsTheClone) {
    engine::Object* plain = engine::LoadTemplate("fx/plain");
    // A clone without an EffectRoot cannot be played, so the caller gets the invalid handle.
    EXPECT_EQ(EffectManager::Acquire(plain, {}, glm::quat(1, 0, 0, 0)), EffectHandle::invalid);
    EffectManager::EffectManagerInternal* manager = EffectManager::instance();
    // The failed Acquire must not leak its clone. Two were created and both are free, so repeated
    // attempts can reuse them.
    EXPECT_EQ(manager->GetOrCreatePool(plain).totalCount, 2);
    EXPECT_EQ(manager->GetOrCreatePool(plain).free.size(), 2u);
    EXPECT_EQ(EffectManager::Acquire(nullptr, {}, glm::quat(1, 0, 0, 0)), EffectHandle::invalid);
}

TEST_F(EffectTest, ParticlesSpritesTrailsAndSoundFollowTheEffect) {
    engine::RegisterPrefab("fx/full", [] {
        engine::Object* root = engine::CreateObject("Full");
        auto* effect = root->AddComponent<EffectRoot>();
        effect->m_Duration = 1.0f;
        effect->m_StopDuration = 0.5f;
        auto* particles = root->AddComponent<engine::ParticleSystem>();
        // Keeps the particle system from starting by itself, so the emission seen after Play comes
        // from the module.
        particles->playOnAwake = false;
        root->AddComponent<EffectModuleParticle>();
        engine::Object* glow = engine::CreateObject("Glow", &root->GetTransform());
        auto* sprite = glow->AddComponent<engine::SpriteRenderer>();
        // The pointer is wired inside the template. The alpha checks below read the clone's
        // sprite, so they hold only if the clone's module refers to its own renderer.
        glow->AddComponent<EffectModuleSpriteAlpha>()->m_SpriteRenderer = sprite;
        // Turned on deliberately, to show that the trail module turns it off again: a trail that
        // destroys its object would take a pooled effect apart.
        glow->AddComponent<engine::TrailRenderer>()->autodestruct = true;
        glow->AddComponent<EffectModuleTrail>();
        auto* sound = glow->AddComponent<EffectModuleSound>();
        auto config = std::make_shared<SoundConfig>();
        // A 3 s clip outlasts the 1.5 s effect, which lets the test see that the sound goes on
        // after the effect has begun to stop.
        config->m_InClip = engine::LoadAudioClip("whoosh", 3.0f);
        sound->m_SoundCue = std::make_shared<SoundCue>();
        sound->m_SoundCue->m_Entries.push_back({config});
        return root;
    });
    engine::CreateObject("Ear")->AddComponent<engine::AudioListener>();
    EffectHandle h = EffectManager::Acquire(engine::LoadTemplate("fx/full"), {5, 0, 0}, glm::quat(1, 0, 0, 0));
    EffectRoot* root = Root(h);
    ASSERT_NE(root, nullptr);
    auto* particles = root->GetComponent<engine::ParticleSystem>();
    engine::Object* glow = &root->GetTransform().GetChild(0)->GetObject();
    auto* sprite = glow->GetComponent<engine::SpriteRenderer>();
    auto* trail = glow->GetComponent<engine::TrailRenderer>();
    ASSERT_TRUE(particles != nullptr && sprite != nullptr && trail != nullptr);
    EXPECT_FALSE(trail->autodestruct);
    // Acquiring may already have cleared the trail, so the later checks count from here and not
    // from zero.
    const int clearsBefore = trail->ClearCount();
    h.Play();
    EXPECT_TRUE(particles->IsEmitting());
    EXPECT_EQ(sprite->color.a, 0.0f);
    EXPECT_EQ(trail->ClearCount(), clearsBefore + 1);
    // Copied while the effect plays, so the voice can still be queried after the module has let go
    // of it.
    SoundHandle voice = root->GetComponentInChildren<EffectModuleSound>()->m_Handle;
    SoundInstance* instance = nullptr;
    ASSERT_TRUE(voice.TryGetInstance(0, instance));
    // The sound hangs under the effect's root even though its module sits on the child, and so
    // moves with the whole effect.
    EXPECT_EQ(instance->GetTransform().Parent(), &root->GetTransform());
    EXPECT_EQ(instance->GetTransform().Position(), glm::vec3(5, 0, 0));

    Run(0.1f);
    // 0.4 after 0.1 s fits a steady rise of 4 per second, which would be full after 0.25 s. At 0.4
    // s, checked next, the alpha must be held at exactly 1.
    EXPECT_NEAR(sprite->color.a, 0.4f, 1e-4);
    Run(0.3f);
    EXPECT_EQ(sprite->color.a, 1.0f);
    // 1.1 s since the play: past the 1 s duration and inside the 0.5 s of stopping.
    Run(0.7f);   // stopping
    EXPECT_EQ(root->state(), EffectState::Stopping);
    EXPECT_FALSE(particles->IsEmitting());
    EXPECT_EQ(instance->GetTransform().Parent(), nullptr) << "the sound is let go where it is";
    EXPECT_TRUE(voice.isPlaying()) << "a one-off sound plays out";
    // 1.3 s since the play, with the sprite on its way out.
    Run(0.2f);
    EXPECT_LT(sprite->color.a, 0.5f);
    // 1.8 s in total, beyond the 1.5 s of play and stop and the one frame spent in Done.
    Run(0.5f);
    EXPECT_EQ(root->state(), EffectState::None);
    EXPECT_GT(trail->ClearCount(), clearsBefore + 1) << "cleared again on reset";
}

// One receiver method serves several kinds of event object: the type of the last MakeEvent
// argument decides whether a sound, an effect or nothing is played.
TEST_F(EffectTest, AnimationEventsPlayCuesAndEffects) {
    engine::CreateObject("Ear")->AddComponent<engine::AudioListener>();
    engine::Object* dog = engine::CreateObject("Dog");
    dog->GetTransform().SetPosition({2, 0, 0});
    dog->AddComponent<AnimatorEventReceiver>();
    auto config = std::make_shared<SoundConfig>();
    config->m_InClip = engine::LoadAudioClip("woof", 0.5f);
    auto cue = std::make_shared<SoundCue>();
    cue->m_Entries.push_back({config});

    // The pool exists before the log is cleared, so the event below adds nothing but its own play.
    EffectManager::instance()->CreatePool(burst, 2);
    Calls().clear();
    // The cue is played during SendMessage; the count is checked without stepping a frame.
    dog->SendMessage("OnAnimatorEvent", engine::MakeEvent(0.1f, "OnAnimatorEvent", "", 0, 0, cue));
    EXPECT_EQ(engine::AudioLog::CountOf("woof"), 1);
    dog->SendMessage("OnAnimatorEvent",
                     engine::MakeEvent(0.1f, "OnAnimatorEvent", "", 0, 0, engine::Ref<engine::Object>(burst)));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"play root"}));
    // A template without an EffectRoot and a plain number are both ignored: the log and the clip
    // count stay where they were.
    dog->SendMessage("OnAnimatorEvent",
                     engine::MakeEvent(0.1f, "OnAnimatorEvent", "", 0, 0,
                                       engine::Ref<engine::Object>(engine::LoadTemplate("fx/plain"))));
    dog->SendMessage("OnAnimatorEvent", engine::MakeEvent(0.1f, "OnAnimatorEvent", "", 0, 0, 42));
    EXPECT_EQ(Calls().size(), 1u);
    EXPECT_EQ(engine::AudioLog::CountOf("woof"), 1);
}

} // namespace
} // namespace Veskor::Framework
