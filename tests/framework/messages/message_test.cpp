/*
 * Pins down the delivery rules of the static message bus: who is served, in what order, and what
 * happens when receivers come, go or send again during a delivery. A message type has two lists,
 * permanent and ordinary; Send walks the permanent one first, and each from newest to oldest.
 * Recorder writes its name to a shared log, which is compared with the expected order, and its
 * onPing hook lets a test change the lists in the middle of a walk.
 */
#include "framework/foundation/messages/message.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>


namespace Veskor::Framework {
namespace {

struct Ping : IMessage {
    int value = 0;
};
struct Pong : IMessage {};

// Records who was served, in order, into a shared log.
struct Recorder : IMessageReceiver<Ping>, IMessageReceiver<ResetMessageSystemMessage> {
    Recorder(std::string _name, std::vector<std::string>* _log) : name(std::move(_name)), log(_log) {}
    void OnReceiveMessage(Ping) override {
        log->push_back(name);
        // The name is logged before the hook runs, so a nested send shows up after its sender.
        // Calling an empty std::function would throw, hence the condition.
        if (onPing) onPing();
    }
    void OnReceiveMessage(ResetMessageSystemMessage) override { log->push_back(name + ":reset"); }
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> onPing;
};

using Log = std::vector<std::string>;
using Internal = Message::MessageInternal<Ping>;

TEST(MessageTest, SendingAnUnusedTypeSetsItUpAndReachesNobody) {
    EXPECT_FALSE(Message::MessageInternal<Pong>::IsSetUp());
    Message::Send(Pong{});
    EXPECT_TRUE(Message::MessageInternal<Pong>::IsSetUp());
    EXPECT_EQ(Message::MessageInternal<Pong>::ListenerCount(), 0u);
}

TEST(MessageTest, PermanentReceiversFirstThenNewestToOldest) {
    Log log;
    Recorder a("a", &log), b("b", &log), c("c", &log), p("p", &log), q("q", &log);
    Message::Subscribe<Ping>(&a);
    Message::PermanentSubscribe<Ping>(&p);
    Message::Subscribe<Ping>(&b);
    Message::PermanentSubscribe<Ping>(&q);
    Message::Subscribe<Ping>(&c);
    Message::Send(Ping{});
    // Subscription order was a, p, b, q, c. The permanent pair comes out newest first as q, p,
    // then the ordinary ones as c, b, a, however the two kinds were mixed.
    EXPECT_EQ(log, (Log{"q", "p", "c", "b", "a"}));
}

TEST(MessageTest, EveryReceiverGetsItsOwnCopy) {
    std::vector<int> seen;
    struct Reader : IMessageReceiver<Ping> {
        std::vector<int>* seen;
        explicit Reader(std::vector<int>* _seen) : seen(_seen) {}
        void OnReceiveMessage(Ping message) override {
            seen->push_back(message.value);
            message.value = -1;   // a copy: the next receiver must not see this
            (void)message;
        }
    } first(&seen), second(&seen);
    Message::Subscribe<Ping>(&first);
    Message::Subscribe<Ping>(&second);
    // The empty braces initialise the IMessage base, so the 7 goes to value.
    Message::Send(Ping{{}, 7});
    EXPECT_EQ(seen, (std::vector<int>{7, 7}));
}

TEST(MessageTest, DuplicatesAreServedTwiceAndUnsubscribeRemovesOneFromEachList) {
    Log log;
    Recorder a("a", &log);
    Message::Subscribe<Ping>(&a);
    Message::Subscribe<Ping>(&a);
    Message::PermanentSubscribe<Ping>(&a);
    Message::Send(Ping{});
    EXPECT_EQ(log.size(), 3u);

    // One call takes one entry out of each list: the ordinary one goes from 2 to 1, the permanent
    // one from 1 to 0.
    Message::Unsubscribe<Ping>(&a);
    EXPECT_EQ(Internal::ListenerCount(), 1u);
    EXPECT_EQ(Internal::PermanentListenerCount(), 0u);
    log.clear();
    Message::Send(Ping{});
    EXPECT_EQ(log, (Log{"a"}));

    Recorder stranger("s", &log);
    Message::Unsubscribe<Ping>(&stranger);   // in neither list: nothing changes
    EXPECT_EQ(Internal::ListenerCount(), 1u);
}

TEST(MessageTest, EmptyEntriesAreDroppedOnTheNextWalk) {
    Log log;
    Recorder a("a", &log);
    Message::Subscribe<Ping>(nullptr);
    Message::Subscribe<Ping>(&a);
    Message::PermanentSubscribe<Ping>(nullptr);
    EXPECT_EQ(Internal::ListenerCount(), 2u);
    Message::Send(Ping{});
    EXPECT_EQ(log, (Log{"a"}));
    EXPECT_EQ(Internal::ListenerCount(), 1u);
    EXPECT_EQ(Internal::PermanentListenerCount(), 0u);
}

TEST(MessageTest, DestroyedReceiverLeavesEveryList) {
    Log log;
    Recorder a("a", &log);
    {
        // This receiver dies at the end of the block with three entries still in the lists. Unlike
        // Unsubscribe, destruction has to clear duplicates too, or the send would call a dead
        // object.
        Recorder gone("gone", &log);
        Message::Subscribe<Ping>(&gone);
        Message::Subscribe<Ping>(&gone);
        Message::PermanentSubscribe<Ping>(&gone);
        Message::Subscribe<Ping>(&a);
    }
    Message::Send(Ping{});
    EXPECT_EQ(log, (Log{"a"}));
}

// Receivers a..e subscribed in order are served e, d, c, b, a; `act` runs when
// `actor` is served. Every receiver still subscribed and not yet served must be
// served exactly once.
struct ChangeCase {
    const char* what;
    const char* actor;
    std::function<void(std::vector<Recorder>&)> act;
    Log expected;
};

class MessageChangeDuringSendTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(MessageChangeDuringSendTest, NoReceiverIsSkippedOrRepeated) {
    const ChangeCase& c = GetParam();
    Log log;
    std::vector<Recorder> r;
    // The bus keeps addresses, so the receivers must not move once subscribed. Reserving room for
    // all five also means that none moves while the vector fills.
    r.reserve(5);
    for (const char* name : {"a", "b", "c", "d", "e"}) r.emplace_back(name, &log);
    for (Recorder& x : r) Message::Subscribe<Ping>(&x);
    for (Recorder& x : r) {
        if (x.name == c.actor) x.onPing = [&r, &c] { c.act(r); };
    }
    Message::Send(Ping{});
    EXPECT_EQ(log, c.expected) << c.what;
}

void Drop(Recorder& r) { Message::Unsubscribe<Ping>(&r); }

// r[0] is a and r[4] is e. When d drops r[1], b is missing from the log; when b drops e and d,
// which lie behind the walk, a must still get its turn. In the last case a is added a second time
// at the newest end, which the walk has passed, so this send serves it just once.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageChangeDuringSendTest,
    testing::Values(
        ChangeCase{"itself", "c", [](auto& r) { Drop(r[2]); }, {"e", "d", "c", "b", "a"}},
        ChangeCase{"an older one, not yet served", "d", [](auto& r) { Drop(r[1]); }, {"e", "d", "c", "a"}},
        ChangeCase{"newer ones, already served", "b", [](auto& r) { Drop(r[4]); Drop(r[3]); },
                   {"e", "d", "c", "b", "a"}},
        ChangeCase{"itself and every other", "c",
                   [](auto& r) { for (Recorder& x : r) Drop(x); }, {"e", "d", "c"}},
        ChangeCase{"subscribes a newcomer", "d",
                   [](auto& r) { Message::Subscribe<Ping>(&r[0]); }, {"e", "d", "c", "b", "a"}}),
    [](const testing::TestParamInfo<ChangeCase>& _info) { return "Case" + std::to_string(_info.index); });

TEST(MessageTest, ListIsCompactedAfterTheWalk) {
    Log log;
    Recorder a("a", &log), b("b", &log);
    Message::Subscribe<Ping>(&a);
    Message::Subscribe<Ping>(&b);
    // b is newer and is served first, so a is gone before its turn. Its emptied entry must have
    // left the list by the time Send returns.
    b.onPing = [&] { Message::Unsubscribe<Ping>(&a); };
    Message::Send(Ping{});
    EXPECT_EQ(Internal::ListenerCount(), 1u);
    log.clear();
    Message::Send(Ping{});
    EXPECT_EQ(log, (Log{"b"}));
}

TEST(MessageTest, NestedSendOfTheSameTypeCompletesFirst) {
    Log log;
    Recorder a("a", &log), b("b", &log);
    Message::Subscribe<Ping>(&a);
    Message::Subscribe<Ping>(&b);
    int depth = 0;
    b.onPing = [&] {
        if (depth++ == 0) {
            Message::Unsubscribe<Ping>(&b);   // the inner walk meets its empty entry
            Message::Send(Ping{});
        }
    };
    Message::Send(Ping{});
    // The outer walk serves b, which drops itself and sends again; the inner walk passes over the
    // emptied entry and serves a, then the outer one goes on to a.
    EXPECT_EQ(log, (Log{"b", "a", "a"}));
}

TEST(MessageTest, ResetDropsOrdinaryReceiversAndKeepsPermanentOnes) {
    Log log;
    Recorder ordinary("o", &log), permanent("p", &log), resetListener("r", &log);
    Message::Subscribe<Ping>(&ordinary);
    Message::PermanentSubscribe<Ping>(&permanent);
    Message::Subscribe<ResetMessageSystemMessage>(&resetListener);

    // The reset clears the ordinary receivers, those of its own type included, before it delivers,
    // so resetListener misses even this message.
    Message::Send(ResetMessageSystemMessage{});
    EXPECT_TRUE(log.empty());   // ordinary receivers of the reset itself are never called

    Message::Send(Ping{});
    EXPECT_EQ(log, (Log{"p"}));

    Message::Subscribe<Ping>(&ordinary);
    log.clear();
    Message::Send(Ping{});
    EXPECT_EQ(log, (Log{"p", "o"}));
}

TEST(MessageTest, ResetSentByAReceiverLetsTheRunningWalkFinish) {
    Log log;
    Recorder a("a", &log), b("b", &log);
    Message::Subscribe<Ping>(&a);
    Message::Subscribe<Ping>(&b);
    // b is served first, and a is still in the old list that the walk is on, so it gets this Ping.
    // The second send finds the new list empty.
    b.onPing = [] { Message::Send(ResetMessageSystemMessage{}); };
    Message::Send(Ping{});
    EXPECT_EQ(log, (Log{"b", "a"}));
    log.clear();
    Message::Send(Ping{});
    EXPECT_TRUE(log.empty());
}

// A reset replaces the ordinary list while it is being walked; the walk goes
// on over the old list, and a receiver destroyed after the reset must leave
// that list too (a call would be a use after free under the sanitizers).
TEST(MessageTest, ReceiverDestroyedAfterAResetMidWalkIsNotCalled) {
    struct Case {
        const char* what;
        const char* destroys;    // destroys "gone" when served
        const char* nests;       // sends a second Ping when served ("" none)
        Log expected;
    };
    // The permanent p comes first; then the ordinary c, b and gone, newest first.
    // c sends the reset.
    const Case cases[] = {
        {"the receiver that reset destroys it", "c", "", {"p", "c", "b"}},
        {"a later receiver destroys it", "b", "", {"p", "c", "b"}},
        {"destroyed in a nested send of the new lists", "p", "b", {"p", "c", "b", "p"}},
    };
    for (const Case& c : cases) {
        engine::RunResets();
        Log log;
        auto gone = std::make_unique<Recorder>("gone", &log);
        Recorder p("p", &log), b("b", &log), first("c", &log);
        Message::PermanentSubscribe<Ping>(&p);
        Message::Subscribe<Ping>(gone.get());
        Message::Subscribe<Ping>(&b);
        Message::Subscribe<Ping>(&first);
        // Holds back the destruction until c has sent the reset: in the third case p is served
        // first, with the flag still false, and must leave gone alive.
        bool reset = false;
        bool nested = false;
        for (Recorder* r : {&p, &b, &first}) {
            r->onPing = [&c, &gone, &reset, &nested, r] {
                if (r->name == "c") {
                    Message::Send(ResetMessageSystemMessage{});
                    reset = true;
                }
                // In the third case b's send walks the new lists, where only p is left; p then
                // destroys gone before the outer walk over the old list has reached it.
                if (r->name == c.nests && !nested) {
                    nested = true;
                    Message::Send(Ping{});
                }
                if (r->name == c.destroys && reset) gone.reset();
            };
        }
        Message::Send(Ping{});
        EXPECT_EQ(log, c.expected) << c.what;
        EXPECT_EQ(gone, nullptr) << c.what;
    }
}

TEST(MessageTest, WorldResetForgetsEveryType) {
    Log log;
    Recorder p("p", &log);
    Message::PermanentSubscribe<Ping>(&p);
    // Unlike ResetMessageSystemMessage, this drops permanent receivers as well and leaves the type
    // not set up, so the send below starts again with empty lists.
    engine::RunResets();
    EXPECT_FALSE(Internal::IsSetUp());
    Message::Send(Ping{});
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace Veskor::Framework
