#pragma once

#include "battle/behaviours/bot/BotV4Geometry.h"
#include "engine/math/Rect.h"

#include <limits>
#include <optional>
#include <span>

namespace engine {
class Collider;
}

namespace game {

class IBotV4Area;

/// Keeps a path search out of some tiles.
class IBotV4Avoid {
public:
    virtual ~IBotV4Avoid() = default;
    virtual bool Avoid(Vector2Int tile) const = 0;
};

/// The tiles that the bot plans on: which of them the hero's body fits, and how many steps away they lie.
/// A step goes to any of the eight neighbours.
class BotV4Grid final : public virtual Object {
public:
    static constexpr int Unreached = std::numeric_limits<int>::max();
    static constexpr int ApproachRadius = 3;       ///< Tiles.
    static constexpr float RescanInterval = 1.0f;  ///< Seconds of game time.

    Ref<IBotV4Geometry> Geometry;
    Array2D<bool> Blocked;  ///< Where the hero's body would touch an obstacle.
    Array2D<int> StepsFromHero;
    int ReachableCount = 0;  ///< 0: nothing is known, and every tile counts as reachable.
    float NextRescanTime = 0.0f;
    float HeroRadius = 0.0f;

    void Bind(Ref<IBotV4Geometry> geometry);
    /// True when it was bound anew, so that points planned earlier mean nothing.
    bool EnsureNav(NavigationMap& nav, float heroRadius);
    /// Looks for obstacles again, if that is due.
    void Refresh();

    Vector2Int Size() const { return Geometry->Size(); }
    Vector2Int ToTile(Vector2 point) const { return Geometry->ToTile(point); }
    Vector2 ToWorld(Vector2Int tile) const { return Geometry->ToWorld(tile); }
    float TileSize() const;
    /// Rounded up.
    int ToSteps(float distance) const;
    const std::vector<Handle<Collider>>& DebugObstacles() const { return _obstacles; }

    bool InBounds(Vector2Int tile) const { return Blocked.Contains(tile.X, tile.Y); }
    bool IsOpen(Vector2Int tile) const;
    void Block(Vector2Int tile);

    void ComputeReachable(Vector2Int heroTile);
    bool IsReachable(Vector2Int tile) const;
    int StepsFromHeroAt(Vector2Int tile) const;
    int StepsFromHeroAt(Vector2 point) const { return StepsFromHeroAt(ToTile(point)); }
    bool IsStandable(Vector2Int tile) const;
    bool IsStandable(Vector2 point) const { return IsStandable(ToTile(point)); }

    /// The point itself if the hero can stand there, else the nearest such tile around it.
    std::optional<Vector2> TryApproach(Vector2 point) const;
    /// The standable tile of the area that is nearest to the centre of its bounds.
    std::optional<Vector2> TryDeepestStand(const Bounds& bounds, const IBotV4Area& area) const;
    /// Refills the path with the tile centres after the start, up to the goal, which is never avoided.
    bool TryPath(Vector2Int start, Vector2Int goal, std::vector<Vector2>& path, const IBotV4Avoid* avoid = nullptr);
    /// Writes each open tile's steps from the nearest source, and returns how many tiles it reached.
    int FillDistance(std::span<const Vector2Int> sources, int maxSteps, Array2D<int>& field);

private:
    void ScanObstacles();
    void Rasterize();
    void BlockAround(const Collider& obstacle);
    bool Search(Vector2Int start, Vector2Int goal, const IBotV4Avoid* avoid);

    std::vector<Vector2Int> _wave;
    Array2D<std::optional<Vector2Int>> _parent;
    std::vector<Handle<Collider>> _obstacles;
    std::vector<Handle<Collider>> _overlapHits;
};

}
