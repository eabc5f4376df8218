/*
 * Registers how the short forms of the battle's interfaces become full objects with a $type. Most
 * families only hand their group, list kind and list field to Expand. The two families for init
 * and hit actions look at the value first, as their short forms lead to more than one group.
 */
#include "battle/behaviours/vocabulary/ContentShorthands.h"

#include "battle/behaviours/vocabulary/IProjectileAction.h"
#include "battle/behaviours/vocabulary/IProjectileCondition.h"
#include "battle/behaviours/vocabulary/IStatusEffectRestriction.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/behaviours/vocabulary/IUnitSelector.h"
#include "engine/reflect/Describe.h"

namespace game {

// Builds the object that a short form stands for; an empty Json means that the value is neither a
// text nor a list this family accepts. With the group UnitActions, the kind List and the field
// Actions, the list ["A", "B"] becomes {"$type": "UnitActions::List", "Actions": ["A", "B"]}. The
// elements are passed on unexpanded.
Json ContentShorthands::Expand(const Json& value, std::string_view group, const char* listKind, const char* listField) {
    const std::string prefix = std::string(group) + "::";
    if (value.IsText()) {
        const std::string& name = value.AsText();
        // A kind of the family's own group wins. If none is registered under the prefixed name,
        // the text is kept as it stands, so a full type name works too.
        return Json::MakeObject({{"$type", TypeInfo::Find(prefix + name) ? prefix + name : name}});
    }
    // Without a list kind, as for unit selectors, a list gives the empty result.
    if (value.IsArray() && listKind) {
        return Json::MakeObject({{"$type", prefix + listKind}, {listField, value}});
    }
    return {};
}

DESCRIBE(IUnitAction) {
    type.Shorthand(
        [](const Json& value) { return ContentShorthands::Expand(value, "UnitActions", "List", "Actions"); });
}

DESCRIBE(IUnitCondition) {
    type.Shorthand(
        [](const Json& value) { return ContentShorthands::Expand(value, "UnitConditions", "All", "Conditions"); });
}

DESCRIBE(UnitSelectors::IUnitSelector) {
    type.Shorthand([](const Json& value) { return ContentShorthands::Expand(value, "UnitSelectors"); });
}

DESCRIBE(IStatusEffectRestriction) {
    type.Shorthand([](const Json& value) {
        return ContentShorthands::Expand(value, "StatusEffectRestrictions", "List", "Restrictions");
    });
}

DESCRIBE(IProjectileInitAction) {
    type.Shorthand([](const Json& value) {
        // This name is wrapped in an init action that holds it as its Action; otherwise it would
        // be looked up among the init actions themselves.
        if (value == Json("DamageOnHit")) {
            return Json::MakeObject({{"$type", "ProjectileInitActions::ProjectileHitAction"}, {"Action", value}});
        }
        return ContentShorthands::Expand(value, "ProjectileInitActions", "List", "Actions");
    });
}

DESCRIBE(IProjectileHitAction) {
    type.Shorthand([](const Json& value) {
        // A list becomes ProjectileHitActions::List, but a single name is looked up among the
        // ProjectileActions.
        const char* group = value.IsArray() ? "ProjectileHitActions" : "ProjectileActions";
        return ContentShorthands::Expand(value, group, "List", "Actions");
    });
}

DESCRIBE(IProjectileAction, IProjectileHitAction) {
    type.Shorthand(
        [](const Json& value) { return ContentShorthands::Expand(value, "ProjectileActions", "List", "Actions"); });
}

DESCRIBE(IProjectileCondition) {
    type.Shorthand([](const Json& value) {
        return ContentShorthands::Expand(value, "ProjectileConditions", "All", "Conditions");
    });
}

}
