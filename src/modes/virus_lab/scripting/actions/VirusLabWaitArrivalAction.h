#pragma once

#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"

namespace game {

class VirusLabTagConfig;

/// Waits in the cutscene until no character of the tag is walking.
class VirusLabWaitArrivalAction final : public IVirusLabAction {
public:
    Ref<VirusLabTagConfig> Target;

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;
};

}
