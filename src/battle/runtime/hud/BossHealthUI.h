#pragma once

#include "battle/units/UnitConfigRef.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Image;
class Label;
class Slider;
class Sprite;
}

namespace game {

class Unit;
class UnitHealth;

/// The health of a boss and of its escort together, those still to appear included.
class BossHealthUI final : public Component {
public:
    Handle<Image> Icon;  ///< Optional.
    Handle<engine::Slider> Slider;
    Handle<Label> NameText;  ///< Optional.
    std::vector<Ref<UnitConfig>> NotAppearedUnits;
    std::vector<Ref<UnitHealth>> Units;  ///< By their health, which a reused unit does not share.

    void SetTo(const Ref<UnitConfig>& main, const Ref<Sprite>& icon, const std::vector<EnemyConfigRef>& extraEnemies);
    /// Ignores a unit of a kind that is not expected.
    void TryAddUnit(Unit& unit);
    bool IsAllUnitsAdded() const { return NotAppearedUnits.empty(); }
    /// Tries each unit that the battle creates, until none is missing.
    void AwaitOtherUnits();

private:
    void HandleUnitCreated(Unit& unit);
    void Refresh();
};

}
