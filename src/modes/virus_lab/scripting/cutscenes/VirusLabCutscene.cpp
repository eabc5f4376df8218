/*
 * Runs a cutscene as a small state machine driven by Tick. An action is applied, the steps it
 * queued are then started and played one after another, and only when the queue is empty does the
 * next action follow. Start must come before the first Tick, and SetNpc before Start, which uses
 * the character to place the dialog and turn it to the hero. When nothing is left, Tick calls
 * Finish, which undoes what Start set up and then runs the callback.
 */
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscene.h"
#include "modes/virus_lab/scripting/actions/VirusLabHeroLocator.h"

#include "engine/scene/Transform.h"
#include "modes/virus_lab/navigation/VirusLabWalker.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcPoint.h"
#include "modes/virus_lab/scripting/cutscenes/IVirusLabCutsceneStep.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutsceneCamera.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

Ref<VirusLabCutscene> VirusLabCutscene::FromActions(const std::vector<Ref<IVirusLabAction>>& actions, bool locksSave,
                                                    std::int32_t cutsceneId) {
    const Ref<VirusLabCutscene> cutscene = New<VirusLabCutscene>();
    cutscene->Actions = actions;
    cutscene->LocksSave = locksSave;
    cutscene->CutsceneId = cutsceneId;
    return cutscene;
}

Ref<VirusLabCutscene> VirusLabCutscene::FromStep(Ref<IVirusLabCutsceneStep> step) {
    const Ref<VirusLabCutscene> cutscene = New<VirusLabCutscene>();
    cutscene->Steps.push_back(std::move(step));
    return cutscene;
}

void VirusLabCutscene::AddStep(Ref<IVirusLabCutsceneStep> step) {
    Steps.push_back(std::move(step));
}

void VirusLabCutscene::InsertActions(const std::vector<Ref<IVirusLabAction>>& actions) {
    // Tick has already advanced Index when an action runs, so the new actions land just before the
    // next one: with A, B and A running, inserting X, Y gives A, X, Y, B.
    Actions.insert(Actions.begin() + Index, actions.begin(), actions.end());
}

void VirusLabCutscene::Start() {
    VirusLabBattle* battle = VirusLabBattle::Active.Get();
    if (battle) {
        const Vector2 hero = VirusLabHeroLocator::Position();
        Vector2 dialogPosition = hero;
        if (Npc) {
            // The dialog sits midway between hero and character: (0, 0) and (4, 2) give (2, 1).
            dialogPosition = (hero + Npc->GetFocusTarget().GetCameraPosition().XY()) * 0.5f;
        }
        battle->Cutscenes->Camera->DialogPosition = dialogPosition;
        if (Npc && Npc->Walker() && Npc->FaceHeroOnTalk()) {
            // The facing is saved before the turn, so that Finish can restore the old one.
            Npc->Walker()->SaveFacing();
            Npc->Walker()->FaceTo(hero);
        }
    }
    if (LocksSave) {
        if (VirusLabComponent* lab = VirusLabComponent::Current()) {
            lab->LockSave();
        }
    }
}

bool VirusLabCutscene::Tick(float deltaTime) {
    if (Current) {
        if (!Current->Tick(deltaTime)) {
            return false;
        }
        // There is no return here: the call in which a step ends also starts the next step,
        // applies the next action or finishes the cutscene.
        Current = nullptr;
    }
    if (!Steps.empty()) {
        Current = Steps.front();
        // The step leaves the queue before it starts, so steps queued from its Start go behind
        // those already waiting.
        Steps.erase(Steps.begin());
        Current->Start();
        return false;
    }
    if (Index >= static_cast<std::int32_t>(Actions.size())) {
        Finish();
        return true;
    }
    // The action is held by its own reference because Apply may insert into Actions and move its
    // elements.
    const Ref<IVirusLabAction> action = Actions[Index];
    // Advancing before Apply is what makes InsertActions place new actions after this one.
    ++Index;
    if (action) {
        action->Apply(VirusLabActionContext(Handle<VirusLabCutscene>(this)));
    }
    return false;
}

void VirusLabCutscene::Finish() {
    if (Npc && Npc->Walker()) {
        Npc->Walker()->RestoreFacing();
    }
    if (LocksSave) {
        if (VirusLabComponent* lab = VirusLabComponent::Current()) {
            if (CutsceneId != 0) {
                // The pending id is removed while saving is still locked, so no save can fall
                // between the unlock and the removal.
                lab->RemovePendingCutscene(CutsceneId);
            }
            lab->UnlockSave();
        }
    }
    // The callback is taken out and the member cleared before the call, so a callback set from
    // inside it is kept and a repeated Finish does not run the old one again.
    const Callback onFinished = std::move(OnFinished);
    OnFinished = nullptr;
    if (onFinished) {
        onFinished();
    }
}

}
