#pragma once

#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"

#include <cstdint>

namespace game {

/// Met once the event's hero level reaches Level; tells the player the level a door needs.
class VirusLabHeroLevelCondition final : public IVirusLabCondition {
public:
    int32_t Level = 1;

    bool IsMet() const override;
    std::string GetEditorText() const override;
    std::optional<std::string> GetRequirementText() const override;
    void Validate(VirusLabQuestValidation& validation, const Object& owner) const override {}
};

}
