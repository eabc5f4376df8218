/*
 * Builds a posed preview of an enemy for the war map and popups. Show empties the parent, creates
 * the enemy's view there, scales it, and runs its animators past the rise before the view's own
 * update. An enemy without a view leaves the parent empty.
 */
#include "meta/clans/war/ClanWarEnemyView.h"

#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitView.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

#include <vector>

namespace game {

float ClanWarEnemyView::ScaleOf(const EnemyConfig& enemy) {
    float scale = enemy.GetViewScale();
    // Only bosses and elites are shrunk: a boss with a view scale of 2 is shown at 2 * 0.3 = 0.6.
    if (enemy.Type == EnemyClass::Boss) {
        scale *= BossScale;
    } else if (enemy.Type == EnemyClass::Elite) {
        scale *= EliteScale;
    }
    return scale;
}

void ClanWarEnemyView::Clear(const Handle<engine::Transform>& parent) {
    // The loop walks a copy, so destroying a child cannot disturb the list being walked.
    const std::vector<engine::Transform*> children(parent->Children().begin(), parent->Children().end());
    for (engine::Transform* child : children) {
        Destroy(Handle<SceneItem>(&child->GetSceneObject()));
    }
}

Handle<UnitView> ClanWarEnemyView::Show(const EnemyConfig& enemy, const Handle<engine::Transform>& parent) {
    Clear(parent);
    if (!enemy.GetUnitView()) {
        return {};
    }
    // A preview takes nothing from the draws of a seeded battle.
    const engine::Random::Aside aside;
    const Handle<UnitView> view = Instantiate(enemy.GetUnitView(), parent);
    const float scale = ScaleOf(enemy);
    view->GetTransform().SetLocalScale({scale, scale, scale});
    // Enemies come out of the ground when they spawn; on the map they already stand.
    for (const Handle<engine::Animator>& animator :
         view->GetComponentsInChildren<engine::Animator>(Inactive::Include)) {
        animator->Update(RisenTime);
    }
    view->CollectTickables();
    // A zero step updates the tickables without letting time pass.
    view->UpdateTickables(0.0f);
    view->UpdateMaterialData(view->GetTransform().Position());
    return view;
}

}
