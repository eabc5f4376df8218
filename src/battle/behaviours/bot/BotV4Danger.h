#pragma once

#include "battle/behaviours/bot/BotV4Grid.h"

namespace game {

class AffectArea;
class Battle;
class Unit;

/// How many steps each tile lies from the nearest threat: an enemy, the run of a charge, a harmful area or the flight
/// of a projectile. Walls stop it, and beyond BotV4Tune::DangerWaveSteps it is BotV4Grid::Unreached.
class BotV4Danger final : public virtual Object, public IBotV4Avoid {
public:
    struct Disk {
        Vector2 Center;
        float Radius = 0.0f;
    };

    static constexpr int MaxAreaCells = 6;    ///< The largest radius of a disk, in tiles.
    static constexpr int MaxTrailCells = 12;  ///< The most segments of a predicted run or flight.

    std::vector<Vector2Int> Sources;
    Array2D<int> Steps;
    int AvoidSteps = 0;  ///< Tiles nearer to a threat are avoided. 0 outside a search.
    int EnemiesNear = 0;
    int Chargers = 0;  ///< This and the next are for a debugger.
    int Projectiles = 0;

    /// The part of the floor that the area makes unsafe, with a margin; none for a harmless one.
    static std::optional<Disk> TryDisk(const AffectArea& area);
    static bool InHarmfulArea(const Battle* battle, Vector2 point);
    static bool IsChargeToward(Vector2 velocity, float baseSpeed, Vector2 toHero);
    /// How near a threat may come before the hero must break out. It grows as health falls.
    static int LethalStepsFor(float healthShare);
    /// The largest float when there is none.
    static float NearestEnemyDistance(const Battle& battle, Vector2 heroPosition);

    void Rebuild(BotV4Grid& grid, const Battle& battle, Vector2 heroPosition, float crowdRadius);
    void RebuildFrom(BotV4Grid& grid, const std::vector<Vector2Int>& sources, int enemiesNear);

    int SourceCount() const { return static_cast<int>(Sources.size()); }
    int StepsAt(Vector2Int tile) const;
    int StepsAt(const BotV4Grid& grid, Vector2 point) const { return StepsAt(grid.ToTile(point)); }
    /// The least over the point's tile and the eight around it.
    int StepsNear(const BotV4Grid& grid, Vector2 point) const;
    int MinStepsAlong(const BotV4Grid& grid, std::span<const Vector2> points) const;
    bool IsDangerous(const BotV4Grid& grid, Vector2 point, int safeSteps) const;
    bool Surrounded(const BotV4Grid& grid, Vector2 heroPosition, float healthShare, bool retreating) const;
    bool Avoid(Vector2Int tile) const override { return StepsAt(tile) < AvoidSteps; }

private:
    void Begin(const BotV4Grid& grid);
    void EnsureField(const BotV4Grid& grid);
    void StampCharge(const BotV4Grid& grid, const Unit& enemy, Vector2 heroPosition);
    void StampTrail(const BotV4Grid& grid, Vector2 from, Vector2 to);
    void StampAreas(const BotV4Grid& grid, const Battle& battle);
    void StampDisk(Vector2Int center, int radius);
    void StampProjectiles(const BotV4Grid& grid);
};

}
