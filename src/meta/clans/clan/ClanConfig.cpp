/*
 * Binds the clan settings to their asset fields and answers the lookups made on them. The fee
 * methods work out what a day's donations earn in each sector, and others turn levels, points,
 * tiers and emblem codes into list entries. Indexes beyond a list mostly fall back to its nearest
 * entry, or to an extra step per level, so that clans can outgrow the configured lists.
 * CheckContent throws on content that breaks what the lookups rely on, such as rising levels and
 * sorted thresholds.
 */
#include "meta/clans/clan/ClanConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/clans/ClanMember.h"
#include "meta/clans/clan/ClanRaidConfig.h"
#include "meta/gates/FeatureConfig.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanConfig::CustomLogo) {
    FIELD(Icon);
    FIELD(Background);
    FIELD(Frame);
}

DESCRIBE(ClanConfig::ClanJoinOfferConfig) {
    FIELD(Popup).Optional();
    FIELD(FromLevel);
    FIELD(PeriodDays);
    FIELD(Count);
}

DESCRIBE(ClanConfig::FeeSector) {
    FIELD(ToCount);
    // A sector may go without a reward; both amount methods then return 0.
    FIELD(RewardPerFee).Optional();
}

DESCRIBE(ClanConfig::FeeProgressConfig) {
    FIELD(MaxFeeCount);
    FIELD(Sectors);
    FIELD(FinalReward);
}

DESCRIBE(ClanConfig::GiftRequest) {
    FIELD(Name);
    FIELD(Reward);
}

DESCRIBE(ClanConfig::GiftsConfig::ChestReward) {
    FIELD(Level);
    FIELD(Rewards);
}

DESCRIBE(ClanConfig::GiftsConfig::TierWithRewards) {
    FIELD(Tier);
    FIELD(Caption);
    FIELD(Icon).Optional();
    FIELD(IconBack).Optional();
    FIELD(Rewards);
}

DESCRIBE(ClanConfig::GiftsConfig) {
    FIELD(PointsByLevel);
    FIELD(ChestRewards);
    FIELD(LootPreffredCount);
    FIELD(LootMaxCount);
    FIELD(LootReward);
    FIELD(PurchasePreffredCount);
    FIELD(PurchaseRewardCollectTime);
    FIELD(PurchaseRewards);
}

DESCRIBE(ClanConfig, Asset) {
    FIELD(Feature);
    FIELD(CreatePrice);
    FIELD(GemsRewardForEnterClan);
    FIELD(MaxMembers);
    FIELD(MaxInFloor);
    FIELD(FeatureRaid);
    // Without it ClanComponent::RaidConfig returns null, and raid syncs and battles are refused.
    FIELD(Raid).Optional();
    FIELD(PointsIcon).Optional();
    FIELD(GiftPointsIcon).Optional();
    FIELD(Icons);
    FIELD(Backgrounds);
    FIELD(Frames);
    FIELD(CustomLogos);
    FIELD(ExperienceToMemberStatus);
    FIELD(LeaderboardRewards);
    FIELD(ClanMemberIcons);
    FIELD(ClanLeaderIcon).Optional();
    FIELD(ClanOficerIcon).Optional();
    FIELD(NoClanIcon).Optional();
    FIELD(WaitMinutesForReEnterToClan);
    FIELD(WaitDaysAfterKickFromClan);
    FIELD(WaitDaysAfterReuqestJoinClan);
    FIELD(JoinOffer);
    FIELD(FeeFreeAttemps);
    FIELD(FeeAttemps);
    FIELD(FeeGemPriceStart);
    FIELD(FeeGemPriceStep);
    FIELD(FeeRewards);
    FIELD(FeeProgress);
    FIELD(PassBuyGiftGems);
    FIELD(HelpReward).Optional();
    FIELD(HelpAmount);
    FIELD(HelpRequests);
    FIELD(PointsByLevel);
    FIELD(PointsStep);
    FIELD(Gifts);
}

namespace {

/// The entry at the index, clamped into the list; none for an empty list.
template <class T>
const T* Clamped(const std::vector<T>& list, std::int32_t index) {
    if (list.empty()) {
        return nullptr;
    }
    // The empty list has to be ruled out first: last would be -1, and std::clamp is undefined when
    // the upper bound lies below the lower one.
    const std::int32_t last = static_cast<std::int32_t>(list.size()) - 1;
    return &list[static_cast<size_t>(std::clamp(index, 0, last))];
}

Ref<Sprite> ClampedSprite(const std::vector<Ref<Sprite>>& list, std::int32_t index) {
    const Ref<Sprite>* found = Clamped(list, index);
    return found ? *found : Ref<Sprite>();
}

}

// A sector starts where the one before it ends. With ends at 10 and 30, sector 0 starts at 0,
// sector 1 at 10, and index 2, just past the last sector, gives the ladder's end of 30. Indexes
// further out give 0.
std::int32_t ClanConfig::FeeProgressConfig::GetSectorFromCount(std::int32_t sectorIndex) const {
    if (sectorIndex <= 0) {
        return 0;
    }
    const size_t previous = static_cast<size_t>(sectorIndex - 1);
    return previous < Sectors.size() ? Sectors[previous].ToCount : 0;
}

bool ClanConfig::FeeProgressConfig::IsSectorReached(std::int32_t sectorIndex, std::int32_t feeCount) const {
    // The comparison is strict: with a start of 10, the tenth donation still belongs to the sector
    // before and the eleventh enters this one. Sector 0 needs one donation.
    return GetSectorFromCount(sectorIndex) < feeCount;
}

std::int32_t ClanConfig::FeeProgressConfig::GetSectorAmount(std::int32_t sectorIndex, std::int32_t feeCount) const {
    if (sectorIndex < 0 || static_cast<size_t>(sectorIndex) >= Sectors.size()) {
        return 0;
    }
    const FeeSector& sector = Sectors[static_cast<size_t>(sectorIndex)];
    if (!sector.RewardPerFee) {
        return 0;
    }
    const std::int32_t from = GetSectorFromCount(sectorIndex);
    // Counts only the donations inside this sector. For a sector from 10 to 30 with a reward of 5,
    // a count of 18 gives 8 donations and 40, a count of 45 is capped at 20 donations and 100, and
    // a count below 10 gives 0.
    const std::int32_t inside = feeCount < from ? 0 : std::min(feeCount, sector.ToCount) - from;
    return sector.RewardPerFee->Amount() * inside;
}

std::int32_t ClanConfig::FeeProgressConfig::GetSectorMaxAmount(std::int32_t sectorIndex) const {
    if (sectorIndex < 0 || static_cast<size_t>(sectorIndex) >= Sectors.size()) {
        return 0;
    }
    const FeeSector& sector = Sectors[static_cast<size_t>(sectorIndex)];
    if (!sector.RewardPerFee) {
        return 0;
    }
    // The same value that GetSectorAmount reaches once the count is at the sector's end: 5 for
    // each of the 20 donations from 10 to 30 makes 100.
    return sector.RewardPerFee->Amount() * (sector.ToCount - GetSectorFromCount(sectorIndex));
}

const ClanConfig::GiftsConfig::TierWithRewards* ClanConfig::GiftsConfig::GetPurchaseRewards(std::int32_t tier) const {
    // The loop runs to the end and the last match wins, so the list has to ascend by Tier. The
    // pointer refers into PurchaseRewards.
    const TierWithRewards* found = nullptr;
    for (const TierWithRewards& entry : PurchaseRewards) {
        if (entry.Tier < tier) {
            found = &entry;
        }
    }
    if (!found && !PurchaseRewards.empty()) {
        found = &PurchaseRewards.front();
    }
    return found;
}

// Levels past the list continue in equal steps from its last entry. With entries 0, 100 and 250
// and a step of 200, level 2 needs 250, level 3 needs 450 and level 4 needs 650. Negative levels
// count as level 0.
std::int32_t ClanConfig::GetPointForLevel(std::int32_t level) const {
    const std::int32_t length = static_cast<std::int32_t>(PointsByLevel.size());
    if (length == 0) {
        return PointsStep * std::max(level, 0);
    }
    if (level < length) {
        return PointsByLevel[static_cast<size_t>(std::max(level, 0))];
    }
    return PointsByLevel.back() + PointsStep * (level - length + 1);
}

// With thresholds 0, 50 and 200, 120 points give rank 1. The scan does not stop early, so the
// result is right only for ascending thresholds, and of two equal ones the later wins.
std::int32_t ClanConfig::GetRankIndex(std::int32_t points) const {
    std::int32_t index = -1;
    for (size_t i = 0; i < ExperienceToMemberStatus.size(); ++i) {
        if (ExperienceToMemberStatus[i] <= points) {
            index = static_cast<std::int32_t>(i);
        }
    }
    return index;
}

void ClanConfig::SetStatusIcon(Handle<engine::Image> icon, const ClanMember* member) const {
    if (!icon) {
        return;
    }
    Ref<Sprite> sprite;
    if (member && member->Status == ClanMemberStatus::Member) {
        const std::int32_t rank = GetRankIndex(member->Points);
        // Rank -1 must be stopped here, because ClampedSprite would turn it into 0 and show the
        // first rank's icon to a member who has not reached it.
        if (rank >= 0) {
            sprite = ClampedSprite(ClanMemberIcons, rank);
        }
    } else if (member && member->Status == ClanMemberStatus::Admin) {
        sprite = ClanLeaderIcon;
    } else if (member && member->Status == ClanMemberStatus::Oficer) {
        sprite = ClanOficerIcon;
    }
    // No member, another status or a missing sprite all hide the image. An image reused for
    // another member is switched on again here.
    icon->GetSceneObject().SetActive(static_cast<bool>(sprite));
    if (sprite) {
        icon->SetSprite(sprite);
    }
}

// Codes below CustomLogoCode pack three indexes in decimal, with two digits each for frame and
// background: 120305 means icon 12, frame 3 and background 5. From CustomLogoCode on, the rest is
// the index of a ready-made logo, so 100000002 is logo 2. Indexes past a list take its last entry.
ClanConfig::Emblem ClanConfig::GetEmblem(std::int32_t code) const {
    if (code < 0) {
        return {};
    }
    if (code >= CustomLogoCode) {
        const CustomLogo* logo = Clamped(CustomLogos, code - CustomLogoCode);
        if (!logo) {
            return {};
        }
        return {.Icon = logo->Icon, .Frame = logo->Frame, .Background = logo->Background};
    }
    return {.Icon = ClampedSprite(Icons, code / 10000),
            .Frame = ClampedSprite(Frames, (code / 100) % 100),
            .Background = ClampedSprite(Backgrounds, code % 100)};
}

// Returns a pointer into HelpRequests, valid while that list is unchanged; of several entries with
// the same name the first is found.
const ClanConfig::GiftRequest* ClanConfig::FindHelpRequest(const std::string& name) const {
    const auto found = std::ranges::find(HelpRequests, name, &GiftRequest::Name);
    return found != HelpRequests.end() ? &*found : nullptr;
}

bool ClanConfig::LevelsRise() const {
    // Starts at 1 because entry 0 has no predecessor. Equal neighbours fail as well: 0, 100, 100
    // is rejected. An empty list passes, which is why CheckContent tests for that separately.
    for (size_t level = 1; level < PointsByLevel.size(); ++level) {
        if (PointsByLevel[level] <= PointsByLevel[level - 1]) {
            return false;
        }
    }
    return true;
}

// Throws at the first broken rule, so one run reports one problem.
void ClanConfig::CheckContent() const {
    if (PointsByLevel.empty()) {
        Throw("PointsByLevel needs at least one level");
    }
    if (!LevelsRise()) {
        Throw("PointsByLevel must rise from level 1 on: a level is complete at its entry, so its bar needs a length");
    }
    // Equal neighbouring thresholds pass this test; only a descending pair or an empty list fails.
    if (ExperienceToMemberStatus.empty() || !std::ranges::is_sorted(ExperienceToMemberStatus)) {
        Throw("ExperienceToMemberStatus must hold ascending thresholds");
    }
    // With at least one tier, GetPurchaseRewards cannot return null.
    if (Gifts.PurchaseRewards.empty()) {
        Throw("Gifts.PurchaseRewards needs at least one tier");
    }
    // An entry at or below level 1 means that every clan from level 1 on has reached at least one
    // chest entry.
    if (std::ranges::none_of(Gifts.ChestRewards,
                             [](const GiftsConfig::ChestReward& chest) { return chest.Level <= 1; })) {
        Throw("Gifts.ChestRewards needs an entry for level 1");
    }
}

}
