#pragma once

#include "battle/runtime/hud/UltimatesConfig.h"
#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace engine {
class Component;
}

namespace game {

class Hero;

/// One hero's charge towards its next ultimate, and the ultimates that it has collected.
class BattleUltimate final : public virtual Object {
public:
    struct CollectableUltimateProbabilityMultiplayer {
        UltimateRarity Rarity = UltimateRarity::Common;
        float Multiplayer = 0.0f;
    };

    bool FirstMythicBonus = false;  ///< Once: the next pick may be limited to mythic ones.
    std::vector<CollectableUltimateProbabilityMultiplayer> CollectableUltimateProbabilityMultiplayers;
    Ref<UltimateBonus> ReplaceCollectableBonus;  ///< Once: the next pick is this.
    bool ShowNextCollectedTutorial = false;
    std::vector<Ref<UltimateBonus>> CollectedUltimates;
    Event<UltimateBonus&> OnActivateCollectedUltimate;
    Event<Component&> OnUltimateRevealStarted;  ///< With the card being revealed, as are the next two.
    Event<Component&> OnUltimateRevealed;
    Event<Component&> OnUltimateGetToList;
    bool IsUltimateEffectActive = false;  ///< A reveal is under way.
    Ref<UltimatesConfig> Config;          ///< A mode may replace it before the battle starts.

    explicit BattleUltimate(Hero& hero);

    int ItemsToCollectCount() const;
    /// From 0 to 1.
    float CollectedProgress() const;
    bool HasUltimateToConsume() const;
    void AddCollected(int amount);
    /// Pays for one ultimate; spare pieces carry over.
    void Consume();
    /// In percent.
    void ApplyBonusOnStart(float startProgress);

    /// Either may give none.
    Ref<UltimateBonus> GetRandomCollectedBonus(bool onlyMythic);
    Ref<UltimateBonus> GetRandomDropBonus();
    /// Has the HUD reveal and apply it, and raises the price of the next. None is logged as an error.
    void ActivateCollectedUltimate(const Ref<UltimateBonus>& bonus);
    void ActivateUltimate(UltimateBonus& bonus, bool collectable);
    void ExcludeCollected(UltimateBonus& bonus);

    void UltimateEffectStarted() { IsUltimateEffectActive = true; }
    void UltimateEffectFullyCompleted() { IsUltimateEffectActive = false; }
    void UltimateRevealStarted(Component& card) { OnUltimateRevealStarted(card); }
    void UltimateRevealed(Component& card) { OnUltimateRevealed(card); }
    void UltimateGetToList(Component& card) { OnUltimateGetToList(card); }

private:
    float RarityMultiplier(UltimateRarity rarity) const;

    Handle<Hero> _hero;
    int _collectedCount = 0;
    int _collectedUltimatesCount = 0;
    std::vector<Ref<UltimateBonus>> _excludeCollectedBonuses;
};

}
