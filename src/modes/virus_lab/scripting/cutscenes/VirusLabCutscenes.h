#pragma once

#include "engine/object/Event.h"
#include "engine/object/Handle.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace game {

class IVirusLabAction;
class IVirusLabCutsceneStep;
class VirusLabCutscene;
class VirusLabCutsceneCamera;
class VirusLabNpcPoint;
class VirusLabQuest;

/// The battle's cutscene player: one cutscene plays at a time, the others wait in a queue until the battle allows
/// cutscenes (no screen holds the locker, the hero is alive). While anything plays or the camera is captured, the
/// hero cannot attack and aggressive enemies stand still.
class VirusLabCutscenes : public Object {
public:
    Ref<VirusLabCutsceneCamera> Camera;
    std::vector<Ref<VirusLabCutscene>> Queue;
    Ref<VirusLabCutscene> Current;

    VirusLabCutscenes();

    /// A cutscene is current or the camera is still captured.
    bool IsPlaying() const;
    /// Nothing current and nothing queued.
    bool IsIdle() const;

    void Play(Ref<VirusLabCutscene> cutscene);
    void PlayStep(Ref<IVirusLabCutsceneStep> step);
    /// A non-zero id is recorded as pending before the cutscene is queued.
    void PlayActions(const std::vector<Ref<IVirusLabAction>>& actions, bool locksSave, std::int32_t cutsceneId);
    /// Applies the dialog; a cutscene it queued gets the character and the callback, otherwise the callback runs now.
    void PlayDialog(Handle<VirusLabNpcPoint> npc, const Ref<IVirusLabAction>& dialog, const Callback& onFinished);
    /// Pans to the quest's target and holds with an arrow until a press, unless something plays already.
    void FocusOnQuest(VirusLabQuest& quest);
    /// Queues again the restartable cutscenes that an earlier visit left unfinished.
    void RestorePending();

    void Tick(float deltaTime);
    /// Drops the queue and the current cutscene without finishing them.
    void Dispose();

private:
    /// True when a queued cutscene was started.
    bool TryStartNext();
};

}
