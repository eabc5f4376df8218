/*
 * Checks how a mining cell becomes layered sprites: the tile, the borders of its four quarters and
 * the cover of a locked cell. Most tests write letters into the animated field, build CellSprites
 * over one cell and read its lists back sorted from the lowest sprite up. The layout has to be in
 * place before the sprites are built, as the neighbours decide the borders. Later changes go
 * through the cell itself, and a fade moves on only when the test calls Update or completes it.
 * The last two tests fill sprite lists directly, without a cell.
 */
#include "../MiningProfileFixture.h"
#include "modes/mining/dig/MiningCell.h"
#include "modes/mining/dig/screen/CellImagesUI.h"
#include "modes/mining/dig/screen/CellSprites.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace game {
namespace {

/// A game over the shipped configuration whose animated cells the tests lay out by hand.
class CellSpritesTest : public MiningProfileTest {
protected:
    CellSpritesTest() : Game(Mining().LoadMiningGame()) {}

    /// Row by row from (0, top), one letter a cell: '.' empty, 'S' sand, 'H' stone, 'X' indestructible; a capital
    /// letter or '.' is unlocked, a lower-case one ('e' for empty) locked.
    void Lay(std::int32_t top, const std::vector<std::string>& rows) const {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (std::size_t column = 0; column < rows[row].size(); ++column) {
                const char letter = rows[row][column];
                // Rows go down as y grows: with top 40, the 'S' in {"..", ".S"} lands on (1, 41).
                MiningCell& cell = Cell(static_cast<std::int32_t>(column), top + static_cast<std::int32_t>(row));
                cell.SetType(TypeOf(letter)).SetHealth(TypeOf(letter) == MiningCellType::Empty ? 0 : 1);
                // '.' has no upper case, so it is tested by itself. The cast keeps isupper defined
                // where char is signed.
                cell.SetUnlocked(letter == '.' || std::isupper(static_cast<unsigned char>(letter)));
            }
        }
    }

    MiningCell& Cell(std::int32_t x, std::int32_t y) const {
        // A reference cast throws std::bad_cast on a cell of another class, so a wrong field fails
        // at once instead of giving a null pointer.
        return dynamic_cast<MiningCell&>(Game->AnimatedField().GetCell(x, y));
    }

    // Both '.' and 'e' reach the default, and so does a mistyped letter, which silently lays an
    // empty cell.
    static MiningCellType TypeOf(char letter) {
        switch (std::tolower(static_cast<unsigned char>(letter))) {
        case 's':
            return MiningCellType::Sand;
        case 'h':
            return MiningCellType::Stone;
        case 'x':
            return MiningCellType::Indestructible;
        default:
            return MiningCellType::Empty;
        }
    }

    // The two numbers point from the cell's middle to the quarter: (1, 1) is right bottom and (1,
    // -1) right top, because y grows downwards.
    const MiningConfig::CornerSprites& TileCorner(MiningCellType type, std::int32_t nx, std::int32_t ny) const {
        return *Config->Sprites.GetTileSprites(type)->CornerSprites.GetSprites(nx, ny);
    }

    // Returns a copy, so a result kept by a test does not follow later changes of the list.
    static std::vector<VisibleSprite> Shown(const IReadOnlySpritesList& list) { return list.SortedSprites(); }

    std::unique_ptr<MiningGame> Game;
};

TEST_F(CellSpritesTest, NeighboursOfAHigherOrderLayTheirEdgesAndCornersOverAQuarter) {
    const std::int32_t top = 40;
    struct Case {
        const char* Name;
        std::vector<std::string> Rows;  ///< The cell at (0, top) and its lower-right neighbours.
        std::vector<const Sprite*> Expected;
    };
    const MiningConfig::CornerSprites& sand = TileCorner(MiningCellType::Sand, 1, 1);
    const MiningConfig::CornerSprites& stone = TileCorner(MiningCellType::Stone, 1, 1);
    // Expected lists the lowest sprite first. In the third case the open cell has stone on its
    // right and sand below and diagonally: the sand gives the top-bottom edge, the stone the
    // left-right edge above it, and the diagonal sand adds no corner of its own.
    const std::vector<Case> cases = {
        {"sand right and below joins in the inner corner", {".S", "SS"}, {sand.InnerCorner.Get()}},
        {"sand only diagonally shows its outer corner", {"..", ".S"}, {sand.OuterCorner.Get()}},
        {"stone's edge lies over sand's", {".H", "SS"}, {sand.TopBottom.Get(), stone.LeftRight.Get()}},
        {"sand inside sand has no border", {"SS", "SS"}, {}},
    };
    for (const Case& test : cases) {
        // The cases share the same four cells, so every layout has to fill all of them or it would
        // inherit a neighbour from the case before.
        Lay(top, test.Rows);
        const Ref<CellSprites> sprites = New<CellSprites>(*Game, 0, top);
        std::vector<const Sprite*> shown;
        for (const VisibleSprite& sprite : Shown(sprites->RightBottom().TileBorders())) {
            shown.push_back(sprite.Sprite.Get());
        }
        EXPECT_EQ(shown, test.Expected) << test.Name;
    }
}

TEST_F(CellSpritesTest, OnlyTheLowerOrderSideOfAnEdgeShowsIt) {
    const std::int32_t top = 40;
    // Columns 0 to 2 are sand and column 3 is stone. The layout starts one row above the tested
    // cells, so that those have known neighbours above and below as well as beside them.
    Lay(top - 1, {"SSSH", "SSSH", "SSSH"});
    const Ref<CellSprites> sand = New<CellSprites>(*Game, 2, top);
    const Ref<CellSprites> stone = New<CellSprites>(*Game, 3, top);
    // Both right quarters of the sand cell face stone, so each holds one straight edge; the
    // vertical sign picks the matching corner set.
    for (CellCornerSprites* quarter : {&sand->RightTop(), &sand->RightBottom()}) {
        ASSERT_EQ(Shown(quarter->TileBorders()).size(), 1u);
        EXPECT_EQ(Shown(quarter->TileBorders())[0].Sprite.Get(),
                  TileCorner(MiningCellType::Stone, 1, quarter == &sand->RightTop() ? -1 : 1).LeftRight.Get());
    }
    // The sand's left side meets more sand, and the stone's left side meets a material of lower
    // order, so neither draws a border.
    EXPECT_TRUE(Shown(sand->LeftTop().TileBorders()).empty());
    EXPECT_TRUE(Shown(stone->LeftTop().TileBorders()).empty());
    EXPECT_TRUE(Shown(stone->LeftBottom().TileBorders()).empty());
}

TEST_F(CellSpritesTest, TheFieldsLeftEdgeCountsAsLockedEmptySpace) {
    const std::int32_t top = 40;
    // All six cells are open and empty, so a locked border can come only from the positions left
    // of column 0.
    Lay(top - 1, {"..", "..", ".."});
    const Ref<CellSprites> sprites = New<CellSprites>(*Game, 0, top);
    // Ends the fades first, so that the checks see the settled borders and not one still on its
    // way in or out.
    sprites->ForceCompleteAnimations();
    EXPECT_TRUE(Shown(sprites->LeftTop().TileBorders()).empty());
    const std::vector<VisibleSprite> locked = Shown(sprites->LeftTop().LockedBorders());
    ASSERT_EQ(locked.size(), 1u);
    // The left neighbour and the upper-left one both lie outside the field and count as locked,
    // which makes a straight edge and not a corner.
    EXPECT_EQ(locked[0].Sprite.Get(), Config->Sprites.LockedSprites.CornerSprites.LeftTopCorner.LeftRight.Get());
    EXPECT_TRUE(Shown(sprites->RightTop().LockedBorders()).empty());
}

TEST_F(CellSpritesTest, TheCoverFadesOutWhenUnlockedAndBackFromWhereItWas) {
    const std::int32_t top = 40;
    // The lower-case letter lays locked sand, so the cover starts out shown.
    Lay(top, {"s"});
    const Ref<CellSprites> sprites = New<CellSprites>(*Game, 0, top);
    sprites->ForceCompleteAnimations();
    ASSERT_EQ(Shown(sprites->Locked()).size(), 1u);
    EXPECT_FLOAT_EQ(Shown(sprites->Locked())[0].Alpha, 1.0f);

    const float speed = Config->Animations.LockedCells.DisappearSpeed;
    Cell(0, top).SetUnlocked(true);
    // The speed is alpha per second, so 0.5 / speed seconds take the cover from 1 to 0.5 whatever
    // the configuration says.
    sprites->Update(0.5f / speed);
    EXPECT_NEAR(Shown(sprites->Locked())[0].Alpha, 0.5f, 1e-4f);

    Cell(0, top).SetUnlocked(false);
    // A quarter of the full fade adds 0.25 to the 0.5 reached. A cover that started again from 0
    // would read 0.25 here.
    sprites->Update(0.25f / speed);
    EXPECT_NEAR(Shown(sprites->Locked())[0].Alpha, 0.75f, 1e-4f) << "it comes back from the alpha it had reached";

    Cell(0, top).SetUnlocked(true);
    // From 0.75 a whole fade would go below zero. The cover stops at 0, leaves the list and needs
    // no more updates.
    sprites->Update(1.0f / speed);
    EXPECT_TRUE(Shown(sprites->Locked()).empty());
    EXPECT_FALSE(sprites->HasAnythingToUpdate());
}

TEST_F(CellSpritesTest, TheTileFollowsTypeAndHealth) {
    const std::int32_t top = 40;
    Lay(top, {"H"});
    MiningCell& cell = Cell(0, top);
    // Lay gives stone one point of health, so it is raised before the sprites are built to leave
    // room for a visible drop.
    cell.SetHealth(2);
    const Ref<CellSprites> sprites = New<CellSprites>(*Game, 0, top);
    const MiningConfig::TilesSpritesData& stone = *Config->Sprites.GetTileSprites(MiningCellType::Stone);
    ASSERT_EQ(Shown(sprites->Tiles()).size(), 1u);
    EXPECT_EQ(Shown(sprites->Tiles())[0].Sprite, stone.GetSpriteByHealth(2));
    // No Update comes between the change and the check: the tile follows the cell at once, unlike
    // the cover, which fades.
    cell.SetHealth(1);
    EXPECT_EQ(Shown(sprites->Tiles())[0].Sprite, stone.GetSpriteByHealth(1));
    cell.SetType(MiningCellType::Empty).SetHealth(0);
    EXPECT_TRUE(Shown(sprites->Tiles()).empty());
}

TEST_F(CellSpritesTest, CellImagesShowVisibleSpritesInOrderAndCopyTheirFirstImage) {
    // The one child image is the pattern for the others. Its alpha of 80 hexadecimal is 128 / 255,
    // about 0.502, hence the tolerance of 0.01 below.
    const Handle<CellImagesUI> images = SpawnWith<CellImagesUI>(
        R"({ "Rect": "Fill", "CellImagesUI": {}, "Children": [ { "Name": "Image", "Rect": "Fill",
             "Image": { "Color": "#ffffff80" } } ] })");
    const Ref<ImmediateSpritesList> list = New<ImmediateSpritesList>();
    const MiningConfig::CornerSprites& sand = TileCorner(MiningCellType::Sand, 1, 1);
    // The sprites come out of order and with a null one. The null takes no image, and order 1 puts
    // the top-bottom edge before the left-right edge of order 2.
    list->SetActiveSprites({{sand.LeftRight, 2}, {sand.TopBottom, 1}, {nullptr, 3}});
    images->SetTo(list);
    ASSERT_EQ(images->ActiveCount(), 2);
    std::vector<Handle<engine::Image>> shown;
    for (const Handle<engine::Image>& image : images->GetComponentsInChildren<engine::Image>()) {
        shown.push_back(image);
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->GetSprite(), sand.TopBottom);
    EXPECT_EQ(shown[1]->GetSprite(), sand.LeftRight);
    EXPECT_NEAR(shown[1]->Alpha(), 0.5f, 0.01f) << "a copy keeps the first image's own alpha";

    // A sprite new to an animated list starts at alpha 0, and no Update is called here, so the
    // list has an entry but nothing to show.
    const Ref<AnimatedSpritesList> fading = New<AnimatedSpritesList>([] { return 1.0f; });
    fading->SetActiveSprites({{sand.InnerCorner, 1}});
    images->SetTo(fading);
    EXPECT_EQ(images->ActiveCount(), 0) << "a sprite at alpha 0 takes no image";
    EXPECT_TRUE(images->GetComponentsInChildren<engine::Image>().empty());
}

TEST_F(CellSpritesTest, AFadingSpriteKeepsItsFirstOrderWhileItStays) {
    const MiningConfig::CornerSprites& sand = TileCorner(MiningCellType::Sand, 1, 1);
    const Ref<AnimatedSpritesList> list = New<AnimatedSpritesList>([] { return 2.0f; });
    list->SetActiveSprites({{sand.LeftRight, 5}, {sand.TopBottom, 1}});
    // At a speed of 2, a quarter of a second brings both sprites to alpha 0.5, so the next call
    // meets them in the middle of their fade.
    list->Update(0.25f);
    // Asks for the left-right edge at order 0. If that were taken over, it would sort before the
    // top-bottom edge at 1; it keeps 5 and stays last.
    list->SetActiveSprites({{sand.LeftRight, 0}, {sand.TopBottom, 1}});
    ASSERT_EQ(list->SortedSprites().size(), 2u);
    EXPECT_EQ(list->SortedSprites()[1].Sprite, sand.LeftRight) << "the order it came with, not the new one";
    EXPECT_EQ(list->SpriteOrdersMap(sand.LeftRight.Get()), 5);
    // The second quarter of a second ends the fade at 1, which shows that setting the same sprites
    // again did not restart it.
    list->Update(0.25f);
    EXPECT_FALSE(list->HasAnythingToUpdate());
    EXPECT_FLOAT_EQ(list->SortedSprites()[0].Alpha, 1.0f);
}

}
}
