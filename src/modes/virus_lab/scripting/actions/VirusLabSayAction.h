#pragma once

#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/VirusLabDialogActor.h"
#include "modes/virus_lab/scripting/actions/VirusLabSayCamera.h"

#include <optional>
#include <string>

namespace game {

class VirusLabBattle;
class VirusLabFocusTarget;
class VirusLabTagConfig;

/// A line in a speech bubble over its speaker, shown until the player taps. Plays only inside a cutscene.
class VirusLabSayAction final : public IVirusLabAction {
public:
    VirusLabDialogActor Actor = VirusLabDialogActor::Npc;
    Ref<VirusLabTagConfig> Tag;  ///< Optional: for the Tag speaker.
    std::string Text;            ///< Text key.
    VirusLabSayCamera Camera = VirusLabSayCamera::Keep;
    bool WaitCamera = true;

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;

private:
    std::optional<VirusLabFocusTarget> FindSpeaker(const VirusLabActionContext& context) const;
    std::optional<VirusLabFocusTarget> FindNearestNpc(VirusLabBattle& battle) const;
};

}
