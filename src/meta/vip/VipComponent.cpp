/*
 * Keeps the player's VIP cards: when each ends, when its daily reward falls due and which sale
 * runs, and turns these into bonuses, prices and rewards. Records in Data().Vip are matched to the
 * configured cards by index, and there can be fewer of them than cards until GrowTo adds the rest.
 * OnMainMenuLoaded mails the free offers, then creates records, then starts sales. A paid purchase
 * goes from GetLevelPrice through the price's Consume to CompletePurchaseVipLevel, which the free
 * activations call directly. Times are in whole seconds, and an end of -1 marks a card that does
 * not expire.
 */
#include "meta/vip/VipComponent.h"

#include "engine/reflect/Describe.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/cosmetic/CosmeticRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/IPrice.h"

#include <algorithm>
#include <limits>

namespace game {

DESCRIBE(VipComponent::VipData) {
    FIELD(DailyTimestamp);
    FIELD(Timestamp);
    FIELD(SaleLevel);
    FIELD(SaleEnd);
}

DESCRIBE(VipComponent::Model, ProfileComponentWithData::IData) {
    FIELD(DailyFreeDay);
    FIELD(WasFreeVip);
    FIELD(WasFreeMiningVip);
    FIELD(Vip);
}

DESCRIBE(VipComponent::InAppPayload, ShopItemConfig::InAppPayload) {
    FIELD(Index);
}

DESCRIBE(VipComponent::VipMailRewardProvider, MailboxConfig::IRewardsProvider) {}

PROFILE_COMPONENT_WITH_MODEL(Vip, VipComponent, "Vip");

namespace {

constexpr int32_t SecondsInDay = 86400;
// These ids tie a mail to its offer: HasMailWithReward searches for the same id that SendFreeMail
// wrote.
constexpr const char* VipFreeRewardId = "VipFree";
constexpr const char* MiningVipFreeRewardId = "MiningVipFree";

int32_t Now() {
    return TimeComponent::Timestamp();
}

/// Adds seconds to a unix time without wrapping.
int32_t AddSeconds(int32_t time, int64_t seconds) {
    // The sum is made in 64 bits and held between 1 and 2147483647. A very long extension thus
    // stops at the largest time instead of turning negative, and no sum can come out as -1, the
    // mark of a card without end.
    const int64_t sum = int64_t{time} + seconds;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 1, std::numeric_limits<int32_t>::max()));
}

}

bool VipComponent::VipData::IsActivated() const {
    // The mark -1 needs its own test, since read as a time it lies in the past. A timed card is
    // already over in the second its Timestamp names.
    return Timestamp == -1 || Timestamp > Now();
}

bool VipComponent::VipData::CanCollect() const {
    return IsActivated() && Now() > DailyTimestamp;
}

int32_t VipComponent::VipData::GetRemainTime() const {
    // Of use for timed cards; with Timestamp at -1 the result is a large negative number.
    return Timestamp - Now();
}

int32_t VipComponent::VipData::GetDailyRewardRemainTime() const {
    // Zero or negative once the reward is due, so a display has to limit it.
    return DailyTimestamp - Now();
}

bool VipComponent::VipData::ShowNotification() const {
    const bool saleRuns = Now() < SaleEnd;
    // A sale draws attention just to a card that is not running, whereas a collectable daily
    // reward needs a running one.
    return CanCollect() || (saleRuns && !IsActivated());
}

std::string VipComponent::InAppPayload::Payload() const {
    return std::to_string(Index);
}

RewardList VipComponent::VipMailRewardProvider::GetRewards(const std::string&, bool) {
    return {New<VipReward>()};
}

void VipComponent::OnMainMenuLoaded() {
    if (!Config()) {
        return;
    }
    if (CanActivateVipFree()) {
        SendFreeMail("mail.vip.", VipFreeRewardId);
    }
    if (CanActivateMiningVipFree()) {
        SendFreeMail("mail.mining_vip.", MiningVipFreeRewardId);
    }
    if (!Config()->Levels.empty()) {
        // StartSales passes over cards without a record, so the records must exist first. Three
        // cards give GrowTo(2) and so at least three records.
        GrowTo(static_cast<int32_t>(Config()->Levels.size()) - 1);
    }
    StartSales();
}

std::vector<Ref<IPurchaseProduct>> VipComponent::GetPurchaseProducts() {
    if (!Config()) {
        return {};
    }
    return {Config()};
}

bool VipComponent::HasActiveLevel(const std::string& id) const {
    if (!Config()) {
        return false;
    }
    for (const VipConfig::Level& card : Config()->Levels) {
        if (card.Name == id) {
            // The first card of that name decides; a later card with the same name is not looked
            // at.
            const VipData* record = Record(card.Index);
            return record && record->IsActivated();
        }
    }
    return false;
}

bool VipComponent::CanActivateVipFree() {
    if (!Config() || Data().WasFreeVip) {
        return false;
    }
    const int32_t level = MainChain().Level();
    // Both ends are included: with an unlock level of 5 and a skip level of 20, levels 5 and 20
    // still qualify.
    if (level < Config()->VipFreeUnlockAtLevel || level > Config()->VipFreeSkipAtLevel) {
        return false;
    }
    // WasFreeVip is set on activation, not on sending, so until then a mail still in the box is
    // what prevents a second one.
    return !IsRecordActive(Config()->VipFreeLevel) && !HasMailWithReward(VipFreeRewardId);
}

bool VipComponent::CanActivateMiningVipFree() {
    if (!Config() || Data().WasFreeMiningVip) {
        return false;
    }
    // Unlike the other free offer, this one has no upper level.
    if (MainChain().Level() < Config()->MiningVipFreeUnlockAtLevel) {
        return false;
    }
    return !IsRecordActive(Config()->MiningVipFreeLevel) && !HasMailWithReward(MiningVipFreeRewardId);
}

bool VipComponent::ActivateVipFree() {
    if (!Config() || Data().WasFreeVip) {
        return false;
    }
    // The last argument grants the time without the purchase reward. If the configured days are
    // zero or less, the card's own length applies.
    CompletePurchaseVipLevel(Config()->VipFreeLevel, Config()->VipFreeDays, true);
    Data().WasFreeVip = true;
    return true;
}

bool VipComponent::ActivateMiningVipFree() {
    if (!Config() || Data().WasFreeMiningVip) {
        return false;
    }
    CompletePurchaseVipLevel(Config()->MiningVipFreeLevel, Config()->MiningVipFreeDays, true);
    Data().WasFreeMiningVip = true;
    return true;
}

bool VipComponent::CanCollectDailyFree() const {
    return Data().DailyFreeDay < TimeComponent::DayOfYear();
}

Ref<ReceivedRewards> VipComponent::CollectDailyFree() {
    Data().DailyFreeDay = TimeComponent::DayOfYear();
    if (!Config()) {
        return nullptr;
    }
    return Resources().CollectRewards(Config()->DailyFreeReward, "VipDailyFree");
}

VipComponent::VipPrice VipComponent::GetLevelPrice(int32_t level) const {
    VipPrice price;
    const VipConfig::Level* card = Config() ? Config()->GetLevelClamped(level) : nullptr;
    if (!card) {
        // The empty price tells PurchaseVipLevel that there is nothing to buy.
        return price;
    }
    price.Price = card->Price;
    const VipData* record = Record(level);
    if (!record || Now() >= record->SaleEnd) {
        return price;
    }
    for (const VipConfig::VipSale& sale : card->Sales) {
        // The last match in list order wins, whatever its price. With sales at levels 5 and 10, in
        // that order, and a SaleLevel of 12, the price of the first is set and then replaced by
        // that of the second.
        if (sale.Level <= record->SaleLevel) {
            price.NewPrice = sale.Price;
        }
    }
    return price;
}

void VipComponent::PurchaseVipLevel(int32_t index, Completed onCompleted) {
    const VipPrice price = GetLevelPrice(index);
    // The price is settled here, so a sale that ends while the payment is under way does not
    // change what is charged.
    const Ref<IShopItemPrice> paid = price.Sale() ? price.NewPrice : price.Price;
    if (!paid) {
        if (onCompleted) {
            onCompleted(nullptr);
        }
        return;
    }
    // The profile outlives a purchase only through the current player; a replaced profile grants nothing.
    const Ref<PlayerProfile> profile = &Profile();
    paid->Consume("Vip", [profile, index, onCompleted = std::move(onCompleted)](PriceConsumeType consumeType) {
        Ref<ReceivedRewards> received;
        // With None no card is granted, yet onCompleted is still called, with null, so the caller
        // learns that the purchase ended.
        if (consumeType != PriceConsumeType::None) {
            received = profile->Vip().CompletePurchaseVipLevel(index, -1, false);
        }
        if (onCompleted) {
            onCompleted(received);
        }
    });
}

Ref<ReceivedRewards> VipComponent::CompletePurchaseVipLevel(int32_t index, int32_t days, bool free) {
    const VipConfig::Level* card = Config() ? Config()->GetLevelClamped(index) : nullptr;
    // A negative index is refused because GrowTo would use it to index the records.
    if (!card || index < 0) {
        return nullptr;
    }
    // The reference is good only until the record list grows, so the writes to it come before the
    // calls to other components.
    VipData& record = GrowTo(index);
    const int32_t now = Now();
    // A permanent card keeps its end; without this test a gift of some days would turn it into a
    // timed one.
    if (!record.Permanent()) {
        // Time still left is kept and extended. With now at 5000 and 30 days, or 2592000 seconds,
        // an end of 9000 becomes 2601000, while a lapsed end of 1000 is first raised to 5000 and
        // becomes 2597000.
        if (record.Timestamp < now) {
            record.Timestamp = now;
        }
        // A positive days takes precedence over the card's own length; PurchaseVipLevel passes -1
        // to get the latter. If neither is positive, the card becomes permanent.
        if (days > 0) {
            record.Timestamp = AddSeconds(record.Timestamp, int64_t{days} * SecondsInDay);
        } else if (card->Days > 0) {
            record.Timestamp = AddSeconds(record.Timestamp, int64_t{card->Days} * SecondsInDay);
        } else {
            record.Timestamp = -1;
        }
    }
    // One day back makes the daily reward due at once, and the catch-up count in
    // ClaimVipDailyReward then comes to 86400 / 86400, a single copy.
    record.DailyTimestamp = now - SecondsInDay;
    Achievements::PurchaseVip achievement;
    achievement.Id = index;
    Achievements().ProcessData(achievement, 1);
    if (free) {
        // Null is also the result for a missing card, so it does not by itself mean failure.
        return nullptr;
    }
    return Resources().CollectRewards(card->PurchaseReward, Config()->AssetName());
}

Ref<ReceivedRewards> VipComponent::ClaimVipDailyReward(int32_t index) {
    const VipConfig::Level* card = Config() ? Config()->GetLevelClamped(index) : nullptr;
    if (!card || index < 0 || index >= static_cast<int32_t>(Data().Vip.size())) {
        return nullptr;
    }
    VipData& record = Data().Vip[index];
    const int32_t now = Now();
    if (now < record.DailyTimestamp || !card->DailyReward) {
        return nullptr;
    }
    RewardList rewards;
    int64_t copies = 1;
    if (card->DailyRewardDontSkip) {
        // Whole days past the due time count, with a minimum of one. A claim 216000 seconds late,
        // two and a half days, gives 2 copies, and a claim one hour late gives 1. Cards without
        // DailyRewardDontSkip give one copy however late the claim is.
        copies = std::max<int64_t>((int64_t{now} - record.DailyTimestamp) / SecondsInDay, 1);
    }
    for (int64_t copy = 0; copy < copies; ++copy) {
        rewards.push_back(card->DailyReward->Copy());
    }
    // The next due time counts from the claim, not from the old due time, so a late claim shifts
    // the daily hour: claiming at 100000 sets 186400.
    record.DailyTimestamp = AddSeconds(now, SecondsInDay);
    return Resources().CollectRewards(rewards, Config()->AssetName(), false);
}

bool VipComponent::IsAdsDisabled() const {
    return AnyActive([](const VipConfig::Level& card) { return card.DisableAds; });
}

bool VipComponent::IsQuickMiningUnlocked() const {
    return AnyActive([](const VipConfig::Level& card) { return card.UnlockQuickMining; });
}

int32_t VipComponent::GetQuickMiningUnlockedLevelIndex() const {
    if (!Config()) {
        return -1;
    }
    const std::vector<VipConfig::Level>& cards = Config()->Levels;
    for (size_t index = 0; index < cards.size(); ++index) {
        // Just the config is consulted, so the result names the card that offers quick mining
        // whether or not the player owns it.
        if (cards[index].UnlockQuickMining) {
            return static_cast<int32_t>(index);
        }
    }
    return -1;
}

int32_t VipComponent::GetValue(const std::function<int32_t(const VipConfig::Level&)>& selector) const {
    if (!Config()) {
        return 0;
    }
    int32_t sum = 0;
    const std::vector<VipConfig::Level>& cards = Config()->Levels;
    for (size_t index = 0; index < cards.size(); ++index) {
        // The position in Levels serves as the record index here, while HasActiveLevel and
        // StartSales use card.Index. The two agree only as long as each card's Index equals its
        // position.
        if (IsRecordActive(static_cast<int32_t>(index))) {
            // Bonuses of running cards add up: two active cards with 10 and 20 give 30, and a
            // lapsed card adds nothing.
            sum += selector(cards[index]);
        }
    }
    return sum;
}

int32_t VipComponent::GetMaxEnergyBonus() const {
    return GetValue([](const VipConfig::Level& card) { return card.MaxEnergyBonus; });
}

int32_t VipComponent::GetAfkChestHours() const {
    return GetValue([](const VipConfig::Level& card) { return card.AfkChestHours; });
}

int32_t VipComponent::GetChainRollbackFreeSkillChangeAttemps() const {
    return GetValue([](const VipConfig::Level& card) { return card.FreeSkillChangeInRollbackChain; });
}

int32_t VipComponent::GetMaxShovelsBonus() const {
    return GetValue([](const VipConfig::Level& card) { return card.MaxShovelsBonus; });
}

float VipComponent::GetAfkChestGoldBonus() const {
    return static_cast<float>(GetValue([](const VipConfig::Level& card) { return card.AfkChestGoldBonus; }));
}

bool VipComponent::ShowNotification() const {
    if (CanCollectDailyFree()) {
        return true;
    }
    // One record with something to show is enough, even if the daily free reward is already taken.
    return std::ranges::any_of(Data().Vip, [](const VipData& record) { return record.ShowNotification(); });
}

const VipComponent::VipData* VipComponent::Record(int32_t index) const {
    const std::vector<VipData>& records = Data().Vip;
    if (index < 0 || index >= static_cast<int32_t>(records.size())) {
        return nullptr;
    }
    // The pointer leads into the record list and may dangle once GrowTo adds to it, so it should
    // be used at once and not kept.
    return &records[index];
}

VipComponent::VipData& VipComponent::GrowTo(int32_t index) {
    std::vector<VipData>& records = Data().Vip;
    // Adds default records until index exists and leaves present ones untouched; a lower index
    // just returns its record. The index must be zero or more.
    while (static_cast<int32_t>(records.size()) <= index) {
        records.push_back({});
    }
    return records[index];
}

bool VipComponent::AnyActive(const std::function<bool(const VipConfig::Level&)>& flag) const {
    if (!Config()) {
        return false;
    }
    const std::vector<VipConfig::Level>& cards = Config()->Levels;
    for (size_t index = 0; index < cards.size(); ++index) {
        // A card has to carry the flag and be running at the same time; one such card settles the
        // answer.
        if (flag(cards[index]) && IsRecordActive(static_cast<int32_t>(index))) {
            return true;
        }
    }
    return false;
}

bool VipComponent::IsRecordActive(int32_t index) const {
    const VipData* record = Record(index);
    return record && record->IsActivated();
}

bool VipComponent::HasMailWithReward(const std::string& rewardId) {
    for (const Ref<MailboxComponent::Mail>& mail : Mailbox().Mails()) {
        for (const MailboxComponent::MailReward& reward : mail->Rewards) {
            // One matching reward in any mail is enough; nothing else about the mail is looked at.
            if (reward.Id == rewardId) {
                return true;
            }
        }
    }
    return false;
}

void VipComponent::SendFreeMail(const std::string& prefix, const std::string& rewardId) {
    auto mail = New<MailboxComponent::Mail>();
    mail->Id = Mailbox().GetNextId();
    mail->Date = Now();
    // The four strings share the prefix: "mail.vip." gives "mail.vip.sender", "mail.vip.header"
    // and so on.
    mail->Sender = prefix + "sender";
    mail->Header = prefix + "header";
    mail->Text = prefix + "text";
    mail->Reciever = prefix + "reciever";
    mail->Rewards.push_back({.Id = rewardId, .Payload = "1"});
    Mailbox().AddMail(mail);
}

void VipComponent::StartSales() {
    const int32_t level = MainChain().Level();
    for (const VipConfig::Level& card : Config()->Levels) {
        if (card.Index < 0 || card.Index >= static_cast<int32_t>(Data().Vip.size())) {
            continue;
        }
        VipData& record = Data().Vip[card.Index];
        // A running sale is left alone, so a further call neither extends it nor replaces it with
        // another.
        if (record.SaleEnd >= Now()) {
            continue;
        }
        StartSale(card, record, level);
    }
}

/// Starts the first sale of the card that fires at this level; at most one.
void VipComponent::StartSale(const VipConfig::Level& card, VipData& record, int32_t level) {
    for (const VipConfig::VipSale& sale : card.Sales) {
        if (sale.RepeatLevel == 0) {
            // A sale without repeat fires once its level is reached, unless SaleLevel is already
            // that high. With SaleLevel at 0, sales at 5 and 10 in that order and the player at
            // 12, the first starts and SaleLevel becomes 12, which also rules out the second from
            // then on.
            if (level >= sale.Level && record.SaleLevel < sale.Level) {
                record.SaleEnd = AddSeconds(Now(), sale.Duration);
                record.SaleLevel = level;
                return;
            }
        } else if (sale.RepeatLevel > 0) {
            // The sum is made in 64 bits so that a large SaleLevel plus the repeat step cannot
            // overflow. A sale with a negative RepeatLevel reaches neither branch and does not
            // start.
            if (level >= sale.Level && int64_t{level} >= int64_t{record.SaleLevel} + sale.RepeatLevel) {
                record.SaleEnd = AddSeconds(Now(), sale.Duration);
                record.SaleLevel =
                    sale.Level + sale.RepeatLevel * ((level - sale.Level) / sale.RepeatLevel) + sale.RepeatLevel;
                return;
            }
        }
    }
}

}
