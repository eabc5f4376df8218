#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/units/effects/IUnitDrop.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
}

namespace game {

class UltimateBonus;

/// On the view of an enemy that is a block of ice around an ultimate: it cracks when hit, and drops the ultimate.
/// Its unit cannot be reused from a pool.
class UltimateFrozen final : public Component, public IUnitDrop {
public:
    /// Has the block drop its ultimate when the unit is destroyed.
    class Init final : public IUnitAction {
    public:
        bool Collected = false;  ///< The pickup counts as a charged ultimate, and is revealed.

        void Apply(Unit& unit, const UnitActionContext& context) override;
    };

    /// Chooses the block's ultimate, before it starts.
    class Set final : public IUnitAction {
    public:
        Ref<UltimateBonus> Ultimate;

        void Apply(Unit& unit, const UnitActionContext& context) override;
    };

    std::vector<Ref<Sprite>> States;  ///< From intact to most cracked.
    Handle<SpriteRenderer> IceBlock;
    Handle<SpriteRenderer> Back;
    Handle<SpriteRenderer> Icon;
    Handle<SceneObject> Fx;       ///< Optional: shown at each crack.
    Ref<UltimateBonus> Ultimate;  ///< Without one it draws a mythic one when it starts.

    std::vector<Ref<DropItemConfig>> GetDrop() override;

private:
    static UltimateFrozen& Of(Unit& unit);

    void WhenEnabled() override;
    void WhenStarted() override;

    void ShowUltimate();
    void HandleDamageReceived();

    Handle<Unit> _unit;
    int _state = 0;
    bool _collected = false;
};

}
