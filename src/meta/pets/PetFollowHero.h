#pragma once

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "core/interfaces/IUpdatable.h"

namespace game {

/// Keeps a pet at the hero's heels: it runs to the hero while farther than FollowDistance and stops once nearer than
/// StopDistance.
class PetFollowHero final : public IUpdatable {
public:
    /// Makes a PetFollowHero.
    class Creator final : public IUnitComponentCreator {
    public:
        float Speed = 3.5f;           ///< World units a second.
        float FollowDistance = 1.6f;  ///< From the hero.
        float StopDistance = 0.9f;

        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    Handle<game::Unit> Unit;
    Ref<Creator> Config;
    bool Following = false;

    void Update(float time) override;
};

}
