#pragma once

#include "modes/virus_lab/scripting/conditions/VirusLabCondition.h"

namespace game {

/// Met while an enemy is after the hero or his weapons hold a target.
class VirusLabHeroFightingCondition final : public VirusLabCondition {
public:
    bool IsMet() const override;
    std::string GetEditorText() const override;
};

}
