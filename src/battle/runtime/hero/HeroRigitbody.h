#pragma once

#include "battle/units/UnitRigidbody.h"
#include "core/interfaces/IUpdatable.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class DropCollector;
class HeroHealthUI;
class HeroWeaponsHolder;
class UltimateUI;

/// A hero's body, which carries its weapons, its drop collector and its bars. As a unit component it runs the weapons.
class HeroRigitbody final : public UnitRigidbody, public IUpdatable {
public:
    Handle<HeroHealthUI> UI;  ///< Optional, as is the next.
    Handle<game::UltimateUI> UltimateUI;
    Handle<HeroWeaponsHolder> Weapons;
    Handle<game::DropCollector> DropCollector;

    void Update(float time) override;

protected:
    void WhenStarted() override;
};

}
