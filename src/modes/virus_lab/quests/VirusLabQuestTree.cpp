/*
 * Finds quests by letting two lists feed each other: a quest yields the actions of its dialogs and
 * objectives, and an action that takes a quest yields another quest. CollectReachable runs this
 * exchange until neither list brings anything new, while the two private collectors only append
 * actions. The caller's action list is therefore both input and working storage, and it must not
 * be reordered during the search.
 */
#include "modes/virus_lab/quests/VirusLabQuestTree.h"

#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/objectives/VirusLabAllObjective.h"
#include "modes/virus_lab/quests/objectives/VirusLabNpcObjectiveData.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionTree.h"
#include "modes/virus_lab/scripting/actions/VirusLabTakeQuestAction.h"

#include <algorithm>

namespace game {

namespace {

bool Contains(const VirusLabQuestTree::QuestSet& set, const VirusLabQuestConfig* quest) {
    return std::ranges::any_of(set, [quest](const Ref<VirusLabQuestConfig>& entry) { return entry.Get() == quest; });
}

}

void VirusLabQuestTree::CollectReachable(const QuestSet& roots, std::vector<Ref<IVirusLabAction>>& actions,
                                         QuestSet& result) {
    QuestSet work;
    for (const Ref<VirusLabQuestConfig>& root : roots) {
        if (root && !Contains(result, root.Get())) {
            result.push_back(root);
            work.push_back(root);
        }
    }
    // Marks the first action not yet examined. It starts at zero so that the caller's own actions
    // count too: with no roots and one action that takes a quest, the first pass finds that quest
    // and the second collects its actions.
    size_t scanned = 0;
    while (!work.empty() || scanned < actions.size()) {
        for (const Ref<VirusLabQuestConfig>& quest : work) {
            CollectQuestActions(*quest, actions);
        }
        work.clear();
        for (; scanned < actions.size(); ++scanned) {
            const auto* take = Cast<VirusLabTakeQuestAction>(actions[scanned].AsObject());
            // Checking the result ends the search when quests lead to each other. If A takes B and
            // B takes A, A is already listed when B's actions are scanned, so no new work is
            // added.
            if (take && take->Quest && !Contains(result, take->Quest.Get())) {
                result.push_back(take->Quest);
                work.push_back(take->Quest);
            }
        }
    }
}

void VirusLabQuestTree::CollectQuestActions(const VirusLabQuestConfig& quest,
                                            std::vector<Ref<IVirusLabAction>>& actions) {
    VirusLabActionTree::Collect(quest.TakeDialog, actions);
    VirusLabActionTree::Collect(quest.CompleteDialog, actions);
    for (const Ref<IVirusLabQuestObjectiveData>& data : quest.Objectives) {
        if (data) {
            CollectObjectiveActions(*data, actions);
        }
    }
}

void VirusLabQuestTree::CollectObjectiveActions(const IVirusLabQuestObjectiveData& data,
                                                std::vector<Ref<IVirusLabAction>>& actions) {
    if (const auto* npcData = Cast<VirusLabNpcObjectiveData>(&data)) {
        VirusLabActionTree::Collect(npcData->Dialog, actions);
        return;
    }
    // Groups may hold further groups, so members go through the same method again. An objective of
    // another kind adds no actions.
    if (const auto* all = Cast<VirusLabAllObjectiveData>(&data)) {
        for (const Ref<IVirusLabQuestObjectiveData>& member : all->Objectives) {
            if (member) {
                CollectObjectiveActions(*member, actions);
            }
        }
    }
}

}
