/*
 * Checks a single mining cell through its life: made by the factory from a type, a saved record or
 * a preset, changed through chained setters that raise events, copied, and written to and read
 * from JSON. The factory resolves the ids in a record against the configuration, so a cell holds
 * the item and background themselves while the saved form holds only ids. Bad input is treated in
 * two ways: an unknown type passed to the factory throws, while a damaged saved record is reported
 * and replaced by sand.
 */
#include "MiningFieldFixture.h"
#include "SavedCellSample.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Serializer.h"
#include "modes/mining/dig/MiningCellData.h"

namespace game {
namespace {

using MiningCellTest = MiningFieldTest;

/// Counts each of a cell's events.
struct EventCounts {
    int Type = 0;
    int Health = 0;
    int Unlocked = 0;
    int Item = 0;
    int Background = 0;

    // The handlers keep a pointer to this object, so it must stay where it was built, and the cell
    // must raise no event once it is gone.
    explicit EventCounts(IMiningCell& cell) {
        cell.OnTypeChanged().Add([this] { ++Type; });
        cell.OnHealthChanged().Add([this] { ++Health; });
        cell.OnUnlockedChanged().Add([this] { ++Unlocked; });
        cell.OnItemChanged().Add([this] { ++Item; });
        cell.OnBackgroundChanged().Add([this] { ++Background; });
    }
};

TEST_F(MiningCellTest, SettersRaiseOnlyOnAChange) {
    Ref<MiningCell> cell = Cells.CreateStone();
    EventCounts counts(*cell);
    // These are the values a new stone cell already has, so each setter has to compare before it
    // raises.
    cell->SetType(MiningCellType::Stone).SetHealth(2).SetUnlocked(false).SetItem(nullptr);
    cell->SetBackground(nullptr, {0, 0});
    EXPECT_EQ(counts.Type + counts.Health + counts.Unlocked + counts.Item + counts.Background, 0);

    // The value is limited before it is compared: -3 takes the health from 2 to 0 and raises once,
    // then -1 also becomes 0 and raises nothing.
    cell->SetHealth(-3);
    EXPECT_EQ(cell->Health(), 0) << "health never falls below 0";
    cell->SetHealth(-1);
    EXPECT_EQ(counts.Health, 1);

    cell->SetItem(Config->AllItems[0]).SetItem(Config->AllItems[0]);
    EXPECT_EQ(counts.Item, 1) << "items compare by identity";

    const MiningBackgroundConfig* rocks = Helper.GetBackgroundConfig("Rocks");
    cell->SetBackground(rocks, {1, 0});
    cell->SetBackground(rocks, {1, 0});
    cell->SetBackground(rocks, {1, 1});
    EXPECT_EQ(counts.Background, 2) << "a new index alone is a change";
}

TEST_F(MiningCellTest, CopyKeepsTheValuesButNoSubscribers) {
    Ref<MiningCell> cell = Cells.CreateStone();
    cell->SetUnlocked(true).SetItem(Config->AllItems[0]).SetBackground(Helper.GetBackgroundConfig("Rocks"), {2, 1});
    EventCounts counts(*cell);
    Ref<MiningCell> copy = cell->Copy();
    EXPECT_EQ(copy->Type(), MiningCellType::Stone);
    EXPECT_EQ(copy->Health(), 2);
    EXPECT_TRUE(copy->IsUnlocked());
    // The item is shared with the original rather than cloned, which matters because items compare
    // by identity.
    EXPECT_EQ(copy->Item().Get(), Config->AllItems[0].Get());
    EXPECT_EQ(copy->BackgroundIndex(), (Vector2Int{2, 1}));
    copy->SetHealth(1);
    EXPECT_EQ(counts.Health, 0);
    EXPECT_EQ(cell->Health(), 2);
}

TEST_F(MiningCellTest, FactoryMakesEachTypeLockedWithItsHealth) {
    struct Case {
        MiningCellType Type;
        std::int32_t Health;
    };
    for (const Case& c : {Case{MiningCellType::Empty, 0}, Case{MiningCellType::Sand, 1}, Case{MiningCellType::Stone, 2},
                          Case{MiningCellType::Indestructible, 1}}) {
        const Ref<MiningCell> cell = Cells.Create(c.Type);
        EXPECT_EQ(cell->Type(), c.Type);
        EXPECT_EQ(cell->Health(), c.Health);
        EXPECT_FALSE(cell->IsUnlocked());
        EXPECT_FALSE(cell->Item());
    }
    // A value outside the known types must fail here, as there is no health to give such a cell.
    EXPECT_ANY_THROW(Cells.Create(static_cast<MiningCellType>(7)));
}

TEST_F(MiningCellTest, SavedCellFindsItsItemAndBackgroundOrNone) {
    MiningCellData saved = SavedCellSample();
    saved.ItemId = 1;  // the gold item
    const Ref<MiningCell> cell = Cells.CreateFrom(saved);
    EXPECT_EQ(cell->Item().Get(), Config->AllItems[0].Get());
    EXPECT_EQ(cell->Background(), Helper.GetBackgroundConfig("Rocks"));
    EXPECT_EQ(cell->BackgroundIndex(), (Vector2Int{1, 0}));
    EXPECT_TRUE(cell->IsUnlocked());

    // Ids that the configuration no longer knows are dropped without failing, so a save outlives
    // the removal of an item or a background. The saved index {1, 0} goes too, as it means nothing
    // without its background.
    saved.ItemId = 99;
    saved.BackId = "Gone";
    const Ref<MiningCell> orphan = Cells.CreateFrom(saved);
    EXPECT_FALSE(orphan->Item());
    EXPECT_EQ(orphan->Background(), nullptr);
    EXPECT_EQ(orphan->BackgroundIndex(), (Vector2Int{0, 0})) << "no background, no index";
}

TEST_F(MiningCellTest, PresetCellTakesItsTypeAndBackgroundButNoItem) {
    MiningPresetConfig::CellData preset;
    preset.Type = MiningCellType::Stone;
    // The preset does name an item, so the empty item below shows that the factory leaves it out.
    preset.Item = Config->AllItems[0];
    preset.BackId = "Rocks";
    preset.BackIndex = {0, 2};
    const Ref<MiningCell> cell = Cells.CreateFrom(preset);
    EXPECT_EQ(cell->Health(), 2);
    EXPECT_FALSE(cell->Item()) << "the generator gives the item";
    EXPECT_EQ(cell->BackgroundIndex(), (Vector2Int{0, 2}));
}

TEST(MiningCellDataTest, IsSavedPackedAndReadBack) {
    const MiningCellData cell = SavedCellSample();
    const Json json = engine::Serializer::Write(cell);
    // The order of the numbers in A is part of the saved form: changing it would misread records
    // already written.
    EXPECT_EQ(json.Dump(), R"({"A":[2,1,1,7,1,0],"B":"Rocks"})");

    MiningCellData read;
    engine::Serializer::Read(read, json);
    ExpectSavedCellSample(read);
}

TEST_F(MiningCellTest, DamagedSavedRecordsReadAsSand) {
    // The first list has three of its six numbers, the second begins with a type that does not
    // exist. Either way the whole cell becomes locked sand, with nothing kept from the part that
    // could be read.
    for (const char* text : {R"({"A":[2,1,1],"B":""})", R"({"A":[9,1,1,0,0,0],"B":""})"}) {
        MiningCellData read;
        engine::Serializer::Read(read, Json::Parse(text));
        EXPECT_EQ(read.Type, MiningCellType::Sand) << text;
        EXPECT_EQ(read.Health, 1) << text;
        EXPECT_FALSE(read.IsUnlocked) << text;
        EXPECT_TRUE(TakeError("[MiningCellData]")) << text;
    }
    MiningCellData empty;
    // An empty list is no error, but it ends the reading: the "x" in B is not taken over.
    engine::Serializer::Read(empty, Json::Parse(R"({"A":[],"B":"x"})"));
    EXPECT_EQ(empty.Type, MiningCellType::Empty) << "an empty record keeps the defaults";
    EXPECT_EQ(empty.BackId, "");
}

}
}
