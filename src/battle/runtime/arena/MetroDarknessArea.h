#pragma once

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class Hero;
class StatusEffectConfig;

/// Fades an overlay in while the hero is under a status effect, and out again afterwards.
class MetroDarknessArea final : public Component {
public:
    Ref<StatusEffectConfig> DarknessEffect;
    Handle<Image> Fx;
    float AppearTime = 0.0f;  ///< Seconds, as is the next.
    float DisappearTime = 0.0f;
    Handle<game::Hero> Hero;
    float Timer = 10.0f;  ///< Since the last change. It starts high, so that the overlay starts clear.
    bool InDarkness = false;

protected:
    void WhenStarted() override;

private:
    void EachFrame() override;
    float Opacity() const;
};

}
