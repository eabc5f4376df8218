/*
 * Exercises the object pools: the general pool, the plain pool of scene objects, the pool for a
 * single template, the growing list of rows and the recycled memory of plain objects. Most tests
 * share a fixture whose pool puts instances under Root, so the number of Root's children tells how
 * many were really made. A probe component counts resets and parkings and notes where it woke,
 * which shows the order of the pool's steps and not just their outcome.
 */
#include "core/pools/BehavioursPoolList.h"
#include "core/pools/IOffscreenPoolable.h"
#include "core/pools/PooledMemory.h"
#include "core/pools/ReturnToSceneObjectPoolWithDelay.h"
#include "core/pools/SceneObjectPool.h"
#include "core/pools/TemplatePool.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Templates.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

#include <set>

namespace game {

/// Records what its pool does to it.
class PooledProbe final : public Component, public IOffscreenPoolable {
public:
    // Read from the template's JSON and returned by CanUseOffScreen, so one class serves as both
    // kinds of instance.
    bool Parks = false;
    Vector3 WokeAt;
    int Resets = 0;
    int Parkings = 0;

    bool CanUseOffScreen() const override { return Parks; }
    void OnPoolReset() override { ++Resets; }
    void OnReturnToOffscreen() override { ++Parkings; }
    // Captures the position at the moment of waking; a pool that enabled first and placed
    // afterwards would leave the old position here.
    void WhenEnabled() override { WokeAt = GetTransform().Position(); }
};

// Makes Parks settable by name in a template, which the Parking template below needs.
DESCRIBE(PooledProbe, Component) {
    FIELD(Parks);
}

namespace {

bool IsActive(Handle<SceneItem> item) {
    // Asks for the object's own switch, so the state of its parents does not blur what the pool
    // did.
    return item->GetSceneObject().IsActiveSelf();
}

class Pools : public EngineTest {
protected:
    // Runs after the members are initialized, so Root already exists.
    Pools() { Pool.SetDefaultParent(Root); }

    Handle<Transform> Root = SceneObject::Create("Root")->GetTransform();
    Handle<PooledProbe> Plain = Templates::Parse(R"({ "PooledProbe": {} })")->GetComponent<PooledProbe>();
    Handle<PooledProbe> Parking =
        Templates::Parse(R"({ "PooledProbe": { "Parks": true } })")->GetComponent<PooledProbe>();
    SceneObjectPool Pool;
};

TEST_F(Pools, HandsOutTheOldestIdleInstancePlacedBeforeItWakes) {
    const auto first = Pool.Get(Plain);
    const auto second = Pool.Get(Plain);
    EXPECT_EQ(first->GetTransform().Parent(), Root);
    // Returned in the order second, first, and handed out again in that order: the idle instances
    // form a queue, not a stack.
    EXPECT_TRUE(Pool.Return(second));
    EXPECT_TRUE(Pool.Return(first));
    // A second return is refused. If it were accepted, the same instance would be queued twice and
    // go to two users.
    EXPECT_FALSE(Pool.Return(first));
    EXPECT_FALSE(IsActive(second));

    EXPECT_EQ(Pool.Get(Plain, Vector3(1, 2, 0)), second);
    EXPECT_EQ(second->WokeAt, Vector3(1, 2, 0));
    EXPECT_EQ(Pool.Get(Plain), first);
    // Both idle instances are in use again, so this call has to make a new one.
    EXPECT_NE(Pool.Get(Plain), first);
}

TEST_F(Pools, RegisteringTopsUpAndDeadInstancesAreSkipped) {
    Pool.Register(Plain, 2);
    // The number is a total and not an addition: 2 and then 3 leave three instances, not five. The
    // null template in the next line adds nothing.
    Pool.Register(Plain, 3);
    Pool.Register(nullptr, 3);
    ASSERT_EQ(Root->ChildCount(), 3);
    // Destroyed behind the pool's back while idle. Get must pass over the dead entry and return
    // the next one, which by then is Root's first child, without making a replacement.
    DestroyImmediate(Root->Child(0).GetSceneObject());
    EXPECT_EQ(Pool.Get(Plain), Root->Child(0).GetComponent<PooledProbe>());
    EXPECT_EQ(Root->ChildCount(), 2);
}

TEST_F(Pools, OffscreenInstancesStayActive) {
    Pool.Register(Parking, 1);
    // Registering already parks the instance, before it has been used once.
    EXPECT_EQ(Root->Child(0).Position(), PoolUtils::OffscreenPosition);
    const auto instance = Pool.Get(Parking, Vector3::One);
    EXPECT_EQ(instance->Resets, 1);
    Pool.Return(instance);
    EXPECT_EQ(instance->Parkings, 1);
    EXPECT_EQ(instance->GetTransform().Position(), PoolUtils::OffscreenPosition);
    // Parking replaces switching off: the instance leaves the view by its position alone, so
    // fetching it again does not enable it anew and Resets is what tells it of its reuse.
    EXPECT_TRUE(IsActive(instance));
}

// Preparing makes the instances that Get would have made: a template that could park its idle instances offscreen, but
// was never registered, keeps being switched off, as it was before anything was prepared.
TEST_F(Pools, PreparingMakesIdleInstancesTheWayGetMakesThem) {
    Pool.Prepare(Parking, 2);
    // Two are already idle, so asking for one adds nothing.
    Pool.Prepare(Parking, 1);
    Pool.Prepare(nullptr, 3);
    ASSERT_EQ(Root->ChildCount(), 2);
    const Handle<PooledProbe> prepared = Root->Child(0).GetComponent<PooledProbe>();
    EXPECT_FALSE(IsActive(prepared));

    const auto instance = Pool.Get(Parking, Vector3::One);
    EXPECT_EQ(instance, prepared);
    EXPECT_TRUE(IsActive(instance));
    // No reset and no parking: this template goes through the switch-off path although its Parks
    // flag is true.
    EXPECT_EQ(instance->Resets, 0);
    Pool.Return(instance);
    EXPECT_FALSE(IsActive(instance));
    EXPECT_EQ(instance->Parkings, 0);
    EXPECT_EQ(Pool.Get(Parking), instance) << "one that came back goes before one made ahead";
    // The returned instance is in use again, so this is the second prepared one, and the count of
    // children stays at two.
    EXPECT_NE(Pool.Get(Parking), instance);
    EXPECT_EQ(Root->ChildCount(), 2);
}

TEST_F(Pools, OnlyItsOwnInstancesAreTakenBackOrDestroyed) {
    // Made from the same template but outside the pool. Sharing a template does not make an
    // instance the pool's own.
    const auto stranger = Instantiate(Plain);
    const auto adopted = Instantiate(Plain);
    Pool.Register(Plain, 1);
    // Hands an existing instance over to the pool, which from then on destroys it with its own.
    Pool.RegisterAllocatedInstance(Plain, adopted);
    EXPECT_FALSE(Pool.Return(stranger));
    Pool.DestroyObjects();
    Pool.Dispose();
    EXPECT_FALSE(Pool.Return(adopted));
    // The handles are judged only after a frame has run, when the requested destruction has taken
    // effect. A handle tests false once its object is gone.
    RunFrames();
    EXPECT_TRUE(stranger);
    EXPECT_FALSE(adopted);
    EXPECT_EQ(Root->ChildCount(), 0);
}

TEST_F(Pools, GetAndReturnAllocateNothing) {
    std::array<Handle<PooledProbe>, 40> instances;
    const auto cycle = [&](Handle<PooledProbe> original) {
        for (auto& instance : instances) {
            instance = Pool.Get(original, Vector3::One);
        }
        for (const auto& instance : instances) {
            Pool.Return(instance);
        }
    };
    for (const Handle<PooledProbe>& original : {Parking, Plain}) {
        // Two rounds with a frame after each let instances and containers reach their full size;
        // only the third round is measured.
        cycle(original);
        RunFrames();
        cycle(original);
        RunFrames();
        const AllocationCounter allocations;
        cycle(original);
        EXPECT_EQ(allocations.Count(), 0) << "Parks: " << original->Parks;
        // Control sample: a direct instantiation must raise the counter, which proves that the
        // zero above was really measured.
        Instantiate(original);
        EXPECT_GT(allocations.Count(), 0);
    }
}

TEST_F(Pools, APlainPoolPutsPlacedObjectsAtTheTopOfTheScene) {
    PlainSceneObjectPool pool;
    const Handle<SceneObject> original = Plain->GetSceneObject();
    // A count of 0 makes no instance and only records the parent to use for this original.
    pool.Register(original, 0, Root);
    EXPECT_EQ(pool.Get(original)->GetTransform().Parent(), Root);
    EXPECT_FALSE(pool.Get(original, Vector3::One)->GetTransform().Parent());
}

TEST_F(Pools, AnEffectReturnsItselfAfterItsDelay) {
    const auto original = Templates::Parse(R"({ "ReturnToSceneObjectPoolWithDelay": { "Delay": 0.5 } })");
    const auto effect = Pool.Get(original->GetComponent<ReturnToSceneObjectPoolWithDelay>());
    // The effect needs to know its pool before it can go back to it. The checks at 0.4 and 0.6
    // seconds then enclose the delay of 0.5.
    effect->Init(Pool);
    RunSeconds(0.4f);
    EXPECT_TRUE(IsActive(effect));
    RunSeconds(0.2f);
    EXPECT_FALSE(IsActive(effect));
}

TEST_F(Pools, ATemplatePoolDisposesOnlyOfIdleInstances) {
    TemplatePool<PooledProbe> pool(Plain, Root);
    const auto reused = pool.Get();
    const auto idle = pool.Get();
    const auto dead = pool.Get();
    pool.Return(dead);
    // Returned first and then destroyed, so the dead entry stands at the head of the queue and Get
    // must step past it to reach the reused one.
    DestroyImmediate(dead->GetSceneObject());
    pool.Return(reused);
    pool.Return(idle);
    EXPECT_EQ(pool.Get(), reused);
    // Only what is idle at this moment is destroyed; an instance in use stays with whoever holds
    // it.
    pool.Dispose();
    RunFrames();
    EXPECT_TRUE(IsActive(reused));
    EXPECT_FALSE(idle);
}

TEST_F(Pools, AListGrowsByInactiveCopiesOfItsFirstRow) {
    BehavioursPoolList<PooledProbe> rows;
    rows.Init(Root);
    // Without a first row there is nothing to copy, so Init leaves the list unready and Get
    // throws.
    EXPECT_FALSE(rows.Inited());
    EXPECT_THROW(rows.Get(0), std::out_of_range);

    Instantiate(Plain, Root);
    rows.Init(Root);
    rows.Get(0);
    // Asking for row 3 creates the rows up to it, but switches on just the one asked for; row 2
    // stays off until its own Get.
    EXPECT_TRUE(IsActive(rows.Get(3)));
    EXPECT_FALSE(IsActive(rows.Behaviours[2]));
    rows.DisableStartsWith(1);
    // The search sees active children only, so it finds row 0 alone, while all four rows still
    // exist for later use.
    EXPECT_EQ(Root->GetComponentsInChildren<PooledProbe>().size(), 1u);
    EXPECT_EQ(Root->ChildCount(), 4);
}

/// A plain object of a kind made new for each use.
class PooledRecord : public virtual Object, public PooledMemory<PooledRecord> {
public:
    int Value = 0;
};

/// A larger kind that inherits the base's lists.
class LargerPooledRecord final : public PooledRecord {
public:
    // Makes the object larger than the blocks its base class recycles.
    char More[64] = {};
};

TEST(PooledMemoryTest, AFreedObjectsMemoryMakesTheNextOneFreshAndALargerKindTakesTheHeap) {
    if (__has_feature(address_sanitizer)) {
        GTEST_SKIP() << "the sanitizer must see each free";
    }
    // Two go, so that two blocks and two of the objects' slots are free.
    Ref<PooledRecord> first = New<PooledRecord>();
    Ref<PooledRecord> other = New<PooledRecord>();
    // Leaves a mark in the memory, so that the final check can tell a constructed object from a
    // block reused as it was.
    first->Value = 7;
    other->Value = 7;
    // The addresses must be taken while the objects are alive; after the release there is nothing
    // left to ask.
    const std::set<const void*> freed = {first.Get(), other.Get()};
    first = {};
    other = {};
    Object::FreeUnowned();

    // The allocation function is inherited, so it has to compare sizes: handing out a block of the
    // base's size would let More write past its end.
    const Ref<LargerPooledRecord> larger = New<LargerPooledRecord>();
    EXPECT_FALSE(freed.contains(larger.Get())) << "a larger kind took a block too small for it";

    const AllocationCounter allocations;
    const Ref<PooledRecord> next = New<PooledRecord>();
    // Counting began after the larger object was made, so this zero concerns the recycled block
    // alone.
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_TRUE(freed.contains(next.Get()));
    EXPECT_EQ(next->Value, 0);
}

}

}
