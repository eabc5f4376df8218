/*
 * Moves a viewer near and away from a tower and checks when the tower changes between its batched
 * look, IsFastMode, and its normal one. Towers go in through Register, Begin starts the switching
 * and moves views under the root, Update takes the viewer's position, and End puts the views back
 * and empties Entries.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/Unit.h"
#include "modes/tower_defence/towers/TurrholdTowerLod.h"
#include "modes/tower_defence/towers/TurrholdTowerMaterialSwitch.h"

namespace game {
namespace {

class TurrholdTowerLodTest : public BattleTest {
protected:
    Ref<TurrholdTowerLod> Lod = New<TurrholdTowerLod>();

    TurrholdTowerLodTest() {
        StartBattle();
        // Radius 5 with a band of 1 puts the two thresholds at 4 and 6. The root is left empty, as
        // only the reparenting test needs one.
        Lod->Init({}, 5.0f, 1.0f);
    }

    Handle<TurrholdTowerMaterialSwitch> Switch() {
        return SpawnWith<TurrholdTowerMaterialSwitch>(R"({ "TurrholdTowerMaterialSwitch": { "Renderers": [] } })");
    }
};

TEST_F(TurrholdTowerLodTest, TowersSwitchLookOnlyOutsideTheBandAroundTheRadius) {
    Unit& tower = SpawnEnemy({10, 0});
    Lod->Register(tower, Switch());
    Lod->Begin();
    ASSERT_TRUE(Lod->Entries.at(0).IsFastMode);

    struct Case {
        float Distance;
        bool Fast;
    };
    // Batched until nearer than 4, normal until further than 6.
    const std::vector<Case> walk = {{4.5f, true},  {3.9f, false}, {4.5f, false},
                                    {5.5f, false}, {6.1f, true},  {5.5f, true}};
    for (const Case& step : walk) {
        // The tower stands at x = 10, so a viewer at 10 - Distance is exactly that far away. The
        // repeated 4.5 and 5.5 give different answers because inside the band the last look is
        // kept.
        Lod->Update({10.0f - step.Distance, 0.0f});
        EXPECT_EQ(Lod->Entries.at(0).IsFastMode, step.Fast) << "at " << step.Distance;
    }
}

TEST_F(TurrholdTowerLodTest, ABatchedViewWaitsUnderTheRootAndComesHomeToItsBody) {
    const Handle<SceneObject> root = Spawn("{}");
    // Initialising again supplies a real root before Begin, which is when the view is moved there.
    Lod->Init(root->GetTransform(), 5.0f, 1.0f);
    Unit& tower = SpawnEnemy({10, 0});
    Transform& view = tower.Transform->View->GetTransform();
    Transform& body = tower.Transform->Body->GetTransform();
    ASSERT_TRUE(view.IsChildOf(body));
    Lod->Register(tower, Switch());
    Lod->Begin();
    EXPECT_TRUE(view.IsChildOf(root->GetTransform()));
    Lod->End();
    EXPECT_TRUE(view.IsChildOf(body)) << "a pooled body used again elsewhere must bring its view along";
    EXPECT_TRUE(view.Position2D().IsNear({10, 0}));
}

TEST_F(TurrholdTowerLodTest, EndingPutsEveryTowerBackAndForgetsThem) {
    Unit& tower = SpawnEnemy({10, 0});
    Lod->Register(tower, Switch());
    Lod->Register(tower, {});
    EXPECT_EQ(Lod->Entries.size(), 1u) << "a tower without a switch has no level of detail";
    Lod->Update({10, 0});
    EXPECT_FALSE(Lod->Entries.at(0).IsFastMode) << "nothing switches before Begin";
    Lod->Begin();
    Lod->End();
    EXPECT_FALSE(Lod->Active);
    EXPECT_TRUE(Lod->Entries.empty());
}

}
}
