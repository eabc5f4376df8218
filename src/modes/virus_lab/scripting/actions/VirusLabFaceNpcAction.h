#pragma once

#include "modes/virus_lab/navigation/VirusLabFaceDirection.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"

namespace game {

class VirusLabTagConfig;

/// Turns the characters of a tag: to the hero, left, right, or towards a tagged place.
class VirusLabFaceNpcAction final : public IVirusLabAction {
public:
    Ref<VirusLabTagConfig> Target;
    VirusLabFaceDirection Direction = VirusLabFaceDirection::Hero;
    Ref<VirusLabTagConfig> LookAt;  ///< Optional: for the Tag direction.

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;
};

}
