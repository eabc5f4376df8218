/*
 * Creates health bars: one for a single unit, one shared by several, or an entry on the HUD's boss
 * bar. The shared bar is first told which enemy configs to expect and then given the unit at hand.
 * After that it listens to the battle's OnUnitCreated until no expected member is missing.
 */
#include "battle/behaviours/vocabulary/actions/HealthBarActions.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hud/BattleUI.h"
#include "battle/runtime/hud/MultipleUnitHealthUI.h"
#include "battle/runtime/hud/UnitHealthUI.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

/// Offers the bar every new unit until all its members are there.
void AwaitMembers(MultipleUnitHealthUI& awaiting) {
    // The bar is registered as the listener, which is what lets RemoveAll(bar) end the
    // subscription later.
    Battle::Active->OnUnitCreated.Add(awaiting, [bar = Handle(awaiting)](Unit& created) {
        bar->Add(created);
        if (bar->NotAppeardUnits.empty()) {
            Battle::Active->OnUnitCreated.RemoveAll(bar);
        }
    });
}

}

DESCRIBE(UnitActions::CreateHealthUI, IUnitAction) {
    FIELD(Template);
    FIELD(AttachToUnit);
    FIELD(DestroyWhenDeath);
    FIELD(Offset);
}

void UnitActions::CreateHealthUI::Apply(Unit& unit, const UnitActionContext& context) {
    const Handle<UnitHealthUI> bar =
        AttachToUnit ? unit.Transform->Instantiate(Template) : Battle::Instantiate(Template);
    bar->Init(unit);
    Transform& placement = bar->GetTransform();
    // Offset is added to the position that the template brings along, so a template placed at a
    // height of 1 with an Offset of 0.5 ends at 1.5.
    placement.SetLocalPosition(placement.LocalPosition() + Vector3{0.0f, Offset, 0.0f});
    // A bar that is neither attached nor marked DestroyWhenDeath is not removed from here when the
    // unit goes.
    if (DestroyWhenDeath || AttachToUnit) {
        unit.OnDestroy.Add(bar, [bar] { Destroy(bar->GetSceneObject()); });
    }
}

DESCRIBE(UnitActions::CreateMultipleHealthUI, IUnitAction) {
    FIELD(Template);
    FIELD(Enemies);
}

void UnitActions::CreateMultipleHealthUI::Apply(Unit& unit, const UnitActionContext& context) {
    const Handle<MultipleUnitHealthUI> bar = Battle::Instantiate(Template);
    // The configs go in before the unit itself, so that the bar knows its members when the first
    // one arrives.
    bar->Add(Ref<EnemyConfig>(Cast<EnemyConfig>(unit.Config)));
    for (const EnemyConfigRef& enemy : Enemies) {
        bar->Add(enemy.Get());
    }
    bar->Add(unit);
    AwaitMembers(*bar);
}

DESCRIBE(UnitActions::CreateBossHealthUI, IUnitAction) {
    FIELD(Icon).Optional();
    FIELD(ExtraEnemies);
}

void UnitActions::CreateBossHealthUI::Apply(Unit& unit, const UnitActionContext& context) {
    // An Icon set here wins; otherwise the config's is used. With neither an Icon nor a config,
    // the empty Icon is passed on.
    BattleUI::AddBossHealthUI(unit, Icon || !unit.Config ? Icon : unit.Config->Icon, ExtraEnemies);
}

}
