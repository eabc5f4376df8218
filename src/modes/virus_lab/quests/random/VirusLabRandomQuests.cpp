/*
 * Gives a character one repeatable quest at a time and picks the spot where it is offered. Roll
 * runs through its requirements in order, namely a tag, no current quest, readiness, a free spot
 * and an eligible quest, and writes to the lab's saved state only when all are met. That state is
 * keyed by the id of the character's first tag, so Init has to supply the character before the
 * other methods can find anything. RefreshState closes the cycle by recording that the drawn quest
 * is completed.
 */
#include "modes/virus_lab/quests/random/VirusLabRandomQuests.h"

#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "meta/profile/TimeComponent.h"
#include "modes/virus_lab/navigation/VirusLabNavMap.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcPoint.h"
#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"
#include "modes/virus_lab/scripting/conditions/VirusLabAllCondition.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"

#include <cmath>
#include <limits>

namespace game {

DESCRIBE(VirusLabRandomQuests, Component) {
    FIELD(Quests).Optional();
    FIELD(StartPoints).Optional();
    FIELD(Points).Optional();
    FIELD(CooldownMinutes).Optional();
    FIELD(AvailableCondition).Optional();
}

VirusLabRandomQuests::VirusLabRandomQuests() : AvailableCondition(New<VirusLabAllCondition>()) {}

void VirusLabRandomQuests::Init(Handle<VirusLabNpcPoint> npc) {
    Npc = npc;
}

int VirusLabRandomQuests::TagId() const {
    // The result 0 serves as "no tag" for the whole class: CurrentQuest, Roll and IsAt all give up
    // on it. A tag whose own id is 0 is therefore treated the same way.
    if (!Npc || Npc->Tags.empty() || !Npc->Tags.front()) {
        return 0;
    }
    return Npc->Tags.front()->TagId;
}

Ref<VirusLabQuestConfig> VirusLabRandomQuests::CurrentQuest() const {
    const int tagId = TagId();
    const int questId = tagId == 0 ? 0 : VirusLabQuestAccess::Lab().GetRandomQuestId(tagId);
    if (questId == 0) {
        return nullptr;
    }
    // The saved state holds only a number, so the config is found by its id. If the id has left
    // the pool the result is null, and Roll is then free to draw a new quest.
    for (const Ref<VirusLabQuestConfig>& quest : Quests) {
        if (quest && quest->QuestId == questId) {
            return quest;
        }
    }
    return nullptr;
}

int VirusLabRandomQuests::CooldownSeconds() const {
    const double seconds = static_cast<double>(CooldownMinutes) * 60.0;
    // Infinity and NaN have to be caught before the cast below, because converting them to int is
    // undefined. Finite values are rounded: 0.125 minutes is 7.5 seconds and gives 8, while 0.375
    // minutes is 22.5 seconds and gives 22.
    if (!std::isfinite(seconds)) {
        return -1;
    }
    return static_cast<int>(Math::RoundToEven(seconds));
}

bool VirusLabRandomQuests::IsReadyToGive() const {
    if (AvailableCondition && !AvailableCondition->IsMet()) {
        return false;
    }
    const int completed = VirusLabQuestAccess::Lab().GetRandomQuestTime(TagId());
    // A stored time of 0 skips the cooldown. With a stored time of 1000 and a cooldown of 3600
    // seconds, the giver is ready from timestamp 4600 on, that second included.
    if (completed == 0) {
        return true;
    }
    const int cooldown = CooldownSeconds();
    return cooldown < 0 || TimeComponent::Timestamp() - completed >= cooldown;
}

void VirusLabRandomQuests::Roll() {
    const int tagId = TagId();
    if (tagId == 0 || CurrentQuest() || !IsReadyToGive()) {
        return;
    }
    const Handle<Transform> spot = ChooseSpot();
    if (!spot) {
        return;
    }
    const Ref<VirusLabQuestConfig> quest = ChooseQuest();
    if (!quest) {
        return;
    }
    VirusLabComponent& lab = VirusLabQuestAccess::Lab();
    // The quest may have been completed in an earlier round, so its state is reset before it is
    // recorded as current. Without the reset RefreshState could find it completed straight away.
    lab.ResetQuest(quest->QuestId);
    lab.SetRandomQuest(tagId, quest->QuestId);
    const Vector2 position = spot->Position2D();
    lab.SavePosition(tagId, position);
}

bool VirusLabRandomQuests::IsSpotFree(const Handle<Transform>& spot) const {
    if (!spot) {
        return false;
    }
    VirusLabBattle& battle = VirusLabQuestAccess::Battle();
    const Vector2 position = spot->Position2D();
    if (battle.IsSpotTaken(this, position)) {
        return false;
    }
    // Reachability is measured from where the hero stands now, so the same spot can be judged
    // differently at another roll.
    return battle.NavMap->IsReachable(VirusLabQuestAccess::HeroPosition(), position);
}

Handle<Transform> VirusLabRandomQuests::ChooseSpot() {
    const int given = VirusLabQuestAccess::Lab().GetRandomQuestCount(TagId());
    // The number of quests given so far indexes the start points. With two of them, counts 0 and 1
    // use the first and second, and from count 2 on the spot is drawn from Points.
    if (given < static_cast<int>(StartPoints.size())) {
        const Handle<Transform>& start = StartPoints[static_cast<size_t>(given)];
        // A blocked start spot is not replaced by another one. Roll then returns before writing
        // anything, so this draw yields no quest.
        return IsSpotFree(start) ? start : Handle<Transform>();
    }
    FreePoints.clear();
    for (const Handle<Transform>& point : Points) {
        if (IsSpotFree(point)) {
            FreePoints.push_back(point);
        }
    }
    if (FreePoints.empty()) {
        return nullptr;
    }
    // The size is passed as the upper bound, so the indexing below relies on Range excluding it.
    const int index = engine::Random::Range(0, static_cast<int>(FreePoints.size()));
    return FreePoints[static_cast<size_t>(index)];
}

// Avoids giving the same quest twice in a row while another is eligible. With quests 1, 2 and 3
// and 2 given last, the draw is between 1 and 3; quest 2 returns only if neither qualifies and its
// own condition is met.
Ref<VirusLabQuestConfig> VirusLabRandomQuests::ChooseQuest() {
    const int last = VirusLabQuestAccess::Lab().GetLastRandomQuestId(TagId());
    Candidates.clear();
    for (const Ref<VirusLabQuestConfig>& quest : Quests) {
        if (quest && quest->QuestId != last && quest->IsConditionMet()) {
            Candidates.push_back(quest);
        }
    }
    if (!Candidates.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(Candidates.size()));
        return Candidates[static_cast<size_t>(index)];
    }
    for (const Ref<VirusLabQuestConfig>& quest : Quests) {
        if (quest && quest->QuestId == last && quest->IsConditionMet()) {
            return quest;
        }
    }
    return nullptr;
}

void VirusLabRandomQuests::RefreshState() {
    const Ref<VirusLabQuestConfig> current = CurrentQuest();
    if (!current) {
        return;
    }
    // The config carries no progress, so the state comes from the book's quest object. Until that
    // reads Completed, the saved record stays as it is.
    const Ref<VirusLabQuest> quest = VirusLabQuestAccess::Battle().Quests->GetQuest(current);
    if (quest && quest->GetState() == VirusLabQuestState::Completed) {
        VirusLabQuestAccess::Lab().CompleteRandomQuest(TagId());
    }
}

bool VirusLabRandomQuests::IsAt(Vector2 position) const {
    const int tagId = TagId();
    if (tagId == 0) {
        return false;
    }
    const std::optional<Vector2> saved = VirusLabQuestAccess::Lab().TryGetPosition(tagId);
    // Squared lengths are compared, which saves a square root. An offset of 0.06 on both axes
    // gives 0.0072 and matches, while 0.08 on both gives 0.0128 and does not.
    return saved && (*saved - position).SqrMagnitude() < 0.01f;
}

void VirusLabRandomQuests::Validate(VirusLabQuestValidation& validation) const {
    // Without a character there is nobody to report on, so a caller that wants findings has to run
    // Init first.
    if (!Npc) {
        return;
    }
    const VirusLabNpcPoint& npc = *Npc;
    // The quote opened before the name is closed by each message below.
    const std::string prefix = "VirusLab: npc '" + VirusLabQuestValidation::NameOf(npc);
    if (npc.Tags.empty() || !npc.Tags.front()) {
        validation.Error(prefix + "' gives random quests, but has no tag", npc);
    }
    if (Quests.empty()) {
        validation.Error(prefix + "' gives random quests, but has no quests", npc);
    }
    for (const Ref<VirusLabQuestConfig>& quest : Quests) {
        if (!quest) {
            validation.Error(prefix + "' has empty random quest", npc);
        }
    }
    if (Points.empty()) {
        validation.Error(prefix + "' gives random quests, but has no points", npc);
    }
    for (const Handle<Transform>& point : Points) {
        if (!point) {
            validation.Error(prefix + "' has empty random quest point", npc);
        }
    }
    for (const Handle<Transform>& point : StartPoints) {
        if (!point) {
            validation.Error(prefix + "' has empty random quest start point", npc);
        }
    }
    if (AvailableCondition) {
        AvailableCondition->Validate(validation, npc);
    }
}

}
