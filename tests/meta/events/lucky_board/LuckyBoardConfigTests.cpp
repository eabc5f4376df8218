/*
 * Tests three separate parts of the lucky board: the config's own validation, the rounding of the
 * main reward's shown chance, and the index the milestone list scrolls from. The validation test
 * is a table in which each row gets a fresh sound board, changes it, and compares the whole text
 * from FindFault, so both the wording and the part named in it are pinned. The other two call
 * static functions with literal numbers and need no board.
 */
#include "meta/events/lucky_board/LuckyBoardAttemptRewardsListUI.h"
#include "meta/events/lucky_board/LuckyBoardChancesUI.h"
#include "meta/events/lucky_board/LuckyBoardConfig.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {

using CellType = LuckyBoardConfig::CellType;

/// An enabled board that passes every check but the chest screen's, which no test here spawns.
Ref<LuckyBoardConfig> SoundBoard() {
    // Each call builds new config and reward objects, so a case may mutate its board freely
    // without touching the next one.
    Ref<LuckyBoardConfig> config = New<LuckyBoardConfig>();
    config->Enabled = true;
    config->Cells = {CellType::Start, CellType::Reward, CellType::Chest, CellType::Reward};
    WeightedRewardData cell;
    cell.Reward = New<GoldReward>(10);
    cell.Weight = 1;
    // There is only one cell reward, so zeroing its weight leaves the board with nothing to draw.
    config->CellRewards = {cell};
    LuckyBoardConfig::ChestRewardData chest;
    chest.Reward = New<GoldReward>(100);
    chest.Weight = 1;
    config->Chest.Rewards = {chest};
    // MaxAttempts, MinAttempts and Weight keep their defaults, so those defaults must themselves
    // pass the checks, or the unchanged board would never reach the screen fault.
    config->Chest.MainReward.Rewards = {New<GemsReward>(500)};
    return config;
}

// The fault left when everything before it passes, since SoundBoard sets no OpenChestUI.
const std::string NoScreen = ": невалидный Chest — Не задан OpenChestUI — экран открытия сундука";

TEST(LuckyBoardConfigTest, TheFirstFaultOfTheBoardIsNamedWithItsPart) {
    // `change` edits the board in place, and `fault` is the full expected text, not a fragment.
    struct Case {
        std::string name;
        std::function<void(LuckyBoardConfig&)> change;
        std::string fault;
    };
    const std::string cells = ": невалидный список Cells — ";
    const std::string rewards = ": невалидный список CellRewards — ";
    const std::string chest = ": невалидный Chest — ";
    // Rows break a single rule where they can: the two-start board still has exactly one chest, so
    // only the start count can be reported.
    const std::vector<Case> cases = {
        {"a sound board reaches the screen check", [](LuckyBoardConfig&) {}, NoScreen},
        {"no cells", [](LuckyBoardConfig& c) { c.Cells.clear(); }, cells + "Список клеток пуст"},
        {"the start elsewhere",
         [](LuckyBoardConfig& c) { c.Cells = {CellType::Reward, CellType::Start, CellType::Chest}; },
         cells + "Клетка 0 должна быть Start: с неё начинается ход и по ней идёт перегенерация"},
        {"two starts", [](LuckyBoardConfig& c) { c.Cells = {CellType::Start, CellType::Start, CellType::Chest}; },
         cells + "Клетка Start должна быть ровно одна"},
        {"two chests", [](LuckyBoardConfig& c) { c.Cells = {CellType::Start, CellType::Chest, CellType::Chest}; },
         cells + "Клетка Chest должна быть ровно одна"},
        {"no chest", [](LuckyBoardConfig& c) { c.Cells = {CellType::Start, CellType::Reward}; },
         cells + "Клетка Chest должна быть ровно одна"},
        {"no weighted cell reward", [](LuckyBoardConfig& c) { c.CellRewards[0].Weight = 0; },
         rewards + "Нужна хотя бы одна награда клетки с весом больше нуля"},
        {"a cell reward without a reward",
         [](LuckyBoardConfig& c) {
             // The original reward keeps its weight of 1, so the list still has something to draw.
             // The added entry has weight 0 and is reported all the same: a missing Reward counts
             // even where it could not be drawn.
             c.CellRewards.push_back({});
             c.CellRewards[1].Weight = 0;
         },
         rewards + "У клеточной награды не задан Reward"},
        {"no window", [](LuckyBoardConfig& c) { c.Chest.MainReward.MaxAttempts = 0; },
         chest + "MaxAttempts должен быть больше нуля, иначе гарантия главной награды выключена"},
        {"a window that never opens", [](LuckyBoardConfig& c) { c.Chest.MainReward.MinAttempts = 10; },
         chest + "MinAttempts должен быть в диапазоне [0, MaxAttempts)"},
        {"no main rewards", [](LuckyBoardConfig& c) { c.Chest.MainReward.Rewards.clear(); },
         chest + "У главной награды пустой список наград"},
        {"a main reward without weight", [](LuckyBoardConfig& c) { c.Chest.MainReward.Weight = 0; },
         chest + "У главной награды должен быть вес больше нуля, иначе она выпадает только по гарантии"},
        {"only limited chest rewards", [](LuckyBoardConfig& c) { c.Chest.Rewards[0].Limit = 3; },
         chest + "Нужна хотя бы одна награда сундука без Limit и с весом больше нуля"},
        {"a chest reward without a reward", [](LuckyBoardConfig& c) { c.Chest.Rewards.push_back({}); },
         chest + "У награды сундука не задан Reward"},
    };
    for (const Case& test : cases) {
        Ref<LuckyBoardConfig> config = SoundBoard();
        test.change(*config);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's
        // name tells which one failed.
        EXPECT_EQ(config->FindFault(), test.fault) << test.name;
    }
}

TEST(LuckyBoardConfigTest, ADisabledBoardPassesWhateverItHolds) {
    Ref<LuckyBoardConfig> config = SoundBoard();
    config->Enabled = false;
    // Empty cells alone would be a fault on an enabled board, so the empty result can come only
    // from the Enabled flag.
    config->Cells.clear();
    config->Chest = {};
    EXPECT_EQ(config->FindFault(), "");
}

TEST(LuckyBoardChancesTest, TheMainChanceIsRoundedToTheEvenNeighbour) {
    // The first argument is the main weight and the list holds the others: 1 / (1 + 30 + 30 + 39)
    // is exactly 1%.
    EXPECT_EQ(LuckyBoardChancesUI::MainChancePercent(1, {30, 30, 39}), 1);
    EXPECT_EQ(LuckyBoardChancesUI::MainChancePercent(1, {199}), 0) << "0.5 rounds to 0";
    // 3 of 200 is 1.5%, and 1 of 200 above is 0.5%. The pair is needed: rounding halves up would
    // give 1 and 2, cutting them off 0 and 1, and only rounding to even gives 0 and 2.
    EXPECT_EQ(LuckyBoardChancesUI::MainChancePercent(3, {197}), 2) << "1.5 rounds to 2";
    // With no weights at all the total is zero, and the answer must be 0 rather than the result of
    // a division by it.
    EXPECT_EQ(LuckyBoardChancesUI::MainChancePercent(0, {}), 0);
}

TEST(LuckyBoardMilestoneListTest, TheListScrollsFromTheFirstMilestoneNotCollected) {
    std::vector<bool> collected(10, false);
    collected[0] = collected[1] = collected[2] = true;
    const int notCollected = LuckyBoardAttemptRewardsListUI::FindNotCollected(collected);
    EXPECT_EQ(notCollected, 3);
    // Pins ScrollOffset at 3, as 3 + 3 = 6.
    EXPECT_EQ(notCollected + LuckyBoardAttemptRewardsListUI::ScrollOffset, 6);
    // With nothing left to collect the result is the last index, 3 of 0..3, not one past the end.
    EXPECT_EQ(LuckyBoardAttemptRewardsListUI::FindNotCollected(std::vector<bool>(4, true)), 3) << "all collected";
}

}
}
