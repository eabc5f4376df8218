// What scenarios and developers ask of the lab's quests: the check of the running level's quest content, where each
// quest stands, and a quest item handed over as a pick-up would.

#include "engine/format/Format.h"
#include "engine/object/Error.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/script/ScriptCommands.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {
namespace {

VirusLabBattle& LiveLab() {
    if (!VirusLabBattle::Active || !VirusLabBattle::Active->Quests) {
        Throw("The virus-lab scene is not open");
    }
    return *VirusLabBattle::Active;
}

const char* StateName(VirusLabQuestState state) {
    switch (state) {
    case VirusLabQuestState::Available:
        return "Available";
    case VirusLabQuestState::InProgress:
        return "InProgress";
    default:
        return "Completed";
    }
}

}

/// Checks the quest content of the level that runs and fails on any finding, each of which is logged.
SCRIPT_COMMAND("viruslab-check-quests", "") {
    LiveLab();
    VirusLabQuestValidation validation;
    validation.Run();
    if (validation.ErrorCount > 0) {
        Throw(FormatInvariant("The lab's quest content has {0} findings", validation.ErrorCount));
    }
    play.RunFrames();
}

/// Hands the hero a quest item by its id, as picking up its drop does.
SCRIPT_COMMAND("viruslab-add-quest-item", "ID") {
    LiveLab().VirusLab().AddQuestItem(arguments.TakeInteger());
    play.RunFrames();
}

/// Each quest of the book with its state and objective: "200:InProgress@1 201:Available@0".
SCRIPT_VALUE("viruslab-quests") {
    std::string text;
    for (const Ref<VirusLabQuest>& quest : LiveLab().Quests->All()) {
        if (!text.empty()) {
            text += " ";
        }
        text += FormatInvariant("{0}:{1}@{2}", quest->QuestId(), StateName(quest->GetState()), quest->ObjectiveIndex());
    }
    return text;
}

}
