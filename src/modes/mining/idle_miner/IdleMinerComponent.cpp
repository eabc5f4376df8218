/*
 * Keeps the player's saved idle-miner progress: coins, depth, workers and mining processes.
 * Activation sets up a fresh balance and worker list, play changes them through the methods here,
 * and deactivation turns leftover coins into a gem mail. The last active timestamp links saving to
 * returning, since the time between the two is handed to the offline processor. Coin and depth
 * changes raise events after the model is updated, so listeners read the new values.
 */
#include "modes/mining/idle_miner/IdleMinerComponent.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/mail/CompensationMail.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/EventCoinsRewards.h"
#include "meta/rewards/kinds/InAppEventCoins.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/shop/PriceConsumeType.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerCompensationProvider.h"
#include "modes/mining/idle_miner/IdleMinerWorker.h"
#include "modes/mining/idle_miner/OfflineProcessor.h"
#include "modes/mining/idle_miner/ui/IdleMinerOfflinePopup.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

DESCRIBE(IdleMinerComponent::Model, EventActiveByTimeModel) {
    FIELD(Coins);
    FIELD(InAppCoins);
    FIELD(Depth);
    FIELD(Arenas);
    FIELD(CurrentArenaIndex);
    FIELD(Workers);
    FIELD(ActiveProcesses);
    FIELD(CompletedProcesses);
    FIELD(LastActiveTimestamp);
    FIELD(NextFreeWorkerTimestamp);
}

PROFILE_COMPONENT_WITH_MODEL(IdleMiner, IdleMinerComponent, "IdleMiner");

// Null while there is no current player profile, so callers must check the result.
IdleMinerComponent* IdleMinerComponent::Current() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile ? &profile->IdleMiner() : nullptr;
}

// --- Lifecycle ------------------------------------------------------------------------------------------------------

void IdleMinerComponent::GameStart() {
    // Removing the handler before adding it keeps a single subscription if this runs again; a
    // second one would count each purchase twice.
    Owner().Resources().OnCompleteShopItemPurchase.Remove(this, &IdleMinerComponent::CountInAppCoins);
    Owner().Resources().OnCompleteShopItemPurchase.Add(this, &IdleMinerComponent::CountInAppCoins);
}

void IdleMinerComponent::BeforeSave() {
    EventActiveByTimeComponent::BeforeSave();
    // Stamped on each save while the event is active, so an absence is measured from the last
    // save.
    if (IsActive()) {
        Data().LastActiveTimestamp = TimeComponent::Timestamp();
    }
}

void IdleMinerComponent::ReturnAfterLongPause() {
    EventActiveByTimeComponent::ReturnAfterLongPause();
    // Leaving here keeps the old timestamp, so the absence is not marked as processed while the
    // mode or its offline processor is missing.
    if (!IdleMiner::Active || !IdleMiner::Active->Offline || !IsActive()) {
        return;
    }
    const std::int64_t now = TimeComponent::Timestamp();
    const std::int64_t last = Data().LastActiveTimestamp;
    // Zero means no activity was ever recorded; processing from it would treat the whole clock
    // value as time away.
    if (last > 0) {
        const std::vector<Ref<MiningProcess>> completed = IdleMiner::Active->Offline->Process(now, last);
        if (!completed.empty()) {
            if (IdleMinerOfflinePopup::Instance) {
                IdleMinerOfflinePopup::Instance->Show(completed, now - last);
            }
            Log::Info(engine::Format("Offline: {0} processes completed", static_cast<int>(completed.size())));
        }
    }
    // Moved forward even when nothing completed, so the next return does not process the same span
    // again.
    Data().LastActiveTimestamp = now;
}

void IdleMinerComponent::BeforeMainMenuLoaded() {
    EventActiveByTimeComponent::BeforeMainMenuLoaded();
    IsVisible = false;
    NotSeenCoins = 0;
}

std::vector<Ref<IPurchaseProduct>> IdleMinerComponent::GetPurchaseProducts() {
    return GetPackPurchaseProducts();
}

void IdleMinerComponent::OnIdleMinerOpened() {
    IsVisible = true;
}

void IdleMinerComponent::OnPopupClosed() {
    IsVisible = false;
    NotSeenCoins = 0;
    // The free-worker check reads only this stored time, not the processes, so it is brought up to
    // date as the popup closes.
    UpdateNextFreeWorkerTimestamp();
}

void IdleMinerComponent::OnActivated() {
    Model& model = Data();
    model.Depth = 0;
    // Without a config the event starts with zero coins.
    model.Coins = Config() ? Config()->StartCoins : 0;
    // The list is brought to exactly MaxWorkers slots first; the loop below then puts a new level
    // 1, unlocked state in each, replacing whatever was there.
    if (model.Workers.size() != static_cast<size_t>(IdleMiner::MaxWorkers)) {
        model.Workers.assign(static_cast<size_t>(IdleMiner::MaxWorkers), nullptr);
    }
    for (Ref<WorkerState>& worker : model.Workers) {
        worker = New<WorkerState>();
        worker->Level = 1;
        worker->IsUnlocked = true;
    }
    NotSeenCoins = 0;
}

void IdleMinerComponent::OnBeforeDeactivated() {
    SendCompensation();
}

void IdleMinerComponent::SendCompensation() {
    const std::int32_t perCoin = Config() ? Config()->GemsPerCoinCompensation : 0;
    const std::int32_t gems = CompensationMail::GemsForCoins(Data().Coins, perCoin);
    // Less than one gem sends no mail and leaves the coins as they are.
    if (gems < 1) {
        return;
    }
    const CompensationMail mail{.Header = "idleminer.mail.header",
                                .Text = "idleminer.mail.text",
                                .Reciever = "idleminer.mail.receiver",
                                .ProviderId = IdleMinerCompensationProvider::Id};
    mail.Send(Owner().Mailbox(), IdleMinerCompensationProvider::Data::ToJsonFrom(gems));
    // Emptying the balance after sending keeps a second call from paying for the same coins again.
    Data().Coins = 0;
}

// --- Coins ----------------------------------------------------------------------------------------------------------

void IdleMinerComponent::AddCoins(std::int32_t amount) {
    Data().Coins += amount;
    // Coins earned while the mode is hidden are also counted as unseen; opening keeps that count,
    // closing resets it.
    if (!IsVisible) {
        NotSeenCoins += amount;
    }
    OnCoinsChanged.Raise();
}

void IdleMinerComponent::SetCoins(std::int32_t amount) {
    Data().Coins = amount;
    OnCoinsChanged.Raise();
}

bool IdleMinerComponent::SpendCoins(std::int32_t amount) {
    // Nothing changes and no event is raised when the balance is too small; spending exactly the
    // whole balance succeeds.
    if (Data().Coins < amount) {
        return false;
    }
    Data().Coins -= amount;
    OnCoinsChanged.Raise();
    return true;
}

void IdleMinerComponent::CountInAppCoins(PriceConsumeType consumeType, ReceivedRewards& receivedRewards) {
    // Adds to a running total kept apart from the spendable balance.
    Data().InAppCoins += InAppEventCoins::Count<IdleMinerCoinsReward>(consumeType, receivedRewards);
}

// --- Mining ---------------------------------------------------------------------------------------------------------

void IdleMinerComponent::UpdateNextFreeWorkerTimestamp() {
    Model& model = Data();
    // Zero stands for no running process and remains if the loop finds none.
    model.NextFreeWorkerTimestamp = 0;
    bool found = false;
    std::int64_t earliest = 0;
    for (const Ref<MiningProcess>& process : model.ActiveProcesses) {
        if (!process) {
            continue;
        }
        // The cast drops any fraction of the duration. Processes started at 1000 for 90 and at
        // 1010 for 60 end at 1090 and 1070, so 1070 is stored.
        const std::int64_t end = process->StartTimestamp + static_cast<std::int64_t>(process->TotalDuration);
        // The flag lets the first process set the minimum; comparing with the initial zero would
        // reject every later end time.
        if (!found || end < earliest) {
            earliest = end;
            found = true;
        }
    }
    if (found) {
        model.NextFreeWorkerTimestamp = earliest;
    }
}

bool IdleMinerComponent::HasFreeWorkerByTimestamp() const {
    const std::int64_t next = Data().NextFreeWorkerTimestamp;
    // The lower bound rules out the zero of an idle model, which would otherwise count as a time
    // already passed.
    return next >= 1 && TimeComponent::Timestamp() >= next;
}

void IdleMinerComponent::DigDeeper(std::int32_t amount) {
    Data().Depth += amount;
    OnDepthChanged.Raise();
}

void IdleMinerComponent::ReportMaxWorkerLevel(const std::vector<Ref<IdleMinerWorker>>& workers) {
    std::int32_t best = 0;
    for (const Ref<IdleMinerWorker>& worker : workers) {
        // Locked workers and those without a state do not count towards the best level.
        if (worker && worker->State() && worker->State()->IsUnlocked) {
            best = std::max(best, worker->State()->Level);
        }
    }
    // With no unlocked worker the league value is left untouched rather than set to zero.
    if (best > 0) {
        Owner().League().SetValue(LeaderboardType::IdleMiner, best);
    }
}

Ref<ReceivedRewards> IdleMinerComponent::CollectRewards(const RewardList& rewards) {
    return Owner().Resources().CollectRewards(rewards, "IdleMiner", true);
}

void IdleMinerComponent::OnModeOpened() {
    OnIdleMinerOpened();
}

}
