#pragma once

#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"

namespace game {

class VirusLabFlagConfig;

/// Sets a flag of the saved state; the world refreshes when it was not set yet.
class VirusLabSetFlagAction final : public IVirusLabAction {
public:
    Ref<VirusLabFlagConfig> Flag;

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;
};

}
