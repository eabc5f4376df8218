#pragma once

#include "engine/scene/Component.h"
#include "modes/virus_lab/quests/focus/IVirusLabFocusSource.h"
#include "modes/virus_lab/quests/focus/IVirusLabTaggedFocusSource.h"

#include <span>
#include <vector>

namespace game {

class VirusLabTagConfig;

/// The camera and arrow points of the hero's view, found by tag by quests and scripts.
class VirusLabHeroPoints final : public Component, public IVirusLabTaggedFocusSource {
public:
    std::vector<Ref<VirusLabTagConfig>> Tags;
    Handle<Transform> FocusTarget;
    Handle<Transform> ArrowTarget;

    std::span<const Ref<VirusLabTagConfig>> FocusTags() const override { return Tags; }
    VirusLabFocusTarget GetFocusTarget() const override;
};

}
