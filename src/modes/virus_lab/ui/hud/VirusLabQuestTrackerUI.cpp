/*
 * Lists the quests in progress and lets the player point the camera at one. The tracker waits in
 * EachFrame for the battle's quest book, subscribes once, and then rebuilds its pooled entries on
 * each change. Every entry keeps the quest it was given, so a click on its button can hand that
 * quest to the battle's cutscenes.
 */
#include "modes/virus_lab/ui/hud/VirusLabQuestTrackerUI.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestState.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(VirusLabQuestTrackerUI, Component) {
    FIELD(ItemsParent);
}

DESCRIBE(VirusLabQuestEntryUI, Component) {
    FIELD(Description);
    FIELD(FocusButton);
}

void VirusLabQuestTrackerUI::WhenCreated() {
    Entries.Init(ItemsParent);
}

void VirusLabQuestTrackerUI::EachFrame() {
    // After the first success this returns at once, so the per-frame cost is a flag test.
    if (Subscribed || !VirusLabBattle::Active || !VirusLabBattle::Active->Quests) {
        return;
    }
    VirusLabBattle::Active->Quests->OnChanged.Add(this, &VirusLabQuestTrackerUI::Refresh);
    Subscribed = true;
    Refresh();
}

void VirusLabQuestTrackerUI::WhenDestroyed() {
    if (Subscribed && VirusLabBattle::Active && VirusLabBattle::Active->Quests) {
        VirusLabBattle::Active->Quests->OnChanged.Remove(this, &VirusLabQuestTrackerUI::Refresh);
    }
}

void VirusLabQuestTrackerUI::Refresh() {
    if (!VirusLabBattle::Active || !VirusLabBattle::Active->Quests) {
        return;
    }
    // The index moves only for quests in progress: if the first and third of three are, they take
    // entries 0 and 1, and DisableStartsWith gets 2.
    int index = 0;
    for (const Ref<VirusLabQuest>& quest : VirusLabBattle::Active->Quests->All()) {
        if (quest && quest->GetState() == VirusLabQuestState::InProgress) {
            Entries.Get(index++)->SetTo(quest);
        }
    }
    Entries.DisableStartsWith(index);
}

// --- One entry ------------------------------------------------------------------------------------------------------

void VirusLabQuestEntryUI::WhenStarted() {
    // Added once per entry, not in SetTo, because a pooled entry is given new quests again and
    // again and would otherwise gather handlers.
    FocusButton->onClick().Add(this, &VirusLabQuestEntryUI::Focus);
}

void VirusLabQuestEntryUI::SetTo(const Ref<VirusLabQuest>& quest) {
    Quest = quest;
    // With no quest the text is emptied, and Focus then does nothing.
    Description->SetText(quest ? quest->GetText() : std::string{});
}

void VirusLabQuestEntryUI::Focus() {
    if (Quest && VirusLabBattle::Active) {
        VirusLabBattle::Active->Cutscenes->FocusOnQuest(*Quest);
    }
}

}
