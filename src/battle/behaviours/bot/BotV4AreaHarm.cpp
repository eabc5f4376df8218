/*
 * Decides whether an area harms the hero by looking at its owner, then its name, then what its
 * actions do. The owner settles it alone; an area without one is looked up in the config's list,
 * and after that its actions are followed through the status effects they add. Whatever is not
 * recognised counts as harmful.
 */
#include "battle/behaviours/bot/BotV4AreaHarm.h"

#include "battle/behaviours/bot/BotV2Config.h"
#include "battle/behaviours/vocabulary/actions/MovementActions.h"
#include "battle/behaviours/vocabulary/actions/StatusEffectActions.h"
#include "battle/units/effects/AffectArea.h"
#include "battle/units/effects/StatusEffectConfig.h"
#include "battle/units/unit/Unit.h"
#include "engine/scene/SceneObject.h"

namespace game::BotV4AreaHarm {

namespace {

/// Effects may add each other in a circle; a chain this long is taken to be one, and to be harmful.
constexpr int LongestEffectChain = 8;

// Declared ahead because it and AreHarmless call each other.
bool IsHarmless(IUnitAction& action, int depth);

/// At least one is there, and none that is there does harm.
bool AreHarmless(std::initializer_list<IUnitAction*> actions, int depth) {
    bool hasAny = false;
    for (IUnitAction* action : actions) {
        if (action && !IsHarmless(*action, depth)) {
            return false;
        }
        hasAny = hasAny || action;
    }
    // With no action at all there is nothing to judge by, so the answer is not harmless.
    return hasAny;
}

bool IsHarmless(IUnitAction& action, int depth) {
    if (Is<UnitActions::SpeedUp>(action) || Is<UnitActions::RemoveStatusEffect>(action)) {
        return true;
    }
    const auto* adding = Cast<UnitActions::AddStatusEffect>(&action);
    // The area's own actions have depth 0 and each added effect is one deeper, so an
    // AddStatusEffect at depth 7 is still opened and one at depth 8 is refused.
    if (!adding || !adding->Effect || depth >= LongestEffectChain) {
        return false;
    }
    const StatusEffectConfig& effect = *adding->Effect;
    return AreHarmless({effect.AddAction.Get(), effect.PeriodicAction.Get(), effect.DeathAction.Get()}, depth + 1);
}

bool HasAny(const AffectArea::AreaActions& actions) {
    return actions.CreateAction || actions.EnterUnitAction || actions.ExitUnitAction || actions.PeriodicAction ||
           actions.StayAction || actions.DestroyAction || actions.ActivateAction || actions.DeactivateAction;
}

bool IsHarmless(const AffectArea::AreaConfig& config) {
    if (config.WeaponConfig || HasAny(config.AreaActions)) {
        return false;
    }
    return AreHarmless({config.EnterAction.Get(), config.StayAction.Get(), config.ExitAction.Get()}, 0);
}

std::string_view NameOf(const AffectArea::AreaConfig& config) {
    if (config.View) {
        return config.View->Name();
    }
    return config.Trigger ? std::string_view(config.Trigger->GetSceneObject().Name()) : std::string_view();
}

}

bool IsHarmful(const AffectArea& area) {
    if (area.Owner) {
        return area.Owner->IsEnemy;
    }
    return !BotV2Config::Instance().IsHarmlessArea(NameOf(area.Config)) && !IsHarmless(area.Config);
}

}
