#pragma once

#include "engine/scene/Routine.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

class LuckyBoardCellUI;
class LuckyBoardHeroView;
class SoundFx;

/// The board on screen: a cell view for every board cell and the hero on one of them. It draws the board as the
/// component holds it and replays a roll that the component has already made: the hero walks cell by cell, taken
/// rewards fly off, a pass over the start sweeps a wave of new rewards from RefreshFirst across the board, and a chest
/// waits for its opening screen. Turning the skip switch on mid-roll fast-forwards the rest.
class LuckyBoardFieldUI final : public BehaviourWithPlayerProfile {
public:
    /// Opens one chest and calls the action once its screen has closed.
    using ChestOpener = std::function<void(std::function<void()> onClosed)>;

    std::vector<Handle<LuckyBoardCellUI>> MainCells;  ///< In board order.
    Handle<SoundFx> RefreshSound;                     ///< Optional.
    Handle<LuckyBoardHeroView> HeroView;
    float MoveSpeed = 2;  ///< Cells a second.
    Handle<engine::Transform> RefreshFirst;
    float WaveSpeed = 100;  ///< Distance units a second.
    float LastDelay = 0.5f;
    float SkippedStepDelay = 0.08f;
    float FacingChangeThreshold = 1;  ///< Distance units.

    bool SkipRoll = false;
    std::function<void()> ChestTap;
    std::vector<std::int32_t> DisplayedBoard;

    /// Draws every cell from the component and puts the hero on its cell.
    void Redraw();
    /// Plays the roll; the chest steps go through the opener.
    Routine Replay(LuckyBoardComponent::RollDiceResult roll, ChestOpener openChest);

private:
    void DrawBoard(const std::vector<std::int32_t>& board);
    void DrawCell(std::int32_t index);
    void PlaceHero(std::int32_t position);
    Routine PlayStep(const LuckyBoardComponent::Step& step, const ChestOpener& openChest);
    Routine MoveHero(std::int32_t from, std::int32_t to);
    Routine RefreshWave(std::vector<std::int32_t> board);
    Handle<LuckyBoardCellUI> CellAt(std::int32_t index) const;
    Vector3 AnchorOf(std::int32_t index) const;
    /// A world distance in the field's own units.
    float FieldDistance(Vector3 a, Vector3 b) const;
};

}
