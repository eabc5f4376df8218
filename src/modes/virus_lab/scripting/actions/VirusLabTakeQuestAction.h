/*
 * Declares an action that holds one quest config, which Apply turns into a taken quest and
 * Validate requires to be set.
 */
#pragma once

#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"

namespace game {

class VirusLabQuestConfig;

/// Takes a quest in the quest book.
class VirusLabTakeQuestAction final : public IVirusLabAction {
public:
    Ref<VirusLabQuestConfig> Quest;

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;
};

}
