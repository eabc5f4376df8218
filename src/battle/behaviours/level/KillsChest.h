#pragma once

#include "battle/behaviours/level/ChestLoot.h"
#include "battle/units/unit/MonoUnitsTrigger.h"
#include "engine/object/Event.h"

#include <unordered_map>

namespace engine {
class Label;
}

namespace game {

class UnitHealth;

/// A chest that opens once enough enemies have died within its trigger.
class KillsChest final : public Component, public ChestLoot, public MonoUnitsTrigger::IHandler {
public:
    int KillsCount = 0;
    Handle<MonoUnitsTrigger> Trigger;
    Handle<Label> Text;  ///< Shows the kills still needed.
    int KilledCount = 0;
    bool IsCollected = false;

    int RemainKills() const;
    void TriggerEnter(Unit& unit) override;
    void TriggerExit(Unit* unit) override;

private:
    void WhenCreated() override;
    void EachFrame() override;

    void Collect();
    void HandleDeath(Handle<UnitHealth> health);
    void Forget(Handle<UnitHealth> health);

    /// By health, which a pooled unit gets anew for each life.
    std::unordered_map<Handle<UnitHealth>, Subscription> _onUnitDeathCallbacks;
};

}
