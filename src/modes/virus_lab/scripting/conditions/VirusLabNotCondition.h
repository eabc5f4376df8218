#pragma once

#include "modes/virus_lab/scripting/conditions/VirusLabCondition.h"

namespace game {

/// Met when the inner condition is not, or when there is none.
class VirusLabNotCondition final : public VirusLabCondition {
public:
    Ref<IVirusLabCondition> Condition;

    bool IsMet() const override;
    std::string GetEditorText() const override;
    void Validate(VirusLabQuestValidation& validation, const Object& owner) const override;
};

}
