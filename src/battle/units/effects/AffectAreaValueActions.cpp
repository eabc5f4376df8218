/*
 * Gives content a small memory in each area: some actions store numbers or texts under a name, and
 * others read them back to decide whether a nested action runs. The type is part of the key, so a
 * number and a text of the same name do not collide.
 */
#include "battle/units/effects/AffectAreaValueActions.h"

#include "battle/behaviours/vocabulary/ContentShorthands.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"

namespace game {

// The shorthand belongs to the interface, so it is not tied to one action's field.
DESCRIBE(IAffectAreaAction) {
    type.Shorthand(
        [](const Json& value) { return ContentShorthands::Expand(value, "AffectAreaActions", "List", "Actions"); });
}

DESCRIBE(AffectAreaActions::Empty, IAffectAreaAction) {}

DESCRIBE(AffectAreaActions::List, IAffectAreaAction) {
    FIELD(Actions);
}

DESCRIBE(AffectAreaActions::SetValue, IAffectAreaAction) {
    FIELD(Name);
    FIELD(Value);
}

DESCRIBE(AffectAreaActions::SubstractValue, IAffectAreaAction) {
    FIELD(Name);
    FIELD(Value);
}

DESCRIBE(AffectAreaActions::ByCompareValue, IAffectAreaAction) {
    FIELD(Name);
    FIELD(Value);
    FIELD(Action).Optional();
}

DESCRIBE(AffectAreaActions::SetKeyValue, IAffectAreaAction) {
    FIELD(Key);
    FIELD(Value);
}

DESCRIBE(AffectAreaActions::HasKeyValue, IAffectAreaAction) {
    FIELD(Name);
    FIELD(Value);
    FIELD(Action).Optional();
}

DESCRIBE(AffectAreaActions::RemoKeyValue, IAffectAreaAction) {
    FIELD(Key);
}

void AffectAreaActions::List::Apply(AffectArea& area) {
    // Order matters: a later action sees the values that an earlier one has stored.
    for (const Ref<IAffectAreaAction>& action : Actions) {
        action->Apply(area);
    }
}

void AffectAreaActions::SetValue::Apply(AffectArea& area) {
    area.AddOrSet<float>(Value->Get(), _key.Named(Name));
}

void AffectAreaActions::SubstractValue::Apply(AffectArea& area) {
    // There is no floor at 0: taking 3 from a stored 1 leaves -2.
    area.AddOrSet<float>(area.Get(_key.Named(Name)) - Value->Get(), _key.Named(Name));
}

void AffectAreaActions::ByCompareValue::Apply(AffectArea& area) {
    // A number that was not stored is tested as 0.
    if (Action && Value.IsMet(area.Get(_key.Named(Name)))) {
        Action->Apply(area);
    }
}

void AffectAreaActions::SetKeyValue::Apply(AffectArea& area) {
    area.Add<std::string>(Value, Key);
}

void AffectAreaActions::HasKeyValue::Apply(AffectArea& area) {
    // Has comes first so that a missing text does not pass for an empty one. Named also sets up
    // the key that Get then uses.
    if (Action && area.Has(_key.Named(Name)) && area.Get(_key) == Value) {
        Action->Apply(area);
    }
}

void AffectAreaActions::RemoKeyValue::Apply(AffectArea& area) {
    // Key is used as it stands: a text that SetKeyValue stored under "Phase" goes by
    // "stringPhase".
    area.RemoveByKey(Key);
}

}
