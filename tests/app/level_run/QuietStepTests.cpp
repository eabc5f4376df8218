#include "battle/behaviours/bot/BotV4Core.h"
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "engine/assets/Content.h"
#include "support/AllocationCounter.h"

#include <cstdlib>
#include <functional>
#include <new>

namespace game {

namespace {

struct alignas(64) CacheLine {
    char Bytes[64];
};

/// Frees a block in a way that keeps the compiler from pairing it with its allocation and leaving both out.
void Release(void* memory) {
    asm volatile("" : : "g"(memory) : "memory");
    std::free(memory);
}

void Release(int* value) {
    asm volatile("" : : "g"(value) : "memory");
    delete value;
}

void Release(CacheLine* line) {
    asm volatile("" : : "g"(line) : "memory");
    delete line;
}

struct WayToTheHeap {
    const char* Name;
    std::function<void()> Allocate;
};

// A quiet step passes only if the counter sees whatever the game or a library written in C could take from the heap.
TEST(AllocationCounterTest, CountsEveryWayToTheHeap) {
    const WayToTheHeap ways[] = {
        {"new", [] { Release(new int(1)); }},
        {"aligned new", [] { Release(new CacheLine()); }},
        {"malloc", [] { Release(std::malloc(24)); }},
        {"calloc", [] { Release(std::calloc(3, 8)); }},
        {"realloc", [] { Release(std::realloc(nullptr, 24)); }},
        {"aligned_alloc", [] { Release(std::aligned_alloc(64, 64)); }},
        {"posix_memalign",
         [] {
             void* block = nullptr;
             EXPECT_EQ(posix_memalign(&block, 64, 64), 0);
             Release(block);
         }},
    };
    for (const WayToTheHeap& way : ways) {
        const AllocationCounter allocations;
        way.Allocate();
        EXPECT_EQ(allocations.Count(), 1) << way.Name;
    }
}

/// The game's own walkers march on a hero who holds every weapon, from too far away for either to strike.
class QuietStepTest : public BattleTest, public testing::WithParamInterface<int> {
protected:
    QuietStepTest() {
        const Ref<BattleConfig> config = Assets::Require<BattleConfig>("BattleConfig");
        config->Meta = Battle::Config->Meta;
        Battle::SetConfig(config);
    }

    static void GiveEveryWeapon() {
        for (const std::string& name : Content::List("configs/Weapons", ".json")) {
            TheHero().AddWeapon(*Assets::Require<WeaponConfig>("Weapons/" + name));
        }
    }

    /// In rows so tight that each walker presses on its neighbours.
    static void SpawnCrowd(int count) {
        constexpr int RowLength = 40;
        constexpr float Spacing = 0.7f;
        const Ref<EnemyConfig> walker = Assets::Require<EnemyConfig>("Enemies/Walker");
        for (int index = 0; index < count; ++index) {
            const Vector2Int cell = {index % RowLength, index / RowLength};
            TheBattle().CreateUnit(*walker, Vector2(17.0f, 17.0f) - cell.ToFloat() * Spacing);
        }
    }
};

TEST_P(QuietStepTest, AllocatesNothing) {
    StartBattle();
    TheHero().Transform->Teleport({-18.0f, -18.0f});
    GiveEveryWeapon();
    SpawnCrowd(GetParam());
    StepSeconds(2.0f);

    const AllocationCounter allocations;
    Step(50);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(std::ssize(TheBattle().Enemies), GetParam());
}

TEST_F(QuietStepTest, TheBotFleesWithoutAllocating) {
    StartBattle();
    SpawnWalker({4.0f, 0.0f});
    BotV4Core::Attach(TheHero());
    StepSeconds(10.0f);

    const AllocationCounter allocations;
    StepSeconds(3.0f);
    EXPECT_EQ(allocations.Count(), 0);
}

// The larger crowd overflows Box2D's own scratch memory.
INSTANTIATE_TEST_SUITE_P(Crowds, QuietStepTest, testing::Values(10, 1000));

}

}
