#include "battle/behaviours/components/Orbit.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "engine/format/Format.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/object/Log.h"

namespace game {

Vector2 Orbiter::Position() const {
    return Unit->Transform->Position;
}

Vector2 Orbiter::HeroPosition() {
    return Battle::Active->Hero->Transform->Position;
}

Vector2 Orbiter::HeroVelocity() {
    return Battle::Active->Hero->Move->Velocity();
}

void Orbiter::UpdateDirectionToHero() {
    DirectionToHero = (HeroPosition() - Position()).Normalized();
}

void Orbiter::Join(OrbitGroup& group) {
    group.AddMovingAround(*this);
    if (group.IsLead(*this)) {
        TakeInitialPosition(group);
        UpdateDirectionToHero();
    }
    Unit->Move->SetCalcFacingDirectionFromMovement(false);
}

void Orbiter::TakeInitialPosition(OrbitGroup& group) {
    if (!std::exchange(InitialPositionWasSet, true)) {
        Unit->Transform->Teleport(group.GetInitialPosition(*this));
    }
}

void Orbiter::ApplyVelocityToUnit(bool orientToDirection) {
    const Vector2 direction = Velocity.Normalized();
    if (orientToDirection) {
        Unit->Transform->SetRightDirection(direction);
    }
    Unit->Move->SetSpeedMultiplayer(1.0f);
    Unit->Move->SetSpeed(Velocity.Magnitude());
    Unit->Move->SetDirection(direction);
}

void OrbitGroup::AddMovingAround(Orbiter& member) {
    if (IndexOf(member) < 0) {
        MovingAround.push_back(member);
    }
}

void OrbitGroup::RemoveMovingAround(Orbiter& member) {
    std::erase(MovingAround, Handle(member));
}

int OrbitGroup::IndexOf(const Orbiter& member) {
    std::erase_if(MovingAround, [](const Handle<Orbiter>& listed) { return !listed; });
    const auto found = std::find(MovingAround.begin(), MovingAround.end(), &member);
    return found == MovingAround.end() ? -1 : static_cast<int>(found - MovingAround.begin());
}

Vector2 OrbitGroup::GetInitialPosition(const Orbiter& member) {
    const int index = IndexOf(member);
    if (index < 0) {
        Log::Error(Format("Trying to get {0} initial position, but not moving around hero", MemberName()));
        return Vector2::Zero;
    }
    const Vector2 hero = Orbiter::HeroPosition();
    if (index == 0) {
        return hero + Random::OnUnitCircle() * member.DistanceFromHero;
    }
    return hero + GetPositionByLeadPosition(index, MovingAround.front()->Position() - hero);
}

Vector2 OrbitGroup::GetDesiredVelocity(const Orbiter& member, float time) {
    const int index = IndexOf(member);
    if (index < 0) {
        Log::Error(Format("Trying to get {0} desired velocity, but not moving around hero", MemberName()));
        return Vector2::Zero;
    }
    if (time <= 0.0f) {
        return member.Velocity;
    }
    const Orbiter& lead = *MovingAround.front();
    Vector2 local = GetDesiredLocalPosition(lead, lead.Speed, time);
    if (index > 0) {
        local = ApproachSlot(member, GetPositionByLeadPosition(index, local), time);
    }
    return Orbiter::HeroVelocity() + (local + Orbiter::HeroPosition() - member.Position()) / time;
}

Vector2 OrbitGroup::GetPositionByLeadPosition(int index, Vector2 leadPosition) const {
    return leadPosition.Rotated(360.0f / static_cast<float>(MovingAround.size()) * static_cast<float>(index));
}

Vector2 OrbitGroup::Bearing(const Orbiter& member, float radius) {
    const Vector2 bearing = -member.DirectionToHero * radius;
    return bearing.IsNear(Vector2::Zero) ? Vector2{radius, 0.0f} : bearing;
}

float OrbitGroup::ArcAngle(float length, float radius) {
    const float circumference = radius != 0.0f ? 2.0f * Math::Pi * radius : 0.0001f;
    return length / circumference * 360.0f;
}

}
