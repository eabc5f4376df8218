#pragma once

#include "meta/shouts/HeroSingleShoutConfig.h"

namespace game {

class FeatureConfig;
class IQuestCondition;

}

/// The conditions a hero shout can ask of the current player.
namespace game::HeroShouts::Conditions {

/// The campaign level is at least Level.
class MinLevel final : public IHeroShoutCondition {
public:
    int Level = 0;
    bool IsMet() override;
};

/// The campaign level is at most Level.
class MaxLevel final : public IHeroShoutCondition {
public:
    int Level = 0;
    bool IsMet() override;
};

/// The feature's gate is open.
class FeatureUnlocked final : public IHeroShoutCondition {
public:
    Ref<FeatureConfig> Feature;
    bool IsMet() override;
};

/// The next evolve upgrade can be paid in gold.
class CanEvolve final : public IHeroShoutCondition {
public:
    bool IsMet() override;
};

/// An owned item fits an empty or worse slot.
class HasEmptySlot final : public IHeroShoutCondition {
public:
    bool IsMet() override;
};

/// An owned item beats the equipped one of its class.
class HasItemBetterThenEquipped final : public IHeroShoutCondition {
public:
    bool IsMet() override;
};

/// An equipped item can be upgraded.
class HasEquippedItemCanUpgrade final : public IHeroShoutCondition {
public:
    bool IsMet() override;
};

/// Never met.
class HasItemsToAutoMerge final : public IHeroShoutCondition {
public:
    bool IsMet() override { return false; }
};

/// The money box is full.
class MoneyboxIsFull final : public IHeroShoutCondition {
public:
    bool IsMet() override;
};

/// The gold-rush mode would show its mark without advertisements.
class HasGoldRushNotification final : public IHeroShoutCondition {
public:
    bool IsMet() override;
};

/// The zoo mode would show its mark without advertisements.
class HasZooNotification final : public IHeroShoutCondition {
public:
    bool IsMet() override;
};

/// The quest condition holds; a missing one does.
class QuestCondition final : public IHeroShoutCondition {
public:
    Ref<IQuestCondition> Condition;
    bool IsMet() override;
};

}
