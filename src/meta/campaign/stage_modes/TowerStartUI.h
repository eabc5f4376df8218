#pragma once

#include "battle/units/UnitConfigRef.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "meta/campaign/stage_modes/AlternativeModesStartUI.h"

#include <vector>

namespace engine {
class Slider;
}

namespace game {

class RewardsTooltipShowTooltip;
class SpawnConfig;
class TowerComponent;
class TowerFastCompleteUI;
class UnitView;

/// The tower's start screen: the tower and floor, ticket marks, the climb so far and the chest at the top, with the
/// floor's enemies walking about in a box. A climbed tower shows its chest to claim instead of the game panels.
class TowerStartUI final : public AlternativeModesStartUI {
public:
    Handle<TowerFastCompleteUI> FastCompleteUI;
    Handle<Text> Caption;         ///< Optional.
    Handle<Text> WinDescription;  ///< Optional.
    std::vector<Handle<SceneObject>> Attemps;
    Handle<Text> ProgressText;                              ///< Optional.
    Handle<engine::Slider> Progress;                        ///< Optional.
    int UnitsCount = 3;                                     ///< Enemies shown.
    Handle<Transform> UnitPosition;                         ///< The holder that each enemy's view is copied into.
    Handle<SceneObject> GamePanel;                          ///< Optional.
    Handle<SceneObject> RewardPanel;                        ///< Optional.
    Handle<SceneObject> BottomPanel;                        ///< Optional.
    Handle<RewardsTooltipShowTooltip> ChestRewardsTooltip;  ///< Optional.
    float Speed = 1.0f;
    Rect Rect;  ///< Where the enemies walk, in the holder's parent.
    float BossScale = 1.0f;
    float ElitesScale = 1.0f;
    std::vector<Handle<UnitView>> UnitViews;
    std::vector<Vector2> UnitDirections;
    Handle<SceneObject> LeadeboardsUI;  ///< Optional.

    void RefreshUI() override;
    void StartLevel() override;
    void Claim();
    /// The tower has no leaderboard; the button only says so in the log.
    void ShowLeaderboards();
    static std::string LeaderboardValueToSting(long long value);

    /// The enemies that the preview shows: the preview enemy, the boss, the elites and the basic ones, the first
    /// elite (or basic) one repeated up to the count.
    static std::vector<EnemyConfigRef> EnemiesToShow(const SpawnConfig& spawn, int count);

private:
    void EachFrame() override;
    TowerComponent* Tower() const;
    void RefreshTexts(TowerComponent& tower);
    void RebuildPreview(TowerComponent& tower);
    void ClearPreview();
    void AddPreviewEnemy(const EnemyConfigRef& enemy);
    void WalkPreview(float delta);
};

}
