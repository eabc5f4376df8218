#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Slider;
}

namespace game {

class EnemyConfig;
class Unit;
class UnitHealth;

/// One health bar for a group. Members that have not appeared yet count with their full health.
class MultipleUnitHealthUI final : public Component {
public:
    Handle<Label> HealthText;
    Handle<Slider> HealthSlider;
    /// The health of each member that has appeared. The unit itself may be in its next use by now.
    std::vector<Ref<UnitHealth>> Units;
    /// One entry for each member still to come. An empty one stands for a unit that is no enemy.
    std::vector<Ref<EnemyConfig>> NotAppeardUnits;

    void Add(const Ref<EnemyConfig>& expected);
    /// Ignores a unit whose kind is not, or no longer, expected.
    void Add(Unit& unit);

private:
    void Refresh();
};

}
