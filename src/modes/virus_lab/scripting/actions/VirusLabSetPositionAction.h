#pragma once

#include "modes/virus_lab/navigation/VirusLabFaceDirection.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"

namespace game {

class VirusLabTagConfig;

/// Sends the characters of a tag to a tagged place, walking or at once, and saves where they stand from now on, also
/// after a reload. A walk may end on another tagged place, where they are put once they stop.
class VirusLabSetPositionAction final : public IVirusLabAction {
public:
    Ref<VirusLabTagConfig> Target;
    Ref<VirusLabTagConfig> Destination;
    bool Teleport = false;
    bool Wait = false;
    Ref<VirusLabTagConfig> TeleportOnArrival;  ///< Optional.
    VirusLabFaceDirection ArriveFacing = VirusLabFaceDirection::Keep;
    Ref<VirusLabTagConfig> ArriveLookAt;  ///< Optional: for the Tag facing.

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;

private:
    void ValidatePlace(VirusLabQuestValidation& validation, const Object* owner, const Ref<VirusLabTagConfig>& tag,
                       const std::string& verb) const;
};

}
