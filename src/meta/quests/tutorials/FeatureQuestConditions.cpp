/*
 * Answers yes-or-no questions about the player's progress, possessions and events for quests. The
 * description blocks expose the settings of each condition to the reflection layer, and IsMet
 * compares those settings with live state when it is called, storing nothing between calls.
 * Conditions that read the profile fetch it first and are not met without one. The ones about ads,
 * the cascade and event delegates ask those sources directly and need no profile.
 */
#include "meta/quests/tutorials/FeatureQuestConditions.h"

#include "engine/reflect/Describe.h"
#include "meta/abtests/ABTestComponent.h"
#include "meta/ads/Ads.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/stage_modes/IStageModeComponent.h"
#include "meta/campaign/stage_modes/StageModeBaseConfig.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/events/buttons/IEventActiveDelegate.h"
#include "meta/events/buttons/IEventAvailableDelegate.h"
#include "meta/events/cascade/CascadeComponent.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/friends/FriendsComponent.h"
#include "meta/gacha/GachaComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/PetConfig.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/pets/PetItem.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/ModeAchievements.h"
#include "meta/vip/VipComponent.h"

#include <algorithm>

namespace game {

DESCRIBE(QuestConditions::EvolveUpgradeLevel, IQuestCondition) {
    FIELD(Level);
}
DESCRIBE(QuestConditions::CanStartEvolveTutorial, IQuestCondition) {}
DESCRIBE(QuestConditions::HasVipLevel, IQuestCondition) {
    FIELD(Id);
}
DESCRIBE(QuestConditions::BattlePassPoints, IQuestCondition) {
    FIELD(Points);
}
DESCRIBE(QuestConditions::HasAnyBattlePass, IQuestCondition) {}
DESCRIBE(QuestConditions::GachaAmountAndLevel, IQuestCondition) {
    FIELD(Id);
    FIELD(Amount);
    FIELD(Level);
}
DESCRIBE(QuestConditions::HasAds, IQuestCondition) {}
DESCRIBE(QuestConditions::IsPayer, IQuestCondition) {}
DESCRIBE(QuestConditions::RFMSegment, IQuestCondition) {
    FIELD(Segment);
}
DESCRIBE(QuestConditions::CanSkipAds, IQuestCondition) {}
DESCRIBE(QuestConditions::AdsForPreviousDay, IQuestCondition) {
    FIELD(Count);
}
DESCRIBE(QuestConditions::ABTestVariant, IQuestCondition) {
    FIELD(Test);
    FIELD(Variant).Optional();
}
DESCRIBE(QuestConditions::HasNewEquippedItemSkin, IQuestCondition) {}
DESCRIBE(QuestConditions::HasPetWithStat, IQuestCondition) {
    FIELD(Stat).Optional();
    FIELD(Value);
}
DESCRIBE(QuestConditions::HasEquippedPet, IQuestCondition) {
    FIELD(Pet).Optional();
}
DESCRIBE(QuestConditions::CanStartStageMode, IQuestCondition) {
    FIELD(Config).Optional();
}
DESCRIBE(QuestConditions::ActiveCascadeType, IQuestCondition) {
    FIELD(TypeIndex);
}
DESCRIBE(QuestConditions::FriendsAmountNoReachLimit, IQuestCondition) {}
DESCRIBE(QuestConditions::HasClan, IQuestCondition) {}
DESCRIBE(QuestConditions::ClanLevel, IQuestCondition) {
    FIELD(Level);
}
DESCRIBE(QuestConditions::ClanMembers, IQuestCondition) {
    FIELD(Count);
}
DESCRIBE(QuestConditions::EventAvailable, IQuestCondition) {
    FIELD(Event).Optional();
}
DESCRIBE(QuestConditions::EventActive, IQuestCondition) {
    FIELD(Event).Optional();
}
DESCRIBE(QuestConditions::CanCollectOrderBoardSingleTask, IQuestCondition) {}
DESCRIBE(QuestConditions::HasOrderBoardTaskForRemove, IQuestCondition) {
    FIELD(Levels);
}

namespace QuestConditions {

bool EvolveUpgradeLevel::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && Level.IsMet(profile->Evolve().UpgradedLevel());
}

bool CanStartEvolveTutorial::IsMet() const {
    PlayerProfile* profile = Profile();
    // The level test comes first, so gold matters only before the first upgrade: level 0 with
    // enough gold is met, while level 1 is not met however much gold is held.
    return profile && profile->Evolve().UpgradedLevel() == 0 && profile->Evolve().IsEnoughGoldForUpgrade();
}

bool HasVipLevel::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && profile->Vip().HasActiveLevel(Id);
}

bool BattlePassPoints::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && Points.IsMet(profile->Battlepass().Points());
}

bool HasAnyBattlePass::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && (profile->Battlepass().HasPass() || profile->Battlepass().HasPass2());
}

bool GachaAmountAndLevel::IsMet() const {
    PlayerProfile* profile = Profile();
    // A missing profile and an unknown gacha both end as a null pointer, so the one test below
    // covers both. Amount and Level must then pass together on the same gacha.
    const GachaComponent::GachaData* gacha = profile ? profile->Gacha().GetGacha(Id) : nullptr;
    return gacha && Amount.IsMet(gacha->Amount) && Level.IsMet(gacha->Level);
}

bool HasAds::IsMet() const {
    return Ads::CanShowAds(false, false);
}

bool IsPayer::IsMet() const {
    // This condition derives from IQuestCondition directly and has no inherited profile accessor,
    // so it asks for the current player itself.
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile && profile->Purchases().RealSpend() > 0;
}

bool RFMSegment::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && profile->Purchases().RFMSegment() == Segment;
}

bool CanSkipAds::IsMet() const {
    return Ads::SkipAds();
}

bool AdsForPreviousDay::IsMet() const {
    return Count.IsMet(Ads::ShowedAdsCountForPreviousDay());
}

bool ABTestVariant::IsMet() const {
    PlayerProfile* profile = Profile();
    // An unset optional equals only another unset one, so leaving Variant unset asks for "no
    // variant", while any set name must match exactly.
    return profile && profile->ABTests().GetVariant(Test) == Variant;
}

bool HasNewEquippedItemSkin::IsMet() const {
    PlayerProfile* profile = Profile();
    if (!profile) {
        return false;
    }
    const EquipComponent& equip = profile->Equip();
    // Stops at the first match and is false for an empty list. The worn test comes first, so a new
    // skin on an item that is not worn does not count.
    return std::ranges::any_of(equip.Items(), [&equip](const Ref<EquipmentItem>& item) {
        return item->Equipped() && equip.HasNewSkin(*item);
    });
}

bool HasPetWithStat::IsMet() const {
    PlayerProfile* profile = Profile();
    // The shared pets table supplies the stat numbers. Without it no pet can be rated, so the
    // condition is not met even if the player owns pets.
    const Ref<PetsConfig>& pets = PetConfig::Config();
    if (!profile || !pets) {
        return false;
    }
    return std::ranges::any_of(profile->Pets().Collection(), [this, &pets](const Ref<PetItem>& pet) {
        const Ref<PetConfig> config = pet->GetConfig();
        // The stat is looked up from the rarity in the pet's configuration and the pet's own
        // level. A pet without a configuration is passed over. Pets are judged singly and never
        // added up: two pets giving 6 and 7 do not satisfy a comparator that asks for at least 10.
        return config && Value.IsMet(pets->GetStat(static_cast<int32_t>(Stat), config->Rarity, pet->Level));
    });
}

bool HasEquippedPet::IsMet() const {
    PlayerProfile* profile = Profile();
    if (!profile) {
        return false;
    }
    const Ref<PetItem> selected = profile->Pets().Selected();
    // With nothing selected, an unset Pet means "no pet is worn" and is met, while a set Pet is
    // not.
    if (!selected) {
        return !Pet;
    }
    // Configurations are compared, not pet items, so the level of the selected pet plays no part.
    return selected->GetConfig() == Pet;
}

/// The profile's mode of the configuration's battle type decides, when it stands behind the configured feature.
bool CanStartStageMode::IsMet() const {
    PlayerProfile* profile = Profile();
    if (!profile || !Config) {
        return false;
    }
    // The lookup can come back null, so that is tested before the mode is used. CanStart is asked
    // last, only of a mode that belongs to the configured feature.
    IStageModeComponent* mode = Achievements::ConfiguredStageMode(*profile, Config->BattleType);
    return mode && mode->Feature() == Config->Feature.Get() && mode->CanStart();
}

bool ActiveCascadeType::IsMet() const {
    const CascadeComponent* cascade = CascadeComponent::Current();
    // The index is compared only while the cascade is active, so a matching type left over from an
    // inactive cascade does not count.
    return cascade && cascade->IsActive() && cascade->TypeConfigIndex() == TypeIndex;
}

bool FriendsAmountNoReachLimit::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && !profile->Friends().IsMaxFriends();
}

bool HasClan::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && profile->Clan().HasClan();
}

bool ClanLevel::IsMet() const {
    PlayerProfile* profile = Profile();
    // Membership is tested before the clan's level is read. A player without a clan is therefore
    // not met, even by a comparator that would accept level 0.
    return profile && profile->Clan().HasClan() && Level.IsMet(profile->Clan().Info().Level);
}

bool ClanMembers::IsMet() const {
    PlayerProfile* profile = Profile();
    // The same membership guard matters for upper bounds: a comparator asking for fewer than 5
    // members is not met without a clan, although a count of 0 would pass it. The size is narrowed
    // to int because the comparator works on int.
    return profile && profile->Clan().HasClan() && Count.IsMet(static_cast<int>(profile->Clan().Members().size()));
}

bool EventAvailable::IsMet() const {
    // An unset delegate is tested first and answers false, so the call is never made through null.
    return Event && Event->IsAvailable();
}

bool EventActive::IsMet() const {
    return Event && Event->IsActive();
}

bool CanCollectOrderBoardSingleTask::IsMet() const {
    PlayerProfile* profile = Profile();
    if (!profile) {
        return false;
    }
    const std::vector<OrderBoardComponent::Slot>& slots = profile->OrderBoard().Slots();
    // The size test must stay first, because front() on an empty vector is undefined. Two slots
    // also fail, even when one of them holds a finished task.
    if (slots.size() != 1 || !slots.front().Achievement) {
        return false;
    }
    const Achievement& task = *slots.front().Achievement;
    // The answer turns false again once the reward is collected, so it holds only between
    // completion and collection.
    return task.IsCompleted() && !task.IsCollected;
}

bool HasOrderBoardTaskForRemove::IsMet() const {
    // Shares its search with GetSlot, so whenever this is met GetSlot can name the slot in
    // question, as long as the board and the campaign level have not changed in between.
    return GetSlot() != nullptr;
}

// The result points at an element of the board's own slots, not at a copy, so use it before the
// board changes. Null means that there is no profile or that no slot qualifies.
const OrderBoardComponent::Slot* HasOrderBoardTaskForRemove::GetSlot() const {
    PlayerProfile* profile = Profile();
    if (!profile) {
        return nullptr;
    }
    const int32_t level = profile->MainChain().Level();
    for (const OrderBoardComponent::Slot& slot : profile->OrderBoard().Slots()) {
        const Achievement* task = slot.Achievement.Get();
        // The age test is strict. With Levels at 3 and a slot set at level 10, campaign level 13
        // fails (13 < 13) and level 14 passes (13 < 14). Any progress at all rules a task out, and
        // so does completion. Slots without a task are skipped.
        if (task && !task->IsCompleted() && task->ProgressValue() == 0.0f && slot.Level + Levels < level) {
            return &slot;
        }
    }
    return nullptr;
}

}

}
