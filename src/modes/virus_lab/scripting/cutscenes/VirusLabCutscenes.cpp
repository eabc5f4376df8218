/*
 * Runs queued cutscenes one after another. The ways to play a cutscene end in Play, which just
 * appends to the queue; Tick advances the current cutscene, drops it when it is done and starts
 * the next if the battle allows it. The camera gets its own tick only when no cutscene is running
 * or could be started, so its return to the player's view happens between cutscenes. Sequences
 * with an id are also recorded in the lab component, from which RestorePending queues them again.
 */
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"

#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionTree.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcPoint.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscene.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutsceneCamera.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutsceneSequence.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabFocusStep.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "modes/virus_lab/world/VirusLabLandscape.h"

namespace game {

VirusLabCutscenes::VirusLabCutscenes() : Camera(New<VirusLabCutsceneCamera>()) {}

bool VirusLabCutscenes::IsPlaying() const {
    // The camera can stay captured after the last cutscene while it pans back, so the end of
    // Current alone does not end playing.
    return static_cast<bool>(Current) || Camera->IsCaptured;
}

bool VirusLabCutscenes::IsIdle() const {
    // Unlike IsPlaying, this counts waiting cutscenes and ignores the camera, which may still be
    // captured.
    return !Current && Queue.empty();
}

void VirusLabCutscenes::Play(Ref<VirusLabCutscene> cutscene) {
    Queue.push_back(std::move(cutscene));
}

void VirusLabCutscenes::PlayStep(Ref<IVirusLabCutsceneStep> step) {
    Play(VirusLabCutscene::FromStep(std::move(step)));
}

void VirusLabCutscenes::PlayActions(const std::vector<Ref<IVirusLabAction>>& actions, bool locksSave,
                                    std::int32_t cutsceneId) {
    // Recorded when queued and not when started, so a cutscene that never got its turn counts as
    // unfinished too.
    if (cutsceneId != 0) {
        if (VirusLabComponent* lab = VirusLabComponent::Current()) {
            lab->AddPendingCutscene(cutsceneId);
        }
    }
    Play(VirusLabCutscene::FromActions(actions, locksSave, cutsceneId));
}

void VirusLabCutscenes::PlayDialog(Handle<VirusLabNpcPoint> npc, const Ref<IVirusLabAction>& dialog,
                                   const Callback& onFinished) {
    // Applying an action returns nothing, so a longer queue is the sign that it queued a cutscene.
    // With 2 waiting before and 3 after, the third gets the character and the callback; if several
    // were added, only the last one does.
    const std::size_t queued = Queue.size();
    if (dialog) {
        dialog->Apply(VirusLabActionContext());
    }
    if (Queue.size() > queued) {
        const Ref<VirusLabCutscene>& cutscene = Queue.back();
        cutscene->SetNpc(npc);
        cutscene->SetFinishedCallback(onFinished);
        return;
    }
    // A null dialog also ends up here, so the caller gets its callback even when there is nothing
    // to play.
    if (onFinished) {
        onFinished();
    }
}

void VirusLabCutscenes::FocusOnQuest(VirusLabQuest& quest) {
    // Cutscenes that are only waiting in the queue do not prevent the focus; its step is then
    // queued behind them.
    if (Current || Camera->IsCaptured) {
        return;
    }
    VirusLabFocusTarget target;
    if (!quest.TryGetFocusTarget(target)) {
        return;
    }
    // The hold time of 0 does not end the step early, because a step that waits for input ignores
    // the hold time.
    PlayStep(New<VirusLabFocusStep>(Handle<VirusLabCutscene>(), target, true, true, 0.0f, nullptr));
}

void VirusLabCutscenes::RestorePending() {
    VirusLabComponent* lab = VirusLabComponent::Current();
    VirusLabBattle* battle = VirusLabBattle::Active.Get();
    if (!lab || !battle || lab->PendingCutscenes().empty() || !battle->VirusLabLandscape) {
        return;
    }
    std::vector<Ref<IVirusLabAction>> actions;
    battle->VirusLabLandscape->CollectActions(actions);
    // A copy, because RemovePendingCutscene below changes the lab's own list during the loop.
    const std::vector<std::int32_t> pending = lab->PendingCutscenes();
    for (const std::int32_t id : pending) {
        const VirusLabCutsceneSequence* sequence = nullptr;
        for (const Ref<IVirusLabAction>& action : actions) {
            const auto* candidate = dynamic_cast<const VirusLabCutsceneSequence*>(action.Get());
            if (candidate && candidate->CutsceneId == id) {
                sequence = candidate;
                break;
            }
        }
        if (sequence) {
            sequence->Apply(VirusLabActionContext());
        } else {
            // No sequence in this landscape has the id, so it is forgotten instead of being
            // searched for on every restore.
            lab->RemovePendingCutscene(id);
        }
    }
}

void VirusLabCutscenes::Tick(float deltaTime) {
    if (Current) {
        if (!Current->Tick(deltaTime)) {
            return;
        }
        // Falls through to TryStartNext, so the next cutscene starts in the same tick and the
        // camera does not begin its return between the two.
        Current = nullptr;
    }
    if (!TryStartNext()) {
        Camera->Tick(deltaTime);
    }
}

bool VirusLabCutscenes::TryStartNext() {
    VirusLabBattle* battle = VirusLabBattle::Active.Get();
    if (Queue.empty() || !battle || !battle->CanStartCutscene()) {
        return false;
    }
    // The cutscene becomes current and leaves the queue before Start, so whatever Start triggers
    // already sees it as playing and may append to the queue.
    Current = Queue.front();
    Queue.erase(Queue.begin());
    Current->Start();
    return true;
}

void VirusLabCutscenes::Dispose() {
    // Ids recorded as pending stay in the lab component, so restartable cutscenes dropped here can
    // be restored later.
    Queue.clear();
    Current = nullptr;
}

}
