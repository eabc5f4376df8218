#pragma once

#include "battle/units/UnitConfigRef.h"
#include "meta/campaign/loading/EnemyViewFitter.h"

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <optional>
#include <string>

namespace engine {
class Animator;
class Label;
}

namespace game {

class ArenaConfig;
class ArenaFeaturesListUI;
class HeroViewForUI;
class LoadingScreenOrderBoardTasks;

/// The loading screen's presentation of the coming battle: its level, the hero's power against the enemies', the
/// arena's features, and the opponent's name and hero in a fight against another player.
class LoadingScreenBattleInfo final : public Component {
public:
    /// The opponent of a battle against another player.
    struct Opponent {
        std::string Id;
        int Power = 0;
    };

    Handle<SceneObject> LevelTextContainer;
    Handle<SceneObject> PvpParticipantsContainer;
    Handle<Label> LevelText;
    Handle<SceneObject> PowerContainer;
    Handle<Label> HeroPowerText;
    Handle<Label> EnemyPowerText;
    Handle<game::ArenaFeaturesListUI> ArenaFeaturesListUI;
    Handle<LoadingScreenOrderBoardTasks> OrderBoardTasks;
    Handle<engine::Animator> Animator;
    float ShowFeaturesDelay = 0.1f;
    Handle<Label> ParticipantsCountText;
    Handle<game::HeroViewForUI> HeroView;  ///< Optional: the opponent's hero in a battle against a player.
    Handle<SceneObject> HeroParent;
    Handle<SceneObject> EnemyParent;
    EnemyConfigRef DefaultEnemy;  ///< Optional: the preview when the level names no enemy of its own.
    Ref<EnemyViewFitter> ViewFitter = New<EnemyViewFitter>();
    Handle<game::UnitView> UnitView;  ///< The enemy preview shown now.
    Ref<game::ArenaConfig> ArenaConfig;
    float BeforeLoadTime = 0.0f;
    float LoadingTime = 0.0f;
    Handle<SceneObject> TestRoot;
    bool TestMode = false;

    void SetTo(const Ref<game::ArenaConfig>& arenaConfig, float beforeLoadTime);
    void Hide();
    /// Called by the panel's animation once it has come in; a panel without one reveals them at once.
    void OnShowFeatures();

private:
    void ShowPowers(const game::ArenaConfig& config);
    /// The player that a fight between players is against; none for any other battle.
    static std::optional<Opponent> FindOpponent(const game::ArenaConfig& config);
    void ShowOpponent(const Opponent& opponent);
    void InitializeEnemyView();
    void SetEnemyView(const EnemyConfigRef& enemy, bool hideEyes);
    void DestroyEnemyView();
    Routine RevealFeatures();
    void UpdateParticipantsCount();

    void WhenCreated() override;
    void WhenDisabled() override;
    void EachFrame() override;
};

}
