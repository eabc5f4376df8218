/*
 * Checks the typed key-value containers, the lock made of requesters and the growing ring queue.
 * Container entries are found by type plus id, so one id can hold a float, an int and a string
 * side by side. The two handler types below give object entries a base and a derived type to be
 * stored and looked up under.
 */
#include "core/containers/ContainerBehaviour.h"
#include "core/containers/LocksContainer.h"
#include "core/containers/RingQueue.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Containers = EngineTest;

struct Handler : virtual Object {};
struct WaveHandler final : Handler {};

TEST_F(Containers, ValuesAreKeptByTypeAndId) {
    Container container;
    EXPECT_EQ(container.Get<float>("Speed"), 0);
    EXPECT_FALSE(container.Has<float>("Speed"));
    EXPECT_TRUE(container.Add<float>(2, "Speed"));
    EXPECT_FALSE(container.Add<float>(3, "Speed"));
    EXPECT_EQ(container.GetOrAdd<float>(4, "Speed"), 2);
    EXPECT_EQ(container.GetOrAdd<int>("Speed"), 0);
    container.AddOrSet<std::string>("fast", "Speed");
    EXPECT_EQ(container.Get<std::string>("Speed"), "fast");

    // A raw key is the type name followed directly by the id, so this removes the float entry and
    // leaves the int one.
    EXPECT_TRUE(container.RemoveByKey("floatSpeed"));
    EXPECT_FALSE(container.Remove<float>("Speed"));
    EXPECT_TRUE(container.Has<int>("Speed"));
}

TEST_F(Containers, ObjectsAreKeptUnderTheNamedOrTheirOwnType) {
    const auto container = SceneObject::Create("Store")->AddComponent<ContainerBehaviour>();
    const Ref<Handler> handler = New<WaveHandler>();
    container->Add(handler, "Own");
    container->Add<Handler>(handler, "Named");
    container->Add<int>();
    EXPECT_FALSE(container->Has<Handler>("Own"));
    EXPECT_EQ(container->Get<WaveHandler>("Own"), handler);
    EXPECT_EQ(container->Get<Handler>("Named"), handler);
    EXPECT_EQ(container->GetDerived<Handler>(), handler);
    // One object stored under two keys counts twice, and the plain int entry is passed over.
    EXPECT_EQ(container->GetAllDerived<WaveHandler>().ToList().size(), 2u);
    EXPECT_EQ(container->Add<WaveHandler>(), container->GetOrAdd<WaveHandler>());
}

TEST_F(Containers, ACachedKeyIsBuiltOnceAndAllocatesNothing) {
    Container container;
    const ContainerKeyCache<float> key;
    // The first Get fixes the key. Its 30-character id outgrows the usual small-string buffers, so
    // rebuilding it in the loop would show up as an allocation.
    key.Get("Battle.", "SecondsSinceTheLastWave");
    container.GetOrAdd(key);
    const AllocationCounter allocations;
    for (int i = 0; i < 3; ++i) {
        container.AddOrSet(container.Get(key.Named("Ignored")) + 1, key);
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(container.Get<float>("Battle.SecondsSinceTheLastWave"), 3);
    EXPECT_TRUE(container.Remove(key));
    EXPECT_FALSE(container.Has(key));
}

TEST_F(Containers, ALockIsASetOfRequesters) {
    LocksContainer lock;
    std::string events;
    lock.OnLock.Add([&] { events += "+"; });
    lock.OnUnlock.Add([&] { events += "-"; });
    const auto freeze = New<Handler>();

    lock.Lock(freeze);
    // The same requester in another form adds nothing, so a single Unlock of freeze releases it.
    lock.Lock(*freeze);
    lock.Lock("cutscene");
    lock.Unlock("stranger");
    lock.Unlock(Handle(freeze));
    EXPECT_TRUE(lock.IsLocked());
    lock.Unlock(std::string("cutscene"));
    lock.Unlock(freeze);
    EXPECT_EQ(events, "+-");

    lock.Lock(freeze);
    lock.Reset();
    EXPECT_FALSE(lock.IsLocked());
    // Reset also drops the subscribers without an unlock event: the third event came from the Lock
    // before it, and this Lock goes unheard.
    lock.Lock(freeze);
    EXPECT_EQ(events, "+-+");
}

TEST_F(Containers, AQueueKeepsItsOrderWhenItGrowsWrappedAround) {
    RingQueue<int> queue;
    int next = 0;
    // Two in and one out per round moves the head while the queue fills, so growth must preserve a
    // wrapped order; 80 in and 40 out leave 40.
    for (int i = 0; i < 40; ++i) {
        queue.Enqueue(2 * i);
        queue.Enqueue(2 * i + 1);
        EXPECT_EQ(queue.Dequeue(), next++);
    }
    EXPECT_EQ(queue.Count(), 40u);
}

}
}
