#pragma once

#include "modes/virus_lab/scripting/conditions/VirusLabCondition.h"

namespace game {

class VirusLabTagConfig;

/// Met once every chest of the tag is opened; never without such a chest.
class VirusLabChestOpenedCondition final : public VirusLabCondition {
public:
    Ref<VirusLabTagConfig> Tag;

    bool IsMet() const override;
    std::string GetEditorText() const override;
    void Validate(VirusLabQuestValidation& validation, const Object& owner) const override;
};

}
