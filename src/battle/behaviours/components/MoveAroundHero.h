#pragma once

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/behaviours/components/Orbit.h"

namespace game {

/// Keeps its unit on a circle around the hero, evenly spaced with the others of its group.
class MoveAroundHero final : public Orbiter {
public:
    /// Makes a MoveAroundHero.
    class Creator final : public IUnitComponentCreator {
    public:
        std::string SyncId;  ///< Names the group.
        float DistanceFromHero = 0.0f;
        float Speed = 0.0f;
        bool OrientToDirection = false;  ///< The body turns along its motion.

        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    /// The group of one SyncId. Its members jump to their places.
    class MoveAroundHeroSync final : public OrbitGroup {
    public:
        Vector2 GetDesiredLocalPosition(const Orbiter& member, float orbitalSpeed, float time) const override;

    private:
        std::string_view MemberName() const override { return "move around"; }
    };

    std::string SyncId;
    bool OrientToDirection = false;
    Ref<MoveAroundHeroSync> Sync;

    void Init() override;
    void Update(float time) override;
    void Dispose() override;
    void MoveAroundPlayer(float time);
};

}
