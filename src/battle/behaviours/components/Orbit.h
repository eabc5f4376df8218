#pragma once

#include "battle/units/unit/IDisposable.h"
#include "core/interfaces/IInitializable.h"
#include "core/interfaces/IUpdatable.h"
#include "engine/math/Vector2.h"

namespace game {

class OrbitGroup;
class Unit;

/// The base of the components that circle the battle's hero. It owns its unit's speed, so nothing slows an orbit.
class Orbiter : public IUpdatable, public IInitializable, public IDisposable {
public:
    Handle<game::Unit> Unit;
    float DistanceFromHero = 0.0f;  ///< The orbit's radius.
    float Speed = 0.0f;             ///< Along the circle, counter-clockwise.
    Vector2 Velocity;
    bool InitialPositionWasSet = false;
    Vector2 DirectionToHero = Vector2::Right;

    Vector2 Position() const;
    static Vector2 HeroPosition();
    static Vector2 HeroVelocity();
    virtual void UpdateDirectionToHero();

protected:
    /// The lead takes its place at once; the others do in their first update.
    void Join(OrbitGroup& group);
    void TakeInitialPosition(OrbitGroup& group);
    void ApplyVelocityToUnit(bool orientToDirection);
};

/// Units that share a circle, evenly spaced after the first of them, the lead. It lasts as long as its battle.
/// A local position is an offset from the hero.
class OrbitGroup : public virtual Object {
public:
    std::vector<Handle<Orbiter>> MovingAround;

    /// Does nothing for one that is listed.
    void AddMovingAround(Orbiter& member);
    void RemoveMovingAround(Orbiter& member);
    bool IsLead(const Orbiter& member) { return IndexOf(member) == 0; }

    Vector2 GetInitialPosition(const Orbiter& member);
    /// What puts the member on its place within one step.
    Vector2 GetDesiredVelocity(const Orbiter& member, float time);
    /// Where one step at that speed along the circle takes the member.
    virtual Vector2 GetDesiredLocalPosition(const Orbiter& member, float orbitalSpeed, float time) const = 0;
    Vector2 GetPositionByLeadPosition(int index, Vector2 leadPosition) const;

protected:
    /// What errors call a member.
    virtual std::string_view MemberName() const = 0;
    /// Where a member that is not the lead goes in this step, given its place.
    virtual Vector2 ApproachSlot(const Orbiter& member, Vector2 slot, float time) const { return slot; }
    /// The member's bearing from the hero, at that distance.
    static Vector2 Bearing(const Orbiter& member, float radius);
    /// The degrees that an arc of that length spans.
    static float ArcAngle(float length, float radius);

private:
    /// -1 for one that is not listed. It first drops those that were removed from their units.
    int IndexOf(const Orbiter& member);
};

}
