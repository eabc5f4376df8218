#pragma once

#include "battle/units/UnitConfigRef.h"
#include "core/math/MinMax.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
}

namespace game {

class EnemyViewInTraveling;
class HeroViewInTraveling;
class PetViewInTraveling;
class TravelingBackUI;
class TravelingUI;

/// The journey's scene in the traveling window: the hero and its pet run while the backgrounds slide, enemies of the
/// player's campaign level come on a schedule, and each one falls to a fake attack at the kill point and drops its
/// share of the gold. The scene is a small world of its own, away from every other, that its camera draws into a
/// texture of the window's size in screen pixels, which the window shows.
class TravelingBattleUI final : public BehaviourWithPlayerProfile {
public:
    /// One enemy of the schedule.
    struct SpawnData {
        EnemyConfigRef EnemyConfig;
        float SpawnTime = 0.0f;
        int GoldReward = 0;
    };

    Handle<game::TravelingUI> TravelingUI;  ///< Set by the window that holds the scene.
    Handle<HeroViewInTraveling> HeroView;
    Handle<PetViewInTraveling> PetView;              ///< Optional.
    Handle<EnemyViewInTraveling> EnemyViewTemplate;  ///< Hidden; each enemy is a copy of it.
    Handle<SceneObject> RewardTemplate;              ///< Optional: the coin shown where an enemy falls.
    std::vector<Handle<TravelingBackUI>> Backs;
    float FirstSpawnTime = 1.0f;
    float LastSpawnTimeOffset = 1.0f;
    MinMax SpawnInterval = MinMax(1.0f, 2.0f);
    std::vector<EnemyConfigRef> ExcludeEnemies;
    Handle<SceneObject> BattleScene;       ///< The root of the small world; it leaves the window when this is created.
    Handle<engine::Camera> BattleCamera;   ///< Under the small world; draws it into the texture.
    Handle<engine::RawImage> BattleImage;  ///< Shows the texture in the window.
    Ref<engine::RenderTexture> RenderTexture;
    std::vector<EnemyConfigRef> AvailableEnemies;
    std::vector<Handle<EnemyViewInTraveling>> EnemyViews;
    std::vector<SpawnData> Spawns;
    bool IsTraveling = false;
    float TravelingTime = 0.0f;

    /// The configured journey less the quiet end.
    float SpawnTime() const;
    void StartTraveling(int goldReward);
    void CompleteTraveling();
    void DoUpdate();
    void ProcessEnemySpawn();
    void SpawnEnemy(const EnemyConfigRef& enemy, int goldReward);
    /// Makes the texture anew when the shown size has changed, else does nothing.
    void RefreshRenderTexture();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void TakeOutBattleScene();
    Vector2Int ShownPixelSize() const;
    void UpdateEnemies(float deltaTime);
    void DropRewards(EnemyViewInTraveling& enemy);
    void DestroyEnemies();
};

}
