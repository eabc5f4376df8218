#pragma once

#include "battle/units/unit/HeroStatType.h"
#include "core/math/Comparator.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/quests/tutorials/QuestConditionWithPlayerProfile.h"
#include "meta/tutorials/IQuestConditionValidation.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class IEventActiveDelegate;
class IEventAvailableDelegate;
class PetConfig;
class StageModeBaseConfig;

namespace QuestConditions {

/// The evolve level reached.
class EvolveUpgradeLevel final : public QuestConditionWithPlayerProfile {
public:
    ComparatorInt Level;

    bool IsMet() const override;
};

/// Nothing evolved yet, and the gold for the first evolve is there.
class CanStartEvolveTutorial final : public QuestConditionWithPlayerProfile {
public:
    bool IsMet() const override;
};

/// A VIP level of that id is active.
class HasVipLevel final : public QuestConditionWithPlayerProfile {
public:
    std::string Id;

    bool IsMet() const override;
};

/// The player has paid real money at least once.
class IsPayer final : public IQuestCondition {
public:
    bool IsMet() const override;
};

/// The player's RFM segment, as the purchase books name it. The running game never validates the name.
class RFMSegment final : public QuestConditionWithPlayerProfile, public IQuestConditionValidation {
public:
    std::string Segment;

    bool IsMet() const override;
    /// There is no list of known segments to check against; any name is accepted.
    void Validate() override {}
};

/// The battle pass points of the season.
class BattlePassPoints final : public QuestConditionWithPlayerProfile {
public:
    ComparatorInt Points;

    bool IsMet() const override;
};

/// Either premium track of the battle pass is owned.
class HasAnyBattlePass final : public QuestConditionWithPlayerProfile {
public:
    bool IsMet() const override;
};

/// The draws and the level of a gacha; a gacha the player never drew from is not met.
class GachaAmountAndLevel final : public QuestConditionWithPlayerProfile {
public:
    std::string Id;
    ComparatorInt Amount;
    ComparatorInt Level;

    bool IsMet() const override;
};

/// A rewarded advertisement could be shown now.
class HasAds final : public IQuestCondition {
public:
    bool IsMet() const override;
};

/// Advertising is switched off for the player.
class CanSkipAds final : public IQuestCondition {
public:
    bool IsMet() const override;
};

/// The advertisements watched the day before.
class AdsForPreviousDay final : public IQuestCondition {
public:
    ComparatorInt Count;

    bool IsMet() const override;
};

/// The player's variant of an AB test; a test the player is not in matches only an empty Variant.
class ABTestVariant final : public QuestConditionWithPlayerProfile {
public:
    std::string Test;
    std::optional<std::string> Variant;

    bool IsMet() const override;
};

/// Some worn item has a skin the player has not looked at.
class HasNewEquippedItemSkin final : public QuestConditionWithPlayerProfile {
public:
    bool IsMet() const override;
};

/// Some pet of the collection has that stat at its rarity and level.
class HasPetWithStat final : public QuestConditionWithPlayerProfile {
public:
    HeroStatType Stat = HeroStatType::Attack;
    ComparatorFloat Value;

    bool IsMet() const override;
};

/// The selected pet is Pet; with no pet selected, Pet is unset.
class HasEquippedPet final : public QuestConditionWithPlayerProfile {
public:
    Ref<PetConfig> Pet;

    bool IsMet() const override;
};

/// The stage mode behind Config's feature can start a battle now; a profile without such a mode is not met.
class CanStartStageMode final : public QuestConditionWithPlayerProfile {
public:
    Ref<StageModeBaseConfig> Config;

    bool IsMet() const override;
};

/// The cascade event is active with the type at TypeIndex.
class ActiveCascadeType final : public QuestConditionWithPlayerProfile {
public:
    int32_t TypeIndex = 0;

    bool IsMet() const override;
};

/// The friend list has room for another friend.
class FriendsAmountNoReachLimit final : public QuestConditionWithPlayerProfile {
public:
    bool IsMet() const override;
};

/// The player is in a clan.
class HasClan final : public QuestConditionWithPlayerProfile {
public:
    bool IsMet() const override;
};

/// The player is in a clan whose level compares as configured.
class ClanLevel final : public QuestConditionWithPlayerProfile {
public:
    ComparatorInt Level;

    bool IsMet() const override;
};

/// The player is in a clan whose member count compares as configured.
class ClanMembers final : public QuestConditionWithPlayerProfile {
public:
    ComparatorInt Count;

    bool IsMet() const override;
};

/// A timed event can be taken part in, as its probe says.
class EventAvailable final : public QuestConditionWithPlayerProfile {
public:
    Ref<IEventAvailableDelegate> Event;  ///< None: never.

    bool IsMet() const override;
};

/// A timed event runs, as its probe says.
class EventActive final : public QuestConditionWithPlayerProfile {
public:
    Ref<IEventActiveDelegate> Event;  ///< None: never.

    bool IsMet() const override;
};

/// The board has its single slot, whose task is done and waits to be collected.
class CanCollectOrderBoardSingleTask final : public QuestConditionWithPlayerProfile {
public:
    bool IsMet() const override;
};

/// An order untouched for more than Levels campaign levels, which the player may cancel.
class HasOrderBoardTaskForRemove final : public QuestConditionWithPlayerProfile {
public:
    int32_t Levels = 0;

    bool IsMet() const override;
    /// The first slot in order whose task is open, has no progress and was set more than Levels levels ago.
    const OrderBoardComponent::Slot* GetSlot() const;
};

}

}
