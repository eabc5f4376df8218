#include "meta/events/lucky_board/LuckyBoardComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Json.h"
#include "meta/analytics/Analytics.h"
#include "meta/events/MainRewardChoice.h"
#include "meta/events/chance/AttemptMilestones.h"
#include "meta/events/chance/ChanceModelSaving.h"
#include "meta/events/chance/RouletteAnalytics.h"
#include "meta/events/lucky_board/LuckyBoardCompensationProvider.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/mail/CompensationMail.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/LeaderboardMessages.h"

#include <algorithm>

namespace game {

DESCRIBE(LuckyBoardComponent::Model, EventActiveByTimeModel) {
    FIELD(MadeFreeAttempts);
    FIELD(MadeAttempts);
    FIELD(ChestOpenings);
    FIELD(PendingChestOpenings);
    FIELD(AttemptsSinceMainReward);
    FIELD(MainRewardDropsCount);
    FIELD(MainRewardIndex);
    FIELD(SkipAnimations);
    FIELD(Position);
    FIELD(BoardRewards);
    FIELD(LastDiceValue);
    FIELD(CollectedAttemptsRewardsSerialized);
    FIELD(ChestRewardDropsCountKeys);
    FIELD(ChestRewardDropsCountValues);
}

DESCRIBE_ENUM(LuckyBoardComponent::StepKind, Move, Reward, BoardRefreshed, Chest);

PROFILE_COMPONENT_WITH_MODEL(LuckyBoard, LuckyBoardComponent, "LuckyBoard");

namespace {

using Milestones = AttemptMilestones<LuckyBoardConfig::AttemptsRewardData>;

constexpr const char* EventId = "Board";

template <class T>
bool InList(const std::vector<T>& list, std::int32_t index) {
    return index >= 0 && index < static_cast<std::int32_t>(list.size());
}

template <class T>
const T& Clamped(const std::vector<T>& list, std::int32_t index) {
    const auto last = static_cast<std::int32_t>(list.size()) - 1;
    return list[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

}

void LuckyBoardComponent::Model::BeforeWrite() {
    ChanceModelSaving::WriteSet(CollectedAttemptsRewards, CollectedAttemptsRewardsSerialized);
    ChanceModelSaving::WriteDictionary(ChestRewardDropsCount, ChestRewardDropsCountKeys, ChestRewardDropsCountValues);
}

void LuckyBoardComponent::Model::AfterRead() {
    ChanceModelSaving::ReadSet(CollectedAttemptsRewardsSerialized, CollectedAttemptsRewards);
    ChanceModelSaving::ReadDictionary(ChestRewardDropsCountKeys, ChestRewardDropsCountValues, ChestRewardDropsCount);
}

LuckyBoardComponent* LuckyBoardComponent::Current() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile ? &profile->LuckyBoard() : nullptr;
}

// --- The board ------------------------------------------------------------------------------------------------------

std::int32_t LuckyBoardComponent::Dices() const {
    const Ref<LuckyBoardConfig>& config = Config();
    return config ? Owner().Resources().GetResourceCount(config->DicesResource.Get()) : 0;
}

std::int32_t LuckyBoardComponent::CellsCount() const {
    return Config() ? static_cast<std::int32_t>(Config()->Cells.size()) : 0;
}

std::vector<WeightedRewardData> LuckyBoardComponent::GetCellRewards() const {
    return Config() ? Config()->CellRewards : std::vector<WeightedRewardData>{};
}

std::vector<LuckyBoardConfig::ChestRewardData> LuckyBoardComponent::GetChestRewards() const {
    return Config() ? Config()->Chest.Rewards : std::vector<LuckyBoardConfig::ChestRewardData>{};
}

std::vector<LuckyBoardConfig::AttemptsRewardData> LuckyBoardComponent::GetAttemptsRewards() const {
    return Config() ? Config()->AttemptsRewards : std::vector<LuckyBoardConfig::AttemptsRewardData>{};
}

LuckyBoardConfig::CellType LuckyBoardComponent::GetCellType(std::int32_t position) const {
    if (!Config() || !InList(Config()->Cells, position)) {
        return LuckyBoardConfig::CellType::Reward;
    }
    return Config()->Cells[static_cast<std::size_t>(position)];
}

Ref<IReward> LuckyBoardComponent::GetCellReward(std::int32_t index) const {
    if (!Config() || !InList(Config()->CellRewards, index)) {
        return nullptr;
    }
    return Config()->CellRewards[static_cast<std::size_t>(index)].Reward;
}

void LuckyBoardComponent::GenerateBoardRewards() {
    ProbabilityByRange<std::int32_t> table;
    const std::vector<WeightedRewardData> pool = GetCellRewards();
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(pool.size()); ++index) {
        table.Add(index, static_cast<float>(pool[static_cast<std::size_t>(index)].Weight));
    }
    std::vector<std::int32_t>& board = Data().BoardRewards;
    board.clear();
    for (std::int32_t position = 0; position < CellsCount(); ++position) {
        const bool rewardCell = GetCellType(position) == LuckyBoardConfig::CellType::Reward;
        board.push_back(rewardCell && table.Count() > 0 ? table.Get() : EmptyCellReward);
    }
}

// --- The main reward ------------------------------------------------------------------------------------------------

std::vector<Ref<IReward>> LuckyBoardComponent::GetMainRewardsList() const {
    return Config() ? Config()->Chest.MainReward.Rewards : std::vector<Ref<IReward>>{};
}

Ref<IReward> LuckyBoardComponent::GetMainReward() const {
    return MainRewardChoice::Get(GetMainRewardsList(), Data().MainRewardIndex);
}

void LuckyBoardComponent::SelectMainReward(std::int32_t index) {
    MainRewardChoice::Select(GetMainRewardsList(), index, Data().MainRewardIndex);
}

MainRewardGuarantee LuckyBoardComponent::Guarantee() const {
    MainRewardGuarantee guarantee;
    if (Config()) {
        const LuckyBoardConfig::MainRewardData& main = Config()->Chest.MainReward;
        guarantee.Weight = main.Weight;
        guarantee.Limit = main.Limit;
        guarantee.MinAttempts = main.MinAttempts;
        guarantee.MaxAttempts = main.MaxAttempts;
    }
    guarantee.AttemptsSinceMainReward = Data().AttemptsSinceMainReward;
    guarantee.DropsCount = Data().MainRewardDropsCount;
    return guarantee;
}

bool LuckyBoardComponent::MainRewardHasRules() const {
    return Guarantee().HasRules();
}

std::int32_t LuckyBoardComponent::GetMainRewardRemainAttempts() const {
    return Guarantee().RemainAttempts();
}

bool LuckyBoardComponent::MainRewardHasLimit() const {
    return Guarantee().HasLimit();
}

std::int32_t LuckyBoardComponent::GetMainRewardRemainLimit() const {
    return Guarantee().RemainLimit();
}

bool LuckyBoardComponent::IsMainRewardCollected() const {
    return Guarantee().IsCollected();
}

// --- Rolls ----------------------------------------------------------------------------------------------------------

bool LuckyBoardComponent::CanPerformFreeAttempt() const {
    const std::int32_t daily = Config() ? Config()->FreeAttemptsDaily : 0;
    return Data().MadeFreeAttempts < daily;
}

std::optional<LuckyBoardComponent::RollDiceResult> LuckyBoardComponent::PerformFreeAttempt() {
    if (!CanPerformFreeAttempt()) {
        return std::nullopt;
    }
    Data().MadeFreeAttempts += 1;
    return RollDice();
}

std::optional<LuckyBoardComponent::RollDiceResult> LuckyBoardComponent::PerformRoll() {
    if (Dices() < 1) {
        return std::nullopt;
    }
    if (!Owner().Resources().SubstractResource(Config()->DicesResource.Get(), 1, "LuckyBoardAttempt")) {
        return std::nullopt;
    }
    return RollDice();
}

void LuckyBoardComponent::UpdateActiveDay() {
    if (!IsActive() || !IsInProgressByTime()) {
        return;
    }
    Data().MadeFreeAttempts = 0;
}

LuckyBoardComponent::RollDiceResult LuckyBoardComponent::RollDice() {
    RollDiceResult result;
    result.StartPosition = Data().Position;
    Data().MadeAttempts += 1;
    Data().LastDiceValue = Config() ? Config()->DiceResults.GetRandom() : 0;
    Owner().League().Increment(LeaderboardType::LuckyBoard, 1);
    const std::int32_t cells = CellsCount();
    for (std::int32_t walked = 0; walked < Data().LastDiceValue && cells > 0; ++walked) {
        Data().Position = (Data().Position + 1) % cells;
        result.Steps.push_back(MakeStep(Data().Position));
    }
    result.EndPosition = Data().Position;
    return result;
}

LuckyBoardComponent::Step LuckyBoardComponent::MakeStep(std::int32_t position) {
    Step step;
    step.Position = position;
    switch (GetCellType(position)) {
    case LuckyBoardConfig::CellType::Chest:
        Data().PendingChestOpenings += 1;
        step.Kind = StepKind::Chest;
        return step;
    case LuckyBoardConfig::CellType::Start:
        GenerateBoardRewards();
        step.Kind = StepKind::BoardRefreshed;
        step.Board = Data().BoardRewards;
        return step;
    case LuckyBoardConfig::CellType::Reward:
        break;
    }
    const Ref<IReward> reward = TakeCellReward(position);
    if (!reward) {
        return step;
    }
    step.Kind = StepKind::Reward;
    step.ReceivedRewards = Owner().Resources().CollectRewards(reward->Copy(), "LuckyBoardRollDice");
    return step;
}

Ref<IReward> LuckyBoardComponent::TakeCellReward(std::int32_t position) {
    std::vector<std::int32_t>& board = Data().BoardRewards;
    if (!InList(board, position)) {
        return nullptr;
    }
    std::int32_t& entry = board[static_cast<std::size_t>(position)];
    const Ref<IReward> reward = GetCellReward(entry);
    if (!reward) {
        return nullptr;
    }
    entry = EmptyCellReward;
    return reward;
}

// --- Milestones -----------------------------------------------------------------------------------------------------

bool LuckyBoardComponent::CanCollectAnyAttemptReward() const {
    return Milestones::CanCollectAny(GetAttemptsRewards(), Data().CollectedAttemptsRewards, Data().MadeAttempts);
}

bool LuckyBoardComponent::CanCollectAttemptReward(std::int32_t index) const {
    return Milestones::CanCollect(GetAttemptsRewards(), Data().CollectedAttemptsRewards, index, Data().MadeAttempts);
}

bool LuckyBoardComponent::IsAttemptRewardCollected(std::int32_t index) const {
    return Milestones::IsCollected(Data().CollectedAttemptsRewards, index);
}

std::int32_t LuckyBoardComponent::GetAttemptRewardMadeAttempts(std::int32_t index) const {
    return Milestones::MadeAttempts(GetAttemptsRewards(), index, Data().MadeAttempts);
}

Ref<ReceivedRewards> LuckyBoardComponent::CollectAttemptReward(std::int32_t index) {
    if (!CanCollectAttemptReward(index)) {
        return nullptr;
    }
    const Ref<IReward> reward = Milestones::Take(GetAttemptsRewards(), Data().CollectedAttemptsRewards, index, EventId);
    if (!reward) {
        return nullptr;
    }
    return Owner().Resources().CollectRewards(reward, "LuckyBoardAttemptsReward");
}

// --- Chests ---------------------------------------------------------------------------------------------------------

LuckyBoardComponent::ChestResult LuckyBoardComponent::OpenChest() {
    const ResolvedChest chest = ResolveChestReward();
    ChestResult result;
    result.IsMainReward = chest.Index == MainRewardSamplerIndex;
    result.Reward = chest.Reward;
    result.Stars = ChestStars(chest);
    if (chest.Reward) {
        result.ReceivedRewards = Owner().Resources().CollectRewards(chest.Reward, "LuckyBoardChest");
    }
    return result;
}

std::int32_t LuckyBoardComponent::ChestStars(const ResolvedChest& chest) const {
    if (chest.Index == MainRewardSamplerIndex) {
        return LuckyBoardConfig::MainRewardStars;
    }
    const std::vector<LuckyBoardConfig::ChestRewardData> rewards = GetChestRewards();
    if (!InList(rewards, chest.Index)) {
        return LuckyBoardConfig::MinChestStars;
    }
    return rewards[static_cast<std::size_t>(chest.Index)].Stars;
}

LuckyBoardComponent::ResolvedChest LuckyBoardComponent::ResolveChestReward() {
    Model& model = Data();
    if (model.PendingChestOpenings > 0) {
        model.PendingChestOpenings -= 1;
    }
    model.ChestOpenings += 1;
    ResolvedChest chest;
    if (Guarantee().IsMainRewardMustBeDropped()) {
        chest.Index = MainRewardSamplerIndex;
    } else {
        const ProbabilityByRange<std::int32_t> table = CreateChestSampler();
        // The content check keeps an unlimited chest reward with a weight; a board without one gives the main reward.
        chest.Index = table.Count() > 0 ? table.Get() : MainRewardSamplerIndex;
    }
    if (chest.Index == MainRewardSamplerIndex) {
        model.AttemptsSinceMainReward = 0;
        model.MainRewardDropsCount += 1;
        const Ref<IReward> main = GetMainReward();
        chest.Reward = main ? main->Copy() : nullptr;
        RouletteAnalytics::SendMainRewardCollected(model.ChestOpenings, chest.Reward ? chest.Reward->Id() : "",
                                                   model.MainRewardIndex, EventId);
    } else {
        model.AttemptsSinceMainReward += 1;
        model.ChestRewardDropsCount[chest.Index] += 1;
        const Ref<IReward>& reward = Config()->Chest.Rewards[static_cast<std::size_t>(chest.Index)].Reward;
        chest.Reward = reward ? reward->Copy() : nullptr;
    }
    Analytics::SendEvent(
        "LuckyBoardChestOpened",
        engine::Json::MakeObject({{"Opening", model.ChestOpenings}, {"Id", chest.Reward ? chest.Reward->Id() : ""}}));
    return chest;
}

ProbabilityByRange<std::int32_t> LuckyBoardComponent::CreateChestSampler() const {
    ProbabilityByRange<std::int32_t> table;
    const MainRewardGuarantee guarantee = Guarantee();
    if (guarantee.IsMainRewardCanBeDropped()) {
        table.Add(MainRewardSamplerIndex, guarantee.Weight);
    }
    const std::vector<LuckyBoardConfig::ChestRewardData> rewards = GetChestRewards();
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(rewards.size()); ++index) {
        if (GetChestRewardRemainLimit(index) > 0) {
            table.Add(index, static_cast<float>(rewards[static_cast<std::size_t>(index)].Weight));
        }
    }
    return table;
}

bool LuckyBoardComponent::ChestRewardHasLimit(std::int32_t index) const {
    const std::vector<LuckyBoardConfig::ChestRewardData> rewards = GetChestRewards();
    return InList(rewards, index) && rewards[static_cast<std::size_t>(index)].Limit > 0;
}

std::int32_t LuckyBoardComponent::GetChestRewardRemainLimit(std::int32_t index) const {
    const std::vector<LuckyBoardConfig::ChestRewardData> rewards = GetChestRewards();
    if (!InList(rewards, index)) {
        return 0;
    }
    const std::int32_t limit = rewards[static_cast<std::size_t>(index)].Limit;
    if (limit <= 0) {
        return UnlimitedRemain;
    }
    return std::max(0, limit - GetChestRewardDropsCount(index));
}

std::int32_t LuckyBoardComponent::GetChestRewardDropsCount(std::int32_t index) const {
    const auto found = Data().ChestRewardDropsCount.find(index);
    return found == Data().ChestRewardDropsCount.end() ? 0 : found->second;
}

Ref<IReward> LuckyBoardComponent::GetCompensationChestReward(std::int32_t chestIndex, std::int32_t mainIndex) const {
    if (chestIndex == MainRewardSamplerIndex) {
        const std::vector<Ref<IReward>> main = GetMainRewardsList();
        return main.empty() ? nullptr : Clamped(main, mainIndex);
    }
    const std::vector<LuckyBoardConfig::ChestRewardData> rewards = GetChestRewards();
    return rewards.empty() ? nullptr : Clamped(rewards, chestIndex).Reward;
}

// --- The screen -----------------------------------------------------------------------------------------------------

void LuckyBoardComponent::SwitchSkipAnimations() {
    Data().SkipAnimations = !Data().SkipAnimations;
}

void LuckyBoardComponent::OnPopupOpened() {
    IsVisible = true;
}

void LuckyBoardComponent::OnPopupClosed() {
    IsVisible = false;
}

std::vector<Ref<IPurchaseProduct>> LuckyBoardComponent::GetPurchaseProducts() {
    return GetPackPurchaseProducts();
}

// --- The launch -----------------------------------------------------------------------------------------------------

void LuckyBoardComponent::OnActivated() {
    Data().Position = 0;
    Data().MainRewardIndex = MainRewardChoice::ForLaunch(ActivatedNum(), GetMainRewardsList());
    GenerateBoardRewards();
}

void LuckyBoardComponent::OnBeforeDeactivated() {
    SendCompensation();
}

void LuckyBoardComponent::SendCompensation() {
    std::vector<std::int32_t> chests;
    while (Data().PendingChestOpenings > 0) {
        chests.push_back(ResolveChestReward().Index);
    }
    const std::vector<std::int32_t> milestones =
        Milestones::Collectable(GetAttemptsRewards(), Data().CollectedAttemptsRewards, Data().MadeAttempts);
    if (chests.empty() && milestones.empty()) {
        return;
    }
    const CompensationMail mail{.Header = "lucky_board.mail.header",
                                .Text = "lucky_board.mail.text",
                                .Reciever = "lucky_board.mail.receiver",
                                .ProviderId = LuckyBoardCompensationProvider::Id};
    mail.Send(Owner().Mailbox(),
              LuckyBoardCompensationProvider::Data::ToJsonFrom(milestones, chests, Data().MainRewardIndex));
    Data().CollectedAttemptsRewards.insert(milestones.begin(), milestones.end());
}

}
