/*
 * Runs the traveling window's small show from a prepared schedule. StartTraveling fills Spawns
 * with times, enemies and shares of gold; DoUpdate then moves the backgrounds, the hero and the
 * enemies, and turns entries into views as TravelingTime passes them. A view's time till death
 * decides when the hero attacks and when the gold drops. Rendering goes separately: the scene is
 * detached at creation, its camera draws into a texture kept at the image's pixel size, and
 * WhenDestroyed takes down what no longer hangs under the window.
 */
#include "meta/modes/traveling/TravelingBattleUI.h"

#include "battle/runtime/arena/LevelsConfig.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/camera/Camera.h"
#include "engine/reflect/Describe.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/RawImage.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/modes/traveling/EnemyViewInTraveling.h"
#include "meta/modes/traveling/HeroViewInTraveling.h"
#include "meta/modes/traveling/PetViewInTraveling.h"
#include "meta/modes/traveling/TravelingBackUI.h"
#include "meta/modes/traveling/TravelingComponent.h"
#include "meta/modes/traveling/TravelingUI.h"
#include "meta/profile/PlayerProfile.h"

#include <algorithm>

namespace game {

namespace {

/// A schedule never steps by less, so that an interval of zero cannot fill it for ever.
constexpr float ShortestSpawnInterval = 0.05f;
/// Seconds that a dropped coin stays on the road.
constexpr float CoinLifetime = 1.0f;
/// Where the small world stands, far from the main menu's and any battle's, so that only its own camera sees it.
const Vector3 BattleScenePlace{0.0f, -1000.0f, 0.0f};

}

DESCRIBE(TravelingBattleUI::SpawnData) {
    FIELD(EnemyConfig);
    FIELD(SpawnTime);
    FIELD(GoldReward);
}

DESCRIBE(TravelingBattleUI, Component) {
    FIELD(TravelingUI).Optional();
    FIELD(HeroView).Optional();
    FIELD(PetView).Optional();
    FIELD(EnemyViewTemplate).Optional();
    FIELD(RewardTemplate).Optional();
    FIELD(Backs).Optional();
    FIELD(FirstSpawnTime).Optional();
    FIELD(LastSpawnTimeOffset).Optional();
    FIELD(SpawnInterval).Optional();
    FIELD(ExcludeEnemies).Optional();
    FIELD(BattleScene).Optional();
    FIELD(BattleCamera).Optional();
    FIELD(BattleImage).Optional();
}

void TravelingBattleUI::WhenCreated() {
    if (EnemyViewTemplate) {
        // The templates are only sources for Instantiate; SpawnEnemy and DropRewards switch their
        // copies on again.
        EnemyViewTemplate->GetSceneObject().SetActive(false);
    }
    if (RewardTemplate) {
        RewardTemplate->SetActive(false);
    }
    TakeOutBattleScene();
    // This first try may come before the image is laid out. DoUpdate repeats it, so the camera is
    // then switched on later.
    RefreshRenderTexture();
    if (!HasProfile() || !Profile().MainChain().Config() || !Profile().MainChain().Config()->Levels) {
        return;
    }
    const int level = Profile().MainChain().Level();
    for (const EnemyConfigRef& enemy : Profile().MainChain().Config()->Levels->GetBasicEnemiesUnlockedAtLevel(level)) {
        // If the exclusions leave nothing, or the method returned above, the list stays empty and
        // StartTraveling schedules entries without a configuration.
        if (std::find(ExcludeEnemies.begin(), ExcludeEnemies.end(), enemy) == ExcludeEnemies.end()) {
            AvailableEnemies.push_back(enemy);
        }
    }
}

void TravelingBattleUI::WhenDestroyed() {
    if (BattleCamera) {
        // The camera and the image drop the texture before this component does, so that neither
        // goes on holding it.
        BattleCamera->TargetTexture = nullptr;
    }
    if (BattleImage) {
        BattleImage->Texture = nullptr;
    }
    RenderTexture = nullptr;
    if (BattleScene) {
        // The scene was moved out of the window's hierarchy, so destroying the window alone would
        // leave it behind.
        Destroy(Handle<SceneItem>(BattleScene));
    }
}

/// The small world leaves the window's hierarchy at unit scale, so that the window's layout and animations no longer
/// move it. Its camera waits for a texture, so that it never draws to the screen.
void TravelingBattleUI::TakeOutBattleScene() {
    if (!BattleScene) {
        return;
    }
    Transform& transform = BattleScene->GetTransform();
    transform.SetParent(nullptr);
    transform.SetPosition(BattleScenePlace);
    transform.SetLocalScale(Vector3::One);
    if (BattleCamera) {
        BattleCamera->SetEnabled(false);
    }
}

/// The image's whole-pixel size on the screen; 0 before it is laid out.
Vector2Int TravelingBattleUI::ShownPixelSize() const {
    const std::optional<Rect> rect =
        BattleImage ? engine::CanvasSpace::ScreenRect(BattleImage->GetSceneObject()) : std::nullopt;
    if (!rect) {
        return {};
    }
    return Vector2Int::Round(rect->Size());
}

void TravelingBattleUI::RefreshRenderTexture() {
    if (!BattleCamera || !BattleImage) {
        return;
    }
    const Vector2Int size = ShownPixelSize();
    if (size.X <= 0 || size.Y <= 0) {
        return;
    }
    // DoUpdate comes here on every call, so an unchanged size must not cost a new texture.
    if (RenderTexture && RenderTexture->PixelSize() == size.ToFloat()) {
        return;
    }
    RenderTexture = New<engine::RenderTexture>(size.X, size.Y);
    // The target has to be in place before the camera is enabled for the first time.
    BattleCamera->TargetTexture = RenderTexture;
    BattleCamera->SetEnabled(true);
    BattleImage->Texture = RenderTexture;
}

float TravelingBattleUI::SpawnTime() const {
    const Ref<TravelingConfig>& config = Profile().Traveling().Config();
    // With a journey of 10 seconds and an offset of 1, spawning ends before second 9. Without a
    // configuration the result is minus the offset, so with the default times nothing is
    // scheduled.
    return static_cast<float>(config ? config->TravelingTime : 0) - LastSpawnTimeOffset;
}

/// The gold is shared evenly by the enemies of the schedule; what the division leaves is granted all the same.
void TravelingBattleUI::StartTraveling(int goldReward) {
    IsTraveling = true;
    TravelingTime = 0.0f;
    if (HeroView) {
        HeroView->StartTraveling();
    }
    if (PetView) {
        PetView->StartTraveling();
    }
    for (const Handle<TravelingBackUI>& back : Backs) {
        back->StartTraveling();
    }
    Spawns.clear();
    const float end = SpawnTime();
    // The times rise from entry to entry, which lets ProcessEnemySpawn look only at the front.
    // Starting at 1, random gaps of 1.5, 2 and 1 give spawns at 1, 2.5, 4.5 and 5.5.
    for (float time = FirstSpawnTime; time < end; time += std::max(SpawnInterval.GetRandom(), ShortestSpawnInterval)) {
        SpawnData spawn;
        if (!AvailableEnemies.empty()) {
            spawn.EnemyConfig = CollectionExtensions::GetRandom(AvailableEnemies);
        }
        spawn.SpawnTime = time;
        Spawns.push_back(spawn);
    }
    // The empty check avoids a division by zero. 100 gold over 6 enemies gives 16 each; less gold
    // than enemies gives 0, and DropRewards then shows no coin and adds nothing to the window's
    // count.
    const int share = Spawns.empty() ? 0 : goldReward / static_cast<int>(Spawns.size());
    for (SpawnData& spawn : Spawns) {
        spawn.GoldReward = share;
    }
}

void TravelingBattleUI::CompleteTraveling() {
    IsTraveling = false;
    // The schedule and the views go together, so an enemy still on its way to the kill point
    // disappears without dropping its share.
    Spawns.clear();
    DestroyEnemies();
    if (HeroView) {
        HeroView->CompleteTraveling();
    }
    if (PetView) {
        PetView->CompleteTraveling();
    }
    for (const Handle<TravelingBackUI>& back : Backs) {
        back->CompleteTraveling();
    }
}

void TravelingBattleUI::DoUpdate() {
    RefreshRenderTexture();
    const float deltaTime = engine::Time::Delta();
    for (const Handle<TravelingBackUI>& back : Backs) {
        back->DoUpdate(deltaTime);
    }
    if (HeroView) {
        HeroView->DoUpdate(deltaTime);
    }
    // Enemies move before new ones are spawned below, so a fresh enemy takes its first step in the
    // next update.
    UpdateEnemies(deltaTime);
    if (IsTraveling) {
        TravelingTime += deltaTime;
        ProcessEnemySpawn();
    }
}

/// The hero starts its attack as early as the blow takes, so that it lands as the enemy reaches the kill point, where
/// the enemy drops its gold.
void TravelingBattleUI::UpdateEnemies(float deltaTime) {
    std::vector<size_t> finished;
    for (size_t index = 0; index < EnemyViews.size(); ++index) {
        EnemyViewInTraveling& enemy = *EnemyViews[index];
        enemy.DoUpdate(deltaTime);
        // With a blow that takes 0.3 seconds, the attack starts in the first update in which the
        // enemy has 0.3 seconds or less left. Without a hero there is no attack, yet the drop
        // below still comes.
        if (!enemy.WasAttacked && HeroView && HeroView->TimeForNextAttack() >= enemy.TimeTillDeath()) {
            enemy.MarkAttacked();
            HeroView->DoAttack();
        }
        if (!enemy.WasDropRewards && enemy.TimeTillDeath() <= 0.0f) {
            // The view can stay on the road after this until it is completed; the mark is what
            // keeps the drop to one.
            enemy.MarkDropRewards();
            DropRewards(enemy);
        }
        if (enemy.IsCompleted()) {
            finished.push_back(index);
        }
    }
    // The indexes were gathered in rising order, and erasing from the highest down leaves the
    // lower ones valid. With 1 and 3 finished, erasing 1 first would move the other view to place
    // 2.
    for (auto index = finished.rbegin(); index != finished.rend(); ++index) {
        Destroy(Handle<SceneItem>(&EnemyViews[*index]->GetSceneObject()));
        EnemyViews.erase(EnemyViews.begin() + static_cast<std::ptrdiff_t>(*index));
    }
}

void TravelingBattleUI::DropRewards(EnemyViewInTraveling& enemy) {
    if (enemy.GoldReward <= 0) {
        return;
    }
    if (RewardTemplate) {
        const Handle<SceneObject> coin = Instantiate(RewardTemplate, RewardTemplate->GetTransform().Parent());
        coin->SetActive(true);
        // No one keeps the coin's handle, so this delayed call is what removes it.
        Destroy(coin, CoinLifetime);
    }
    if (TravelingUI) {
        TravelingUI->AddTravelingCollectedGold(enemy.GoldReward);
    }
}

void TravelingBattleUI::ProcessEnemySpawn() {
    // A loop and not a single test, since one long frame may pass several spawn times.
    while (!Spawns.empty() && Spawns.front().SpawnTime <= TravelingTime) {
        // Copied, because the erase below removes the front entry before it is used.
        const SpawnData spawn = Spawns.front();
        Spawns.erase(Spawns.begin());
        SpawnEnemy(spawn.EnemyConfig, spawn.GoldReward);
    }
}

void TravelingBattleUI::SpawnEnemy(const EnemyConfigRef& enemy, int goldReward) {
    if (!EnemyViewTemplate) {
        return;
    }
    const Ref<EnemyConfig> config = enemy ? enemy.Get() : nullptr;
    const Handle<EnemyViewInTraveling> view =
        Instantiate(EnemyViewTemplate, EnemyViewTemplate->GetTransform().Parent());
    view->GetSceneObject().SetActive(true);
    if (config) {
        view->Initialize(*config, goldReward);
    } else {
        // Without a configuration the copy keeps the template's settings but still carries its
        // share, so the collected gold does not fall short.
        view->GoldReward = goldReward;
    }
    EnemyViews.push_back(view);
}

void TravelingBattleUI::DestroyEnemies() {
    for (const Handle<EnemyViewInTraveling>& enemy : EnemyViews) {
        if (enemy) {
            Destroy(Handle<SceneItem>(&enemy->GetSceneObject()));
        }
    }
    EnemyViews.clear();
}

}
