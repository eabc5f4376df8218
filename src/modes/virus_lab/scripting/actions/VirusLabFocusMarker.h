#pragma once

#include "engine/scene/Component.h"
#include "modes/virus_lab/quests/focus/IVirusLabTaggedFocusSource.h"

#include <span>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

/// A bare place of the level that scripts point at by tag: where characters walk, items drop, the camera looks.
class VirusLabFocusMarker final : public Component, public IVirusLabTaggedFocusSource {
public:
    std::vector<Ref<VirusLabTagConfig>> Tags;
    Handle<engine::Transform> FocusTarget;  ///< Optional.
    Handle<engine::Transform> ArrowTarget;  ///< Optional.

    std::span<const Ref<VirusLabTagConfig>> FocusTags() const override { return Tags; }
    VirusLabFocusTarget GetFocusTarget() const override;
};

}
