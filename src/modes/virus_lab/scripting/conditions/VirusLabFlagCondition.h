#pragma once

#include "modes/virus_lab/scripting/conditions/VirusLabCondition.h"

namespace game {

class VirusLabFlagConfig;

/// Met while the event's saved flags hold the flag.
class VirusLabFlagCondition final : public VirusLabCondition {
public:
    Ref<VirusLabFlagConfig> Flag;

    bool IsMet() const override;
    std::string GetEditorText() const override;
    void Validate(VirusLabQuestValidation& validation, const Object& owner) const override;
};

}
