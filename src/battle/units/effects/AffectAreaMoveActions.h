#pragma once

#include "battle/units/effects/AffectArea.h"

// Area actions that move, turn and size their area. An area that is not turned points up.

namespace game::AffectAreaActions {

/// Puts the area on a unit.
class SyncPositionWithUnit : public IAffectAreaAction {
public:
    bool DestroyIfCreatorDead = false;
    Vector2 Offset;
    bool SyncDirection = false;  ///< It points where the unit moves.

    void Apply(AffectArea& area) override;

protected:
    virtual Handle<Unit> Source(const AffectArea& area) const = 0;
};

/// Puts the area on its owner.
class SyncPositionWithOwner final : public SyncPositionWithUnit {
protected:
    Handle<Unit> Source(const AffectArea& area) const override { return area.Owner; }
};

/// Puts the area on the player's hero.
class SyncPositionWithHero final : public SyncPositionWithUnit {
protected:
    Handle<Unit> Source(const AffectArea& area) const override;
};

/// As the stay action, moves the area straight on at Speed.
class MovePosition final : public IAffectAreaAction {
public:
    Vector2 Direction;
    Ref<IValueGetter> Speed;
    bool OrientToDirection = false;

    void Apply(AffectArea& area) override;
};

/// As the periodic action, shuttles the area between two points.
class MovePositionFromTo final : public IAffectAreaAction {
public:
    /// How far one area has come.
    struct Data final : virtual Object {
        float Time = 0.0f;         ///< Seconds for one leg.
        float ElapsedTime = 0.0f;  ///< In legs: out from 0 to 1, back from 1 to 2.
    };

    Handle<Transform> From;
    Handle<Transform> To;
    float Speed = 0.0f;
    Handle<SceneObject> ToFromObject;  ///< Optional: shown on the way back.
    Handle<SceneObject> FromToObject;  ///< Optional: shown on the way out.

    void Apply(AffectArea& area) override;
    void CheckContent() const;

private:
    ContainerKeyCache<Data> _key;
};

/// Lets the area swell for a while.
class AddSizeBonus final : public IAffectAreaAction {
public:
    Ref<AffectArea::SizeBonusConfig> SizeBonus = New<AffectArea::SizeBonusConfig>();

    void Apply(AffectArea& area) override;
};

}
