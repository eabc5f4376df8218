#pragma once

#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"

#include <vector>

namespace game {

/// A condition made of a list of others, as the all and any kinds are. It has no requirement line of its own and
/// validates each set entry; how the entries are combined is the kind's.
class VirusLabConditionGroup : public IVirusLabCondition {
public:
    std::vector<Ref<IVirusLabCondition>> Conditions;

    std::optional<std::string> GetRequirementText() const override { return std::nullopt; }
    void Validate(VirusLabQuestValidation& validation, const Object& owner) const override;
};

}
