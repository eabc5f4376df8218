#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Image;
class Sprite;

}

namespace game {

class ResourceFlyEffectConfig;
class ResourcesFlyRecieverUI;

/// One icon of a reward in flight: it springs out of where the reward was shown, then flies to its counter, which
/// it follows if the counter moves meanwhile. It runs on unscaled time, so a paused game does not hold it.
class ResourcesFlyEffectElementUI final : public Component {
public:
    Handle<Image> Icon;
    Ref<ResourceFlyEffectConfig> Config;
    bool Appeared = false;
    /// In the host's local space.
    Vector3 StartPosition;
    Vector3 AppearPosition;
    Vector3 TargetPosition;
    float FlyTime = 0.0f;
    float ElapsedTime = 0.0f;
    float Delay = 0.0f;
    Handle<ResourcesFlyRecieverUI> Reciever;

    void Init(Ref<Sprite> icon, Ref<ResourceFlyEffectConfig> config, Handle<ResourcesFlyRecieverUI> reciever,
              Vector3 targetPosition, int index, int count);
    /// Follows the receiver while it lives; its last known place after.
    Vector3 GetTargetPosition();

private:
    Vector3 AppearOffset(int index, int count) const;
    float AppearTime(Vector3 offset, int count) const;
    void StartFlight();
    void Place(float progress);

    void EachFrame() override;
};

}
