#pragma once

#include "modes/virus_lab/scripting/conditions/VirusLabConditionGroup.h"

namespace game {

/// Some set entry is met; an empty list is never met. Stops at the first that is.
class VirusLabAnyCondition final : public VirusLabConditionGroup {
public:
    bool IsMet() const override;
    std::string GetEditorText() const override;
    void Validate(VirusLabQuestValidation& validation, const Object& owner) const override;
};

}
