#pragma once

#include "engine/object/Event.h"
#include "engine/object/Object.h"

#include <cstdint>

namespace game {

class Drop;
class VirusLabComponent;

/// The cash the hero carries, up to a capacity by weight, until it is deposited at the base. Carried cash and weight
/// live in the event's saved model; the two bonuses live here and are re-applied by the skills at every scene start.
class VirusLabInventory final : public virtual Object {
public:
    float CapacityBonus = 0.0f;
    float CashPercentBonus = 0.0f;
    Event<> OnChanged;

    /// The current player's event.
    static VirusLabComponent& VirusLab();
    std::int32_t Cash() const;
    std::int32_t Weight() const;
    /// The configuration's capacity plus the bonus, rounded half to even.
    std::int32_t Capacity() const;
    float CashLootMultiplier() const;
    bool IsFull() const;
    void AddCapacity(float value);
    void AddCashPercent(float value);
    std::int32_t GetBoostedCash(std::int32_t amount) const;
    /// Asked by the hero's drop collector before it takes a drop: false leaves the drop on the floor.
    bool HandleCollectGate(Drop& drop);
    /// Moves the carried cash to the event's balance; false when nothing was carried.
    bool Deposit();

private:
    bool CollectCash(std::int32_t amount, std::int32_t weight);
};

}
