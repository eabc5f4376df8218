#pragma once

#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/IVirusLabActionParent.h"

#include <cstdint>
#include <vector>

namespace game {

/// A list of actions that plays as a cutscene of its own and locks saving while it plays. Inside a playing cutscene its
/// actions play next instead. A restartable one is replayed from its start when the scene is entered again before it
/// finished.
class VirusLabCutsceneSequence final : public IVirusLabAction, public IVirusLabActionParent {
public:
    std::int32_t CutsceneId = 0;
    bool RestartOnStart = true;
    std::vector<Ref<IVirusLabAction>> Actions;

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;
    void CollectChildren(std::vector<Ref<IVirusLabAction>>& result) const override;
};

}
