#pragma once

#include "core/containers/LocksContainer.h"
#include "engine/math/Vector3.h"
#include "engine/object/OrderedMap.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SpriteRenderer;
class Transform;
}

namespace game {

class IPauseableAnimation;
class ITickable;
class TrailCleaner;
class UnitAnimationEvents;
class UnitAnimatorAnimation;

/// The root of a unit's visuals. It needs neither a unit nor a battle: menus show it on its own.
///
/// It starts on a cache line, and the three fields that a battle's step reads of every unit's view come first,
/// together on the line after the component's own.
class alignas(64) UnitView : public Component {
public:
    /// A named place to attach things to.
    struct PointWithId {
        std::string Id;
        Handle<Transform> Point;
    };

    Handle<UnitAnimatorAnimation> AnimatorAnimations;  ///< Optional.
    bool RotateTowardsDirection = false;               ///< Tilts and stretches with the velocity.

private:
    std::vector<Handle<ITickable>> _tickables;

public:
    Handle<UnitAnimationEvents> AnimationEvents;  ///< Optional.
    Handle<Transform> ViewRoot;                   ///< Optional: the part that tilts.
    std::vector<PointWithId> Points;
    std::vector<Handle<SpriteRenderer>> SpriteRenderers;  ///< All below it, collected when it is created.
    Ref<TrailCleaner> TrailsCleaner;

    /// Stands the view upright on a landscape that is seen in perspective.
    void ApplyAngleCorrection();
    void UpdateSpriteRenderers();
    /// Tells the shaders where the unit is.
    void UpdateMaterialData(Vector3 position);
    bool IsVisibleOnScreen() const;

    const std::vector<Handle<ITickable>>& CollectTickables();
    void UpdateTickables(float time);

    /// The animations run again once every holder has resumed them.
    void PauseAnimations(Object& holder);
    void ResumeAnimations(Object& holder);

    /// None when no point has that id.
    Handle<Transform> GetPoint(std::string_view id);
    /// Draws where its dissolve pattern starts from the global source, as its creation did.
    void RollDissolveOffset();

protected:
    void WhenCreated() override;

private:
    void PrepareMaterials();
    void SetAnimationsPaused(bool paused);

    std::vector<Handle<IPauseableAnimation>> _pauseableAnimations;
    OrderedMap<Handle<SpriteRenderer>, float> _rippleSpeeds;
    LocksContainer _animationPauseLocker;
    OrderedMap<std::string, Handle<Transform>> _pointsMap;
    bool _renderersCollected = false;
};

}
