#pragma once

#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"

#include <vector>

namespace game {

/// Some set entry is met; an empty list is never met. Stops at the first that is.
class VirusLabAnyCondition final : public IVirusLabCondition {
public:
    std::vector<Ref<IVirusLabCondition>> Conditions;

    bool IsMet() const override;
    std::string GetEditorText() const override;
    std::optional<std::string> GetRequirementText() const override { return std::nullopt; }
    void Validate(VirusLabQuestValidation& validation, const Object& owner) const override;
};

}
