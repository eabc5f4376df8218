#pragma once

#include "battle/units/UnitConfigRef.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
class VirtualCamera;
}

namespace game {

class ArenaBackground;
class ArenaFeatureConfig;
class ArenaSpawnArea;
class DropItemConfig;
class ICameraConfig;
class IExecutor;
class IPositionFilter;
class NavigationMap;
struct ArenaInfo;

/// The scenery of one arena, with the units and drops that were placed in it. Every reference is optional.
class Landscape : public Component {
public:
    /// Points are relative to the landscape.
    struct UnitSpawnsData {
        Handle<Transform> Parent;
        UnitConfigRef Unit;
        std::vector<Vector2> Points;
    };

    struct DropSpawnsData {
        Handle<Transform> Parent;
        Ref<DropItemConfig> Drop;
        std::vector<Vector2> Points;
    };

    /// The settings of a camera move that previews a level. The battle does not read them.
    struct LevelPreviewData {
        Handle<VirtualCamera> PreviewCamera;
        float StartSize = 0.0f;
        float BeforeMoveTime = 0.0f;
        float BeforeZoomTime = 0.0f;
        Curve PositionCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        Curve SizeCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        float MoveTime = 0.0f;
        float ZoomTime = 0.0f;
    };

    Handle<game::ArenaSpawnArea> SpawnArea;  ///< The walkable floor.
    bool SkipNavigationMap = false;
    Ref<IPositionFilter> SpawnPositionFilter;
    Handle<ArenaBackground> Background;  ///< Placed in the template, or loaded by Init.
    Handle<Transform> HeroSpawnPoint;
    bool UsePerspectiveCamera = false;
    float CameraAngle = 0.0f;
    std::vector<Ref<ICameraConfig>> CameraOverrides;
    std::vector<Ref<ArenaFeatureConfig>> Features;
    std::vector<UnitConfigRef> Units;     ///< Every kind that is placed in it, once.
    Ref<IExecutor> BeforeStartExecutors;  ///< The first wave waits for it.
    bool DrawNavigationGizmo = false;
    std::vector<UnitSpawnsData> UnitSpawns;
    std::vector<DropSpawnsData> DropSpawns;
    Ref<game::NavigationMap> NavigationMap;  ///< Built when the landscape is created.

    void CalculateNavigation();
    /// Loads and fits the background, right after the battle has placed the landscape.
    void Init(const ArenaInfo& info);
    void UpdateSpriteShapes(const ArenaBackground& background);
    /// Brings what was placed in it to life, in the active battle.
    void SpawnUnitsAndDrops();

    /// The origin when it has no spawn point.
    Vector2 HeroSpawnPosition() const;
    std::vector<std::string> GetFeatureIds() const;
    Handle<game::ArenaSpawnArea> ArenaSpawnArea() const { return SpawnArea; }

    /// Adds what the spawn points and markers below it name to Units, UnitSpawns and DropSpawns. An instance does so
    /// when it is created; call it on a template before reading those lists. Calling it again adds nothing.
    void OnWillSave();

protected:
    /// Late, so that the scenery below it is ready to be measured.
    int ExecutionOrder() const override { return 100; }
    void WhenCreated() override;

private:
    void BuildShapes();
};

}
