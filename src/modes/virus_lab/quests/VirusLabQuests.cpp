/*
 * Stores the level's quests by id and in display order, along with what their objectives currently
 * ask for, and raises one event when something shown may have changed. Create fills both quest
 * containers, and InitializeAll is meant to follow once the quests are in, since it sorts them
 * before initializing each. A later lookup through GetQuest can still add a quest. Dispose
 * silences the event and then empties everything.
 */
#include "modes/virus_lab/quests/VirusLabQuests.h"

#include "engine/object/Log.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/objectives/VirusLabQuestObjective.h"

#include <algorithm>

namespace game {

void VirusLabQuests::RegisterNpc(const VirusLabQuestConfig& config, Handle<VirusLabNpcPoint> npc) {
    // The key is the config's address, not its id as in QuestsById, so a lookup must pass the same
    // config object.
    NpcsByQuest[&config] = npc;
}

void VirusLabQuests::Create(const Ref<VirusLabQuestConfig>& config) {
    if (!config || QuestsById.contains(config->QuestId)) {
        return;
    }
    const auto quest = New<VirusLabQuest>(config, Handle<VirusLabQuests>(this));
    QuestsById[config->QuestId] = quest;
    Ordered.push_back(quest);
}

void VirusLabQuests::Sort() {
    std::ranges::stable_sort(Ordered, [](const Ref<VirusLabQuest>& a, const Ref<VirusLabQuest>& b) {
        return VirusLabQuest::CompareByTakenTime(*a, *b);
    });
}

void VirusLabQuests::InitializeAll() {
    Sort();
    // The loop runs over a copy because initializing a quest may lead back here: GetQuest can
    // append to Ordered and NotifyTaken can sort it, and either would upset a loop over Ordered
    // itself.
    const std::vector<Ref<VirusLabQuest>> quests = Ordered;
    for (const Ref<VirusLabQuest>& quest : quests) {
        quest->Initialize();
    }
}

Ref<VirusLabQuest> VirusLabQuests::GetQuest(const Ref<VirusLabQuestConfig>& config) {
    if (!config) {
        return nullptr;
    }
    const auto found = QuestsById.find(config->QuestId);
    if (found != QuestsById.end()) {
        return found->second;
    }
    Log::Error("VirusLab: quest '" + std::string(config->AssetName()) +
               "' is not reachable from the level, it was created on demand");
    // The quest is stored before it is initialized, so a nested request for the same id finds it
    // instead of making a second one. It stands last in Ordered until the next sort.
    Create(config);
    const Ref<VirusLabQuest> quest = QuestsById.at(config->QuestId);
    quest->Initialize();
    return quest;
}

Handle<VirusLabNpcPoint> VirusLabQuests::GetNpc(const VirusLabQuestConfig& config) const {
    const auto found = NpcsByQuest.find(&config);
    return found != NpcsByQuest.end() ? found->second : Handle<VirusLabNpcPoint>();
}

void VirusLabQuests::SetInteractionWanted(const IVirusLabQuestTarget* target, const VirusLabQuestObjective& objective,
                                          bool wanted) {
    if (!target) {
        return;
    }
    const Handle<VirusLabQuestObjective> handle(const_cast<VirusLabQuestObjective*>(&objective));
    if (wanted) {
        InteractionsByTarget[target].push_back(handle);
    } else {
        const auto list = InteractionsByTarget.find(target);
        if (list != InteractionsByTarget.end()) {
            // Only the first match is removed, so an objective added twice for a target must be
            // withdrawn twice before it is gone.
            const auto first = std::ranges::find(list->second, handle);
            if (first != list->second.end()) {
                list->second.erase(first);
            }
        }
    }
    NotifyChanged();
}

Handle<VirusLabQuestObjective> VirusLabQuests::GetInteraction(const IVirusLabQuestTarget* target) const {
    const auto list = InteractionsByTarget.find(target);
    if (list == InteractionsByTarget.end()) {
        return nullptr;
    }
    for (const Handle<VirusLabQuestObjective>& objective : list->second) {
        // Completed objectives stay in the list until withdrawn, so they are passed over here, as
        // are handles that no longer point to anything.
        if (objective && !objective->IsCompleted()) {
            return objective;
        }
    }
    return nullptr;
}

void VirusLabQuests::AddRequiredItem(const VirusLabQuestItemConfig* item, int count) {
    if (!item) {
        return;
    }
    // With 3 required, a count of -3 gives 0 and the entry is erased; the next lookup then reads 0
    // from the missing entry.
    const int total = GetRequiredItemCount(item) + count;
    if (total < 1) {
        RequiredItems.erase(item);
    } else {
        RequiredItems[item] = total;
    }
}

int VirusLabQuests::GetRequiredItemCount(const VirusLabQuestItemConfig* item) const {
    const auto found = RequiredItems.find(item);
    return found != RequiredItems.end() ? found->second : 0;
}

void VirusLabQuests::NotifyTaken() {
    // Sorting comes first so that listeners of the event already see the new order.
    Sort();
    NotifyChanged();
}

void VirusLabQuests::NotifyChanged() {
    OnChanged.Raise();
}

void VirusLabQuests::Dispose() {
    // Listeners go before the quests are disposed, so a change reported during that step reaches
    // none of them. The containers are cleared only after the loop, which walks Ordered directly.
    OnChanged.Clear();
    IsDisposed = true;
    for (const Ref<VirusLabQuest>& quest : Ordered) {
        quest->Dispose();
    }
    QuestsById.clear();
    Ordered.clear();
    InteractionsByTarget.clear();
    NpcsByQuest.clear();
    RequiredItems.clear();
}

}
