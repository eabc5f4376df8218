#pragma once

#include "engine/object/Event.h"
#include "engine/object/Handle.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace game {

class IVirusLabAction;
class IVirusLabCutsceneStep;
class VirusLabNpcPoint;

/// One scripted moment: its own copy of a list of actions, applied one a frame, and the steps they add, each played to
/// its end before the next action. It may lock saving from its start to its finish, so that its effects last only when
/// it finishes, and may be a dialog of a character.
class VirusLabCutscene : public Object {
public:
    std::vector<Ref<IVirusLabAction>> Actions;
    std::vector<Ref<IVirusLabCutsceneStep>> Steps;  ///< Waiting to start, first in first out.
    bool LocksSave = false;
    std::int32_t CutsceneId = 0;  ///< 0 for none.
    Callback OnFinished;          ///< May be empty.
    std::int32_t Index = 0;       ///< Of the next action to apply.
    Ref<IVirusLabCutsceneStep> Current;
    Handle<VirusLabNpcPoint> Npc;

    static Ref<VirusLabCutscene> FromActions(const std::vector<Ref<IVirusLabAction>>& actions, bool locksSave,
                                             std::int32_t cutsceneId);
    /// No actions, no save lock, no id.
    static Ref<VirusLabCutscene> FromStep(Ref<IVirusLabCutsceneStep> step);

    void AddStep(Ref<IVirusLabCutsceneStep> step);
    /// Right after the action now being applied.
    void InsertActions(const std::vector<Ref<IVirusLabAction>>& actions);
    void SetNpc(Handle<VirusLabNpcPoint> npc) { Npc = npc; }
    void SetFinishedCallback(Callback callback) { OnFinished = std::move(callback); }

    void Start();
    /// True once it has finished.
    bool Tick(float deltaTime);
    void Finish();
};

}
