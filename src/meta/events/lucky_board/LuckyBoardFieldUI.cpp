/*
 * Draws the board and replays rolls whose outcome is already settled. Redraw takes the component's
 * board into DisplayedBoard and places the hero; Replay then changes only DisplayedBoard, step by
 * step, so the screen catches up with the profile as the steps play. SkipRoll is set from the
 * profile when a replay starts, and the walk and the wave look at it every frame, so setting it
 * midway cuts them short.
 */
#include "meta/events/lucky_board/LuckyBoardFieldUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "meta/events/lucky_board/LuckyBoardCellUI.h"
#include "meta/events/lucky_board/LuckyBoardHeroView.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/audio/SoundFx.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace game {

DESCRIBE(LuckyBoardFieldUI, Component) {
    FIELD(MainCells);
    FIELD(RefreshSound).Optional();
    FIELD(HeroView);
    FIELD(MoveSpeed).Optional();
    FIELD(RefreshFirst);
    FIELD(WaveSpeed).Optional();
    FIELD(LastDelay).Optional();
    FIELD(SkippedStepDelay).Optional();
    FIELD(FacingChangeThreshold).Optional();
}

Handle<LuckyBoardCellUI> LuckyBoardFieldUI::CellAt(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(MainCells.size())) {
        return {};
    }
    return MainCells[static_cast<std::size_t>(index)];
}

Vector3 LuckyBoardFieldUI::AnchorOf(std::int32_t index) const {
    const Handle<LuckyBoardCellUI> cell = CellAt(index);
    // Without a cell view the hero's own position stands in, so a move to a missing cell leaves
    // the hero where it is.
    return cell ? cell->HeroPosition->Position() : HeroView->GetTransform().Position();
}

// Only X and Y count. Dividing by the world scale keeps thresholds and speeds the same at any
// screen size: 3 world units at scale 0.5 are 6 field units. A scale of zero would divide by zero,
// so the raw distance is returned.
float LuckyBoardFieldUI::FieldDistance(Vector3 a, Vector3 b) const {
    const float scale = std::abs(GetTransform().WorldScale().X);
    const float distance = Vector2::Distance(a.XY(), b.XY());
    return scale > 0 ? distance / scale : distance;
}

void LuckyBoardFieldUI::Redraw() {
    DrawBoard(Profile().LuckyBoard().BoardRewards());
    PlaceHero(Profile().LuckyBoard().Position());
}

void LuckyBoardFieldUI::DrawBoard(const std::vector<std::int32_t>& board) {
    DisplayedBoard = board;
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(MainCells.size()); ++index) {
        DrawCell(index);
    }
}

void LuckyBoardFieldUI::DrawCell(std::int32_t index) {
    const Handle<LuckyBoardCellUI> cell = CellAt(index);
    if (!cell) {
        return;
    }
    // A board shorter than the list of views draws the rest as empty: with 18 entries and 20
    // views, cells 18 and 19.
    const bool known = index < static_cast<std::int32_t>(DisplayedBoard.size());
    const std::int32_t entry =
        known ? DisplayedBoard[static_cast<std::size_t>(index)] : LuckyBoardComponent::EmptyCellReward;
    cell->SetToBoardCell(index, entry, ChestTap);
}

void LuckyBoardFieldUI::PlaceHero(std::int32_t position) {
    const Handle<LuckyBoardCellUI> cell = CellAt(position);
    HeroView->GetTransform().SetPosition(AnchorOf(position));
    HeroView->SetFacing(cell && cell->HeroFacingLeft);
    HeroView->SetIdle();
}

// The roll and the opener are taken by value, so they live in the routine's frame and the
// references handed to PlayStep stay valid across its waits.
Routine LuckyBoardFieldUI::Replay(LuckyBoardComponent::RollDiceResult roll, ChestOpener openChest) {
    SkipRoll = Profile().LuckyBoard().SkipAnimations();
    std::int32_t current = roll.StartPosition;
    for (const LuckyBoardComponent::Step& step : roll.Steps) {
        co_yield MoveHero(current, step.Position);
        current = step.Position;
        co_yield PlayStep(step, openChest);
    }
}

Routine LuckyBoardFieldUI::PlayStep(const LuckyBoardComponent::Step& step, const ChestOpener& openChest) {
    const Handle<LuckyBoardCellUI> cell = CellAt(step.Position);
    if (cell) {
        cell->PlayStep();
    }
    switch (step.Kind) {
    case LuckyBoardComponent::StepKind::Reward:
        // The entry is emptied along with the view, otherwise a later DrawCell would bring the
        // taken reward back.
        if (step.Position < static_cast<std::int32_t>(DisplayedBoard.size())) {
            DisplayedBoard[static_cast<std::size_t>(step.Position)] = LuckyBoardComponent::EmptyCellReward;
        }
        if (cell) {
            cell->ShowEmpty();
            if (step.ReceivedRewards) {
                UI::ShowSimpleFlyEffects(step.ReceivedRewards->GetList(), cell->ItemIcon->GetTransform().Position());
            }
        }
        break;
    case LuckyBoardComponent::StepKind::BoardRefreshed:
        co_yield RefreshWave(step.Board);
        // The wave may stop early on a skip, and its cells change in callbacks of their own. This
        // full draw puts the whole new board on screen either way.
        DrawBoard(step.Board);
        break;
    case LuckyBoardComponent::StepKind::Chest: {
        // The flag is shared because the opener may keep the callback longer than this routine
        // lives. Without an opener it is set at once, so the replay does not wait forever.
        const auto closed = std::make_shared<bool>(false);
        if (openChest) {
            openChest([closed] { *closed = true; });
        } else {
            *closed = true;
        }
        while (!*closed) {
            co_yield NextFrame;
        }
        break;
    }
    case LuckyBoardComponent::StepKind::Move:
        break;
    }
}

Routine LuckyBoardFieldUI::MoveHero(std::int32_t from, std::int32_t to) {
    const Vector3 start = AnchorOf(from);
    const Vector3 end = AnchorOf(to);
    const float horizontal = FieldDistance({start.X, 0, 0}, {end.X, 0, 0});
    // A mostly vertical step keeps the current facing: at the default threshold of 1, a sideways
    // shift of 0.2 does not turn the hero.
    if (horizontal >= FacingChangeThreshold) {
        HeroView->SetFacing(end.X < start.X);
    }
    Transform& hero = HeroView->GetTransform();
    if (SkipRoll) {
        hero.SetPosition(end);
        HeroView->SetIdle();
        co_yield WaitSeconds(SkippedStepDelay);
        co_return;
    }
    // Each step takes the same time whatever its length: at speed 2 it is half a second. A speed
    // of zero or less gives 0, which skips the loop and puts the hero straight on the cell.
    const float duration = MoveSpeed > 0 ? 1.0f / MoveSpeed : 0.0f;
    Vector2 direction = (end - start).XY().Normalized();
    // The side is already shown by SetFacing, so X carries only the amount of lean and has the
    // same sign both ways.
    direction.X = std::abs(direction.X);
    HeroView->SetMoving(direction);
    float elapsed = 0;
    while (elapsed < duration && !SkipRoll) {
        co_yield NextFrame;
        elapsed += Time::Delta();
        // The cap stops a long frame from carrying the hero past the cell. If a skip ends the loop
        // early, the line after it finishes the move.
        const float share = std::min(1.0f, elapsed / duration);
        hero.SetPosition(start + (end - start) * share);
    }
    hero.SetPosition(end);
    HeroView->SetIdle();
}

Routine LuckyBoardFieldUI::RefreshWave(std::vector<std::int32_t> board) {
    if (SkipRoll) {
        co_return;
    }
    if (RefreshSound) {
        RefreshSound->PlaySound();
    }
    // Each cell starts its refresh once the front reaches its distance from RefreshFirst. At speed
    // 100, cells at 0, 50 and 120 start at once, after about 0.5 s and after about 1.2 s.
    const Vector3 origin = RefreshFirst->Position();
    std::vector<float> distances;
    std::vector<bool> reached(MainCells.size(), false);
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(MainCells.size()); ++index) {
        const Handle<LuckyBoardCellUI> cell = CellAt(index);
        distances.push_back(cell ? FieldDistance(origin, cell->GetTransform().Position()) : 0.0f);
    }
    // A cell's callback may run after this routine has ended, so it holds a handle to check and
    // shares ownership of the new board instead of referring to locals.
    const Handle<LuckyBoardFieldUI> self = this;
    const auto newBoard = std::make_shared<std::vector<std::int32_t>>(std::move(board));
    float front = 0;
    std::size_t remaining = MainCells.size();
    while (remaining > 0) {
        for (std::size_t index = 0; index < MainCells.size(); ++index) {
            if (reached[index] || distances[index] > front) {
                continue;
            }
            // A missing view is counted as reached too, otherwise remaining would never get to
            // zero.
            reached[index] = true;
            remaining -= 1;
            const auto cellIndex = static_cast<std::int32_t>(index);
            if (const Handle<LuckyBoardCellUI> cell = CellAt(cellIndex)) {
                cell->PlayRefresh([self, newBoard, cellIndex] {
                    if (!self) {
                        return;
                    }
                    // Each cell takes its new entry in its own callback, so the old and new
                    // rewards stand side by side while the wave passes. A cell beyond the new
                    // board's end is emptied.
                    if (cellIndex < static_cast<std::int32_t>(self->DisplayedBoard.size()) &&
                        cellIndex < static_cast<std::int32_t>(newBoard->size())) {
                        self->DisplayedBoard[static_cast<std::size_t>(cellIndex)] =
                            (*newBoard)[static_cast<std::size_t>(cellIndex)];
                    } else if (cellIndex < static_cast<std::int32_t>(self->DisplayedBoard.size())) {
                        self->DisplayedBoard[static_cast<std::size_t>(cellIndex)] =
                            LuckyBoardComponent::EmptyCellReward;
                    }
                    self->DrawCell(cellIndex);
                });
            }
        }
        if (remaining == 0) {
            break;
        }
        co_yield NextFrame;
        front += WaveSpeed * Time::Delta();
        if (SkipRoll) {
            co_return;
        }
    }
    // Leaves the cells reached last some time to play before PlayStep redraws the board.
    co_yield WaitSeconds(LastDelay);
}

}
