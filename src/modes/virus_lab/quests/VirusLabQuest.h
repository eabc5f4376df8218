#pragma once

#include "meta/profile/IGetCurrentPlayer.h"
#include "modes/virus_lab/quests/VirusLabQuestState.h"

#include <string>

namespace game {

class VirusLabComponent;
class VirusLabFocusTarget;
class VirusLabNpcPoint;
class VirusLabQuestConfig;
class VirusLabQuestObjective;
class VirusLabQuests;
class VirusLabTagConfig;

/// A quest of the lab while its scene runs. Whether it is taken, when, which objective it is on and that objective's
/// counters live in the event's saved record; this object keeps only the objective attached to the world now.
class VirusLabQuest final : public virtual Object, public IGetCurrentPlayer {
public:
    Ref<VirusLabQuestConfig> Config;
    Ref<VirusLabQuestObjective> ActiveObjective;  ///< None unless in progress.
    bool NeedsFinalTalk = false;                  ///< Fixed at construction: the quest ends with a talk at its giver.

    /// Looks up the giver, so givers are registered with the book before their quests are made.
    VirusLabQuest(Ref<VirusLabQuestConfig> config, Handle<VirusLabQuests> quests);

    int QuestId() const;
    /// Seconds on the trusted clock; 0 when not taken.
    int TakenTime() const;
    /// 0 when not taken.
    int ObjectiveIndex() const;
    /// The objectives, and one more for the final talk.
    int ObjectivesCount() const;
    Handle<VirusLabNpcPoint> Npc() const;
    VirusLabComponent& VirusLab() const;
    VirusLabQuests& Quests() const;

    void Initialize();
    VirusLabQuestState GetState() const;
    /// Only an available quest is taken.
    void Take();
    int GetProgress(int slot) const;
    void SetProgress(int slot, int value);
    /// Re-checks the active objective after a change of the world.
    void RefreshObjective();
    /// Localised; empty without an active objective.
    std::string GetText() const;
    bool TryGetFocusTarget(VirusLabFocusTarget& target) const;
    /// True for an unset tag, else whether the giver carries it.
    bool IsQuestNpcTarget(const VirusLabTagConfig* tag) const;
    void ClearObjective();
    void Dispose();

    void CreateObjective();
    /// Moves on past every objective that is met; pays the rewards when the last one is.
    void CheckObjectiveCompleted();

    /// Taken ones first, by taken time, then by id.
    static bool CompareByTakenTime(const VirusLabQuest& a, const VirusLabQuest& b);

private:
    Handle<VirusLabQuests> _quests;

    bool ComputeNeedsFinalTalk() const;
};

}
