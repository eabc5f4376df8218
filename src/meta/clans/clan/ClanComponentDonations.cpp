// The clan's day-to-day rewards: donations and their next-day rewards, the gift chest, purchase gifts, boss loot and
// pass gifts.

#include "meta/analytics/Analytics.h"
#include "meta/campaign/main_chain/MainLevelGeneratorComponent.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ClanMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "meta/shop/WalletPrices.h"

#include <algorithm>

namespace game {

namespace {

engine::Json LevelParameters(const ClanInfo& info) {
    engine::Json parameters = engine::Json::MakeObject();
    parameters.Set("ClanLevel", info.Level);
    return parameters;
}

bool Holds(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::ranges::find(list, value) != list.end();
}

/// The first result, with the later ones added to it.
void Merge(Ref<ReceivedRewards>& merged, const Ref<ReceivedRewards>& next) {
    // A refused collect returns none and leaves the total as it was. The total itself stays none
    // until something is granted, so a batch that yields nothing also returns none.
    if (!next) {
        return;
    }
    if (!merged) {
        merged = next;
        return;
    }
    merged->Add(*next);
}

}

Ref<ReceivedRewards> ClanComponent::Grant(const RewardList& rewards, const char* source) {
    return Resources().CollectRewards(rewards, source, true);
}

// Sums the cached member records, the player's own included, so the total moves as soon as
// OnFeeMade raises that counter, before the server has answered.
std::int32_t ClanComponent::FeeToday() const {
    std::int32_t total = 0;
    for (const ClanMember& member : Data().Members) {
        total += member.FeeToday;
    }
    return total;
}

std::int32_t ClanComponent::FeeYesterday() const {
    std::int32_t total = 0;
    for (const ClanMember& member : Data().Members) {
        total += member.FeeYesterday;
    }
    return total;
}

// The newest day found on a member record stands for the server's current day: records at 19, 20
// and 20 give 20. An empty list gives 0.
std::int32_t ClanComponent::ServerFeeDay() const {
    std::int32_t day = 0;
    for (const ClanMember& member : Data().Members) {
        day = std::max(day, member.FeeDay);
    }
    return day;
}

std::int32_t ClanComponent::GiftLevelTarget() const {
    if (!Config() || Config()->Gifts.PointsByLevel.empty()) {
        return 0;
    }
    const std::vector<std::int32_t>& targets = Config()->Gifts.PointsByLevel;
    const std::int32_t last = static_cast<std::int32_t>(targets.size()) - 1;
    // The clan's level indexes the table directly, and levels past its end use the last entry:
    // with targets 100, 200, 300, level 0 gives 100 and level 7 gives 300.
    return targets[static_cast<size_t>(std::clamp(Data().Info.Level, 0, last))];
}

std::int32_t ClanComponent::GiftChestPoints() const {
    const std::int32_t target = GiftLevelTarget();
    const std::int32_t fixed = Data().GiftChestPoints;
    // The target fixed for the current chest wins only while it is the lower one. Fixed at 100
    // with a level target of 200, the chest still needs 100; fixed at 300, it needs 200. A fixed
    // value of 0 falls through to the level's target.
    return fixed > 0 && fixed < target ? fixed : target;
}

bool ClanComponent::CanCollectGiftChest() const {
    return Data().GiftPoints >= GiftChestPoints();
}

const ClanConfig::GiftsConfig::ChestReward* ClanComponent::GiftChestReward() const {
    if (!Config()) {
        return nullptr;
    }
    const ClanConfig::GiftsConfig::ChestReward* found = nullptr;
    for (const ClanConfig::GiftsConfig::ChestReward& chest : Config()->Gifts.ChestRewards) {
        // The last matching entry wins, not the highest one, so the configuration must list chests
        // by rising level. With entries for 1, 5 and 10, a clan of level 7 gets the chest for 5.
        if (chest.Level <= Data().Info.Level) {
            found = &chest;
        }
    }
    return found;
}

bool ClanComponent::HasFeeRewardsToCollect() const {
    const std::int32_t serverDay = ServerFeeDay();
    const Model& model = Data();
    // Rewards pay for the previous day, so a first donation on server day 20 opens nothing until a
    // member record shows day 21. After that, one collection is allowed per server day, and only
    // if the clan donated the day before.
    return HasClan() && model.FirstFeeDay >= 0 && model.FirstFeeDay < serverDay &&
           model.CollectedFeeRewardDay != serverDay && FeeYesterday() > 0;
}

bool ClanComponent::GiftNotification() {
    // Passing no list makes both queries stop at the first uncollected item. They still prune gift
    // stamps and seed loot baselines on the way, which is why this check is not const.
    return CanCollectGiftChest() || GetClanLoot(nullptr) || GetClanGifts(Server().Clan().Gifts, nullptr);
}

Ref<GemsPrice> ClanComponent::GetFeePrice() const {
    Ref<GemsPrice> price = New<GemsPrice>();
    if (Config()) {
        const ClanConfig& config = *Config();
        // Counts from the end of the free donations: with a start of 10, a step of 5 and 1 free,
        // the second donation costs 10 and the third 15. The result is meant for paid donations
        // only, so MakeFee handles the free ones first.
        price->Value = config.FeeGemPriceStart + (Data().FeeAttemps - config.FeeFreeAttemps) * config.FeeGemPriceStep;
    }
    return price;
}

Ref<ReceivedRewards> ClanComponent::MakeFee() {
    if (!Config()) {
        return nullptr;
    }
    const ClanConfig& config = *Config();
    engine::Json parameters = LevelParameters(Data().Info);
    if (Data().FeeAttemps < config.FeeFreeAttemps) {
        parameters.Set("Price", 0);
    } else {
        const Ref<GemsPrice> price = GetFeePrice();
        // The daily limit is tested before the gems are taken, so a refusal there costs nothing.
        // FeeAttemps counts free and paid donations together: with 1 free and a limit of 4, three
        // can be paid.
        if (Data().FeeAttemps >= config.FeeAttemps || !Resources().SubstractGems(price->Value, Source)) {
            return nullptr;
        }
        if (const std::string shown = price->AmountUI(); !shown.empty()) {
            parameters.Set("Price", shown);
        }
    }
    // Raised only after the price has been worked out, because GetFeePrice reads this counter.
    Data().FeeAttemps += 1;
    OnFeeMade();
    Analytics::SendEvent("ClanContribute", parameters);
    return Grant(config.FeeRewards, Source);
}

void ClanComponent::OnFeeMade() {
    // Set once and then kept, as HasFeeRewardsToCollect compares it with later server days.
    if (Data().FirstFeeDay < 0) {
        Data().FirstFeeDay = ServerFeeDay();
    }
    if (ClanMember* me = GetMyMember()) {
        me->FeeToday += 1;
    }
    // Three quick donations send one request at once and leave two counted here; each answer then
    // releases the next.
    _feesToSend += 1;
    SendNextFee();
}

/// One donation a request, one request at a time: identical requests in flight would travel as one, and the server
/// would count one donation for several.
void ClanComponent::SendNextFee() {
    if (_feeInFlight || _feesToSend < 1) {
        return;
    }
    // Both fields change before the request goes out, so an answer that came during the call would
    // find the queue in its final state.
    _feeInFlight = true;
    _feesToSend -= 1;
    ClanFeeRequest request;
    request.ClanId = Id();
    request.Count = 1;
    // The answer may arrive after the component is gone, so the callback holds a handle and tests
    // it before use.
    const Handle<ClanComponent> self(this);
    // The outcome is ignored on purpose of the queue: success or failure, the flag is cleared and
    // the next donation goes out, so one failed post does not block the others.
    Server().Requests().ReportClanFee(request, [self](bool) {
        if (self) {
            self->_feeInFlight = false;
            self->SendNextFee();
        }
    });
}

Ref<ReceivedRewards> ClanComponent::CollectFeeRewards() {
    if (!HasFeeRewardsToCollect()) {
        return nullptr;
    }
    // Marked before the rewards are worked out, so a repeated call on the same server day is
    // refused, even if this one ends with an empty list.
    Data().CollectedFeeRewardDay = ServerFeeDay();
    const std::int32_t count = FeeYesterday();
    const RewardList rewards = GetFeeRewardsForCount(count);
    if (rewards.empty()) {
        return nullptr;
    }
    engine::Json parameters = LevelParameters(Data().Info);
    // The configuration is known to exist here, since without it the reward list would have been
    // empty.
    parameters.Set("FeeCount", std::min(count, Config()->FeeProgress.MaxFeeCount));
    Analytics::SendEvent("ClanFeeRewardCollect", parameters);
    return Grant(rewards, Source);
}

RewardList ClanComponent::GetFeeRewardsForCount(std::int32_t feeCount) const {
    RewardList rewards;
    if (!Config()) {
        return rewards;
    }
    const ClanConfig::FeeProgressConfig& progress = Config()->FeeProgress;
    // Donations past the maximum earn nothing more: 130 with a maximum of 100 count as 100. The
    // inner max keeps the upper bound from dropping below 0, which std::clamp does not allow.
    const std::int32_t count = std::clamp(feeCount, 0, std::max(progress.MaxFeeCount, 0));
    for (size_t i = 0; i < progress.Sectors.size(); ++i) {
        const ClanConfig::FeeSector& sector = progress.Sectors[i];
        const std::int32_t index = static_cast<std::int32_t>(i);
        if (!sector.RewardPerFee || !progress.IsSectorReached(index, count)) {
            continue;
        }
        const std::int32_t amount = progress.GetSectorAmount(index, count);
        if (amount > 0) {
            rewards.push_back(sector.RewardPerFee->WithAmount(amount));
        }
    }
    // The count is already capped, so reaching the maximum exactly is what unlocks the final
    // reward, on top of the sector amounts. Copies are handed out, not the configuration's own
    // objects.
    if (count >= progress.MaxFeeCount) {
        for (const Ref<IReward>& reward : progress.FinalReward) {
            if (reward) {
                rewards.push_back(reward->Copy());
            }
        }
    }
    return rewards;
}

void ClanComponent::AddGiftPoints(std::int32_t points) {
    if (!HasClan()) {
        return;
    }
    // The first points of a chest fix its target at the clan's present level, so a level gained
    // while filling it does not make it dearer.
    if (Data().GiftChestPoints < 1) {
        Data().GiftChestPoints = GiftLevelTarget();
    }
    Data().GiftPoints += points;
}

Ref<ReceivedRewards> ClanComponent::CollectGiftChest() {
    const std::int32_t target = GiftChestPoints();
    if (Data().GiftPoints < target) {
        return nullptr;
    }
    const ClanConfig::GiftsConfig::ChestReward* chest = GiftChestReward();
    if (!chest) {
        // A configuration without a chest for this level gives nothing, and the points wait for one.
        return nullptr;
    }
    // Only the target is taken off, so a surplus carries over: 130 points against 100 leave 30 for
    // the next chest, whose target is then fixed at the current level.
    Data().GiftPoints -= target;
    Data().GiftChestPoints = GiftLevelTarget();
    Analytics::SendEvent("CollectClanChest", LevelParameters(Data().Info));
    return Grant(chest->Rewards, Source);
}

// Each member's Gifts list serves two ends: it holds the stamps of collected gifts, and its front
// is the cut-off below which GetClanGifts ignores gifts. It must therefore never be left empty.
void ClanComponent::PruneGiftStamps() {
    const std::int32_t now = TimeComponent::TimestampWithUtcOffset();
    const std::int32_t keep = Config() ? Config()->Gifts.PurchaseRewardCollectTime : 0;
    for (ClanMember& member : Data().Members) {
        std::vector<std::int32_t>& stamps = member.Gifts;
        // Read before the erase, because it may be the only stamp left to keep. With a keep time
        // of 100 at time 1000, stamps 850 and 880 both expire and 880 goes back in. A member
        // without stamps starts at the present time, so earlier gifts are not offered.
        const std::int32_t newest = stamps.empty() ? now : *std::ranges::max_element(stamps);
        std::erase_if(stamps, [now, keep](std::int32_t stamp) { return now - stamp > keep; });
        if (stamps.empty()) {
            stamps.push_back(newest);
        }
    }
}

bool ClanComponent::GetClanGifts(const std::vector<ClanGift>& fromServer, std::vector<ClanGift>* gifts) {
    const std::int32_t preferred = Config() ? Config()->Gifts.PurchasePreffredCount : 0;
    // Has to run before the loop, which reads the front of each sender's list.
    PruneGiftStamps();
    bool anyUncollected = false;
    // Taken by value, so setting Collected does not touch the server's list.
    for (ClanGift gift : fromServer) {
        const auto sender = std::ranges::find(Data().Members, gift.Sender, &ClanMember::PlayfabId);
        if (sender == Data().Members.end() || gift.Timestamp < sender->Gifts.front()) {
            continue;
        }
        gift.Collected = Holds(sender->Gifts, gift.Timestamp);
        if (!gifts) {
            if (!gift.Collected) {
                return true;
            }
            continue;
        }
        anyUncollected = anyUncollected || !gift.Collected;
        gifts->push_back(gift);
    }
    if (!gifts) {
        return false;
    }
    std::ranges::stable_sort(*gifts, std::ranges::greater{}, &ClanGift::Timestamp);
    // Walks from the oldest gift and drops collected ones until the preferred count is met.
    // Uncollected gifts stay, so the list may remain longer. With a preferred count of 3, and U
    // for uncollected and C for collected, U C C U C becomes U C U.
    for (size_t index = gifts->size(); index-- > 0 && static_cast<std::int32_t>(gifts->size()) > preferred;) {
        if ((*gifts)[index].Collected) {
            gifts->erase(gifts->begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    return anyUncollected;
}

Ref<ReceivedRewards> ClanComponent::CollectGift(ClanGift& gift) {
    if (gift.Collected) {
        return nullptr;
    }
    gift.Collected = true;
    const auto sender = std::ranges::find(Data().Members, gift.Sender, &ClanMember::PlayfabId);
    // The sender's stamps are checked again because the entry is a copy, and the same gift may
    // have been collected through another one.
    if (sender == Data().Members.end() || Holds(sender->Gifts, gift.Timestamp) || !Config()) {
        return nullptr;
    }
    // Stamped before the tier is looked up, so a gift whose tier has no rewards is used up too and
    // stops being offered.
    sender->Gifts.push_back(gift.Timestamp);
    const ClanConfig::GiftsConfig::TierWithRewards* tier = Config()->Gifts.GetPurchaseRewards(gift.Tier);
    if (!tier) {
        return nullptr;
    }
    return Grant(tier->Rewards, Source);
}

Ref<ReceivedRewards> ClanComponent::CollectAllGifts(const std::vector<ClanGift>& fromServer) {
    std::vector<ClanGift> gifts;
    GetClanGifts(fromServer, &gifts);
    Ref<ReceivedRewards> merged;
    for (ClanGift& gift : gifts) {
        Merge(merged, CollectGift(gift));
    }
    return merged;
}

// Member.Loots starts with a baseline level, followed by the boss levels already collected. Boss
// levels from the baseline up to, but not including, the member's current level are loot. Returns
// true only when no list is given and uncollected loot turns up. The caller must have checked that
// a configuration exists.
bool ClanComponent::ListMemberLoot(ClanMember& member, std::vector<ClanLoot>* loot, std::int32_t& added) {
    const std::int32_t preferred = Config()->Gifts.LootPreffredCount;
    const std::int32_t most = Config()->Gifts.LootMaxCount;
    const Ref<PublicPlayerInfo> card = Server().Players().GetShortPlayerInfo(member.PlayfabId);
    const std::int32_t level = card ? card->Statistics.Level : 0;
    // A level of 0 means the member's card is not available. Leaving before the baseline is seeded
    // matters: a baseline of 0 would later turn the member's whole past into loot.
    if (level == 0) {
        return false;
    }
    std::vector<std::int32_t>& loots = member.Loots;
    // On first sight the baseline is the current level, so bosses the member passed earlier give
    // nothing.
    if (loots.empty()) {
        loots.push_back(level);
    }
    const std::int32_t baseline = loots.front();
    bool trim = true;
    for (std::int32_t lvl = baseline; lvl < level; ++lvl) {
        if (!MainLevelGenerator().IsBossLevel(lvl)) {
            continue;
        }
        const auto kept = std::find(loots.begin() + 1, loots.end(), lvl);
        // Once the listing exceeds the preferred count, a collected level is forgotten and the
        // baseline moves past it: 10, 12 becomes 13 when level 12 is dropped. This stops after the
        // member's first uncollected level, since a baseline beyond that level would lose its
        // loot.
        if (loot && static_cast<std::int32_t>(loot->size()) > preferred && trim && kept != loots.end()) {
            loots.erase(kept);
            loots.front() = lvl + 1;
            continue;
        }
        const bool collected = Holds(loots, lvl);
        if (!loot) {
            if (!collected) {
                return true;
            }
            continue;
        }
        if (!collected) {
            trim = false;
            // The counter is shared by all members of one listing, so the limit applies to the
            // clan as a whole.
            if (added >= most) {
                // Past the listing's most the loot is forfeited: it counts as taken from now on.
                loots.push_back(lvl);
                continue;
            }
            added += 1;
        }
        loot->push_back({.Level = lvl, .Sender = member.PlayfabId, .Collected = collected});
    }
    return false;
}

bool ClanComponent::GetClanLoot(std::vector<ClanLoot>* loot) {
    if (!Config()) {
        return false;
    }
    std::int32_t added = 0;
    for (ClanMember& member : Data().Members) {
        if (ListMemberLoot(member, loot, added)) {
            return true;
        }
    }
    if (!loot) {
        return false;
    }
    const std::int32_t preferred = Config()->Gifts.LootPreffredCount;
    // Removes collected entries from the front of the listing. If only uncollected ones are left,
    // the loop ends and the list stays over the preferred count.
    while (static_cast<std::int32_t>(loot->size()) > preferred) {
        const auto collected = std::ranges::find(*loot, true, &ClanLoot::Collected);
        if (collected == loot->end()) {
            break;
        }
        loot->erase(collected);
    }
    // Uncollected loot moves to the front with its order kept; a list of one or two entries is
    // left as it is.
    if (loot->size() >= 3) {
        std::ranges::stable_partition(*loot, [](const ClanLoot& entry) { return !entry.Collected; });
    }
    return added > 0;
}

Ref<ReceivedRewards> ClanComponent::CollectLoot(ClanLoot& loot) {
    if (loot.Collected) {
        return nullptr;
    }
    loot.Collected = true;
    const auto sender = std::ranges::find(Data().Members, loot.Sender, &ClanMember::PlayfabId);
    if (sender == Data().Members.end() || Holds(sender->Loots, loot.Level) || !Config()) {
        return nullptr;
    }
    // Appended at the end, because the first element is the baseline and must keep its place.
    sender->Loots.push_back(loot.Level);
    return Grant(Config()->Gifts.LootReward, Source);
}

Ref<ReceivedRewards> ClanComponent::CollectAllLoot() {
    std::vector<ClanLoot> loot;
    GetClanLoot(&loot);
    Ref<ReceivedRewards> merged;
    // Entries listed as already collected give none and are skipped by Merge.
    for (ClanLoot& entry : loot) {
        Merge(merged, CollectLoot(entry));
    }
    return merged;
}

Ref<ReceivedRewards> ClanComponent::GetPassReward(std::int32_t timestamp, std::int32_t count) {
    if (count < 1 || !Config()) {
        return nullptr;
    }
    // Recorded only after the checks above, so a refused call does not mark the gift as claimed.
    Data().PassId = timestamp;
    Analytics::SendEvent("ClanChatRecievePresent");
    return Grant({New<GemsReward>(Config()->PassBuyGiftGems)}, Source);
}

void ClanComponent::UpdateVersion(const std::string&, const std::string&) {
    // A save may hold points for a chest whose target was never fixed. Fixing it now, at the
    // current level, keeps a level gained before the next points from raising it.
    if (HasClan() && Data().GiftPoints > 0 && Data().GiftChestPoints < 1) {
        Data().GiftChestPoints = GiftLevelTarget();
    }
}

}
