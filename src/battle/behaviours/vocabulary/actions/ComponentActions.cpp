/*
 * These actions attach things to a unit, take them away, or start something from where it stands.
 * Components go through a creator, which makes one when adding and only names its type when
 * removing. A trigger is a child scene object that ties its own removal to the unit's return to
 * the pool. Area actions look through the battle's areas for those that the unit owns.
 */
#include "battle/behaviours/vocabulary/actions/ComponentActions.h"

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/executors/IExecutor.h"
#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/AffectArea.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/unit/UnitActionTrigger.h"
#include "core/interfaces/IInitializable.h"
#include "core/interfaces/IUpdatable.h"
#include "core/values/IValueGetter.h"
#include "engine/object/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(UnitActions::AddUnitComponent, IUnitAction) {
    FIELD(Component);
}

void UnitActions::AddUnitComponent::Apply(Unit& unit, const UnitActionContext& context) {
    const Ref<IUpdatable> made = Component->Create(unit);
    // A creator may decline by returning null, and the unit then stays as it was.
    if (!made) {
        return;
    }
    // The component joins the unit before Init, so Init already finds it in place.
    unit.Add(made);
    if (const auto initializable = Cast<IInitializable>(made)) {
        initializable->Init();
    }
}

DESCRIBE(UnitActions::RemoveUnitComponent, IUnitAction) {
    FIELD(Component);
}

void UnitActions::RemoveUnitComponent::Apply(Unit& unit, const UnitActionContext& context) {
    // Removal goes by type and not by instance, so components of that type added by other actions
    // go too. A creator that names no type leaves the unit unchanged.
    if (const TypeInfo* type = Component->GetComponentType()) {
        unit.RemoveUpdatableByType(*type);
    } else {
        Log::Error("typeof(Component) shouyld implement GetComponentType");
    }
}

DESCRIBE(UnitActions::RunExecutor, IUnitAction) {
    FIELD(Executor);
}

void UnitActions::RunExecutor::Apply(Unit& unit, const UnitActionContext& context) {
    if (unit.Effects->LockAddEffects) {
        return;
    }
    // The owner comes from the context, not from the unit, which supplies only the position. That
    // position is read now, so the executor is given the place where the unit stood at this
    // moment.
    Executor->Run(New<ExecutorContext>(context.Owner, unit.Transform->Position, EvaluationContext::Current(),
                                       context.WeaponConfig, context.StatisticsName));
}

DESCRIBE(UnitActions::AddUnitTrigger, IUnitAction) {
    FIELD(Action).Optional();
    FIELD(SelfAction).Optional();
    FIELD(Layer);
    FIELD(Offset);
    FIELD(Radius);
}

void UnitActions::AddUnitTrigger::Apply(Unit& unit, const UnitActionContext& context) {
    const Handle<SceneObject> object = SceneObject::Create("Trigger");
    object->SetLayer(Layer);
    // Attaching comes first so that Offset is then set relative to the unit.
    unit.Transform->Attach(object->GetTransform());
    object->GetTransform().SetLocalPosition(Offset);

    const Handle<UnitActionTrigger> trigger = object->AddComponent<UnitActionTrigger>();
    // The trigger gets its unit and actions before the collider exists, so no contact can meet a
    // half-filled one.
    trigger->Unit = unit;
    trigger->Action = Action;
    trigger->SelfAction = SelfAction;

    const Handle<CircleCollider> circle = object->AddComponent<CircleCollider>();
    circle->SetIsTrigger(true);
    // The radius is read once here; later changes of the value do not resize the circle.
    circle->SetRadius(Radius->Get());

    // The object serves as the key of the handler, so each application removes its own handler and
    // leaves those of other triggers. Without the removal, a reused unit would run it again at its
    // next return.
    unit.OnReturnToPool.Add(object, [object, owner = Handle(unit)] {
        owner->OnReturnToPool.RemoveAll(object);
        // The body may serve another unit before this frame ends.
        object->SetActive(false);
        Destroy(object);
    });
}

DESCRIBE(UnitActions::ApplyToAffectArea, IUnitAction) {
    FIELD(Id);
    FIELD(Action);
}

void UnitActions::ApplyToAffectArea::Apply(Unit& unit, const UnitActionContext& context) {
    // Matches are gathered first, since an action may add or remove areas of the battle. The
    // references also keep them alive until their turn.
    std::vector<Ref<AffectArea>> matching;
    for (const Ref<AffectArea>& area : Battle::Active->GetAffectAreas()) {
        if (area->Owner == &unit && area->Get<std::string>("Id") == Id) {
            matching.push_back(area);
        }
    }
    for (const Ref<AffectArea>& area : matching) {
        Action->Apply(*area);
    }
}

}
