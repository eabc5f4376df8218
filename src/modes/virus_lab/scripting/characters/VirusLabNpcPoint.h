#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "modes/virus_lab/quests/IVirusLabQuestTarget.h"
#include "modes/virus_lab/quests/focus/IVirusLabTaggedFocusSource.h"
#include "modes/virus_lab/scripting/characters/IVirusLabInteractionZone.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Collider;
class Image;
class SceneObject;
class Transform;
}

namespace game {

class Button;
class IVirusLabCondition;
class OnTriggerEnterExit2DDelegate;
class VirusLabConfig;
class VirusLabDialogBubbleUI;
class VirusLabFollower;
class VirusLabNpcShout;
class VirusLabPathWalker;
class VirusLabQuest;
class VirusLabQuestConfig;
class VirusLabQuestObjective;
class VirusLabQuests;
class VirusLabRandomQuests;
class VirusLabWalker;

/// A character of the lab: hands out quests, takes back objectives, speaks idle lines and shouts in its bubble, shows a
/// marker over its head, and may walk, follow the hero or patrol. It exists in the world only while its visibility
/// condition holds. The hero talks to it from its zone with the talk button.
class VirusLabNpcPoint final : public BehaviourWithPlayerProfile,
                               public IVirusLabQuestTarget,
                               public IVirusLabTaggedFocusSource,
                               public IVirusLabInteractionZone {
public:
    std::vector<Ref<VirusLabQuestConfig>> QuestConfigs;
    Ref<IVirusLabCondition> VisibilityCondition;
    std::vector<Ref<VirusLabTagConfig>> Tags;
    Handle<engine::Transform> FocusTarget;  ///< Optional.
    Handle<engine::Transform> ArrowTarget;  ///< Optional.
    Handle<OnTriggerEnterExit2DDelegate> Trigger;
    Handle<engine::Collider> Body;  ///< Optional: off while it is busy.
    Handle<engine::SceneObject> ExclamationHolder;
    Handle<engine::SceneObject> QuestionHolder;
    Handle<engine::SceneObject> QuestIconHolder;
    Handle<engine::Image> QuestIcon;
    Handle<engine::SceneObject> ButtonHolder;
    Handle<Button> Button;
    Handle<VirusLabDialogBubbleUI> Bubble;
    bool SayIdlePhrases = true;
    bool ShowOwnQuestProgress = true;
    std::vector<Ref<VirusLabQuestConfig>> ProgressQuests;

    bool HeroInZone = false;
    bool HeroFighting = false;
    bool Selected = false;
    bool BubbleSuppressed = false;
    std::int32_t PhraseIndex = 0;
    std::vector<Handle<VirusLabNpcShout>> Shouts;
    Handle<VirusLabPathWalker> PathWalker;

    VirusLabNpcPoint();

    const Handle<VirusLabRandomQuests>& RandomQuests() const { return _randomQuests; }
    void SetRandomQuests(Handle<VirusLabRandomQuests> pool) { _randomQuests = pool; }
    const Handle<VirusLabWalker>& Walker() const { return _walker; }
    void SetWalker(Handle<VirusLabWalker> walker) { _walker = walker; }
    const Handle<VirusLabFollower>& Follower() const { return _follower; }
    void SetFollower(Handle<VirusLabFollower> follower) { _follower = follower; }
    bool FaceHeroOnTalk() const { return _faceHeroOnTalk; }
    void SetFaceHeroOnTalk(bool face) { _faceHeroOnTalk = face; }
    const std::vector<Ref<VirusLabQuestConfig>>& Configs() const { return QuestConfigs; }
    /// The battle's quest book; none without a battle.
    VirusLabQuests* Quests() const;
    const VirusLabConfig* Config() const;

    /// Its own quests, then those of its random pool.
    void CollectQuests(std::vector<Ref<VirusLabQuestConfig>>& result) const;
    void RollRandomQuests();
    bool AreOwnQuestsCompleted() const;
    /// Once, after the battle registered it.
    void Init();
    void Refresh();
    /// The talk button.
    void Interact();
    std::string GetIdleBubbleText() const;

    bool IsVisible() const;
    bool IsBusy() const;
    /// The objective waiting for this character, or none.
    Handle<VirusLabQuestObjective> GetInteraction() const;
    bool CanTakeQuest(const Ref<VirusLabQuestConfig>& quest) const;
    Ref<VirusLabQuestConfig> GetQuestToTake() const;
    bool HasAction() const;
    Ref<VirusLabQuestConfig> GetQuestInProgress() const;

    std::span<const Ref<VirusLabTagConfig>> FocusTags() const override { return Tags; }
    VirusLabFocusTarget GetFocusTarget() const override;
    Vector2 InteractionPosition() const override;
    bool HasInteraction() const override;
    void SetSelected(bool selected) override;

private:
    DESCRIBED;

    void WhenCreated() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    void HandleEntered();
    void HandleExited();
    void MoveToSavedPosition();
    void RefreshMarkers(bool busy, bool hasQuest, bool hasInteraction, const Ref<VirusLabQuestConfig>& followed);
    void RefreshBubble(bool busy, bool hasAction, const Ref<VirusLabQuestConfig>& followed);
    std::string GetIdleBubbleText(const Ref<VirusLabQuestConfig>& followed) const;
    std::string GetShoutText() const;
    /// Shouts stand still while a cutscene plays or its camera is held.
    bool AreShoutsPaused() const;
    void TickShouts(float deltaTime);
    bool IsQuestBookLive() const;

    Handle<VirusLabRandomQuests> _randomQuests;
    Handle<VirusLabWalker> _walker;
    Handle<VirusLabFollower> _follower;
    bool _faceHeroOnTalk = true;
};

}
