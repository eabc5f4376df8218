/*
 * Keeps the books of everything the player buys or is given: open orders, completed purchases,
 * sums spent, the web-shop balance and grants. An order enters the saved pending list first; once
 * paid it is either granted by its caller or put in the queue that TryCompletePurchase works off,
 * and booking it removes the pending record. The transaction id ties these steps together and
 * keeps a repeated delivery from being granted twice. Spends of the XCoin balance follow the same
 * path, except that the server answers for them instead of a store. Many methods only change the
 * model in memory, so their callers must save the profile.
 */
#include "meta/payments/PurchaseComponent.h"

#include "meta/abtests/ABTestComponent.h"
#include "meta/abtests/ABTestLocalStorage.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/WalletAchievements.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/menu/FirstPurchaseConfig.h"
#include "meta/menu/UI.h"
#include "meta/payments/AnalyticsPurchase.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/OrderIds.h"
#include "meta/payments/RuPaymentConfig.h"
#include "meta/payments/XCoinConfig.h"
#include "meta/payments/XCoinMessages.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ClanMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerEnvelope.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/SignalRequests.h"
#include "meta/server_client/services/StatisticsRequests.h"
#include "meta/shop/ShopItemConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(PurchaseComponent::PurchaseInfo) {
    FIELD(Product);
    FIELD(Id);
    FIELD(Timestamp);
    FIELD(Tier);
}

DESCRIBE(PurchaseComponent::Grant) {
    FIELD(Id);
    FIELD(ProductId);
    FIELD(Payload);
    FIELD(Tier);
    FIELD(CountAsPurchase);
}

// The paid queue and the set of queued grant ids are members of the component, not of this model.
// What has to outlive a run must therefore be in one of these lists: an open order stays in
// Pending and a waiting grant in Grants until it has been handled.
DESCRIBE(PurchaseComponent::Model, ProfileComponentWithData::IData) {
    FIELD(FirstPurchaseEndTimestamp);
    FIELD(FirstPurchaseClaimed);
    FIELD(Purchases);
    FIELD(LastPurchaseDay);
    FIELD(RealSpend);
    FIELD(RealSpendCents);
    FIELD(Pending);
    FIELD(XCoin);
    FIELD(RuProvider);
    FIELD(RuMigrations);
    FIELD(WebShopReported);
    FIELD(Grants);
    FIELD(PlayGamesRewards);
}

DESCRIBE(XCoinWebPurchase) {
    FIELD(OrderId);
    FIELD(TransactionId);
    FIELD(ProductId);
    FIELD(XCoin);
    FIELD(Tier);
    FIELD(Amount);
    FIELD(Currency);
    FIELD(PayoutValue);
    FIELD(PayoutCurrency);
}

DESCRIBE(XCoinBalanceResponse) {
    FIELD(Balance);
    FIELD(Purchases);
}

DESCRIBE(XCoinPurchasesReportedRequest) {
    FIELD(OrderIds);
}

DESCRIBE(XCoinSpendRequest) {
    FIELD(InGameProductId);
    FIELD(ProductId);
    FIELD(Payload);
    FIELD(Tier);
    FIELD(SpendId);
}

DESCRIBE(XCoinSpendResponse) {
    FIELD(Ok);
    FIELD(Balance);
    FIELD(Spent);
    FIELD(TransactionId);
    FIELD(Error);
}

PROFILE_COMPONENT_WITH_MODEL(Purchases, PurchaseComponent, "Purchases");

namespace {

// Marks a pending record as a spend of the balance. CheckPendingXCoinSpends picks its entries out
// of the saved list by this text, so with another value it would pass over the records that are
// already saved.
constexpr const char* XCoinStore = "XCoin";
/// Begins the id of every spend of the balance that the game sends.
constexpr const char* XCoinSpendPrefix = "xcoin_";
constexpr const char* WebShopStore = "XsollaWeb";

// Looks only at the paid purchases that wait in a queue. Whether a purchase has already been
// granted is answered by IsPurchaseCompleted, and callers that must not pay out twice ask both.
bool HasTransaction(const std::vector<Ref<Purchaser::Purchase>>& queue, const std::string& transactionId) {
    return std::ranges::any_of(
        queue, [&](const Ref<Purchaser::Purchase>& queued) { return queued->TransactionId == transactionId; });
}

// The number of removed entries matters to the callers: zero makes the booking try the store id
// instead, and spares a dropped order a needless save.
size_t RemovePending(std::vector<Purchaser::PendingPurchase>& pending, const std::string& transactionId) {
    return std::erase_if(pending,
                         [&](const Purchaser::PendingPurchase& entry) { return entry.TransactionId == transactionId; });
}

}

// A tier of 1 or more is a price in whole units, while a negative one counts hundredths: tier 5
// gives 5.0 and tier -99 gives 0.99. Tier 0 takes the second branch and gives 0.
float PurchaseComponent::PurchaseInfo::Price() const {
    return Tier >= 1 ? static_cast<float>(Tier) : static_cast<float>(-Tier) / 100.0f;
}

// The segment is computed first, as later purchase events send it along. The hooks are plain
// assignments and may be set again without harm.
void PurchaseComponent::GameStart() {
    UpdateRFMSegment();
    RegisterXCoinHooks();
    // Removing the handler before adding it keeps a second GameStart from subscribing twice, which
    // would start the refresh twice for each request.
    ServerEnvelope::OnXCoinRefreshRequested().Remove(*this, &PurchaseComponent::RefreshXCoinBalance);
    ServerEnvelope::OnXCoinRefreshRequested().Add(*this, &PurchaseComponent::RefreshXCoinBalance);
}

// Carries the provider chosen by an old A/B test over into the profile. A provider that is already
// set wins, so this takes effect at most once unless the provider is reset to None. An absent,
// empty or unknown variant leaves the profile as it is.
void PurchaseComponent::UpdateVersion(const std::string&, const std::string&) {
    if (Data().RuProvider != RuPaymentProvider::None) {
        return;
    }
    std::optional<std::string> variant = ABTests().GetVariant(LegacyRuPaymentTestId);
    // The variant known to the test component comes first, and the locally stored one is asked
    // only when that is absent or empty.
    if (!variant || variant->empty()) {
        variant = ABTestLocalStorage::GetVariant(LegacyRuPaymentTestId);
    }
    if (!variant || variant->empty()) {
        return;
    }
    const RuPaymentProvider provider =
        *variant == LegacyXsollaWebVariant ? RuPaymentProvider::Xsolla : RuPaymentProviders::Parse(*variant);
    if (provider == RuPaymentProvider::None) {
        return;
    }
    // The profile is saved by the version update that runs this.
    Data().RuProvider = provider;
    Analytics::SendTechEvent(
        "RuPaymentProvider",
        Json::MakeObject({{"Provider", RuPaymentProviders::Name(provider)}, {"From", ""}, {"Migration", "ABTest"}}));
}

void PurchaseComponent::OnMainMenuLoaded() {
    QueueGrants();
}

// Purchases and pending orders are stamped with this clock, which includes the UTC offset, and the
// spend windows are measured with it. The first-purchase offer uses TimeComponent::Timestamp()
// instead; the two must not be mixed in one comparison.
int32_t PurchaseComponent::Now() const {
    return TimeComponent::TimestampWithUtcOffset();
}

void PurchaseComponent::SaveProfile() {
    PlayerProfileSaver::Save(&Profile().Save(), false);
}

// The order of the checks decides the answer: a claimed reward outranks the time window, and a
// window that has run out counts as not activated whatever was spent. Inside the window, whole
// units spent make the difference, so a single purchase of tier -99 leaves RealSpend at 0 and the
// status at Activated.
PurchaseComponent::FirstPurchaseStatus PurchaseComponent::FirstPurchase() const {
    const Model& model = Data();
    if (model.FirstPurchaseClaimed) {
        return FirstPurchaseStatus::Claimed;
    }
    if (model.FirstPurchaseEndTimestamp < TimeComponent::Timestamp()) {
        return FirstPurchaseStatus::NotActivated;
    }
    return model.RealSpend < 1 ? FirstPurchaseStatus::Activated : FirstPurchaseStatus::Available;
}

// Turns negative once the window has ended, so callers that show it need to look at the status as
// well.
int32_t PurchaseComponent::FirstPurchaseRemainTime() const {
    return Data().FirstPurchaseEndTimestamp - TimeComponent::Timestamp();
}

// Opens the offer's time window when the player's level is high enough and the pause since the
// last window is over. It returns true only if a window was opened, and leaves saving to the
// caller.
bool PurchaseComponent::TryActivateFirstPurchase() {
    const FirstPurchaseConfig* config = Config() ? Config()->FirstPurchase.Get() : nullptr;
    if (!config || Profile().MainChain().Level() < config->StartLevel) {
        return false;
    }
    const int32_t now = TimeComponent::Timestamp();
    // The pause must have passed completely. With a window that ended at 1000 and a PauseTime of
    // 500, the call still fails at 1500 and succeeds from 1501 on.
    if (FirstPurchase() != FirstPurchaseStatus::NotActivated ||
        Data().FirstPurchaseEndTimestamp + config->PauseTime >= now) {
        return false;
    }
    Data().FirstPurchaseEndTimestamp = now + config->ActiveTime;
    return true;
}

// Pays the reward once the player has spent at least one whole unit. The time window is not
// checked here, so a reward that was earned can still be claimed after the window has closed. Null
// means that nothing was paid.
Ref<ReceivedRewards> PurchaseComponent::ClaimFirstPurchaseReward() {
    if (Data().FirstPurchaseClaimed || Data().RealSpend < 1 || !Config() || !Config()->FirstPurchase) {
        return nullptr;
    }
    Data().FirstPurchaseClaimed = true;
    return Resources().CollectRewards(Config()->FirstPurchase->Rewards, "FirstPurchase", true);
}

// Gives the same reward without asking for any spending. It shares the claimed flag with
// ClaimFirstPurchaseReward, so whichever of the two runs first is the only one that pays.
void PurchaseComponent::GrantFirstPurchaseReward() {
    if (Data().FirstPurchaseClaimed || !Config() || !Config()->FirstPurchase) {
        return;
    }
    Data().FirstPurchaseClaimed = true;
    Resources().CollectRewards(Config()->FirstPurchase->Rewards, GrantStore, true);
}

// Sorts by whole units spent, each upper bound being exclusive: 9 is still a low payer, while 10
// falls into the next group. Cents count only below the first whole unit, where they separate a
// low payer from a non-payer. The returned texts are values that analytics receives, so their
// spelling is part of the data.
std::string PurchaseComponent::GetPayerType() const {
    const int32_t spend = Data().RealSpend;
    if (spend < 1) {
        return Data().RealSpendCents < 1 ? "non_payer" : "low_payer";
    }
    if (spend < 10) {
        return "low_payer";
    }
    if (spend < 100) {
        return "avarage_payer";
    }
    return spend < 1000 ? "big_payer" : "whale_payer";
}

// Adds up the purchases of the last given seconds, the one exactly at the border included. Prices
// come from the tiers and not from what was paid in the player's currency.
float PurchaseComponent::GetSpendForTime(int32_t seconds) const {
    const int32_t since = Now() - seconds;
    float sum = 0;
    for (const PurchaseInfo& info : Data().Purchases) {
        if (info.Timestamp >= since) {
            sum += info.Price();
        }
    }
    return sum;
}

// LastPurchaseDay counts the days since the last purchase: each call adds one and a booked
// purchase sets it back to 0. Calling this more than once a day would make the player look
// inactive for longer than is true.
void PurchaseComponent::UpdateDay() {
    Data().LastPurchaseDay += 1;
    UpdateRFMSegment();
}

// Derives the segment from three values: days since the last purchase, number of purchases and
// their average price within the configured days. With RFMDays at 30 the window is 30 * 86400 =
// 2592000 seconds. Without a configuration the previous segment is kept.
void PurchaseComponent::UpdateRFMSegment() {
    const Ref<AnalyticsConfig>& config = Analytic().Config();
    if (!config) {
        return;
    }
    constexpr int32_t DaySeconds = 86400;
    const int32_t since = Now() - config->RFMDays * DaySeconds;
    int32_t count = 0;
    float sum = 0.0f;
    for (const PurchaseInfo& info : Data().Purchases) {
        if (info.Timestamp >= since) {
            ++count;
            sum += info.Price();
        }
    }
    // A window without purchases gives an average of 0 instead of a division by zero.
    const float average = count > 0 ? sum / static_cast<float>(count) : 0.0f;
    _rfmSegment = config->GetRFMSegment(Data().LastPurchaseDay, count, average);
    Log::Info("Set RFM segment: " + _rfmSegment);
}

// Leaves out orders that are already paid and wait in the queue. Their records stay in the model
// until they are granted, but asking the store or the server about them again would handle the
// same order twice.
std::vector<Purchaser::PendingPurchase> PurchaseComponent::GetPendingPurchases() const {
    if (CompletedPurchases.empty()) {
        return Data().Pending;
    }
    std::vector<Purchaser::PendingPurchase> pending;
    for (const Purchaser::PendingPurchase& entry : Data().Pending) {
        if (!HasTransaction(CompletedPurchases, entry.TransactionId)) {
            pending.push_back(entry);
        }
    }
    return pending;
}

// Records an order before its payment is known. A second call with the same transaction id changes
// nothing, so the first record keeps its payload and time. Nothing is saved here; the caller has
// to do that before the order leaves the game.
void PurchaseComponent::StartPurchase(Purchaser::PendingPurchase pending) {
    const bool known = std::ranges::any_of(Data().Pending, [&](const Purchaser::PendingPurchase& entry) {
        return entry.TransactionId == pending.TransactionId;
    });
    if (known) {
        return;
    }
    pending.Timestamp = Now();
    Data().Pending.push_back(std::move(pending));
}

void PurchaseComponent::RemovePendingPurchase(const std::string& transactionId) {
    RemovePending(Data().Pending, transactionId);
}

bool PurchaseComponent::IsPurchaseCompleted(const std::string& transactionId) const {
    // Purchases without a transaction id cannot be told apart, so an empty id never counts as
    // completed. Otherwise one such purchase in the books would block all later ones.
    if (transactionId.empty()) {
        return false;
    }
    return std::ranges::any_of(Data().Purchases, [&](const PurchaseInfo& info) { return info.Id == transactionId; });
}

// Forgets an open order and reports the cancellation. An id that is not pending sends no event, so
// a repeated cancel is counted once.
void PurchaseComponent::CancelPurchase(const std::string& transactionId) {
    std::vector<Purchaser::PendingPurchase>& pending = Data().Pending;
    auto found = std::ranges::find_if(
        pending, [&](const Purchaser::PendingPurchase& entry) { return entry.TransactionId == transactionId; });
    if (found == pending.end()) {
        return;
    }
    // A copy, as the entry is erased next. NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const Purchaser::PendingPurchase cancelled = *found;
    pending.erase(found);
    Analytics::SendEvent("PurchaseCashCancel", Json::MakeObject({{"Id", cancelled.Id},
                                                                 {"TransactionId", cancelled.TransactionId},
                                                                 {"Payload", cancelled.Payload},
                                                                 {"RFM_segment", _rfmSegment},
                                                                 {"AmountOfPurchase", PurchasesCount()}}));
}

// Books a purchase whose content has already been granted: it hands out nothing itself but updates
// the history, the sums and the offer, removes the pending record and tells achievements,
// statistics and the clan. It does not look for duplicates, so callers check IsPurchaseCompleted
// where an order may arrive twice, and they save afterwards.
void PurchaseComponent::AddCompletedPurchaseTransaction(const Ref<Purchaser::Purchase>& purchase) {
    if (!purchase) {
        return;
    }
    Model& model = Data();
    // Must run before the sums below change. The status is Activated only while RealSpend is under
    // 1, so after adding the tier a first purchase would no longer be recognised and the window
    // would not be extended.
    if (FirstPurchase() == FirstPurchaseStatus::Activated) {
        model.FirstPurchaseEndTimestamp += FirstPurchaseExtension;
    }
    model.Purchases.push_back({purchase->Id, purchase->TransactionId, Now(), purchase->Tier});
    model.LastPurchaseDay = 0;
    // The sign of the tier selects the counter: tier 5 adds 5 to RealSpend, while tier -99 adds 99
    // to RealSpendCents.
    if (purchase->Tier >= 0) {
        model.RealSpend += purchase->Tier;
    } else {
        model.RealSpendCents += -purchase->Tier;
        while (model.RealSpendCents > 100) {
            model.RealSpend += 1;
            model.RealSpendCents -= 100;
        }
    }
    // A record may have been made before the store gave the order its transaction id. When none is
    // found under that id, the store id is tried as the key.
    if (RemovePending(model.Pending, purchase->TransactionId) == 0) {
        RemovePending(model.Pending, purchase->StoreId);
    }
    Achievements().ProcessData(Achievements::BuyInAppPurchase(), 1);
    Server().Statistics().UpdateStatistics({{"Revenue", model.RealSpend}});
    if (Clan().HasClan()) {
        Server().Requests().SendPurchaseToClan(Clan().Id(), Profile().PlayfabId(), model.Purchases,
                                               [](const std::vector<ClanGift>*) {});
    }
    _onPurchaseRecorded.Raise();
}

// Handles one purchase, the one at the front of the queue, so several waiting purchases need
// several calls. False means that the queue was empty or that the purchase had been granted
// earlier; an order dropped for its unknown product still returns true.
bool PurchaseComponent::TryCompletePurchase() {
    if (CompletedPurchases.empty()) {
        return false;
    }
    const Ref<Purchaser::Purchase> purchase = CompletedPurchases.front();
    // The same order may be delivered again after it was granted. It then only leaves the queue,
    // without a second payout.
    const bool grantedBefore = IsPurchaseCompleted(purchase->TransactionId);
    if (!grantedBefore) {
        const Ref<IPurchaseProduct> product =
            Purchaser::GetProduct([&](const IPurchaseProduct& candidate) { return candidate.Id() == purchase->Id; });
        if (product) {
            // The content is granted and booked before the profile is saved, so one save holds
            // both. Saving in between could keep the content while the order still looks open, and
            // the next start would grant it again.
            Profile().CompletePurchase(*product, *purchase);
            AddCompletedPurchaseTransaction(purchase);
            SaveProfile();
        } else {
            DropOrderOfUnknownProduct(*purchase);
        }
    }
    std::erase(CompletedPurchases, purchase);
    return !grantedBefore;
}

void PurchaseComponent::DropOrderOfUnknownProduct(const Purchaser::Purchase& purchase) {
    Log::Warning("[Purchases] A paid order of the unknown product " + purchase.Id +
                 " is dropped: " + purchase.TransactionId);
    Analytics::SendEvent("PurchaseCashProductNotFound", Json::MakeObject({{"Id", purchase.Id},
                                                                          {"TransactionId", purchase.TransactionId},
                                                                          {"Payload", purchase.Payload}}));
    // Its pending record would bring the same order back at every start: it is followed no further.
    if (RemovePending(Data().Pending, purchase.TransactionId) > 0) {
        SaveProfile();
    }
}

// Takes a paid purchase that no caller has granted. The transaction id keeps it from being queued
// twice, and the event is raised only for a new entry, so listeners can react by calling
// TryCompletePurchase.
void PurchaseComponent::QueueCompletedPurchase(const Ref<Purchaser::Purchase>& purchase) {
    if (!purchase || HasTransaction(CompletedPurchases, purchase->TransactionId)) {
        return;
    }
    CompletedPurchases.push_back(purchase);
    _onPurchaseQueued.Raise();
}

// Keeps a gift for later without applying it. The id identifies it, so the same grant received
// twice is stored once; one without an id or product could be neither recognised nor applied and
// is ignored.
void PurchaseComponent::AddGrant(const Grant* grant) {
    if (!grant || grant->Id.empty() || grant->ProductId.empty()) {
        return;
    }
    const bool known = std::ranges::any_of(Data().Grants, [&](const Grant& kept) { return kept.Id == grant->Id; });
    if (!known) {
        Data().Grants.push_back(*grant);
    }
}

// Turns each saved grant into a popup action, so that it is applied when its turn comes. The main
// menu may load many times in a run, and the set of queued ids keeps a grant from being registered
// again.
void PurchaseComponent::QueueGrants() {
    const std::vector<Grant> grants = Data().Grants;
    const Handle<PurchaseComponent> self = this;
    for (const Grant& grant : grants) {
        if (!QueuedGrants.insert(grant.Id).second) {
            continue;
        }
        // The action may run much later. It therefore holds its own copy of the grant and a handle
        // that tells whether the component still exists.
        UI::RegisterPopupAction([self, grant]() -> Handle<SceneObject> {
            return self ? self->CompleteGrant(grant) : Handle<SceneObject>();
        });
    }
}

// Applies one grant and returns the popup that is open afterwards, or an empty handle if nothing
// was applied. The argument must not refer to an element of the saved Grants list, since that
// element is erased first.
Handle<SceneObject> PurchaseComponent::CompleteGrant(const Grant& grant) {
    // Taking the grant off the list doubles as the check: if nothing was removed, the grant has
    // already been handled and must not be paid again.
    if (std::erase_if(Data().Grants, [&](const Grant& kept) { return kept.Id == grant.Id; }) == 0) {
        return {};
    }
    Ref<IPurchaseProduct> product;
    for (const Ref<IPurchaseProduct>& candidate : Profile().GetPurchaseProducts()) {
        if (candidate && candidate->Id() == grant.ProductId) {
            product = candidate;
            break;
        }
    }
    // A grant of an unknown product is given up for good: it has already left the list, and the
    // save makes that last. The event is the trace that remains.
    if (!product) {
        Analytics::SendEvent(
            "AdminGrantProductNotFound",
            Json::MakeObject({{"Id", grant.ProductId}, {"GrantId", grant.Id}, {"Payload", grant.Payload}}));
        SaveProfile();
        return {};
    }
    Ref<Purchaser::Purchase> purchase = New<Purchaser::Purchase>();
    purchase->Id = grant.ProductId;
    purchase->Payload = grant.Payload;
    purchase->Tier = grant.Tier;
    purchase->Store = GrantStore;
    purchase->TransactionId = grant.Id;
    Profile().CompletePurchase(*product, *purchase);
    // Only a grant marked this way enters the history and the sums spent. Any other gives its
    // content but leaves the payer type, the segment and the first-purchase offer untouched.
    if (grant.CountAsPurchase) {
        AddCompletedPurchaseTransaction(purchase);
    }
    Analytics::SendEvent("AdminGrantApplied", Json::MakeObject({{"Id", grant.ProductId},
                                                                {"GrantId", grant.Id},
                                                                {"Payload", grant.Payload},
                                                                {"CountAsPurchase", grant.CountAsPurchase}}));
    SaveProfile();
    return UI::ActivePopup();
}

// True tells the caller that the reward is settled, now or by an earlier call. False means that no
// reward is configured for the store id; the transaction is then not remembered, so a later call
// can still grant it.
bool PurchaseComponent::GrantPlayGamesReward(const std::string& storeId, const std::string& transactionId) {
    std::vector<std::string>& granted = Data().PlayGamesRewards;
    // Only a transaction with an id can be recognised again. With an empty id each call grants the
    // reward.
    if (!transactionId.empty() && std::ranges::find(granted, transactionId) != granted.end()) {
        return true;
    }
    const PurchasesConfig::PlayGamesReward* configured = nullptr;
    if (Config()) {
        for (const PurchasesConfig::PlayGamesReward& reward : Config()->PlayGamesRewards) {
            if (reward.StoreId == storeId) {
                configured = &reward;
                break;
            }
        }
    }
    const Json parameters = Json::MakeObject({{"Id", storeId}, {"Transaction", transactionId}});
    if (!configured || configured->Rewards.empty()) {
        Analytics::SendEvent("PlayGamesRewardNotConfigured", parameters);
        return false;
    }
    const Ref<ReceivedRewards> received = Resources().CollectRewards(configured->Rewards, PlayGamesRewardSource, true);
    // The id goes into the books before the save, so the reward and the proof that it was given
    // are stored together.
    if (!transactionId.empty()) {
        granted.push_back(transactionId);
    }
    SaveProfile();
    UI::RegisterPopupAction([received]() { return UI::ShowRewards(received.Get()); });
    Analytics::SendEvent("PlayGamesRewardGranted", parameters);
    return true;
}

// Repeats a shop purchase paid for by watching an ad, from an id whose parts are separated by
// colons. It returns false unless the second part is "Shop" and the first names a shop item that
// can be bought that way.
bool PurchaseComponent::Restore(const std::string& id) {
    const size_t colon = id.find(':');
    // For "gems:Shop:3" the first colon is at 4 and the next at 9, so 9 - 4 - 1 = 4 characters are
    // compared. Without a second colon find returns npos, the length becomes huge and substr stops
    // at the end of the text, so "gems:Shop" matches too.
    if (colon == std::string::npos || id.substr(colon + 1, id.find(':', colon + 1) - colon - 1) != "Shop") {
        return false;
    }
    const std::string itemId = id.substr(0, colon);
    const Ref<IPurchaseProduct> product = Purchaser::GetProduct([&](const IPurchaseProduct& candidate) {
        const auto* item = dynamic_cast<const ShopItemConfig*>(&candidate);
        return candidate.Id() == itemId && item && item->CanBuyForAds();
    });
    ShopItemConfig* item = dynamic_cast<ShopItemConfig*>(product.Get());
    if (!item) {
        return false;
    }
    Resources().BuyShopItemForAds(*item, {});
    return true;
}

std::vector<PurchaseComponent::PurchaseInfo>
PurchaseComponent::PurchasesMissingFromGifts(const std::vector<ClanGift>& gifts) const {
    const std::string player = Profile().PlayfabId();
    std::vector<PurchaseInfo> missing;
    for (const PurchaseInfo& info : Data().Purchases) {
        const bool sent = std::ranges::any_of(gifts, [&](const ClanGift& gift) {
            return gift.Sender == player && gift.Tier == info.Tier && gift.Id == info.Product;
        });
        if (!sent) {
            missing.push_back(info);
        }
    }
    return missing;
}

// Sends the clan those purchases that its gift list does not show yet. The callback is handed to
// the request, so it is not called when there is nothing to send; callers must not wait for it.
void PurchaseComponent::SyncPurchasesWithServer(const std::vector<ClanGift>& gifts,
                                                std::function<void(const std::vector<ClanGift>* gifts)> onCompleted) {
    if (Data().Purchases.empty()) {
        return;
    }
    const std::vector<PurchaseInfo> missing = PurchasesMissingFromGifts(gifts);
    if (missing.empty()) {
        return;
    }
    Server().Requests().SendPurchaseToClan(Clan().Id(), Profile().PlayfabId(), missing, std::move(onCompleted));
}

const ::game::RuPaymentConfig* PurchaseComponent::RuPaymentConfig() const {
    return Config() ? Config()->RuPayment.Get() : nullptr;
}

bool PurchaseComponent::IsRuPaymentMigrationApplied(const std::string& id) const {
    return !id.empty() && std::ranges::find(Data().RuMigrations, id) != Data().RuMigrations.end();
}

// Switches the payment provider and remembers which migration did so, to let
// IsRuPaymentMigrationApplied stop it from being applied again. None is ignored here; going back
// to no provider is the task of ResetRuPaymentProvider, which also forgets the migrations.
void PurchaseComponent::SetRuPaymentProvider(RuPaymentProvider provider, const std::string& migrationId) {
    if (provider == RuPaymentProvider::None) {
        return;
    }
    const RuPaymentProvider previous = Data().RuProvider;
    Data().RuProvider = provider;
    if (!migrationId.empty() && !IsRuPaymentMigrationApplied(migrationId)) {
        Data().RuMigrations.push_back(migrationId);
    }
    Analytics::SendTechEvent("RuPaymentProvider", Json::MakeObject({{"Provider", RuPaymentProviders::Name(provider)},
                                                                    {"From", RuPaymentProviders::Name(previous)},
                                                                    {"Migration", migrationId}}));
    SaveProfile();
}

void PurchaseComponent::ResetRuPaymentProvider() {
    Data().RuProvider = RuPaymentProvider::None;
    Data().RuMigrations.clear();
    SaveProfile();
}

const ::game::XCoinConfig* PurchaseComponent::XCoinConfig() const {
    return Config() ? Config()->XCoin.Get() : nullptr;
}

// Takes over a balance reported by the server and raises the event with the new value and the
// difference: from 50 to 80 it sends 80 and 30. An equal balance raises nothing. The change is not
// saved here.
void PurchaseComponent::SetXCoinBalance(int32_t balance) {
    const int32_t old = Data().XCoin;
    if (balance == old) {
        return;
    }
    Data().XCoin = balance;
    _onXCoinChanged.Raise(balance, balance - old);
}

void PurchaseComponent::OnXCoinBalanceChanged(const XCoinBalanceChangedEvent* event) {
    if (event) {
        SetXCoinBalance(event->Balance);
    }
}

// Fetches the balance and tells the player by mail about what was added. While one request is open
// further calls do nothing; two answers measured against the same old balance could announce the
// same coins twice.
void PurchaseComponent::RefreshXCoinBalance() {
    if (XCoinRefreshInFlight) {
        return;
    }
    XCoinRefreshInFlight = true;
    const Handle<PurchaseComponent> self = this;
    Server().Requests().GetXCoinBalance<XCoinBalanceResponse>([self](const XCoinBalanceResponse* reply, bool success) {
        if (!self) {
            return;
        }
        // Cleared before the answer is examined, since a failed request would otherwise block
        // every later refresh.
        self->XCoinRefreshInFlight = false;
        if (!reply || !success) {
            return;
        }
        // The old balance has to be read before it is replaced. If it was 100, the reply says 250
        // and new web orders account for 120, the remaining 250 - 120 - 100 = 30 get a mail of
        // their own. A result below 1 sends no mail.
        const int32_t old = self->XCoin();
        self->SetXCoinBalance(reply->Balance);
        const int32_t reported = self->ReportWebShopPurchases(&reply->Purchases);
        self->AddXCoinGrantedMail(reply->Balance - reported - old);
    });
}

// Reports web-shop orders to analytics, each order id once, and returns the coins that it
// announced by mail, so that the caller does not announce them again. The balance itself is not
// touched, as the server's figure already includes these orders.
int32_t PurchaseComponent::ReportWebShopPurchases(const std::vector<XCoinWebPurchase>* purchases) {
    if (!purchases || purchases->empty()) {
        return 0;
    }
    Model& model = Data();
    int32_t credited = 0;
    bool anyNew = false;
    XCoinPurchasesReportedRequest acknowledged;
    for (const XCoinWebPurchase& order : *purchases) {
        if (order.OrderId.empty()) {
            continue;
        }
        // Orders that were reported earlier are acknowledged again too: the server still lists
        // them, so an earlier acknowledgement may have been lost.
        acknowledged.OrderIds.push_back(order.OrderId);
        if (std::ranges::find(model.WebShopReported, order.OrderId) != model.WebShopReported.end()) {
            continue;
        }
        AnalyticsPurchaseInfo record;
        record.Id = order.ProductId;
        record.StoreId = order.ProductId;
        record.Tier = order.Tier;
        record.TransactionId = order.TransactionId;
        record.Price = order.Amount;
        record.Currency = order.Currency;
        record.Store = WebShopStore;
        record.PayoutValue = order.PayoutValue;
        record.PayoutCurrency = order.PayoutCurrency;
        Analytics::Purchase(record);
        AnalyticsPurchase::PurchaseCashSendEvent(order.ProductId, {}, order.Tier, {}, _rfmSegment, PurchasesCount(),
                                                 WebShopStore);
        if (order.XCoin >= 1) {
            AddXCoinGrantedMail(order.XCoin);
            credited += order.XCoin;
        }
        model.WebShopReported.push_back(order.OrderId);
        anyNew = true;
    }
    // The save is requested before the server is told. In the opposite order, a run that ended in
    // between could leave an order acknowledged but missing from the books.
    if (anyNew) {
        SaveProfile();
    }
    if (!acknowledged.OrderIds.empty()) {
        Server().Requests().ReportXCoinPurchases(acknowledged, [](bool) {});
    }
    return credited;
}

// The mail only informs; it carries no coins. Its text is localized now because it contains the
// amount, whereas the header and the names are stored as keys.
void PurchaseComponent::AddXCoinGrantedMail(int32_t amount) {
    if (amount < 1) {
        return;
    }
    MailboxComponent& mailbox = Mailbox();
    Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
    mail->Id = mailbox.GetNextId();
    mail->Header = "mail.xcoin.header";
    mail->Icon = 0;
    mail->Text = Localized("mail.xcoin.text", amount);
    mail->Sender = "mail_ui.team";
    mail->Reciever = "mail_ui.dear_player";
    mail->Date = TimeComponent::Timestamp();
    mailbox.AddMail(mail);
    SaveProfile();
}

// Only whole-unit tiers can be paid from the balance; tier 0, the negative cent tiers and a
// missing configuration all give false.
bool PurchaseComponent::CanAffordWithXCoin(int32_t tier) const {
    const ::game::XCoinConfig* config = XCoinConfig();
    return tier >= 1 && config && XCoin() >= config->TierPrice(tier);
}

// Connects the static purchase facade to this component. The hooks can outlive it, so each one
// checks its handle and otherwise answers as if there were no balance: not affordable, an empty
// price, or a purchase completed with null.
void PurchaseComponent::RegisterXCoinHooks() {
    const Handle<PurchaseComponent> self = this;
    Purchaser::CanAffordWithXCoin() = [self](int32_t tier) { return self && self->CanAffordWithXCoin(tier); };
    Purchaser::FormatXCoinPrice() = [self](int32_t tier) {
        const ::game::XCoinConfig* config = self ? self->XCoinConfig() : nullptr;
        return config ? config->FormatPrice(tier) : std::string();
    };
    Purchaser::CheckPendingXCoinSpends() = [self] {
        if (self) {
            self->CheckPendingXCoinSpends();
        }
    };
    Purchaser::BuyWithXCoin() = [self](Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
                                       Purchaser::CompletePurchase completePurchase) {
        if (!self) {
            if (completePurchase) {
                completePurchase(nullptr);
            }
            return;
        }
        self->BuyWithXCoinImpl(std::move(product), std::move(payload), tier, std::move(completePurchase));
    };
}

void PurchaseComponent::BuyWithXCoinImpl(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
                                         Purchaser::CompletePurchase completePurchase) {
    // Checked again here because the balance may have changed since the price was shown. The check
    // also proves that the configuration exists, which the price lookup below relies on. No start
    // was announced yet, so only the caller is answered.
    if (!CanAffordWithXCoin(tier)) {
        if (completePurchase) {
            completePurchase(nullptr);
        }
        return;
    }
    const std::string id = product ? product->Id() : std::string();
    const int32_t price = XCoinConfig()->TierPrice(tier);
    Analytics::SendEvent("PurchaseXCoinStart", Json::MakeObject({{"Id", id}, {"Tier", tier}, {"Amount", price}}));
    Purchaser::NotifyPurchaseStarted();
    // The spend is in the saved books before it leaves: whatever becomes of its answer, or of this run, the next
    // check asks the server again under the same id, and the server answers as it did the first time.
    const Purchaser::PendingPurchase pending{id,  XCoinSpendPrefix + OrderIds::NewGuid(false), payload, 0, XCoinStore,
                                             tier};
    // StartPurchase replaces the zero time of the record with the current one.
    StartPurchase(pending);
    SaveProfile();
    const Handle<PurchaseComponent> self = this;
    SendXCoinSpend(pending, [self, product, pending, completePurchase](const XCoinSpendResponse* reply, bool success) {
        if (self) {
            self->OnXCoinSpendAnswered(product, pending, completePurchase, reply, success);
            return;
        }
        // Even without the component the caller gets an answer and the announced start gets its
        // end. The pending record stays in the saved profile, so the spend is asked for again
        // later.
        ReportXCoinSpendFailed(pending, nullptr, completePurchase);
    });
}

// Sends a new spend or repeats an open one. The id is marked as in flight until the answer
// arrives, which keeps CheckPendingXCoinSpends from sending the same spend a second time
// meanwhile.
void PurchaseComponent::SendXCoinSpend(const Purchaser::PendingPurchase& pending, XCoinSpendCallback callback) {
    _xcoinSpendsInFlight.insert(pending.TransactionId);
    const Handle<PurchaseComponent> self = this;
    const std::string spendId = pending.TransactionId;
    const XCoinSpendRequest request{pending.Id, pending.Id, pending.Payload, pending.Tier, spendId};
    // The server answers a repeated id as it did first, so a spend may be sent again as often as it takes.
    CallOptions options;
    options.Retry = HttpRetry{.Retries = 3,
                              .On = RetryOn::ConnectionDrop | RetryOn::Timeout | RetryOn::ServerError,
                              .DelayStepSeconds = 1.0f};
    Server().Requests().SpendXCoin<XCoinSpendResponse>(
        request,
        [self, spendId, callback](const XCoinSpendResponse* reply, bool success) {
            // The component may be gone when the answer arrives; the callback is still called, so
            // it has to check its own handle.
            if (self) {
                self->_xcoinSpendsInFlight.erase(spendId);
            }
            callback(reply, success);
        },
        options);
}

// Tells three outcomes apart: a spend that went through is granted, a refused one is forgotten,
// and one without a usable answer stays pending because the server may have booked it.
void PurchaseComponent::OnXCoinSpendAnswered(const Ref<IPurchaseProduct>& product,
                                             const Purchaser::PendingPurchase& pending,
                                             const Purchaser::CompletePurchase& completePurchase,
                                             const XCoinSpendResponse* reply, bool success) {
    if (reply && success && reply->Ok) {
        OnXCoinSpent(product, pending, completePurchase, *reply);
        return;
    }
    if (reply && success) {
        // The server refused and spent nothing: there is nothing left to ask about.
        SetXCoinBalance(reply->Balance);
        RemovePendingPurchase(pending.TransactionId);
        SaveProfile();
    }
    // Without an answer the spend stays pending, and the next check of open purchases asks for it again.
    ReportXCoinSpendFailed(pending, reply, completePurchase);
}

// Ends a purchase that NotifyPurchaseStarted announced. Listeners hear NetworkError for a refusal
// as well as for a lost answer; the difference is visible only in the event, where a missing error
// text becomes "RequestFailed".
void PurchaseComponent::ReportXCoinSpendFailed(const Purchaser::PendingPurchase& pending,
                                               const XCoinSpendResponse* reply,
                                               const Purchaser::CompletePurchase& completePurchase) {
    const std::string error = reply && !reply->Error.empty() ? reply->Error : "RequestFailed";
    Analytics::SendEvent("PurchaseXCoinFailed",
                         Json::MakeObject({{"Id", pending.Id}, {"Tier", pending.Tier}, {"Error", error}}));
    Purchaser::NotifyPurchaseCompleted(nullptr, PurchaseErrorCode::NetworkError);
    if (completePurchase) {
        completePurchase(nullptr);
    }
}

Ref<Purchaser::Purchase> PurchaseComponent::XCoinPurchase(const Purchaser::PendingPurchase& pending) {
    Ref<Purchaser::Purchase> purchase = New<Purchaser::Purchase>();
    purchase->Id = pending.Id;
    purchase->Tier = pending.Tier;
    purchase->StoreId = std::to_string(pending.Tier);
    // The server books the spend under the id that the game gave it, and so do the books.
    purchase->TransactionId = pending.TransactionId;
    purchase->Payload = pending.Payload;
    purchase->Store = XCoinStore;
    return purchase;
}

void PurchaseComponent::SendXCoinPurchaseAnalytics(const Ref<Purchaser::Purchase>& purchase,
                                                   const IPurchaseProduct* product, const XCoinSpendResponse& reply) {
    AnalyticsPurchase::SendPurchase(*purchase, product, _rfmSegment, PurchasesCount());
    Analytics::SendEvent(
        "PurchaseXCoinCompleted",
        Json::MakeObject(
            {{"Id", purchase->Id}, {"Tier", purchase->Tier}, {"Spent", reply.Spent}, {"Balance", reply.Balance}}));
}

void PurchaseComponent::OnXCoinSpent(const Ref<IPurchaseProduct>& product, const Purchaser::PendingPurchase& pending,
                                     const Purchaser::CompletePurchase& completePurchase,
                                     const XCoinSpendResponse& reply) {
    SetXCoinBalance(reply.Balance);
    const Ref<Purchaser::Purchase> purchase = XCoinPurchase(pending);
    SendXCoinPurchaseAnalytics(purchase, product.Get(), reply);
    Purchaser::NotifyPurchaseCompleted(purchase, PurchaseErrorCode::None);
    // The callback returns true when the caller has granted the content itself, and then only the
    // booking is left. Without a callback, or if it returns false, the purchase goes to the queue.
    if (completePurchase && completePurchase(purchase)) {
        AddCompletedPurchaseTransaction(purchase);
        SaveProfile();
        return;
    }
    // Its pending record stays until the queue grants it, so that a run that ends first still grants it at the
    // next start.
    QueueCompletedPurchase(purchase);
    SaveProfile();
}

// Asks the server again about spends whose outcome is unknown. Entries of other stores, spends in
// flight and those already waiting in the queue are skipped.
void PurchaseComponent::CheckPendingXCoinSpends() {
    bool changed = false;
    // The loop walks over a copy, because removing a finished record changes the saved list.
    const std::vector<Purchaser::PendingPurchase> pending = Data().Pending;
    for (const Purchaser::PendingPurchase& entry : pending) {
        const std::string& spendId = entry.TransactionId;
        if (entry.Store != XCoinStore || _xcoinSpendsInFlight.contains(spendId) ||
            HasTransaction(CompletedPurchases, spendId)) {
            continue;
        }
        if (IsPurchaseCompleted(spendId)) {
            // Granted before its record left the list.
            RemovePendingPurchase(spendId);
            changed = true;
            continue;
        }
        const Handle<PurchaseComponent> self = this;
        SendXCoinSpend(entry, [self, entry](const XCoinSpendResponse* reply, bool success) {
            if (self) {
                self->OnPendingXCoinSpendAnswered(entry, reply, success);
            }
        });
    }
    if (changed) {
        SaveProfile();
    }
}

/// A spend kept by a build that saved no tier is asked for under its id alone: the server answers a spend it has
/// booked with what it took, and that is the price of one tier.
Purchaser::PendingPurchase PurchaseComponent::WithTierOf(const Purchaser::PendingPurchase& pending,
                                                         const XCoinSpendResponse& reply) const {
    Purchaser::PendingPurchase known = pending;
    const ::game::XCoinConfig* config = XCoinConfig();
    // Only a missing tier is filled in. Without a configuration it stays as it was saved.
    if (known.Tier < 1 && config) {
        known.Tier = config->TierOfPrice(reply.Spent);
    }
    return known;
}

// Settles a spend whose original caller is no longer waiting, so the purchase is always granted
// through the queue. Without an answer nothing changes, and the record is asked about again at the
// next check.
void PurchaseComponent::OnPendingXCoinSpendAnswered(const Purchaser::PendingPurchase& pending,
                                                    const XCoinSpendResponse* reply, bool success) {
    if (!reply || !success) {
        return;
    }
    SetXCoinBalance(reply->Balance);
    if (!reply->Ok) {
        Log::Warning("[Purchases] The server refused an open spend of the web-shop balance: " + reply->Error);
        // A refused spend took nothing from the balance, so its record is dropped; keeping it
        // would repeat the question at each check.
        RemovePendingPurchase(pending.TransactionId);
        SaveProfile();
        return;
    }
    // The purchase may have been granted or queued while the request was under way. It must then
    // be neither reported to analytics nor granted again.
    if (IsPurchaseCompleted(pending.TransactionId) || HasTransaction(CompletedPurchases, pending.TransactionId)) {
        return;
    }
    const Ref<Purchaser::Purchase> purchase = XCoinPurchase(WithTierOf(pending, *reply));
    const Ref<IPurchaseProduct> product =
        Purchaser::GetProduct([&](const IPurchaseProduct& candidate) { return candidate.Id() == pending.Id; });
    SendXCoinPurchaseAnalytics(purchase, product.Get(), *reply);
    QueueCompletedPurchase(purchase);
    // This grants the front of the queue, which may be an older purchase. The one queued above
    // then waits for a later call, and its pending record is kept until that time.
    TryCompletePurchase();
}

}
