#pragma once

#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"

namespace game {

class VirusLabDoor;
class VirusLabTagConfig;

/// Opens a door, or every door under a tag, and waits for the doors' opening time inside a cutscene. Outside one the
/// doors open at once.
class VirusLabOpenDoorAction final : public IVirusLabAction {
public:
    Handle<VirusLabDoor> Target;  ///< Optional.
    Ref<VirusLabTagConfig> Tag;   ///< Optional: used without a target.

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;

private:
    bool HasDoorWithTag(const VirusLabQuestValidation& validation) const;
};

}
