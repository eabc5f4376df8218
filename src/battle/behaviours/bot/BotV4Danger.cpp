/*
 * Collects the tiles that threats hold or will soon cross into Sources, then spreads a step count
 * outward from them into Steps. Rebuild clears the last result, adds enemies, predicted charges,
 * harmful areas and projectile flights, and fills the distances at the end; RebuildFrom does the
 * same with ready-made sources. The queries on tiles and points read Steps and EnemiesNear, so
 * they describe the moment of the latest build. The static helpers use no such state and need no
 * build first.
 */
#include "battle/behaviours/bot/BotV4Danger.h"

#include "battle/behaviours/bot/BotV4AreaHarm.h"
#include "battle/behaviours/bot/BotV4Tune.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/AffectArea.h"
#include "battle/units/projectiles/DirectProjectile.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "engine/math/Math.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace game {

namespace {

BotV4Danger::Disk DiskAround(const Collider& collider) {
    // The offset is local to the object, so the centre goes through its transform. The radius
    // follows the X scale alone, made positive because a mirrored object has a negative scale.
    if (const CircleCollider* circle = Cast<CircleCollider>(&collider)) {
        const Transform& transform = circle->GetTransform();
        const Vector2 offset = circle->Offset();
        return {transform.TransformPoint({offset.X, offset.Y, 0.0f}).XY(),
                circle->Radius() * std::abs(transform.WorldScale().X)};
    }
    // Other shapes become a circle with the larger extent as its radius: extents of 2 and 1 give
    // 2.
    const Bounds bounds = collider.Bounds();
    return {bounds.Center.XY(), std::max(bounds.Extents().X, bounds.Extents().Y)};
}

}

std::optional<BotV4Danger::Disk> BotV4Danger::TryDisk(const AffectArea& area) {
    if (area.IsAffectEnds || !area.Config.Trigger || !BotV4AreaHarm::IsHarmful(area)) {
        return std::nullopt;
    }
    const Handle<Collider> collider = area.Config.Trigger->GetComponent<Collider>();
    if (!collider) {
        return std::nullopt;
    }
    Disk disk = DiskAround(*collider);
    disk.Radius += BotV4Tune::AreaAvoidMargin;
    // The margin is already in the radius, so this turns down a collider with no size of its own,
    // which would otherwise yield a disk of bare margin.
    return disk.Radius > BotV4Tune::AreaAvoidMargin ? std::optional(disk) : std::nullopt;
}

// Without a battle the answer is false. A point on the rim counts as inside.
bool BotV4Danger::InHarmfulArea(const Battle* battle, Vector2 point) {
    return battle && std::ranges::any_of(battle->AffectAreas, [point](const Ref<AffectArea>& area) {
               const std::optional<Disk> disk = TryDisk(*area);
               return disk && (point - disk->Center).SqrMagnitude() <= disk->Radius * disk->Radius;
           });
}

bool BotV4Danger::IsChargeToward(Vector2 velocity, float baseSpeed, Vector2 toHero) {
    const float speed = velocity.Magnitude();
    // Speed is judged against the unit's own base speed, so a unit with next to none can't be said
    // to charge.
    if (baseSpeed <= BotV4Tune::Tiny || speed < BotV4Tune::ChargeSpeedRatio * baseSpeed) {
        return false;
    }
    // A hero on the same spot gives no direction to compare. Otherwise the dot product of the two
    // unit vectors is the cosine of the angle between them, so a higher ChargeTowardHero means a
    // narrower cone.
    return toHero.SqrMagnitude() > BotV4Tune::Tiny &&
           Vector2::Dot(velocity / speed, toHero.Normalized()) > BotV4Tune::ChargeTowardHero;
}

int BotV4Danger::LethalStepsFor(float healthShare) {
    // The weight is 0 at full health and 1 at LowHealthShare. Halfway between them it is 0.5,
    // which gives the mean of the two step counts, rounded.
    const float hurt = Math::InverseLerp(1.0f, BotV4Tune::LowHealthShare, healthShare);
    return Math::RoundToInt(Math::Lerp(BotV4Tune::LethalSteps, BotV4Tune::LethalStepsAtLowHp, hurt));
}

float BotV4Danger::NearestEnemyDistance(const Battle& battle, Vector2 heroPosition) {
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<Unit>& enemy : battle.Enemies) {
        if (!enemy->Health->IsDead) {
            nearest = std::min(nearest, Vector2::Distance(enemy->Transform->Position, heroPosition));
        }
    }
    return nearest;
}

void BotV4Danger::Rebuild(BotV4Grid& grid, const Battle& battle, Vector2 heroPosition, float crowdRadius) {
    const auto scope = Prof::Start(ProfMarkersBot::DangerRebuild);
    Begin(grid);
    for (const Ref<Unit>& enemy : battle.Enemies) {
        if (enemy->Health->Health <= 0.0f) {
            continue;
        }
        const Vector2 position = enemy->Transform->Position;
        // Living enemies are sources at any distance; crowdRadius matters only to EnemiesNear, and
        // its rim counts as near.
        Sources.push_back(grid.ToTile(position));
        StampCharge(grid, *enemy, heroPosition);
        if ((position - heroPosition).SqrMagnitude() <= crowdRadius * crowdRadius) {
            ++EnemiesNear;
        }
    }
    StampAreas(grid, battle);
    StampProjectiles(grid);
    // The fill comes last because it works from the whole list: a source pushed after it would
    // leave no mark in Steps.
    grid.FillDistance(Sources, BotV4Tune::DangerWaveSteps, Steps);
}

// Chargers and Projectiles stay at 0 here, since nothing is predicted.
void BotV4Danger::RebuildFrom(BotV4Grid& grid, const std::vector<Vector2Int>& sources, int enemiesNear) {
    Begin(grid);
    Sources = sources;
    EnemiesNear = enemiesNear;
    grid.FillDistance(Sources, BotV4Tune::DangerWaveSteps, Steps);
}

int BotV4Danger::StepsAt(Vector2Int tile) const {
    // A tile off the grid has no count, so it passes for one that no threat reaches.
    return Steps.Contains(tile.X, tile.Y) ? Steps(tile.X, tile.Y) : BotV4Grid::Unreached;
}

int BotV4Danger::StepsNear(const BotV4Grid& grid, Vector2 point) const {
    const Vector2Int center = grid.ToTile(point);
    int least = BotV4Grid::Unreached;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            least = std::min(least, StepsAt(center + Vector2Int{i, j}));
        }
    }
    return least;
}

int BotV4Danger::MinStepsAlong(const BotV4Grid& grid, std::span<const Vector2> points) const {
    // Starting from Unreached means that an empty path reports no threat at all.
    int least = BotV4Grid::Unreached;
    for (const Vector2 point : points) {
        least = std::min(least, StepsAt(grid, point));
    }
    return least;
}

bool BotV4Danger::IsDangerous(const BotV4Grid& grid, Vector2 point, int safeSteps) const {
    return StepsAt(grid, point) < safeSteps;
}

bool BotV4Danger::Surrounded(const BotV4Grid& grid, Vector2 heroPosition, float healthShare, bool retreating) const {
    // While retreating, the hero needs more room to count as free, so he doesn't flip between two
    // plans at the border. With 2 lethal steps and a slack of 1, he starts to flee at 2 and stays
    // surrounded until the nearest threat is 4 steps off.
    const int lethalSteps = LethalStepsFor(healthShare) + (retreating ? BotV4Tune::SurroundedExitSlack : 0);
    // At or below WoundedHealthShare, one enemy fewer makes a crowd.
    const int crowd = BotV4Tune::SurroundedCount - (healthShare > BotV4Tune::WoundedHealthShare ? 0 : 1);
    return StepsNear(grid, heroPosition) <= lethalSteps || EnemiesNear >= crowd;
}

void BotV4Danger::EnsureField(const BotV4Grid& grid) {
    const Vector2Int size = grid.Size();
    // The array is replaced only when the grid's size changes; otherwise builds reuse it.
    if (size != Vector2Int{Steps.Width(), Steps.Height()}) {
        Steps = {size.X, size.Y};
    }
}

void BotV4Danger::Begin(const BotV4Grid& grid) {
    EnsureField(grid);
    Sources.clear();
    EnemiesNear = 0;
    Chargers = 0;
    Projectiles = 0;
}

void BotV4Danger::StampCharge(const BotV4Grid& grid, const Unit& enemy, Vector2 heroPosition) {
    const Vector2 position = enemy.Transform->Position;
    // An enemy without a mover can't charge and adds just its own tile.
    if (enemy.Move && IsChargeToward(enemy.Move->Velocity(), enemy.Move->Speed(), heroPosition - position)) {
        ++Chargers;
        StampTrail(grid, position, position + enemy.Move->Velocity() * BotV4Tune::PredictDt);
    }
}

void BotV4Danger::StampTrail(const BotV4Grid& grid, Vector2 from, Vector2 to) {
    if (grid.TileSize() <= BotV4Tune::Tiny) {
        return;
    }
    // At least one segment keeps the division below from dividing by zero. Both ends are stamped:
    // 3 segments give 4 points, at 0, 1/3, 2/3 and 1 of the way.
    const int segments = Math::Clamp(grid.ToSteps(Vector2::Distance(from, to)), 1, MaxTrailCells);
    for (int k = 0; k <= segments; ++k) {
        Sources.push_back(grid.ToTile(from + (to - from) * static_cast<float>(k) / static_cast<float>(segments)));
    }
}

void BotV4Danger::StampAreas(const BotV4Grid& grid, const Battle& battle) {
    if (grid.TileSize() <= BotV4Tune::Tiny) {
        return;
    }
    for (const Ref<AffectArea>& area : battle.AffectAreas) {
        if (const std::optional<Disk> disk = TryDisk(*area)) {
            // The cap bounds the work, as the number of tiles grows with the square of the radius.
            StampDisk(grid.ToTile(disk->Center), std::min(grid.ToSteps(disk->Radius), MaxAreaCells));
        }
    }
}

void BotV4Danger::StampDisk(Vector2Int center, int radius) {
    for (int i = -radius; i <= radius; ++i) {
        for (int j = -radius; j <= radius; ++j) {
            // A radius of 2 keeps 13 of the square's 25 tiles; a radius of 0 keeps the centre
            // alone.
            if (i * i + j * j <= radius * radius) {
                Sources.push_back(center + Vector2Int{i, j});
            }
        }
    }
}

/// Only plain projectiles: the derived kinds do not fly straight.
void BotV4Danger::StampProjectiles(const BotV4Grid& grid) {
    for (const Handle<DirectProjectile>& handle : DirectProjectile::ActiveProjectiles()) {
        const DirectProjectile* projectile = handle.Get();
        // The null check must come first, because typeid on a null pointer's object throws.
        if (!projectile || !projectile->IsActiveAndEnabled() || projectile->IsAllyProjectile() ||
            typeid(*projectile) != typeid(DirectProjectile)) {
            continue;
        }
        const Vector2 position = projectile->GetTransform().Position2D();
        // A LifeTime shorter than PredictDt shortens the trail to match.
        const float time = std::min(projectile->LifeTime, BotV4Tune::PredictDt);
        StampTrail(grid, position, position + projectile->GetVelocity() * time);
        ++Projectiles;
    }
}

}
