#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}

namespace game {

class OnTriggerEnterExit2DDelegate;

/// The parts of a zone that fills while someone stands in it. A goal or a prop drives it.
class TriggerZoneIndicator final : public Component {
public:
    Handle<OnTriggerEnterExit2DDelegate> Trigger;
    Handle<Image> Indicator;
    Handle<Label> ProgressText;  ///< Optional.
    Handle<SceneObject> View;    ///< Shown while there is progress.

    /// The share of a duration that has passed. A duration of 0 has passed whole.
    static float Progress(float elapsed, float duration);

    /// From 0 to 1.
    void ShowProgress(float progress);
};

}
