#pragma once

#include "engine/object/Event.h"
#include "engine/object/OrderedMap.h"

#include <map>
#include <span>
#include <vector>

namespace game {

class IVirusLabQuestTarget;
class VirusLabNpcPoint;
class VirusLabQuest;
class VirusLabQuestConfig;
class VirusLabQuestItemConfig;
class VirusLabQuestObjective;

/// The quest book of the running lab scene: one live quest for every quest the level can reach, who gives each, which
/// characters the attached objectives want the hero to talk to, and the quest items they still ask for. Made when the
/// scene starts and disposed when it ends.
class VirusLabQuests final : public virtual Object {
public:
    std::map<int, Ref<VirusLabQuest>> QuestsById;
    std::vector<Ref<VirusLabQuest>> Ordered;  ///< Display order.
    std::map<const IVirusLabQuestTarget*, std::vector<Handle<VirusLabQuestObjective>>> InteractionsByTarget;
    std::map<const VirusLabQuestConfig*, Handle<VirusLabNpcPoint>> NpcsByQuest;
    std::map<const VirusLabQuestItemConfig*, int> RequiredItems;  ///< No entry below 1.
    bool IsDisposed = false;
    Event<> OnChanged;  ///< Anything shown about quests may have changed.

    /// The last registration wins.
    void RegisterNpc(const VirusLabQuestConfig& config, Handle<VirusLabNpcPoint> npc);
    /// Ignored when a quest of the same id exists.
    void Create(const Ref<VirusLabQuestConfig>& config);
    /// Sorts, then attaches each quest's objective in that order.
    void InitializeAll();
    /// Made on demand, with an error, for a quest the level cannot reach.
    Ref<VirusLabQuest> GetQuest(const Ref<VirusLabQuestConfig>& config);
    Handle<VirusLabNpcPoint> GetNpc(const VirusLabQuestConfig& config) const;

    /// A missing target is ignored.
    void SetInteractionWanted(const IVirusLabQuestTarget* target, const VirusLabQuestObjective& objective, bool wanted);
    /// The first objective of the target's list that is not completed.
    Handle<VirusLabQuestObjective> GetInteraction(const IVirusLabQuestTarget* target) const;

    /// The count may be negative; an entry that falls below 1 goes.
    void AddRequiredItem(const VirusLabQuestItemConfig* item, int count);
    int GetRequiredItemCount(const VirusLabQuestItemConfig* item) const;

    void NotifyTaken();
    void NotifyChanged();
    std::span<const Ref<VirusLabQuest>> All() const { return Ordered; }
    void Dispose();

private:
    void Sort();
};

}
