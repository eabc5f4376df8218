#pragma once

#include "modes/virus_lab/scripting/conditions/VirusLabCondition.h"

namespace game {

class VirusLabTagConfig;

/// Met once every spawn point of the tag is cleared; never without such a point.
class VirusLabSpawnClearedCondition final : public VirusLabCondition {
public:
    Ref<VirusLabTagConfig> Tag;

    bool IsMet() const override;
    std::string GetEditorText() const override;
    void Validate(VirusLabQuestValidation& validation, const Object& owner) const override;
};

}
