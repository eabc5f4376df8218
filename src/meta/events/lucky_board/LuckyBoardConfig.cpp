/*
 * Declares the board asset's fields and checks that an enabled board can be played. The build hook
 * and the content check both run their base class's step and then ThrowFault, which throws the
 * asset's name followed by whatever FindFault returns. FindFault asks about the cells, then the
 * cell rewards, then the chest, and stops at the first complaint, so one run reports one fault.
 * Throughout these checks an empty string means success.
 */
#include "meta/events/lucky_board/LuckyBoardConfig.h"

#include "engine/format/Format.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/events/buttons/EventPackUI.h"
#include "meta/events/chance/MainRewardGuarantee.h"
#include "meta/events/lucky_board/LuckyBoardChancesUI.h"
#include "meta/events/lucky_board/LuckyBoardUI.h"
#include "meta/gacha/OpenGachaChestUpgradeUI.h"
#include "meta/rewards/resources/MetaResourceKinds.h"

#include <algorithm>

namespace game {

DESCRIBE_ENUM(LuckyBoardConfig::CellType, Reward, Start, Chest);

DESCRIBE(LuckyBoardConfig::ChestRewardData) {
    FIELD(Reward).Optional();
    FIELD(Weight).Optional();
    FIELD(Limit).Optional();
    FIELD(Stars).Optional();
}

DESCRIBE(LuckyBoardConfig::MainRewardData) {
    FIELD(Weight).Optional();
    FIELD(Limit).Optional();
    FIELD(MinAttempts).Optional();
    FIELD(MaxAttempts).Optional();
    FIELD(Rewards).Optional();
}

DESCRIBE(LuckyBoardConfig::ChestData) {
    FIELD(Rewards).Optional();
    FIELD(MainReward).Optional();
    FIELD(OpenChestUI).Optional();
}

DESCRIBE(LuckyBoardConfig::AttemptsRewardData) {
    FIELD(Attempts);
    FIELD(Reward).Optional();
}

DESCRIBE(LuckyBoardConfig, EventActiveByTimeConfig) {
    FIELD(DiceResults);
    FIELD(NotificationAttemptsCount);
    FIELD(DicesResource);
    FIELD(FreeAttemptsDaily);
    FIELD(Cells);
    FIELD(CellRewards);
    FIELD(Chest);
    FIELD(AttemptsRewards).Optional();
    FIELD(CellBackByRarity).Optional();
    FIELD(LuckyBoardUI).Optional();
    FIELD(DiscountUI).Optional();
    FIELD(ChancesUI).Optional();
}

// With three backs the last index is 2, so rarity 5 takes back 2 and rarity -1 takes back 0.
Ref<Sprite> LuckyBoardConfig::GetCellBack(std::int32_t rarity) const {
    // An empty list would make the upper bound -1, and std::clamp is undefined when its upper
    // bound is below its lower one.
    if (CellBackByRarity.empty()) {
        return nullptr;
    }
    const auto last = static_cast<std::int32_t>(CellBackByRarity.size()) - 1;
    return CellBackByRarity[static_cast<std::size_t>(std::clamp(rarity, 0, last))];
}

void LuckyBoardConfig::OnPreprocessBuild() {
    EventActiveByTimeConfig::OnPreprocessBuild();
    ThrowFault();
}

void LuckyBoardConfig::CheckContent() const {
    EventActiveByTimeConfig::CheckContent();
    ThrowFault();
}

void LuckyBoardConfig::ThrowFault() const {
    const std::string fault = FindFault();
    if (fault.empty()) {
        return;
    }
    Throw(std::string(AssetName()) + fault);
}

std::string LuckyBoardConfig::FindFault() const {
    // A disabled board passes whatever it holds, so a half-filled asset does not stop a build
    // until it is enabled.
    if (!Enabled) {
        return {};
    }
    if (const std::string reason = CheckCells(); !reason.empty()) {
        return ": невалидный список Cells — " + reason;
    }
    if (const std::string reason = CheckCellRewards(); !reason.empty()) {
        return ": невалидный список CellRewards — " + reason;
    }
    if (const std::string reason = CheckChest(); !reason.empty()) {
        return ": невалидный Chest — " + reason;
    }
    return {};
}

std::string LuckyBoardConfig::CheckCells() const {
    if (Cells.empty()) {
        return "Список клеток пуст";
    }
    // Reading the front relies on the emptiness check above, so keep that order.
    if (Cells.front() != CellType::Start) {
        return "Клетка 0 должна быть Start: с неё начинается ход и по ней идёт перегенерация";
    }
    // The front is known to be Start by now, so the count is at least 1 and this catches a second
    // one: Start, Reward, Start counts 2.
    if (std::count(Cells.begin(), Cells.end(), CellType::Start) != 1) {
        return "Клетка Start должна быть ровно одна";
    }
    if (std::count(Cells.begin(), Cells.end(), CellType::Chest) != 1) {
        return "Клетка Chest должна быть ровно одна";
    }
    return {};
}

std::string LuckyBoardConfig::CheckCellRewards() const {
    // An empty list fails here too, since any_of over nothing is false. One positive weight is
    // enough; the other entries may have weight 0.
    const bool anyWeight = std::any_of(CellRewards.begin(), CellRewards.end(),
                                       [](const WeightedRewardData& entry) { return entry.Weight > 0; });
    if (!anyWeight) {
        return "Нужна хотя бы одна награда клетки с весом больше нуля";
    }
    // Entries with weight 0 need a Reward as well.
    const bool anyEmpty = std::any_of(CellRewards.begin(), CellRewards.end(),
                                      [](const WeightedRewardData& entry) { return !entry.Reward; });
    if (anyEmpty) {
        return "У клеточной награды не задан Reward";
    }
    return {};
}

std::string LuckyBoardConfig::CheckChest() const {
    const MainRewardData& main = Chest.MainReward;
    // The rule for the window belongs to MainRewardGuarantee, whose message is passed on
    // unchanged.
    if (const std::string window = MainRewardGuarantee::CheckWindow(main.MinAttempts, main.MaxAttempts);
        !window.empty()) {
        return window;
    }
    if (main.Rewards.empty()) {
        return "У главной награды пустой список наград";
    }
    if (main.Weight <= 0) {
        return "У главной награды должен быть вес больше нуля, иначе она выпадает только по гарантии";
    }
    const auto& rewards = Chest.Rewards;
    // Limited rewards can run out, so one ordinary reward has to stay in the pool for good. Weight
    // 1 with Limit 0 qualifies; Weight 5 with Limit 3 does not.
    const bool anyUnlimited = std::any_of(rewards.begin(), rewards.end(), [](const ChestRewardData& entry) {
        return entry.Weight >= 1 && entry.Limit <= 0;
    });
    if (!anyUnlimited) {
        return "Нужна хотя бы одна награда сундука без Limit и с весом больше нуля";
    }
    const bool anyEmpty =
        std::any_of(rewards.begin(), rewards.end(), [](const ChestRewardData& entry) { return !entry.Reward; });
    if (anyEmpty) {
        return "У награды сундука не задан Reward";
    }
    return CheckChestScreen();
}

std::string LuckyBoardConfig::CheckChestScreen() const {
    if (!Chest.OpenChestUI) {
        return "Не задан OpenChestUI — экран открытия сундука";
    }
    // The screen's range has to cover 2..5 entirely: 1..6 passes, 3..5 fails at the low end and
    // 2..4 at the high end. The Stars of single rewards are not compared here.
    const std::int32_t smallest = Chest.OpenChestUI->PredefinedMinStars();
    const std::int32_t largest = Chest.OpenChestUI->PredefinedMaxStars();
    if (smallest <= MinChestStars && largest >= MainRewardStars) {
        return {};
    }
    return engine::Format("Экран открытия даёт звёзды {0}..{1}, ", smallest, largest) +
           engine::Format("а конфиг рассчитан на {0}..{1}", MinChestStars, MainRewardStars);
}

}
