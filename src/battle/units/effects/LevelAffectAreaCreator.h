#pragma once

#include "battle/units/effects/AffectArea.h"

namespace game {

/// Makes its object a lasting area of effect without an owner: lava, a swamp, a healing spring.
/// Times are seconds, and every reference is optional. AffectArea::AreaConfig explains the fields.
class LevelAffectAreaCreator final : public Component {
public:
    Handle<MonoUnitsTrigger> UnitsTrigger;  ///< By default the one on the same object.
    AffectArea::AreaActions AreaActions;
    Ref<IUnitCondition> ApplyTo;
    Ref<IUnitAction> EnterAction;
    Ref<IUnitAction> ExitAction;
    Ref<IUnitAction> StayAction;
    Ref<IValueGetter> StayActionPeriod;
    bool HasActivityTimer = false;
    float ActiveTime = 0.0f;
    float InactiveTime = 0.0f;
    float ActivateAnimTime = 0.0f;
    Curve ActivateRendererAlpha;

private:
    void WhenStarted() override;
    Handle<MonoUnitsTrigger> FindTrigger();
    AffectArea::AreaConfig MakeConfig(Handle<MonoUnitsTrigger> trigger) const;
};

}
