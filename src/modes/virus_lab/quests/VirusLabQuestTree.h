#pragma once

#include "engine/object/Ref.h"

#include <set>
#include <vector>

namespace game {

class IVirusLabAction;
class IVirusLabQuestObjectiveData;
class VirusLabQuestConfig;

/// Which quests a level can reach: those its characters list, and every quest that an action reachable from them
/// takes.
class VirusLabQuestTree final {
public:
    using QuestSet = std::vector<Ref<VirusLabQuestConfig>>;

    /// Adds to the result every quest reachable from the roots and the actions, which it extends with the actions of
    /// the quests found. The result keeps the order in which quests were found.
    static void CollectReachable(const QuestSet& roots, std::vector<Ref<IVirusLabAction>>& actions, QuestSet& result);

private:
    static void CollectQuestActions(const VirusLabQuestConfig& quest, std::vector<Ref<IVirusLabAction>>& actions);
    static void CollectObjectiveActions(const IVirusLabQuestObjectiveData& data,
                                        std::vector<Ref<IVirusLabAction>>& actions);
};

}
