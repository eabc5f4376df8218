/*
 * Drives a character that offers quests, serves quest objectives and talks in a bubble. Its
 * trigger reports the hero to VirusLabInteractions, which calls back SetSelected; pressing the
 * button runs Interact, which plays a dialog and then advances the objective or takes the quest.
 * Quest, movement and selection changes all lead to Refresh, which recomputes visibility, markers,
 * button and bubble from the current state. WhenCreated must find the shouts and path walker
 * before Init resets the shouts and subscribes to changes.
 */
#include "modes/virus_lab/scripting/characters/VirusLabNpcPoint.h"

#include "core/components/physics/Trigger2DDelegates.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "modes/virus_lab/navigation/VirusLabPathWalker.h"
#include "modes/virus_lab/navigation/VirusLabWalker.h"
#include "modes/virus_lab/objects/enemies/VirusLabFollower.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/quests/objectives/VirusLabQuestObjective.h"
#include "modes/virus_lab/quests/random/VirusLabRandomQuests.h"
#include "modes/virus_lab/scripting/characters/VirusLabInteractions.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcShout.h"
#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"
#include "modes/virus_lab/scripting/conditions/VirusLabAllCondition.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutsceneCamera.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/ui/hud/VirusLabDialogBubbleUI.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(VirusLabNpcPoint, Component) {
    FIELD(QuestConfigs).Optional();
    FIELD(VisibilityCondition).Optional();
    FIELD(Tags).Optional();
    FIELD(FocusTarget).Optional();
    FIELD(ArrowTarget).Optional();
    FIELD(Trigger);
    FIELD(Body).Optional();
    FIELD_AS("RandomQuests", _randomQuests).Optional();
    FIELD_AS("Walker", _walker).Optional();
    FIELD_AS("Follower", _follower).Optional();
    FIELD_AS("FaceHeroOnTalk", _faceHeroOnTalk);
    FIELD(ExclamationHolder).Optional();
    FIELD(QuestionHolder).Optional();
    FIELD(QuestIconHolder).Optional();
    FIELD(QuestIcon).Optional();
    FIELD(ButtonHolder).Optional();
    FIELD(Button).Optional();
    FIELD(Bubble).Optional();
    FIELD(SayIdlePhrases);
    FIELD(ShowOwnQuestProgress);
    FIELD(ProgressQuests).Optional();
    METHOD(Interact);
}

namespace {

// Refresh runs on many events, so objects already in the wanted state are left untouched. Optional
// holders may be null.
void SetActiveIfChanged(const Handle<engine::SceneObject>& object, bool active) {
    if (object && object->IsActiveSelf() != active) {
        object->SetActive(active);
    }
}

}

VirusLabNpcPoint::VirusLabNpcPoint() : VisibilityCondition(New<VirusLabAllCondition>()) {}

VirusLabQuests* VirusLabNpcPoint::Quests() const {
    return VirusLabBattle::Active ? VirusLabBattle::Active->Quests.Get() : nullptr;
}

const VirusLabConfig* VirusLabNpcPoint::Config() const {
    const VirusLabComponent* lab = VirusLabComponent::Current();
    return lab ? lab->Config().Get() : nullptr;
}

// Refresh and EachFrame stop when this is false, so late events do not query a disposed quest
// book.
bool VirusLabNpcPoint::IsQuestBookLive() const {
    const VirusLabQuests* quests = Quests();
    return quests && !quests->IsDisposed;
}

void VirusLabNpcPoint::WhenCreated() {
    // Inactive children are included, since a shout or walker may be switched off at this moment
    // and is not searched for again.
    Shouts = GetComponentsInChildren<VirusLabNpcShout>(Inactive::Include);
    PathWalker = GetComponentInChildren<VirusLabPathWalker>(Inactive::Include);
    Trigger->OnEnter.Add(this, &VirusLabNpcPoint::HandleEntered);
    Trigger->OnExit.Add(this, &VirusLabNpcPoint::HandleExited);
    if (Button) {
        Button->onClick().Add(this, &VirusLabNpcPoint::Interact);
    }
}

void VirusLabNpcPoint::WhenDestroyed() {
    if (VirusLabBattle::Active) {
        // Leaves the zone list, and the selection if this point held it.
        VirusLabBattle::Active->Interactions->Exit(Handle<IVirusLabInteractionZone>(this));
        if (VirusLabQuests* quests = Quests()) {
            quests->OnChanged.RemoveAll(this);
        }
    }
}

// Appends to the result without clearing it: the point's own quests first, then the whole random
// pool, not just its current quest. Empty entries are dropped, duplicates are kept.
void VirusLabNpcPoint::CollectQuests(std::vector<Ref<VirusLabQuestConfig>>& result) const {
    for (const Ref<VirusLabQuestConfig>& quest : QuestConfigs) {
        if (quest) {
            result.push_back(quest);
        }
    }
    if (!_randomQuests) {
        return;
    }
    for (const Ref<VirusLabQuestConfig>& quest : _randomQuests->Quests) {
        if (quest) {
            result.push_back(quest);
        }
    }
}

// A point without quests of its own counts as completed. If it has any and there is no quest book,
// the answer is false.
bool VirusLabNpcPoint::AreOwnQuestsCompleted() const {
    VirusLabQuests* quests = Quests();
    for (const Ref<VirusLabQuestConfig>& config : QuestConfigs) {
        if (config && (!quests || quests->GetQuest(config)->GetState() != VirusLabQuestState::Completed)) {
            return false;
        }
    }
    return true;
}

// Random quests start only after all the point's own quests are done. The pool is given its owner
// before it rolls.
void VirusLabNpcPoint::RollRandomQuests() {
    if (_randomQuests && AreOwnQuestsCompleted()) {
        _randomQuests->Init(Handle<VirusLabNpcPoint>(this));
        _randomQuests->Roll();
    }
}

void VirusLabNpcPoint::Init() {
    const bool paused = PathWalker && PathWalker->IsPaused();
    // Shouts are reset before the final Refresh because the bubble reads their text.
    for (const Handle<VirusLabNpcShout>& shout : Shouts) {
        if (shout) {
            shout->Reset(paused);
        }
    }
    if (VirusLabQuests* quests = Quests()) {
        quests->OnChanged.Add(this, &VirusLabNpcPoint::Refresh);
    }
    if (_walker) {
        _walker->OnMovingChanged.Add(this, &VirusLabNpcPoint::Refresh);
    }
    if (_follower) {
        _follower->OnFollowingChanged.Add(this, &VirusLabNpcPoint::Refresh);
    }
    if (PathWalker) {
        PathWalker->OnPausedChanged.Add(this, &VirusLabNpcPoint::Refresh);
    }
    Refresh();
}

// A missing condition means visible.
bool VirusLabNpcPoint::IsVisible() const {
    return !VisibilityCondition || VisibilityCondition->IsMet();
}

// While one of these holds, the point cannot be interacted with, and Refresh switches off its
// trigger and body and hides its markers.
bool VirusLabNpcPoint::IsBusy() const {
    return (_follower && _follower->IsFollowing()) || (_walker && _walker->IsMoving()) ||
           (PathWalker && PathWalker->IsPaused());
}

// An objective aimed at this very point wins over one aimed at a tag; among tags, the first in the
// list with an objective wins.
Handle<VirusLabQuestObjective> VirusLabNpcPoint::GetInteraction() const {
    VirusLabQuests* quests = Quests();
    if (!quests) {
        return nullptr;
    }
    if (const Handle<VirusLabQuestObjective> objective = quests->GetInteraction(this)) {
        return objective;
    }
    for (const Ref<VirusLabTagConfig>& tag : Tags) {
        if (!tag) {
            continue;
        }
        const auto* target = dynamic_cast<const IVirusLabQuestTarget*>(tag.Get());
        if (const Handle<VirusLabQuestObjective> objective = quests->GetInteraction(target)) {
            return objective;
        }
    }
    return nullptr;
}

// Both must hold: the config's own condition and the Available state in the quest book. Quest and
// book are tested first because the rest dereferences them.
bool VirusLabNpcPoint::CanTakeQuest(const Ref<VirusLabQuestConfig>& quest) const {
    VirusLabQuests* quests = Quests();
    return quest && quests && quest->IsConditionMet() &&
           quests->GetQuest(quest)->GetState() == VirusLabQuestState::Available;
}

// The point's own quests come before the random one, in list order, so the order in the content is
// the order in which they are offered.
Ref<VirusLabQuestConfig> VirusLabNpcPoint::GetQuestToTake() const {
    for (const Ref<VirusLabQuestConfig>& quest : QuestConfigs) {
        if (CanTakeQuest(quest)) {
            return quest;
        }
    }
    if (_randomQuests) {
        const Ref<VirusLabQuestConfig> current = _randomQuests->CurrentQuest();
        if (CanTakeQuest(current)) {
            return current;
        }
    }
    return nullptr;
}

bool VirusLabNpcPoint::HasAction() const {
    return static_cast<bool>(GetQuestToTake()) || static_cast<bool>(GetInteraction());
}

// Picks the quest whose progress this character talks about. With ShowOwnQuestProgress the own
// quests come first, then the current random one; ProgressQuests follow in either case. A quest
// must be both recorded as taken and in progress, so one that is merely available is skipped.
Ref<VirusLabQuestConfig> VirusLabNpcPoint::GetQuestInProgress() const {
    VirusLabQuests* quests = Quests();
    const VirusLabComponent* lab = VirusLabComponent::Current();
    if (!quests || !lab) {
        return nullptr;
    }
    const auto inProgress = [&](const Ref<VirusLabQuestConfig>& quest) {
        return quest && lab->IsQuestTaken(quest->QuestId) &&
               quests->GetQuest(quest)->GetState() == VirusLabQuestState::InProgress;
    };
    if (ShowOwnQuestProgress) {
        for (const Ref<VirusLabQuestConfig>& quest : QuestConfigs) {
            if (inProgress(quest)) {
                return quest;
            }
        }
        if (_randomQuests && inProgress(_randomQuests->CurrentQuest())) {
            return _randomQuests->CurrentQuest();
        }
    }
    for (const Ref<VirusLabQuestConfig>& quest : ProgressQuests) {
        if (inProgress(quest)) {
            return quest;
        }
    }
    return nullptr;
}

bool VirusLabNpcPoint::HasInteraction() const {
    if (!IsQuestBookLive() || !IsVisible() || IsBusy()) {
        return false;
    }
    // Having something to say is enough to be selectable. Once Interact suppresses the idle text,
    // a point without an action stops qualifying, and the next VirusLabInteractions tick drops it.
    return HasAction() || !GetIdleBubbleText().empty();
}

Vector2 VirusLabNpcPoint::InteractionPosition() const {
    return GetTransform().Position().XY();
}

VirusLabFocusTarget VirusLabNpcPoint::GetFocusTarget() const {
    return VirusLabFocusTarget::ForObject(Handle<engine::Transform>(&GetTransform()), FocusTarget, ArrowTarget);
}

void VirusLabNpcPoint::SetSelected(bool selected) {
    // Stored before Refresh, which reads it for the button and the bubble.
    Selected = selected;
    Refresh();
}

// The first tag with a saved position decides; later tags are ignored. The depth coordinate is
// reset to 0.
void VirusLabNpcPoint::MoveToSavedPosition() {
    const VirusLabComponent* lab = VirusLabComponent::Current();
    if (!lab) {
        return;
    }
    for (const Ref<VirusLabTagConfig>& tag : Tags) {
        if (!tag) {
            continue;
        }
        if (const std::optional<Vector2> position = lab->TryGetPosition(tag->TagId)) {
            GetTransform().SetPosition(Vector3(*position, 0.0f));
            return;
        }
    }
}

void VirusLabNpcPoint::Refresh() {
    if (!IsQuestBookLive()) {
        return;
    }
    if (_randomQuests) {
        // Brought up to date first, because the quest lookups below read the current random quest.
        _randomQuests->RefreshState();
    }
    const bool busy = IsBusy();
    const bool visible = IsVisible();
    // A busy character is left where it is; otherwise a refresh in the middle of a walk would snap
    // it back to the saved position.
    if (visible && !busy) {
        MoveToSavedPosition();
    }
    // Done before the early return, so that a point can be hidden and, on a later refresh, shown
    // again.
    SetActiveIfChanged(Handle<engine::SceneObject>(&GetSceneObject()), visible);
    if (!visible) {
        return;
    }
    SetActiveIfChanged(Handle<engine::SceneObject>(&Trigger->GetSceneObject()), !busy);
    if (Body) {
        SetActiveIfChanged(Handle<engine::SceneObject>(&Body->GetSceneObject()), !busy);
    }
    const bool hasQuest = static_cast<bool>(GetQuestToTake());
    const bool hasInteraction = static_cast<bool>(GetInteraction());
    const Ref<VirusLabQuestConfig> followed = GetQuestInProgress();
    // Remembered so that EachFrame can notice when the fight starts or ends. Outside the zone it
    // is false.
    HeroFighting = HeroInZone && VirusLabBattle::Active && VirusLabBattle::Active->IsHeroFighting();
    RefreshMarkers(busy, hasQuest, hasInteraction, followed);
    RefreshBubble(busy, hasQuest || hasInteraction, followed);
}

// The exclamation, question and quest icon are mutually exclusive hints for a hero outside the
// zone. With both an interaction and a quest to take, only the exclamation shows; the icon needs
// neither of them and a followed quest that has one. Inside the zone the button takes over, if the
// point is selected, has an action and the hero is not fighting.
void VirusLabNpcPoint::RefreshMarkers(bool busy, bool hasQuest, bool hasInteraction,
                                      const Ref<VirusLabQuestConfig>& followed) {
    const bool hasAction = hasQuest || hasInteraction;
    const bool icon = followed && followed->Icon;
    SetActiveIfChanged(ExclamationHolder, !busy && hasInteraction && !HeroInZone);
    SetActiveIfChanged(QuestionHolder, !busy && hasQuest && !hasInteraction && !HeroInZone);
    const bool showIcon = !busy && !HeroInZone && !hasAction && icon;
    SetActiveIfChanged(QuestIconHolder, showIcon);
    if (showIcon && QuestIcon) {
        QuestIcon->SetSprite(followed->Icon);
    }
    SetActiveIfChanged(ButtonHolder, !busy && Selected && hasAction && !HeroFighting);
}

// Chooses one line by priority. A selected point with an action says the enemies-near phrase
// during a fight; a selected point without an action says its idle text. If that leaves the text
// empty, as with an action and no fight, a shout may fill the bubble. An empty result hides it.
void VirusLabNpcPoint::RefreshBubble(bool busy, bool hasAction, const Ref<VirusLabQuestConfig>& followed) {
    if (!Bubble) {
        return;
    }
    std::string text;
    if (!busy && Selected && hasAction && HeroFighting) {
        if (const VirusLabConfig* config = Config()) {
            text = LocalizationExtensions::Localized(config->EnemiesNearPhrase);
        }
    } else if (!busy && Selected && !hasAction) {
        text = GetIdleBubbleText(followed);
    }
    // A paused shout keeps its timers and its line, but the bubble stays clear of the cutscene's own lines.
    if (text.empty() && !AreShoutsPaused()) {
        text = GetShoutText();
    }
    SetActiveIfChanged(Handle<engine::SceneObject>(&Bubble->GetSceneObject()), !text.empty());
    if (!text.empty()) {
        Bubble->SetText(text);
    }
}

std::string VirusLabNpcPoint::GetIdleBubbleText() const {
    return GetIdleBubbleText(GetQuestInProgress());
}

// The text of the followed quest comes before a general phrase, and a quest with empty text falls
// through to the phrases. Suppression silences both until the hero enters again.
std::string VirusLabNpcPoint::GetIdleBubbleText(const Ref<VirusLabQuestConfig>& followed) const {
    if (BubbleSuppressed) {
        return {};
    }
    if (followed) {
        if (VirusLabQuests* quests = Quests()) {
            std::string text = quests->GetQuest(followed)->GetText();
            if (!text.empty()) {
                return text;
            }
        }
    }
    const VirusLabConfig* config = Config();
    if (!SayIdlePhrases || !config || config->NpcIdlePhrases.empty()) {
        return {};
    }
    // The remainder keeps the index inside the list whatever its size is now: with 5 phrases,
    // index 5 becomes 0 and index 7 becomes 2.
    const std::size_t index = static_cast<std::size_t>(PhraseIndex) % config->NpcIdlePhrases.size();
    return LocalizationExtensions::Localized(config->NpcIdlePhrases[index]);
}

// Only the first shout that has a text is heard; the order is that of the children found in
// WhenCreated.
std::string VirusLabNpcPoint::GetShoutText() const {
    for (const Handle<VirusLabNpcShout>& shout : Shouts) {
        if (shout && shout->Text) {
            return LocalizationExtensions::Localized(*shout->Text);
        }
    }
    return {};
}

void VirusLabNpcPoint::HandleEntered() {
    BubbleSuppressed = false;
    HeroInZone = true;
    const VirusLabConfig* config = Config();
    const int phrases = config ? static_cast<int>(config->NpcIdlePhrases.size()) : 0;
    // Drawn once per entry, not per refresh, so the phrase stays the same while the hero is in the
    // zone.
    PhraseIndex = phrases > 0 ? engine::Random::Range(0, phrases) : 0;
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->Interactions->Enter(Handle<IVirusLabInteractionZone>(this));
    }
    Refresh();
}

void VirusLabNpcPoint::HandleExited() {
    // Cleared before Exit, because losing the selection calls back into Refresh, which must
    // already see the hero as gone.
    HeroInZone = false;
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->Interactions->Exit(Handle<IVirusLabInteractionZone>(this));
    }
    // A point whose object or a parent is inactive is left as it is.
    if (GetSceneObject().IsActiveInHierarchy()) {
        Refresh();
    }
}

// Handles the button press. An objective takes precedence over a quest to take, in line with the
// markers. The effect is not applied here but in a callback given to PlayDialog along with the
// dialog.
void VirusLabNpcPoint::Interact() {
    BubbleSuppressed = true;
    VirusLabBattle* battle = VirusLabBattle::Active.Get();
    if (!battle) {
        return;
    }
    Ref<IVirusLabAction> dialog;
    Callback onFinished;
    if (const Handle<VirusLabQuestObjective> objective = GetInteraction()) {
        dialog = objective->GetDialog();
        onFinished = [objective] {
            // The objective may be destroyed before the callback runs, so the handle is tested
            // again.
            if (objective) {
                objective->Interact();
            }
        };
    } else if (const Ref<VirusLabQuestConfig> quest = GetQuestToTake()) {
        dialog = quest->TakeDialog;
        onFinished = [quest] {
            // The battle is looked up again for the same reason: the one seen at the button press
            // may have ended.
            if (VirusLabBattle::Active) {
                VirusLabBattle::Active->Quests->GetQuest(quest)->Take();
            }
        };
    } else {
        // Nothing to do, but the idle bubble has just been suppressed and has to be cleared.
        Refresh();
        return;
    }
    battle->Cutscenes->PlayDialog(Handle<VirusLabNpcPoint>(this), dialog, onFinished);
    Refresh();
}

void VirusLabNpcPoint::EachFrame() {
    if (!IsQuestBookLive()) {
        return;
    }
    TickShouts(engine::Time::Delta());
    // Fighting is polled here by comparing it with the value of the last Refresh, so a refresh
    // happens on a change and not on every frame.
    if (HeroInZone && VirusLabBattle::Active && VirusLabBattle::Active->IsHeroFighting() != HeroFighting) {
        Refresh();
    }
}

// Shouts rest while a cutscene plays or the cutscene camera is captured. Without a battle they are
// not paused.
bool VirusLabNpcPoint::AreShoutsPaused() const {
    const VirusLabBattle* battle = VirusLabBattle::Active.Get();
    if (!battle || !battle->Cutscenes) {
        return false;
    }
    return battle->Cutscenes->Current || battle->Cutscenes->Camera->IsCaptured;
}

void VirusLabNpcPoint::TickShouts(float deltaTime) {
    if (AreShoutsPaused()) {
        return;
    }
    const bool paused = PathWalker && PathWalker->IsPaused();
    bool changed = false;
    // Every shout is ticked even after one reports a change, so that all timers advance together;
    // a single Refresh afterwards covers all changes.
    for (const Handle<VirusLabNpcShout>& shout : Shouts) {
        if (shout && shout->Tick(deltaTime, paused)) {
            changed = true;
        }
    }
    if (changed) {
        Refresh();
    }
}

}
