/*
 * Shows a boss's remaining health, its power and its model, and opens its battle on a tap. Init
 * draws the common object parts first, then decides from health and respawn time whether the boss
 * is there. A tap syncs the war and makes that decision again from the fresh map before the popup
 * opens. Health holds the damage taken, so 1 means defeated.
 */
#include "meta/clans/war/ClanWarMapViewBoss.h"

#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Slider.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/clans/war/ClanWarEnemyView.h"
#include "meta/clans/war/ClanWarMapConfig.h"
#include "meta/clans/war/ClanWarMapSync.h"
#include "meta/clans/war/ClanWarStartBattleUI.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanWarMapViewBoss, ClanWarMapViewObject) {
    FIELD(Hp);
    FIELD(HpText);
    FIELD(PowerText);
    FIELD(EnemyParent);
    FIELD(ClanWarStartBattleUI);
    METHOD(OnAttack);
}

void ClanWarMapViewBoss::Init(std::int32_t objectId, ClanWarMap& map, const ClanWarMapConfig& config) {
    ClanWarMapViewObject::Init(objectId, map, config);
    ObjectId = objectId;
    // Bosses are the last objects, so the first of them gets index 0: object 8 of 10 with 2 bosses
    // gives 8 + 2 - 10 = 0.
    const int bossIndex = objectId + config.BossCount - static_cast<int>(config.Objects.size());
    Health = CollectionExtensions::GetClamp(map.BossHp, bossIndex);
    // Damage is turned into what is left: 0.25 dealt shows a bar at 0.75 and the text 75%. The
    // percentage drops its fraction, so a boss with under 1% left reads 0% but still counts as
    // present.
    const float shown = std::clamp(1.0f - Health, 0.0f, 1.0f);
    Hp->SetValue(shown);
    HpText->SetText(engine::Format("{0}%", static_cast<int>(shown * 100.0f)));
    const std::int32_t respawn = CollectionExtensions::GetClamp(map.BossSpawnTimestamp, bossIndex);
    // A respawn time of 0 has long passed, so then health alone decides.
    const bool present = shown > 0.0f && TimeComponent::TimestampWithUtcOffset() >= respawn;
    ClanWarComponent& war = Profile().ClanWar();
    if (!present || !war.Config()) {
        SetEnemyView(nullptr);
        return;
    }
    // The respawn time is part of the argument, so a boss that returns at another time can come
    // with a different level.
    const ArenaInfo level = war.Config()->GetBossLevel(objectId + respawn + map.Timestamp);
    const Ref<SpawnConfig> spawn = level.LoadSpawn();
    const Ref<EnemyConfig> boss = spawn ? spawn->GetEnemyForPreview(false).Get() : nullptr;
    const float power = war.GetBossScale(objectId).PowerUI;
    PowerText->SetText(HeorStatsStringExtensions::ToPowerString(power));
    const Ref<HeroStatsFromMeta>& own = Profile().Equip().Stats();
    UI::SetEnemyPowerColor(*PowerText, own ? own->Power : 0.0f, power);
    SetEnemyView(boss.Get());
}

void ClanWarMapViewBoss::SetEnemyView(const EnemyConfig* enemy) {
    // The old model goes first, also when the boss is only being hidden.
    if (UnitView) {
        Destroy(Handle<SceneItem>(&UnitView->GetSceneObject()));
        UnitView = {};
    }
    // The parent of EnemyParent is switched where there is one, so whatever stands beside the
    // model under it hides and shows too.
    SceneObject& holder =
        EnemyParent->Parent() ? EnemyParent->Parent()->GetSceneObject() : EnemyParent->GetSceneObject();
    holder.SetActive(enemy != nullptr);
    if (!enemy) {
        return;
    }
    UnitView = ClanWarEnemyView::Show(*enemy, EnemyParent);
    if (!UnitView) {
        return;
    }
    for (const Handle<engine::Animator>& animator :
         UnitView->GetComponentsInChildren<engine::Animator>(Inactive::Include)) {
        // Unscaled time keeps the boss moving when the game's time scale is changed or zero.
        animator->UpdateMode = engine::AnimatorUpdate::Unscaled;
    }
}

void ClanWarMapViewBoss::OnAttack() {
    // A boss known to be defeated ignores the tap and starts no sync.
    if (Health >= 1.0f) {
        return;
    }
    const Handle<ClanWarMapViewBoss> self(this);
    ClanWarMapSync::ThenOpen([self] {
        if (self) {
            self->OpenBattle();
        }
    });
}

void ClanWarMapViewBoss::OpenBattle() {
    ClanWarComponent& war = Profile().ClanWar();
    const Ref<ClanWarMapConfig> config = war.MapConfig();
    const int bossIndex = war.BossIndexOf(ObjectId);
    // The values are read again because the boss may have fallen during the sync or since the map
    // was drawn; in that case the model is hidden and no popup opens.
    Health = CollectionExtensions::GetClamp(war.Map().BossHp, bossIndex);
    const std::int32_t respawn = CollectionExtensions::GetClamp(war.Map().BossSpawnTimestamp, bossIndex);
    if (TimeComponent::TimestampWithUtcOffset() < respawn || Health >= 1.0f) {
        SetEnemyView(nullptr);
        return;
    }
    if (const Handle<game::ClanWarStartBattleUI> popup = UI::ShowPopup(ClanWarStartBattleUI)) {
        popup->InitBoss(ObjectId, Health);
    }
}

}
