/*
 * Runs a knockout bracket in which slot 0 is the player and the slots from 1 up are bots; each
 * stage lasts a fixed time and the higher ultimate total advances. StartBattle fills the saved
 * model, and Simulate catches it up with the clock: AdvanceBots adds the bots' points,
 * ResolveStage records the totals, pairs the survivors and opens the next stage. The player's
 * points come from main battles through BankBattleUltimate, which remembers how much of a battle
 * was already counted. The slot getters rebuild the bracket rows from the eliminations and
 * recorded totals.
 */
#include "meta/events/champions/ChampionsBattleComponent.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "core/random/SubtractiveRandom.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

#include <algorithm>

namespace game {

DESCRIBE_ENUM(ChampionsBattleComponent::States, None, Active, Won, Lost);

DESCRIBE(ChampionsBattleComponent::Bot) {
    FIELD(Name);
    FIELD(Avatar);
    FIELD(Level);
    FIELD(Power);
    FIELD(GroupIdx);
    FIELD(Slot);
    FIELD(Ultimate);
    FIELD(NextStepIn);
    FIELD(EliminatedAtStage);
    FIELD(StageUltimates);
}

DESCRIBE(ChampionsBattleComponent::Model, EventActiveByTimeModel) {
    FIELD(State);
    FIELD(Stage);
    FIELD(PlayerOpponentSlot);
    FIELD(PlayerUltimate);
    FIELD(PlayerEliminatedAtStage);
    FIELD(PlayerStageUltimates);
    FIELD(StageStartTimestamp);
    FIELD(LastSimTimestamp);
    FIELD(RewardClaimed);
    FIELD(StartPopupOfferedAt);
    FIELD(Bots);
}

PROFILE_COMPONENT_WITH_MODEL(ChampionsBattle, ChampionsBattleComponent, "ChampionsBattle");

ChampionsBattleComponent* ChampionsBattleComponent::Current() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile ? &profile->ChampionsBattle() : nullptr;
}

int ChampionsBattleComponent::Now() {
    return TimeComponent::Timestamp();
}

// --- State ----------------------------------------------------------------------------------------------------------

int ChampionsBattleComponent::StagesCount() const {
    // The fallbacks here and in TotalSlotsCount belong together: three stages halve eight slots to
    // four, two and one.
    return Config() ? Config()->StagesCount : 3;
}

int ChampionsBattleComponent::TotalSlotsCount() const {
    // The added one is the player's own slot 0.
    return (Config() ? Config()->BotsCount : 7) + 1;
}

bool ChampionsBattleComponent::IsPlayerInBracket() const {
    return IsBattleActive() && Data().PlayerEliminatedAtStage == NotEliminated;
}

bool ChampionsBattleComponent::IsBracketRunning() const {
    // A lost battle still counts as running, so the bots play the bracket to its end after the
    // player is out.
    return State() != States::None && Stage() < StagesCount();
}

int ChampionsBattleComponent::StageTimeLeft() const {
    const int duration = Config() ? Config()->StageDurationSeconds : 300;
    // A stage begun at 1000 and lasting 300 has 50 seconds left at 1250 and 0 from 1300 on, which
    // Simulate takes as the signal to resolve it.
    return std::max(0, Data().StageStartTimestamp + duration - Now());
}

const ChampionsBattleComponent::Bot* ChampionsBattleComponent::Opponent() const {
    return GetBotBySlot(Data().PlayerOpponentSlot);
}

bool ChampionsBattleComponent::PlayerInCountingBattle() const {
    const Ref<Battle>& battle = Battle::Active;
    return battle && IsPlayerInBracket() && CountsUltimateForBattle(*battle);
}

const ChampionsBattleComponent::Bot* ChampionsBattleComponent::GetBotBySlot(int slot) const {
    for (const Bot& bot : Data().Bots) {
        if (bot.Slot == slot) {
            return &bot;
        }
    }
    return nullptr;
}

ChampionsBattleComponent::Bot* ChampionsBattleComponent::MutableBot(int slot) {
    return const_cast<Bot*>(GetBotBySlot(slot));
}

// --- Starting -------------------------------------------------------------------------------------------------------

bool ChampionsBattleComponent::CanActivate() const {
    const Ref<ChampionsBattleConfig>& config = Config();
    if (!config || !IsActive() || State() != States::None) {
        return false;
    }
    if (config->Feature && !config->Feature->IsUnlocked()) {
        return false;
    }
    // When the config asks for it, at least one daily level must be completed before a bracket is
    // offered.
    return !config->RequireDailyLevelForOffer || Owner().MainChain().DailyHistory().CurrentCompletedLevels >= 1;
}

void ChampionsBattleComponent::MarkStartPopupShown() {
    if (Config() && Config()->Feature) {
        Config()->Feature->MarkShown();
    }
    // Only the first showing is stamped, so showing the popup again does not push back the expiry
    // of the offer.
    if (Data().StartPopupOfferedAt <= 0) {
        Data().StartPopupOfferedAt = Now();
    }
}

void ChampionsBattleComponent::StartBattle() {
    const int now = Now();
    // Seeded with the start second; all draws for the bots come from this one generator in a fixed
    // order, so adding or moving a draw changes every later one.
    SubtractiveRandom random(now);
    Model& model = Data();
    model.State = States::Active;
    model.Stage = 0;
    model.PlayerUltimate = 0;
    model.PlayerEliminatedAtStage = NotEliminated;
    model.RewardClaimed = false;
    model.PlayerStageUltimates.clear();
    model.Bots = GenerateBots(random);
    // Slots 0 and 1 form the first pair, so the first opponent sits in slot 1; -1 means there is
    // no such bot.
    model.PlayerOpponentSlot = GetBotBySlot(1) ? 1 : -1;
    model.StageStartTimestamp = now;
    model.LastSimTimestamp = now;
}

std::vector<ChampionsBattleComponent::Bot> ChampionsBattleComponent::GenerateBots(SubtractiveRandom& random) const {
    const ChampionsBattleConfig& config = *Config();
    const int level = Owner().MainChain().Level();
    const Ref<HeroStatsFromMeta>& stats = Owner().Equip().Stats();
    const int power = stats ? stats->Power : 0;
    const Ref<AvatarsConfig>& avatars = Owner().Avatar().Config();
    std::vector<Bot> bots;
    for (int slot = 1; slot <= config.BotsCount; ++slot) {
        Bot bot;
        if (avatars && !avatars->PlayerNames.empty()) {
            bot.Name =
                avatars->PlayerNames[static_cast<size_t>(random.Next(static_cast<int>(avatars->PlayerNames.size())))];
        }
        if (avatars && !avatars->Avatars.empty()) {
            const int frame = random.Next(0, 3);
            const int icon = random.Next(static_cast<int>(avatars->Avatars.size()));
            // Frame and icon share one number: frame 2 with icon 12 gives 2012. They stay
            // separable as long as there are no more than 1000 icons.
            bot.Avatar = icon + frame * 1000;
        }
        // The floors hold for large negative deltas: a player of level 3 with a delta of -5 yields
        // a bot of level 1, not -2.
        bot.Level = std::max(1, level + config.BotLevelDelta.GetRandom(random));
        bot.Power = std::max(0, power + config.BotPowerDelta.GetRandom(random));
        bot.GroupIdx = DrawGroup(random);
        bot.Slot = slot;
        bot.NextStepIn = config.BotStepIntervalSeconds.GetRandom(random);
        bots.push_back(bot);
    }
    return bots;
}

// Picks a group with a chance proportional to its weight, counting negative weights as zero. With
// weights 1 and 3, a target of 2.5 passes the first sum of 1 and stops at the second sum of 4,
// giving index 1. With no usable weight it returns 0, and AdvanceBots checks that index against
// the group list before using it.
int ChampionsBattleComponent::DrawGroup(SubtractiveRandom& random) const {
    const std::vector<ChampionsBattleConfig::BotGroup>& groups = Config()->BotGroups;
    float total = 0.0f;
    for (const ChampionsBattleConfig::BotGroup& group : groups) {
        total += std::max(0.0f, group.Weight);
    }
    if (groups.empty() || total <= 0.0f) {
        return 0;
    }
    const float target = static_cast<float>(random.NextDouble()) * total;
    float sum = 0.0f;
    for (size_t index = 0; index < groups.size(); ++index) {
        sum += std::max(0.0f, groups[index].Weight);
        if (target <= sum) {
            return static_cast<int>(index);
        }
    }
    // Reached only if rounding leaves the target above the final sum; the last group then takes
    // it.
    return static_cast<int>(groups.size()) - 1;
}

// --- Simulation -----------------------------------------------------------------------------------------------------

void ChampionsBattleComponent::Simulate() {
    if (!Config()) {
        return;
    }
    // Each pass settles one overdue stage, so a long absence is caught up in one call. With stages
    // of 300 seconds and 700 seconds gone since the start, two stages are resolved and the third
    // is left with 200 seconds to run.
    while (IsBracketRunning()) {
        AdvanceBots();
        if (StageTimeLeft() > 0) {
            return;
        }
        if (PlayerInCountingBattle()) {
            // The charge of the battle under way counts for the stage that ends now.
            BankBattleUltimate(Battle::Active->Hero->BattleStats->UltimateCollected);
        }
        ResolveStage();
    }
}

void ChampionsBattleComponent::AdvanceBots() {
    const ChampionsBattleConfig& config = *Config();
    Model& model = Data();
    // Time is cut off at the end of the stage, so bots earn nothing beyond it; the rest is
    // simulated in the next stage, after ResolveStage has moved the start.
    const int now = std::min(Now(), model.StageStartTimestamp + config.StageDurationSeconds);
    const int elapsed = now - model.LastSimTimestamp;
    model.LastSimTimestamp = now;
    if (elapsed < 1) {
        return;
    }
    SubtractiveRandom random(now);
    for (Bot& bot : model.Bots) {
        // Eliminated bots stop earning and keep the total they fell with.
        if (bot.EliminatedAtStage != NotEliminated) {
            continue;
        }
        int remaining = elapsed;
        // Spends the elapsed time step by step. With 25 seconds elapsed and steps of 10, the bot
        // earns twice, and the 5 seconds left over shorten the wait for its next step to 5. The
        // loop relies on drawn intervals above zero to come to an end.
        while (remaining >= bot.NextStepIn) {
            // A bot whose saved group index is outside the config's list still takes its steps but
            // earns nothing.
            const bool known = bot.GroupIdx >= 0 && bot.GroupIdx < static_cast<int>(config.BotGroups.size());
            bot.Ultimate +=
                known ? config.BotGroups[static_cast<size_t>(bot.GroupIdx)].UltimatePerStep.GetRandom(random) : 0;
            remaining -= bot.NextStepIn;
            bot.NextStepIn = config.BotStepIntervalSeconds.GetRandom(random);
        }
        bot.NextStepIn -= remaining;
    }
}

void ChampionsBattleComponent::BankBattleUltimate(int collected) {
    // Collected is the running total of a battle, so a value below the banked one cannot continue
    // the same count, and banking starts again from zero. With 40 banked, a total of 65 adds 25; a
    // following total of 10 adds 10.
    if (collected < BankedBattleUltimate) {
        BankedBattleUltimate = 0;
    }
    const int gained = collected - BankedBattleUltimate;
    if (gained >= 1) {
        Data().PlayerUltimate += gained;
        BankedBattleUltimate = collected;
    }
}

void ChampionsBattleComponent::ResolveStage() {
    Model& model = Data();
    // Totals are recorded before the survivors are reset below, since the rows of past stages are
    // later drawn from these entries.
    SetEntry(model.PlayerStageUltimates, model.Stage, model.PlayerUltimate);
    for (Bot& bot : model.Bots) {
        SetEntry(bot.StageUltimates, model.Stage, bot.Ultimate);
    }
    const bool playerWasIn = model.PlayerEliminatedAtStage == NotEliminated;
    // Blocks double with each stage: 2, 4, then 8 slots. Eight slots thus give four pairings in
    // stage 0, two in stage 1 and one in stage 2.
    const int blockSize = 1 << (model.Stage + 1);
    for (int start = 0; start < TotalSlotsCount(); start += blockSize) {
        PairBlock(start, blockSize);
    }
    if (playerWasIn) {
        // Since the player was still in before the pairing, an elimination at this stage means the
        // loss happened just now. The reported stage counts from one.
        if (model.PlayerEliminatedAtStage == model.Stage) {
            Analytics::SendEvent("ChampionBattleFailStage",
                                 Json::MakeObject({{"Stage", model.Stage + 1}, {"UltAmount", model.PlayerUltimate}}));
        } else {
            Analytics::SendEvent("ChampionBattleWinStage", Json::MakeObject({{"Stage", model.Stage + 1}}));
        }
    }
    const bool wasActive = model.State == States::Active;
    // The state turns to Lost at the stage where the player falls, while the stage counter keeps
    // advancing for the bots.
    if (wasActive && model.PlayerEliminatedAtStage != NotEliminated) {
        model.State = States::Lost;
    }
    model.Stage += 1;
    StageChanged = true;
    const bool playerIn = model.PlayerEliminatedAtStage == NotEliminated;
    if (model.Stage < StagesCount()) {
        // Only survivors start the new stage from zero; whoever is out keeps the last total.
        if (playerIn) {
            model.PlayerUltimate = 0;
        }
        for (Bot& bot : model.Bots) {
            if (bot.EliminatedAtStage == NotEliminated) {
                bot.Ultimate = 0;
            }
        }
        if (playerIn) {
            // The stage has already been increased, so this range is the block next to the
            // player's own: slots 2 to 3 in stage 1, slots 4 to 7 in stage 2. Pairing has left at
            // most one survivor there.
            model.PlayerOpponentSlot = FindSurvivorInRange(1 << model.Stage, (1 << (model.Stage + 1)) - 1);
        }
        // The start moves by exactly one duration instead of jumping to now, so time that passed
        // before this call counts towards the next stage and Simulate can resolve several in a
        // row.
        model.StageStartTimestamp += Config()->StageDurationSeconds;
        model.LastSimTimestamp = model.StageStartTimestamp;
        return;
    }
    // Reached after the last stage only. Having been in before the pairing and still being in
    // after it means the player won the final.
    if (wasActive && playerWasIn && playerIn) {
        model.State = States::Won;
    }
}

// Each half of the block holds at most one survivor, because the earlier stages have already
// settled it. The block of slots 4 to 7 in stage 1 therefore pairs the winner of 4 and 5 with the
// winner of 6 and 7. If one half has no survivor, the other goes through unopposed.
void ChampionsBattleComponent::PairBlock(int start, int blockSize) {
    const int half = blockSize / 2;
    const int first = FindSurvivorInRange(start, start + half - 1);
    const int second = FindSurvivorInRange(start + half, start + blockSize - 1);
    if (first < 0 || second < 0) {
        return;
    }
    // On a tie the earlier seat advances.
    if (SlotUltimate(first) < SlotUltimate(second)) {
        EliminateSlot(first);
    } else {
        EliminateSlot(second);
    }
}

// --- Seats ----------------------------------------------------------------------------------------------------------

int ChampionsBattleComponent::EliminatedStageOf(int slot) const {
    if (slot == 0) {
        return Data().PlayerEliminatedAtStage;
    }
    const Bot* bot = GetBotBySlot(slot);
    // A slot without a bot counts as eliminated in stage 0, so it never becomes an opponent.
    return bot ? bot->EliminatedAtStage : 0;
}

int ChampionsBattleComponent::SlotUltimate(int slot) const {
    if (slot == 0) {
        return Data().PlayerUltimate;
    }
    const Bot* bot = GetBotBySlot(slot);
    return bot ? bot->Ultimate : 0;
}

void ChampionsBattleComponent::EliminateSlot(int slot) {
    if (slot == 0) {
        Data().PlayerEliminatedAtStage = Data().Stage;
        return;
    }
    if (Bot* bot = MutableBot(slot)) {
        bot->EliminatedAtStage = Data().Stage;
    }
}

int ChampionsBattleComponent::FindSurvivorInRange(int first, int last) const {
    for (int slot = first; slot <= last; ++slot) {
        if (!IsSlotEliminated(slot)) {
            return slot;
        }
    }
    return -1;
}

int ChampionsBattleComponent::FindContestantAtStage(int first, int last, int stage) const {
    for (int slot = first; slot <= last; ++slot) {
        const int eliminated = EliminatedStageOf(slot);
        // Whoever fell in this stage or later did take part in it. If slot 3 fell in stage 0 and
        // slot 2 in stage 1, the search over 2 to 3 for stage 1 returns 2. Not being eliminated
        // has its own value and needs a separate test.
        if (eliminated == NotEliminated || eliminated >= stage) {
            return slot;
        }
    }
    return -1;
}

void ChampionsBattleComponent::SetEntry(std::vector<int>& list, int index, int value) {
    // The list grows as needed and gaps are filled with zero, so a stage that was not recorded
    // reads as no points. The index must not be negative.
    if (static_cast<int>(list.size()) <= index) {
        list.resize(static_cast<size_t>(index) + 1, 0);
    }
    list[static_cast<size_t>(index)] = value;
}

int ChampionsBattleComponent::EntryAt(const std::vector<int>& list, int index) {
    // Lists can be shorter than the row asked for, and a missing entry reads as 0.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return 0;
    }
    return list[static_cast<size_t>(index)];
}

// --- Battles --------------------------------------------------------------------------------------------------------

bool ChampionsBattleComponent::CountsUltimateForBattle(const Battle& battle) {
    return battle.Type() == BattleType::Main;
}

void ChampionsBattleComponent::OnBattleEnded(Battle& battle) {
    if (!IsBracketRunning()) {
        return;
    }
    const bool won =
        battle.Hero && battle.Hero->BattleStats && battle.Hero->BattleStats->Result == BattleStats::Results::Win;
    // The charge of a battle counts here only if it was won; what Simulate banked when a stage
    // ended in the middle of the battle stays with the player regardless.
    if (CountsUltimateForBattle(battle) && IsPlayerInBracket() && won) {
        // Banking comes before Simulate, so a win reported after the stage time ran out still
        // counts for the stage not yet resolved.
        BankBattleUltimate(battle.Hero->BattleStats->UltimateCollected);
    }
    BankedBattleUltimate = 0;
    Simulate();
}

int ChampionsBattleComponent::GetOpponentUltimate() const {
    const Bot* opponent = Opponent();
    return opponent ? opponent->Ultimate : 0;
}

int ChampionsBattleComponent::GetDiffWithOpponent() const {
    // Positive when the player leads. This uses banked points only; the charge of the battle under
    // way comes from GetBattleUltimateSinceStageStart.
    return PlayerUltimate() - GetOpponentUltimate();
}

int ChampionsBattleComponent::GetBattleUltimateSinceStageStart() const {
    if (!PlayerInCountingBattle()) {
        return 0;
    }
    const int collected = Battle::Active->Hero->BattleStats->UltimateCollected;
    // Points already banked for an ended stage are left out: 65 collected with 40 banked gives 25.
    return std::max(0, collected - BankedBattleUltimate);
}

// --- Bracket rows ---------------------------------------------------------------------------------------------------

ChampionsBattleComponent::SlotInfo ChampionsBattleComponent::GetQuarterfinalSlot(int position) const {
    // In the first row the position is the slot number itself.
    return BuildSlotInfo(position, 0);
}

ChampionsBattleComponent::SlotInfo ChampionsBattleComponent::GetSemifinalSlot(int position) const {
    // The row stays empty until stage 0 is resolved, as its contestants are not known before.
    // Position 1 then looks for the winner of slots 2 and 3.
    if (Stage() == 0) {
        return {};
    }
    const int slot = FindContestantAtStage(2 * position, 2 * position + 1, 1);
    return slot < 0 ? SlotInfo{} : BuildSlotInfo(slot, 1);
}

ChampionsBattleComponent::SlotInfo ChampionsBattleComponent::GetFinalSlot(int position) const {
    if (Stage() <= 1) {
        return {};
    }
    // Position 0 covers slots 0 to 3 and position 1 covers slots 4 to 7, the two halves of an
    // eight-slot bracket.
    const int slot = FindContestantAtStage(4 * position, 4 * position + 3, 2);
    return slot < 0 ? SlotInfo{} : BuildSlotInfo(slot, 2);
}

bool ChampionsBattleComponent::IsRoundResolved(int rowStage) const {
    // After the player's loss the row of the running stage already counts as decided, even while
    // the bots play on in it.
    return rowStage < Stage() || (rowStage == Stage() && IsLost());
}

int ChampionsBattleComponent::GetSlotUltimateForStage(int slot, int rowStage) const {
    if (rowStage > Stage()) {
        return 0;
    }
    // The running stage shows the live total, earlier rows the totals recorded by ResolveStage,
    // and later rows 0.
    if (rowStage == Stage()) {
        return SlotUltimate(slot);
    }
    if (slot == 0) {
        return EntryAt(Data().PlayerStageUltimates, rowStage);
    }
    const Bot* bot = GetBotBySlot(slot);
    return bot ? EntryAt(bot->StageUltimates, rowStage) : 0;
}

ChampionsBattleComponent::SlotInfo ChampionsBattleComponent::BuildSlotInfo(int slot, int rowStage) const {
    const Bot* bot = slot == 0 ? nullptr : GetBotBySlot(slot);
    // A slot without a bot yields an empty entry; slot 0 has no bot by design and is filled from
    // the player's profile below.
    if (slot != 0 && !bot) {
        return {};
    }
    const int eliminated = EliminatedStageOf(slot);
    SlotInfo info;
    info.IsKnown = true;
    info.IsPlayer = slot == 0;
    // Marked only in the row where the contestant fell; in earlier rows the same contestant can
    // show as advanced.
    info.Eliminated = eliminated == rowStage;
    info.Alive = eliminated == NotEliminated;
    // The last row has no next round to advance to, so with three stages only rows 0 and 1 can be
    // marked.
    info.Advanced = eliminated != rowStage && IsRoundResolved(rowStage) && rowStage < StagesCount() - 1;
    info.IsCurrentOpponent = IsPlayerInBracket() && slot == Data().PlayerOpponentSlot && rowStage == Stage();
    info.Ultimate = GetSlotUltimateForStage(slot, rowStage);
    info.Slot = slot;
    if (bot) {
        info.Name = bot->Name;
        info.Avatar = bot->Avatar;
    } else {
        FillPlayerIdentity(info);
    }
    return info;
}

void ChampionsBattleComponent::FillPlayerIdentity(SlotInfo& info) const {
    const Ref<PublicPlayerInfo> player = Owner().Server().Players().GetShortPlayerInfo(Owner().PlayfabId());
    // The player's short info may be absent; name and avatar then keep their defaults.
    if (player) {
        info.Name = player->Name;
        info.Avatar = player->Avatar;
    }
}

// --- Reward and reset -----------------------------------------------------------------------------------------------

Ref<ReceivedRewards> ChampionsBattleComponent::ClaimReward() {
    if (!HasUnclaimedReward() || !Config()) {
        return nullptr;
    }
    // The claim is recorded before the rewards are handed out, so a call made during the handover
    // already finds it set.
    Data().RewardClaimed = true;
    return Owner().Resources().CollectRewards(Config()->WinRewards, "ChampionsBattle", true);
}

void ChampionsBattleComponent::Close() {
    // A win with its reward still waiting is not closed, since the reset would drop the Won state.
    if (State() == States::None || HasUnclaimedReward()) {
        return;
    }
    ResetBattle();
}

// Returns the model to the state from which a bracket can be offered, with the offer time cleared
// as well so that the next offer gets its full term. Fields not touched here, such as the stage
// timestamps, are rewritten by StartBattle.
void ChampionsBattleComponent::ResetBattle() {
    Model& model = Data();
    model.State = States::None;
    model.Bots.clear();
    model.PlayerOpponentSlot = 0;
    model.PlayerUltimate = 0;
    model.PlayerEliminatedAtStage = NotEliminated;
    model.StartPopupOfferedAt = 0;
    model.Stage = 0;
    model.PlayerStageUltimates.clear();
}

void ChampionsBattleComponent::ExpireStartPopupIfStale() {
    const Ref<ChampionsBattleConfig>& config = Config();
    if (!config || State() != States::None || Data().StartPopupOfferedAt <= 0) {
        return;
    }
    // With a term of 3600, an offer stamped at 1000 stands at 4599 and lapses at 4600. Clearing
    // the stamp below also keeps the cancel event from being sent again for the same offer.
    if (Now() - Data().StartPopupOfferedAt < config->StartOfferExpireSeconds) {
        return;
    }
    Analytics::SendEvent("ChampionBattleCancel");
    Data().StartPopupOfferedAt = 0;
}

void ChampionsBattleComponent::Load() {
    EventActiveByTimeComponent::Load();
    ExpireStartPopupIfStale();
}

void ChampionsBattleComponent::BeforeMainMenuLoaded() {
    EventActiveByTimeComponent::BeforeMainMenuLoaded();
    // A battle whose event is no longer active is dropped before Simulate could resolve its
    // overdue stages; after the reset no bracket is running, so Simulate does nothing.
    if (IsBattleActive() && !IsActive()) {
        ResetBattle();
    }
    ExpireStartPopupIfStale();
    Simulate();
}

}
