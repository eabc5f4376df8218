#pragma once

#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"

namespace game {

/// Ends the map's prologue: the saved hero place is forgotten and the hero starts again in the main world.
class VirusLabFinishPrologueAction final : public IVirusLabAction {
public:
    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;
};

}
