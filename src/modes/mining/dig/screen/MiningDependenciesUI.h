#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class ActionsUI;
class CellSpritesUI;
class CellsUI;
class FieldScalerUI;
class LevelScrollerUI;
class MiningComponent;
class MiningConfig;
class MiningGame;
class MiningGameUI;
class MiningHelper;
class MiningQuickUI;
class RewardsCollectorUI;
class ScreenRectsUI;
class ToolsSelectorUI;

/// The mining window's table of its parts, through which its views reach each other and the game.
class MiningDependenciesUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::MiningGameUI> MiningGameUI;
    Handle<game::LevelScrollerUI> LevelScrollerUI;
    Handle<game::FieldScalerUI> FieldScalerUI;
    Handle<game::CellsUI> CellsUI;
    Handle<game::CellSpritesUI> CellSpritesUI;
    Handle<game::ToolsSelectorUI> ToolsSelectorUI;
    Handle<game::MiningQuickUI> MiningQuickUI;
    Handle<game::RewardsCollectorUI> RewardsCollectorUI;
    Handle<game::ActionsUI> ActionsUI;
    Handle<game::ScreenRectsUI> ScreenRectsUI;

    /// The current profile's.
    static game::MiningComponent& MiningComponent();
    static const MiningConfig& Config();
    /// The window's game.
    MiningGame& Mining() const;
    const MiningHelper& Helper() const;
};

}
