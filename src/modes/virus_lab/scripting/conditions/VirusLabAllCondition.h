#pragma once

#include "modes/virus_lab/scripting/conditions/VirusLabConditionGroup.h"

namespace game {

/// Every set entry is met; an empty list is met. Stops at the first that is not.
class VirusLabAllCondition final : public VirusLabConditionGroup {
public:
    bool IsMet() const override;
    std::string GetEditorText() const override;
};

}
