/*
 * Runs one quest by attaching its objectives one at a time and recording each completion in the
 * lab's component, from which the state is derived. Initialize and Take both create the current
 * objective and then check it, since it may already be met. Later changes come in through
 * SetProgress and RefreshObjective, which make the same check and then notify the quest book.
 */
#include "modes/virus_lab/quests/VirusLabQuest.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/quests/objectives/IVirusLabQuestObjectiveData.h"
#include "modes/virus_lab/quests/objectives/VirusLabTalkObjective.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcPoint.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabLandscape.h"

#include <algorithm>

namespace game {

VirusLabQuest::VirusLabQuest(Ref<VirusLabQuestConfig> config, Handle<VirusLabQuests> quests)
    : Config(std::move(config)), _quests(quests) {
    // Done in the body because the computation reads Config and _quests, and _quests is declared
    // after NeedsFinalTalk, so a member initialiser would run too early.
    NeedsFinalTalk = ComputeNeedsFinalTalk();
}

int VirusLabQuest::QuestId() const {
    return Config->QuestId;
}

int VirusLabQuest::TakenTime() const {
    return VirusLab().GetQuestTakenTime(QuestId());
}

int VirusLabQuest::ObjectiveIndex() const {
    return VirusLab().GetQuestObjectiveIndex(QuestId());
}

int VirusLabQuest::ObjectivesCount() const {
    const int finalTalk = NeedsFinalTalk ? 1 : 0;
    return static_cast<int>(Config->Objectives.size()) + finalTalk;
}

Handle<VirusLabNpcPoint> VirusLabQuest::Npc() const {
    return _quests ? _quests->GetNpc(*Config) : Handle<VirusLabNpcPoint>();
}

VirusLabComponent& VirusLabQuest::VirusLab() const {
    return VirusLabQuestAccess::Lab();
}

VirusLabQuests& VirusLabQuest::Quests() const {
    return *_quests;
}

bool VirusLabQuest::ComputeNeedsFinalTalk() const {
    if (!Config->ReturnToNpc) {
        return false;
    }
    // Without a giver in the scene there is nobody to hold the final talk with, so the quest ends
    // with its last objective.
    if (!Npc()) {
        return false;
    }
    if (Config->Objectives.empty()) {
        return true;
    }
    const auto* last = Cast<VirusLabNpcObjectiveData>(Config->Objectives.back().AsObject());
    if (last) {
        // A last objective aimed at the giver already ends the quest there, so no second talk is
        // added. An unset target counts as the giver.
        return !IsQuestNpcTarget(last->Target.Get());
    }
    return true;
}

void VirusLabQuest::Initialize() {
    CreateObjective();
    CheckObjectiveCompleted();
}

// Derived from the saved record at each call. With 2 objectives and a final talk, a taken quest is
// in progress at index 0 to 2 and completed at 3.
VirusLabQuestState VirusLabQuest::GetState() const {
    if (!VirusLab().IsQuestTaken(QuestId())) {
        return VirusLabQuestState::Available;
    }
    if (ObjectiveIndex() < ObjectivesCount()) {
        return VirusLabQuestState::InProgress;
    }
    return VirusLabQuestState::Completed;
}

void VirusLabQuest::CreateObjective() {
    ClearObjective();
    if (GetState() != VirusLabQuestState::InProgress) {
        return;
    }
    const int index = ObjectiveIndex();
    if (index < static_cast<int>(Config->Objectives.size())) {
        const Ref<IVirusLabQuestObjectiveData>& data = Config->Objectives[static_cast<size_t>(index)];
        if (!data) {
            return;
        }
        ActiveObjective = data->Create(Handle<VirusLabQuest>(this));
    } else {
        // An index past the configured list while still in progress can only mean the final talk,
        // which is built here from the config's closing text and dialog.
        const auto finalTalk = New<VirusLabTalkObjectiveData>();
        finalTalk->Text = Config->ReadyToCompleteText;
        finalTalk->Dialog = Config->CompleteDialog;
        ActiveObjective = finalTalk->Create(Handle<VirusLabQuest>(this));
    }
    // Attached only after ActiveObjective is set, so whatever Attach sets off already sees the new
    // objective.
    ActiveObjective->Attach();
}

void VirusLabQuest::CheckObjectiveCompleted() {
    // A loop, because the next objective may be met the moment it is created.
    while (ActiveObjective && ActiveObjective->IsCompleted()) {
        VirusLab().CompleteQuestObjective(QuestId());
        // Counters are stored per quest and slot, not per objective, so they are cleared before
        // the next objective is created; otherwise it would start from its predecessor's values.
        VirusLab().ClearQuestProgress(QuestId());
        CreateObjective();
        // True once at most in this loop: a completed quest gets no new objective, which ends it.
        // For the same reason Initialize does not pay again for a quest saved as completed.
        if (GetState() == VirusLabQuestState::Completed) {
            VirusLabBattle& battle = VirusLabQuestAccess::Battle();
            battle.GiveRewards(Config->Rewards);
            battle.NotifyWorldChanged();
        }
    }
}

void VirusLabQuest::Take() {
    if (GetState() != VirusLabQuestState::Available) {
        return;
    }
    // Must come before CreateObjective, which creates nothing while the quest still counts as
    // available.
    VirusLab().TakeQuest(QuestId());
    CreateObjective();
    CheckObjectiveCompleted();
    VirusLabBattle& battle = VirusLabQuestAccess::Battle();
    battle.DistributeGlobalQuestItems(false);
    Quests().NotifyTaken();
    if (battle.VirusLabLandscape) {
        battle.VirusLabLandscape->RaiseQuestTaken();
    }
}

int VirusLabQuest::GetProgress(int slot) const {
    return VirusLab().GetQuestProgress(QuestId(), slot);
}

void VirusLabQuest::SetProgress(int slot, int value) {
    // Saved before the check, so the objective is judged by the new value; listeners are told
    // last, when the quest may already have moved on.
    VirusLab().SetQuestProgress(QuestId(), slot, value);
    CheckObjectiveCompleted();
    Quests().NotifyChanged();
}

void VirusLabQuest::RefreshObjective() {
    CheckObjectiveCompleted();
    Quests().NotifyChanged();
}

std::string VirusLabQuest::GetText() const {
    return ActiveObjective ? ActiveObjective->GetText() : std::string();
}

bool VirusLabQuest::TryGetFocusTarget(VirusLabFocusTarget& target) const {
    if (!ActiveObjective) {
        target = {};
        return false;
    }
    return ActiveObjective->TryGetFocusTarget(target);
}

bool VirusLabQuest::IsQuestNpcTarget(const VirusLabTagConfig* tag) const {
    if (!tag) {
        return true;
    }
    const Handle<VirusLabNpcPoint> npc = Npc();
    return npc && std::ranges::any_of(npc->Tags, [tag](const Ref<VirusLabTagConfig>& own) { return own.Get() == tag; });
}

void VirusLabQuest::ClearObjective() {
    if (!ActiveObjective) {
        return;
    }
    // The local reference keeps the objective alive through Detach, and the field is emptied
    // first, so a nested call finds no active objective and does not detach twice.
    const Ref<VirusLabQuestObjective> objective = std::move(ActiveObjective);
    ActiveObjective = nullptr;
    objective->Detach();
}

void VirusLabQuest::Dispose() {
    ClearObjective();
}

// Taken times 50, 0 and 20 sort as 20, 50, 0. Equal times, including two quests not taken, fall
// back to the id, which keeps the order stable between calls.
bool VirusLabQuest::CompareByTakenTime(const VirusLabQuest& a, const VirusLabQuest& b) {
    const int aTime = a.TakenTime();
    const int bTime = b.TakenTime();
    if (aTime != bTime) {
        // Zero stands for not taken and would come first in a plain comparison, so it is handled
        // apart.
        if (aTime == 0) {
            return false;
        }
        if (bTime == 0) {
            return true;
        }
        return aTime < bTime;
    }
    return a.QuestId() < b.QuestId();
}

}
