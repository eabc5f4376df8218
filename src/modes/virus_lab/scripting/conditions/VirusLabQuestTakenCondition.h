#pragma once

#include "modes/virus_lab/scripting/conditions/VirusLabCondition.h"

namespace game {

class VirusLabQuestConfig;

/// Met while the saved state holds a record of the quest: taken, in progress or done.
class VirusLabQuestTakenCondition final : public VirusLabCondition {
public:
    Ref<VirusLabQuestConfig> Quest;

    bool IsMet() const override;
    std::string GetEditorText() const override;
    void Validate(VirusLabQuestValidation& validation, const Object& owner) const override;
};

}
