#pragma once

#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"

namespace game {

/// The base of most conditions: an optional text key that tells the player what is missing.
class VirusLabCondition : public IVirusLabCondition {
public:
    std::string RequirementText;  ///< Text key; empty for none.

    std::optional<std::string> GetRequirementText() const override;
    void Validate(VirusLabQuestValidation& validation, const Object& owner) const override {}
};

}
