/*
 * Checks the profiling helpers: what they skip while switched off, how markers are named and how
 * created templates are tallied. Miss counts and the tally are shared static state, emptied by
 * taking or resetting.
 */
#include "core/logging/LogConfig.h"
#include "core/logging/Prof.h"
#include "core/logging/ProfTemplateTally.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Profiling = EngineTest;

TEST_F(Profiling, RecordsAndEvaluatesNothingWhileSwitchedOff) {
    int evaluations = 0;
    const auto scope = Prof::Start({"Step"});
    scope.Section({"Part"});
    PROFILED(Prof::Section({"Part"}));
    PROFILED(Prof::SetCounter(ProfCountersPool::PoolMisses, ++evaluations));
    EXPECT_FALSE(Prof::HasCurrent);
    EXPECT_EQ(evaluations, 0);

    // Misses are counted even while profiling is off, and taking them sets the count back to zero.
    ProfCountersPool::CountMiss();
    EXPECT_EQ(ProfCountersPool::TakeMisses(), 1);
    EXPECT_EQ(ProfCountersPool::TakeMisses(), 0);
}

TEST_F(Profiling, MarksAreNamedAfterTheirType) {
    ProfTypedMarkers markers("Upd.");
    // The outer namespace is dropped and the remaining separator becomes a dot.
    EXPECT_EQ(markers.Get(TypeOf<Logs::Battle>()).Name, "Upd.Logs.Battle");
    EXPECT_EQ(markers.Get(TypeOf<Transform>()).Name, "Upd.Transform");
}

TEST_F(Profiling, TheTallyListsTheMostCreatedTemplates) {
    const auto coin = SceneObject::Create("Coin");
    ProfTemplateTally::Count(SceneObject::Create("Arrow"), ProfInstantiateKind::FromPool);
    ProfTemplateTally::Count(nullptr, ProfInstantiateKind::Direct);
    ProfTemplateTally::Count(coin, ProfInstantiateKind::Prealloc);
    coin->SetName("Renamed");
    // Both coin calls count under the name first seen. Coin leads with two, and the limit of 2
    // leaves Arrow as the remainder.
    ProfTemplateTally::Count(coin, ProfInstantiateKind::PoolMiss);
    std::string report;
    ProfTemplateTally::Append(report, 2);
    ProfTemplateTally::Reset();
    // Appending after the reset adds nothing, so the report still holds the first result alone.
    ProfTemplateTally::Append(report, 2);
    EXPECT_EQ(report.substr(report.find('\n') + 1), "Coin: pool 0 / prealloc 1 / miss 1 / direct 0\n"
                                                    "null: pool 0 / prealloc 0 / miss 0 / direct 1\n"
                                                    "... ещё 1 префабов\n");
}

}
}
