// framework/foundation/messages/message.h - the framework's typed publish/subscribe bus.
//
// A message is a small value record deriving from IMessage; a receiver is any
// object deriving from IMessageReceiver<T> for that type (one class may receive
// several types). Senders and receivers never know each other. For every type
// the bus keeps two receiver lists: an ordinary one, emptied at every scene
// change by ResetMessageSystemMessage, and a permanent one that lives for the
// whole run (until engine::ResetWorld).
//
//   struct Screen : engine::Component, IMessageReceiver<LanguageChangedMessage> {
//       void OnEnable() override  { Message::Subscribe<LanguageChangedMessage>(this); }
//       void OnDisable() override { Message::Unsubscribe<LanguageChangedMessage>(this); }
//       void OnReceiveMessage(LanguageChangedMessage) override { Refresh(); }
//   };
//   Message::Send(LanguageChangedMessage{});
//
// Delivery order: permanent receivers first, then ordinary ones; inside each
// list the newest receiver first. Receivers added during a send are not served
// by it. A receiver that unsubscribes itself or others while a message is
// delivered leaves an empty entry behind instead of shifting the list, so the
// walk neither skips nor repeats anyone; empty entries are dropped once no
// walk of that list is running. A receiver leaves every list of its type when
// it is destroyed, also a list that a reset replaced while it was being
// walked, so a walk never reaches a dangling receiver.
//
// Main thread only. Sending allocates nothing.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/reset.h"

namespace Veskor::Framework {

// Marker base of every message type.
struct IMessage {};

// Sent by the scene loader at every scene change: every used type drops its
// ordinary receivers.
struct ResetMessageSystemMessage : IMessage {};

template <class T> class IMessageReceiver;

class Message {
public:
    Message() = delete;

    // sending
    template <class T> static void Send(T message);          // permanent receivers, then ordinary ones

    // subscribing (no duplicate check: a receiver added twice is served twice)
    template <class T> static void Subscribe(IMessageReceiver<T>* listener);
    template <class T> static void PermanentSubscribe(IMessageReceiver<T>* listener);
    // Removes the first occurrence from the ordinary list, then from the permanent list.
    template <class T> static void Unsubscribe(IMessageReceiver<T>* listener);

    // The per-type state behind the facade; the facade only forwards to it.
    template <class T> class MessageInternal;
};

template <class T>
class IMessageReceiver {
public:
    IMessageReceiver() = default;
    IMessageReceiver(const IMessageReceiver&) = default;
    IMessageReceiver& operator=(const IMessageReceiver&) = default;
    virtual ~IMessageReceiver();
    virtual void OnReceiveMessage(T message) = 0;
};

template <class T>
class Message::MessageInternal {
public:
    using Receiver = IMessageReceiver<T>;

    // Receives ResetMessageSystemMessage for T and replaces T's ordinary list.
    class ResetMessageSystemMessageHandler final : public IMessageReceiver<ResetMessageSystemMessage> {
    public:
        void OnReceiveMessage(ResetMessageSystemMessage) override { MessageInternal::ResetOrdinary(); }
    };

    static void AddListener(Receiver* listener) { Ordinary().entries.push_back(listener); }
    static void RemoveListener(Receiver* listener) { RemoveFirst(Ordinary(), listener); }
    static void AddPermanentListener(Receiver* listener) { Permanent().entries.push_back(listener); }
    static void RemovePermanentListener(Receiver* listener) { RemoveFirst(Permanent(), listener); }
    // entries of each list, empty ones included (0 before the type is set up)
    [[nodiscard]] static size_t ListenerCount() { return State().ordinary ? State().ordinary->entries.size() : 0; }
    [[nodiscard]] static size_t PermanentListenerCount() {
        return State().permanent ? State().permanent->entries.size() : 0;
    }
    [[nodiscard]] static bool IsSetUp() { return State().ordinary != nullptr; }

    static void Send(const T& message) {
        SetUp();
        Send(message, State().permanent);
        // Read afresh: a reset handler may have replaced the ordinary list meanwhile.
        Send(message, State().ordinary);
    }

    // Every occurrence, from both lists and from any list still being walked
    // (one that a reset replaced mid-walk); a destroyed receiver calls this.
    static void RemoveEverywhere(Receiver* listener) {
        TypeState& s = State();
        for (List* walked : s.walks) RemoveAll(*walked, listener);
        if (!s.ordinary) return;   // never set up, or reset: nothing more to remove
        RemoveAll(*s.ordinary, listener);
        RemoveAll(*s.permanent, listener);
    }

private:
    struct List {
        std::vector<Receiver*> entries;   // oldest first; null = empty entry
        int walking = 0;                  // walks of this list in progress
        bool hasEmpty = false;
    };
    struct TypeState {
        std::shared_ptr<List> ordinary;     // s_ReceiverList
        std::shared_ptr<List> permanent;    // s_PermanentReceiverList
        std::unique_ptr<ResetMessageSystemMessageHandler> resetHandler;   // s_ResetMessageSystemHandler
        std::vector<List*> walks;           // lists being walked now, innermost last
    };

    // Kept for the whole process: receivers may be destroyed during static
    // destruction and still unsubscribe.
    static TypeState& State() {
        static TypeState* state = new TypeState;
        return *state;
    }

    static void SetUp() {
        TypeState& s = State();
        if (s.ordinary) return;
        static const bool s_ResetRegistered = (engine::RegisterReset([] { Forget(); }), true);
        (void)s_ResetRegistered;
        s.ordinary = std::make_shared<List>();
        s.permanent = std::make_shared<List>();
        s.resetHandler = std::make_unique<ResetMessageSystemMessageHandler>();
        MessageInternal<ResetMessageSystemMessage>::AddPermanentListener(s.resetHandler.get());
    }

    static List& Ordinary() { SetUp(); return *State().ordinary; }
    static List& Permanent() { SetUp(); return *State().permanent; }

    static void ResetOrdinary() { State().ordinary = std::make_shared<List>(); }

    static void Forget() {
        TypeState& s = State();
        s.ordinary.reset();
        s.permanent.reset();
        s.resetHandler.reset();
    }

    static void Send(const T& message, std::shared_ptr<List> list) {
        // The local reference keeps a list alive that a reset replaces mid-walk;
        // the walk registers it so that a receiver destroyed meanwhile leaves it too.
        struct Walk {
            List& l;
            explicit Walk(List& _l) : l(_l) {
                ++l.walking;
                State().walks.push_back(&l);
            }
            ~Walk() {
                State().walks.pop_back();
                if (--l.walking == 0 && l.hasEmpty) Compact(l);
            }
            Walk(const Walk&) = delete;
            Walk& operator=(const Walk&) = delete;
        } walk(*list);
        const size_t count = list->entries.size();
        for (size_t i = count; i-- > 0;) {
            Receiver* receiver = list->entries[i];
            if (receiver == nullptr) {
                list->hasEmpty = true;
                continue;
            }
            receiver->OnReceiveMessage(message);
        }
    }

    static void Compact(List& l) {
        std::erase(l.entries, nullptr);
        l.hasEmpty = false;
    }

    static void Drop(List& l, size_t index) {
        if (l.walking > 0) {
            l.entries[index] = nullptr;
            l.hasEmpty = true;
        } else {
            l.entries.erase(l.entries.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }

    static void RemoveFirst(List& l, Receiver* listener) {
        if (listener == nullptr) return;
        auto it = std::find(l.entries.begin(), l.entries.end(), listener);
        if (it != l.entries.end()) Drop(l, static_cast<size_t>(it - l.entries.begin()));
    }

    static void RemoveAll(List& l, Receiver* listener) {
        for (size_t i = l.entries.size(); i-- > 0;) {
            if (l.entries[i] == listener) Drop(l, i);
        }
    }
};

// --- templates ----------------------------------------------------------------

template <class T>
IMessageReceiver<T>::~IMessageReceiver() {
    Message::MessageInternal<T>::RemoveEverywhere(this);
}

template <class T> void Message::Send(T message) { MessageInternal<T>::Send(message); }
template <class T> void Message::Subscribe(IMessageReceiver<T>* listener) { MessageInternal<T>::AddListener(listener); }
template <class T> void Message::PermanentSubscribe(IMessageReceiver<T>* listener) {
    MessageInternal<T>::AddPermanentListener(listener);
}
template <class T> void Message::Unsubscribe(IMessageReceiver<T>* listener) {
    MessageInternal<T>::RemoveListener(listener);
    MessageInternal<T>::RemovePermanentListener(listener);
}

} // namespace Veskor::Framework
