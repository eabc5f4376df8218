#pragma once

#include "engine/scene/Routine.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"

#include <vector>

namespace game {

class IQuestStepConfig;

/// Plays tutorial steps in the battle's routine runner, each once its condition holds. It returns at once: a cutscene
/// goes on without waiting for the steps.
class VirusLabTutorialAction final : public IVirusLabAction {
public:
    std::vector<Ref<IQuestStepConfig>> Steps;

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;

private:
    static Routine PlaySteps(std::vector<Ref<IQuestStepConfig>> steps);
};

}
