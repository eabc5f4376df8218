#include "modes/virus_lab/quests/objectives/VirusLabNpcObjectiveData.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutsceneSequence.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"

namespace game {

DESCRIBE(VirusLabNpcObjectiveData, IVirusLabQuestObjectiveData) {
    FIELD(Target).Optional();
    FIELD(Dialog).Optional();
}

VirusLabNpcObjectiveData::VirusLabNpcObjectiveData() {
    const auto dialog = New<VirusLabCutsceneSequence>();
    dialog->RestartOnStart = false;
    Dialog = dialog;
}

}
