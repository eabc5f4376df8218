#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Camera;
class CameraBrain;
class Collider;
class Transform;
class VirtualCamera;
}

#include <optional>

namespace game {

class BattleCamera;
class Landscape;

/// A change to the battle's camera, made by a landscape or a mode.
class ICameraConfig : public virtual Object {
public:
    virtual void Apply(BattleCamera& camera) {}
    virtual void ApplyFollow(VirtualCamera& camera) {}
    virtual void ApplyCloseUp(VirtualCamera& camera) {}
};

/// The battle's camera: one view that follows the hero, and one for close-ups.
class BattleCamera final : public Component {
public:
    using ICameraConfig = game::ICameraConfig;

    /// The kinds of override; see CameraOverrides.h.
    class SetTarget;
    class OverrideCameraFieldOfView;
    class OverrideCameraDeathZones;
    class FieldOfViewToWeaponRange;

    Handle<engine::Camera> Camera;
    Handle<CameraBrain> Brain;
    Handle<VirtualCamera> FollowCamera;
    Handle<VirtualCamera> CloseUpCamera;
    Vector3 ShakeOffset;  ///< Written by BattleCameraShaker.

    Handle<VirtualCamera> GetFollowCamera() const { return FollowCamera; }
    void SetToFollowHero();
    /// Without a target it shows the hero, whatever an earlier close-up showed.
    void SetToCloseUp();
    void SetToCloseUp(Handle<Transform> target, float orthographicSize, Vector3 offset);

    /// On the active battle's hero and landscape.
    void SetupCamera();
    void SetupCamera(Handle<Transform> follow, const std::vector<Ref<ICameraConfig>>& overrides);
    void SetupCameraDirectly(Handle<Transform> heroView, Handle<Landscape> landscape);
    /// With the angle of the active landscape.
    void SetOrthographic(bool orthographic);
    void SetOrthographic(bool orthographic, float cameraAngle);
    void ApplyCameraConfig(ICameraConfig& config);
    /// Confines both views to the collider. Does nothing for none.
    void SetBounds(Handle<Collider> bounds);

private:
    /// What the close-up view looks at, and how.
    struct Framing {
        Handle<Transform> Target;
        float OrthographicSize = 0.0f;
        Vector3 Offset;
    };

    static void SetConfiner(VirtualCamera& camera, Handle<Collider> bounds);

    void EachLateFrame() override;
    void FrameCloseUp(const Framing& framing);
    void RestoreHeroCloseUp();

    std::optional<Framing> _heroCloseUp;  ///< Kept while the view is lent to another target.
};

}
