/*
 * Subscribes to the death of each enemy that enters the trigger and unsubscribes when it leaves,
 * so a death counts only inside. Each frame shows the kills still needed and, at zero, collects
 * the chest, which ends the remaining subscriptions and starts the opening.
 */
#include "battle/behaviours/level/KillsChest.h"

#include "battle/units/UnitHealth.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(KillsChest, Component, ChestLoot) {
    FIELD(KillsCount);
    FIELD(Trigger);
    FIELD(Text);
}

int KillsChest::RemainKills() const {
    // Several enemies can die between two frames: with 5 needed and 6 killed this gives 0, not -1.
    return std::max(0, KillsCount - KilledCount);
}

void KillsChest::TriggerEnter(Unit& unit) {
    const Handle<UnitHealth> health = unit.Health;
    // The search in the map keeps an enemy that is reported twice from being counted twice.
    if (IsCollected || !unit.IsEnemy || _onUnitDeathCallbacks.contains(health)) {
        return;
    }
    _onUnitDeathCallbacks[health] =
        health->OnDeath.Add(this, [chest = Handle(this), health] { chest->HandleDeath(health); });
}

void KillsChest::TriggerExit(Unit* unit) {
    if (unit) {
        Forget(unit->Health);
    }
}

void KillsChest::WhenCreated() {
    Trigger->SetTriggerHandler(this);
    Text->SetText(std::to_string(RemainKills()));
}

void KillsChest::EachFrame() {
    if (!IsCollected) {
        Text->SetText(std::to_string(RemainKills()));
        if (RemainKills() == 0) {
            Collect();
        }
    }
    if (IsCollected) {
        UpdateOpening(GetSceneObject());
    }
}

void KillsChest::Collect() {
    IsCollected = true;
    PlayOpening();
    while (!_onUnitDeathCallbacks.empty()) {
        // Forget takes its handle by value, since it removes the very entry that holds this key.
        Forget(_onUnitDeathCallbacks.begin()->first);
    }
}

void KillsChest::HandleDeath(Handle<UnitHealth> health) {
    ++KilledCount;
    Forget(health);
}

void KillsChest::Forget(Handle<UnitHealth> health) {
    const auto entry = _onUnitDeathCallbacks.extract(health);
    if (entry && health) {
        health->OnDeath.Remove(entry.mapped());
    }
}

}
