/*
 * Declares a cutscene action whose single setting is the length of the pause, one second unless
 * the content changes it.
 */
#pragma once

#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"

namespace game {

/// A pause in the cutscene.
class VirusLabWaitAction final : public IVirusLabAction {
public:
    float Time = 1.0f;  ///< Seconds.

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;
};

}
