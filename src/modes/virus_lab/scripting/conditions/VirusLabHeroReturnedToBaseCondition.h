#pragma once

#include "modes/virus_lab/scripting/conditions/VirusLabCondition.h"

namespace game {

/// Met when the scene put the hero back at the base instead of at his saved place.
class VirusLabHeroReturnedToBaseCondition final : public VirusLabCondition {
public:
    bool IsMet() const override;
    std::string GetEditorText() const override;
};

}
