#pragma once

#include "modes/virus_lab/scripting/conditions/VirusLabCondition.h"

namespace game {

class VirusLabTagConfig;

/// Met as soon as one door of the tag is open.
class VirusLabDoorOpenedCondition final : public VirusLabCondition {
public:
    Ref<VirusLabTagConfig> Tag;

    bool IsMet() const override;
    std::string GetEditorText() const override;
    void Validate(VirusLabQuestValidation& validation, const Object& owner) const override;
};

}
