/*
 * Checks that a hero action called through the general unit interface runs for the hero and
 * reports an error for other units, and that searching action lists by type goes depth first.
 */
#include "battle/behaviours/vocabulary/HeroAction.h"
#include "battle/behaviours/vocabulary/UnitActionList.h"
#include "battle/fixture/BattleTest.h"

namespace game {
namespace {

using ActionBaseTest = BattleTest;

class Cheer final : public HeroAction {
public:
    int Count = 0;

    using HeroAction::Apply;
    void Apply(Hero& hero, const UnitActionContext& context) override { ++Count; }
};

TEST_F(ActionBaseTest, AHeroActionRefusesOtherUnits) {
    StartBattle();
    Cheer cheer;
    IUnitAction& action = cheer;
    action.Apply(TheHero(), {});
    action.Apply(SpawnEnemy({5, 0}), {});
    EXPECT_TRUE(TakeError("can apply only to hero"));
    EXPECT_EQ(cheer.Count, 1);
}

TEST_F(ActionBaseTest, AnActionIsFoundDepthFirstInLists) {
    const auto nested = New<Cheer>();
    const auto inner = New<UnitActions::List>();
    const auto outer = New<UnitActions::List>();
    outer->Actions = {inner};
    EXPECT_FALSE(UnitActionExtension::GetAction<Cheer>(outer));
    EXPECT_FALSE(UnitActionExtension::GetAction<Cheer>(nullptr));

    // The nested action sits one level deeper but in the first entry, so it is found before the
    // one directly in the outer list.
    inner->Actions = {nested};
    outer->Actions.push_back(New<Cheer>());
    EXPECT_TRUE(UnitActionExtension::GetAction<Cheer>(outer) == nested);
}

}
}
