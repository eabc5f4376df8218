#pragma once

#include "engine/object/Handle.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace game {

class IVirusLabAction;
class IVirusLabCutsceneStep;
class VirusLabCutscene;

/// What an action is applied with: the cutscene that plays it, or none when a world trigger applies it. Passed by copy.
class VirusLabActionContext {
public:
    Handle<VirusLabCutscene> Cutscene;  ///< Empty outside a cutscene; the player owns the cutscene.

    VirusLabActionContext() = default;
    explicit VirusLabActionContext(Handle<VirusLabCutscene> cutscene);

    bool HasCutscene() const { return static_cast<bool>(Cutscene); }

    /// Appends a timed step to the cutscene. Outside one the step is logged and dropped.
    void AddStep(Ref<IVirusLabCutsceneStep> step) const;
    /// Inside a cutscene the actions play right after the one being applied (the flag and the id are ignored);
    /// outside one they become a new queued cutscene, a non-zero id being recorded as pending first.
    void PlayActions(const std::vector<Ref<IVirusLabAction>>& actions, bool locksSave, std::int32_t cutsceneId) const;
};

}
