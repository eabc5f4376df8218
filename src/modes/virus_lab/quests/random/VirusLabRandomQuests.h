#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <vector>

namespace game {

class IVirusLabCondition;
class VirusLabNpcPoint;
class VirusLabQuestConfig;
class VirusLabQuestValidation;

/// Lets a character that has no story quests left offer repeatable quests from a pool, one at a time, at a spot drawn
/// from the placed points, with a cooldown after each. The draw happens only when the scene starts; what was drawn
/// lives in the event's saved record of the character's first tag.
class VirusLabRandomQuests final : public Component {
public:
    std::vector<Ref<VirusLabQuestConfig>> Quests;  ///< The pool: the level's repeatable quests.
    std::vector<Handle<Transform>> StartPoints;    ///< The spots of the first quests, in order.
    std::vector<Handle<Transform>> Points;         ///< Drawn from afterwards.
    float CooldownMinutes = 60;
    Ref<IVirusLabCondition> AvailableCondition;  ///< Nothing is offered while it is not met.
    std::vector<Ref<VirusLabQuestConfig>> Candidates;
    std::vector<Handle<Transform>> FreePoints;
    Handle<VirusLabNpcPoint> Npc;

    VirusLabRandomQuests();

    void Init(Handle<VirusLabNpcPoint> npc);
    /// 0 without a first tag.
    int TagId() const;
    /// None when the saved quest is no longer in the pool.
    Ref<VirusLabQuestConfig> CurrentQuest() const;
    const std::vector<Ref<VirusLabQuestConfig>>& Configs() const { return Quests; }

    /// Draws and places the next quest when the giver is ready.
    void Roll();
    /// Records that the current quest was completed.
    void RefreshState();
    /// Within 0.1 of the giver's saved spot.
    bool IsAt(Vector2 position) const;
    void Validate(VirusLabQuestValidation& validation) const;

    /// CooldownMinutes in whole seconds, halves to even; negative for an endless cooldown.
    int CooldownSeconds() const;

private:
    bool IsReadyToGive() const;
    Handle<Transform> ChooseSpot();
    bool IsSpotFree(const Handle<Transform>& spot) const;
    Ref<VirusLabQuestConfig> ChooseQuest();
};

}
