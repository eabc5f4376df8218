#pragma once

#include "modes/virus_lab/scripting/conditions/VirusLabCondition.h"

#include <cstdint>

namespace game {

class VirusLabQuestConfig;

/// Met once objective number Objective (from 1) of a taken quest is active or behind.
class VirusLabQuestObjectiveCondition final : public VirusLabCondition {
public:
    Ref<VirusLabQuestConfig> Quest;
    int32_t Objective = 1;

    bool IsMet() const override;
    std::string GetEditorText() const override;
    void Validate(VirusLabQuestValidation& validation, const Object& owner) const override;
};

}
