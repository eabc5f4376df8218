/*
 * Checks how long objects live and how events treat their subscribers. A Ref owns an object, a
 * Handle only watches it, and the memory of an object without owners stays until the frame ends.
 * The event tests build on this: they change, clear or destroy an event around a raise and then
 * read what the listeners wrote into Heard. Several also count allocations or live objects, so the
 * order of dropping an owner, running a frame and looking again matters.
 */
#include "engine/object/Event.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

#include <utility>

namespace engine {
namespace {

class INamed : public virtual Object {
public:
    virtual std::string Name() const = 0;
};

class Listener : public virtual Object {
public:
    void Hear(int value) { Heard.push_back(value); }
    void Count() { Heard.push_back(-1); }

    std::vector<int> Heard;
};

class NamedListener final : public Listener, public INamed {
public:
    std::string Name() const override { return "Ann"; }
};

/// Takes itself off an event as it goes, as a worker kept by its subscription may.
class LeavingListener final : public Listener {
public:
    explicit LeavingListener(Event<int>& event) : _event(event) {}
    // Hear is what the test subscribes, so this removes a method that is not on the list, and that
    // must do no harm.
    ~LeavingListener() override { _event.Remove(*this, &Listener::Count); }

private:
    // Held by reference, so the event has to outlive this listener.
    Event<int>& _event;
};

using ObjectTest = EngineTest;

TEST_F(ObjectTest, AHandleDiesWithTheLastRefButTheMemoryLastsTheFrame) {
    const size_t before = Object::LiveCount();
    Ref<Listener> owner = New<Listener>();
    const Handle<Listener> handle = owner;
    Listener& self = *owner;

    owner = nullptr;
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Count(), Error);
    EXPECT_THROW(owner->Count(), Error);
    // The raw reference still points to valid memory here, because no frame has run since the last
    // owner went.
    self.Count();

    RunFrames();
    EXPECT_EQ(Object::LiveCount(), before);
    const Ref<Listener> heir = New<Listener>();
    EXPECT_FALSE(handle) << "the slot is reused under another generation";
    EXPECT_FALSE(handle == heir);
}

TEST_F(ObjectTest, AnObjectThatChangesOwnersWithinAFrameLivesOn) {
    Ref<Listener> owner = New<Listener>();
    const Handle<Listener> handle = owner;
    Listener& listener = *owner;
    owner = nullptr;
    // Taking a Ref from the plain reference before the frame ends gives the object an owner again,
    // and the old handle becomes valid with it.
    const Ref<Listener> next = listener;
    RunFrames();
    EXPECT_TRUE(handle);
}

TEST_F(ObjectTest, CastsCrossBetweenInterfaces) {
    const Ref<Listener> named = New<NamedListener>();
    const Ref<Listener> plain = New<Listener>();
    // The second round asks the same casts again, so an answer remembered from the first has to
    // hold too.
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_EQ(Cast<INamed>(named)->Name(), "Ann");
        EXPECT_FALSE(Is<INamed>(plain));
    }
    EXPECT_TRUE(Cast<INamed>(named) == named);
}

TEST_F(ObjectTest, EventsAllowDuplicatesAndRemoveOneAtATime) {
    Listener listener;
    Event<int> event;
    event.Add(listener, &Listener::Hear);
    event.Add(listener, &Listener::Count);
    event.Add(listener, &Listener::Hear);
    event(1);
    event.Remove(listener, &Listener::Hear);
    event(2);
    // The first raise writes 1, -1, 1. Remove then takes off the later Hear, so the second raise
    // writes 2 before -1.
    EXPECT_EQ(listener.Heard, (std::vector{1, -1, 1, 2, -1}));
}

TEST_F(ObjectTest, ARaiseWorksOnASnapshotEvenIfTheEventIsDestroyed) {
    auto event = std::make_unique<Event<int>>();
    Listener early;
    Listener late;
    event->Add([&] {
        event->Remove(early, &Listener::Hear);
        event->Add(late, &Listener::Hear);
        // The event dies inside its own raise. The early listener, already removed, still hears 7
        // from the snapshot, and the late one hears nothing.
        event.reset();
    });
    event->Add(early, &Listener::Hear);
    event->Raise(7);
    EXPECT_EQ(early.Heard, std::vector{7});
    EXPECT_TRUE(late.Heard.empty());
}

TEST_F(ObjectTest, OnlyAnOwnedSubscriptionKeepsItsObject) {
    Event<int> event;
    Handle<Listener> worker;
    int calls = 0;
    {
        const Ref<Listener> passing = New<Listener>();
        const Ref<Listener> kept = New<Listener>();
        worker = kept;
        // This subscription is tied to the object but does not own it, so it ends with the scope
        // and the lambda does not run.
        event.Add(passing, [&] { ++calls; });
        event.AddOwned(kept, &Listener::Hear);
    }
    RunFrames();
    event(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(worker->Heard, std::vector{3});

    // The event held the last Ref, so removing the subscription ends the worker at once. No
    // subscriber is left, although the passing one was not removed by hand.
    event.Remove(worker, &Listener::Hear);
    EXPECT_FALSE(worker);
    EXPECT_FALSE(event.HasSubscribers());
}

// A pooled object clears its events on return and subscribes again on its next use, in the middle of a battle.
TEST_F(ObjectTest, AClearedEventTakesAsManySubscribersAgainWithoutAllocating) {
    Listener listener;
    Event<int> event;
    const auto subscribeThree = [&] {
        event.Add(listener, &Listener::Hear);
        event.Add(listener, &Listener::Count);
        event.Add(listener, &Listener::Hear);
    };
    subscribeThree();
    event.Clear();
    EXPECT_FALSE(event.HasSubscribers());
    event(1);
    EXPECT_TRUE(listener.Heard.empty());

    // Counting starts after the first three subscriptions, so room must remain from them.
    const AllocationCounter allocations;
    subscribeThree();
    EXPECT_EQ(allocations.Count(), 0);
    event(2);
    EXPECT_EQ(listener.Heard, (std::vector{2, -1, 2}));
}

// Each walker's health and mark are new objects whose events are subscribed once: their lists come from events gone.
TEST_F(ObjectTest, AnEventThatIsGoneHandsItsListToTheNextEventWithoutItsSubscribers) {
    Listener listener;
    Ref<Listener> kept = New<Listener>();
    const Handle<Listener> keptHandle = kept;
    {
        Event<int> gone;
        gone.Add(listener, &Listener::Hear);
        // The exchange empties the local Ref, which leaves the event as the sole owner.
        gone.AddOwned(std::exchange(kept, {}), &Listener::Hear);
        gone.Add(listener, &Listener::Count);
    }
    Object::FreeUnowned();
    EXPECT_FALSE(keptHandle) << "the list kept its subscriber's object";

    Event<int> next;
    const AllocationCounter allocations;
    next.Add(listener, &Listener::Count);
    next.Add(listener, &Listener::Hear);
    EXPECT_EQ(allocations.Count(), 0);
    next(3);
    EXPECT_EQ(listener.Heard, (std::vector{-1, 3}));
}

TEST_F(ObjectTest, AKeptSubscriberMayTouchTheEventWhileItIsCleared) {
    Event<int> event;
    Listener listener;
    // The event owns the leaving listener alone, so clearing it leads to a destructor that calls
    // Remove on the same event.
    event.AddOwned(New<LeavingListener>(event), &Listener::Hear);
    event.Add(listener, &Listener::Hear);
    event.Clear();
    RunFrames();
    event.Add(listener, &Listener::Count);
    event(5);
    EXPECT_EQ(listener.Heard, std::vector{-1});
}

TEST_F(ObjectTest, ALogSubscriberThatLogsDoesNotRecurse) {
    int calls = 0;
    const Subscription echo = Log::OnMessage().Add([&] {
        ++calls;
        Log::Info("echo");
    });
    // The throw is logged, which calls the subscriber once. Its own message must not call it
    // again.
    EXPECT_FALSE(Guard([] { Throw("broken"); }));
    Log::OnMessage().Remove(echo);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(TakeError("broken"));
}

}
}
