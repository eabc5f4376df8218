/*
 * Routes what an action wants played: into the cutscene that is applying it or, without one, to
 * the active battle's cutscene player.
 */
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"

#include "engine/object/Log.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/cutscenes/IVirusLabCutsceneStep.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscene.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

VirusLabActionContext::VirusLabActionContext(Handle<VirusLabCutscene> cutscene) : Cutscene(cutscene) {}

void VirusLabActionContext::AddStep(Ref<IVirusLabCutsceneStep> step) const {
    if (!Cutscene) {
        Log::Error("VirusLab: cutscene step is played outside of cutscene");
        return;
    }
    Cutscene->AddStep(std::move(step));
}

void VirusLabActionContext::PlayActions(const std::vector<Ref<IVirusLabAction>>& actions, bool locksSave,
                                        std::int32_t cutsceneId) const {
    // The running cutscene is tried first, so nested actions join it instead of starting another
    // one.
    if (Cutscene) {
        Cutscene->InsertActions(actions);
        return;
    }
    // With neither a cutscene nor an active battle, the actions are dropped and nothing is logged.
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->Cutscenes->PlayActions(actions, locksSave, cutsceneId);
    }
}

}
