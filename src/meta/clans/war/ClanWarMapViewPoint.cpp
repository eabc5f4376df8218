/*
 * Shows who stands on one place of the war map and reacts to a tap on it. Init stores the point,
 * removes the previous enemy and draws a zombie, a free place or a hero; a hero's name and power
 * may be drawn again when the server answers. A tap on a teammate only shows a message. Other taps
 * sync the war first, and then the stored point decides between the battle popup and the move
 * popup.
 */
#include "meta/clans/war/ClanWarMapViewPoint.h"

#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/clans/war/ClanWarConfirmMoveUI.h"
#include "meta/clans/war/ClanWarEnemyView.h"
#include "meta/clans/war/ClanWarMapSync.h"
#include "meta/clans/war/ClanWarStartBattleUI.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/screens/HeroViewForUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/HeroRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/Text.h"

#include <cmath>

namespace game {

DESCRIBE(ClanWarMapViewPoint, Component) {
    FIELD(PlayerName);
    FIELD(PowerPanel);
    FIELD(PowerText);
    FIELD(HeroView).Optional();
    FIELD(HeroParent);
    FIELD(EnemyParent);
    FIELD(ClanWarStartBattleUI);
    FIELD(ClanWarConfirmMoveUI);
    FIELD(Place);
    FIELD(ZombiePlace);
    FIELD(EmptyPlace);
    FIELD(PlayerPlace);
    FIELD(OpponentPlace);
    FIELD(ZombieObjects).Optional();
    FIELD(OpponentObjects).Optional();
    FIELD(HeroObjects).Optional();
    METHOD(OnTap);
}

namespace {

constexpr float MovingEnemySpeed = 0.3f;

}

void ClanWarMapViewPoint::Init(const ClanWarMap::Point& point) {
    // Stored before anything is drawn, because UpdatePlayerInfo compares incoming info with this
    // point; with the old one in place it would drop the new holder's info.
    Point = point;
    // Heroes and free places show no enemy, so the old one is cleared here for every status, and
    // the handle to it is dropped as well.
    ClanWarEnemyView::Clear(EnemyParent);
    UnitView = {};
    PlayerName->SetText("");
    // Zombies are tested first: they have no player id either and would otherwise be drawn as a
    // free place.
    if (point.Status == ClanWarMap::ObjectStatus::Zombie) {
        InitZombie(point);
    } else if (point.Player.empty()) {
        Place->Sprite = EmptyPlace;
        HeroParent->GetSceneObject().SetActive(false);
        PowerPanel->SetActive(false);
        ShowGroups(HeroObjects);
    } else {
        InitPlayer(point);
    }
}

void ClanWarMapViewPoint::InitZombie(const ClanWarMap::Point& point) {
    Place->Sprite = ZombiePlace;
    HeroParent->GetSceneObject().SetActive(false);
    ClanWarComponent& war = Profile().ClanWar();
    // Without a map configuration no enemy is shown, but the power and the zombie objects still
    // are.
    if (const Ref<ClanWarMapConfig> map = war.MapConfig()) {
        const Ref<SpawnConfig> spawn = map->GetZombieLevel(point).LoadSpawn();
        const Ref<EnemyConfig> enemy = spawn ? spawn->GetEnemyForPreview(false).Get() : nullptr;
        SetEnemyView(enemy.Get());
    }
    const float power = war.GetScaleConfig(point).PowerUI;
    PowerText->SetText(HeorStatsStringExtensions::ToPowerString(power));
    const Ref<HeroStatsFromMeta>& own = Profile().Equip().Stats();
    UI::SetEnemyPowerColor(*PowerText, own ? own->Power : 0.0f, power);
    PowerPanel->SetActive(true);
    ShowGroups(ZombieObjects);
}

void ClanWarMapViewPoint::InitPlayer(const ClanWarMap::Point& point) {
    const std::string id = point.Player;
    const Handle<ClanWarMapViewPoint> self(this);
    const Ref<PublicPlayerInfo> info =
        Profile().Server().Players().UpdateShortPlayerInfo(id, [self](const Ref<PublicPlayerInfo>& updated) {
            if (self) {
                self->UpdatePlayerInfo(updated);
            }
        });
    // The empty check matters: without it, two players who are both in no clan would count as
    // clanmates. Status My is enough by itself when the info has not arrived.
    const bool ownClan = info && !info->Clan.Id.empty() && info->Clan.Id == Profile().Clan().Id();
    const bool own = ownClan || point.Status == ClanWarMap::ObjectStatus::My;
    Place->Sprite = own ? PlayerPlace : OpponentPlace;
    HeroParent->GetSceneObject().SetActive(true);
    const float facing = own ? 1.0f : -1.0f;
    const Vector3 scale = HeroParent->LocalScale();
    // Taking the absolute value first makes repeated calls harmless: a scale of 2 becomes -2 for
    // an opponent, stays -2 on the next call, and returns to 2 for the player's own side.
    HeroParent->SetLocalScale({std::fabs(scale.X) * facing, scale.Y, scale.Z});
    if (HeroView) {
        if (const Ref<PublicHeroInfo> hero = Profile().Server().Heroes().GetHeroInfo(id)) {
            HeroView->Refresh(*hero);
        }
    }
    // Draws what the request returned at once. If that is null the call does nothing, and the name
    // stays blank until the callback comes.
    UpdatePlayerInfo(info);
    PowerPanel->SetActive(true);
    ShowGroups(own ? HeroObjects : OpponentObjects);
}

void ClanWarMapViewPoint::ShowGroups(const std::vector<Handle<SceneObject>>& shown) {
    for (const std::vector<Handle<SceneObject>>* group : {&ZombieObjects, &OpponentObjects, &HeroObjects}) {
        for (const Handle<SceneObject>& object : *group) {
            // Groups are compared by address, so callers must pass one of the three member lists;
            // a copy would match none and hide them all. An object listed in two groups ends up as
            // the later group sets it.
            object->SetActive(group == &shown);
        }
    }
}

bool ClanWarMapViewPoint::IsPlayerPoint() const {
    return Point && !Point->Player.empty() && Point->Player == Profile().PlayfabId();
}

void ClanWarMapViewPoint::SetEnemyView(const EnemyConfig* enemy) {
    // With no enemy there is nothing to remove, since Init has already emptied the parent.
    if (!enemy) {
        return;
    }
    UnitView = ClanWarEnemyView::Show(*enemy, EnemyParent);
    if (!UnitView) {
        return;
    }
    // Footmen stand still; elites and bosses stir slowly.
    const float speed = enemy->Type == EnemyClass::Basic ? 0.0f : MovingEnemySpeed;
    for (const Handle<engine::Animator>& animator :
         UnitView->GetComponentsInChildren<engine::Animator>(Inactive::Include)) {
        // The speed is set after Show has moved the animators past the rise, so a footman at speed
        // 0 stands in the pose reached there.
        animator->Speed = speed;
    }
}

/// Names are drawn as written, never as markup.
void ClanWarMapViewPoint::UpdatePlayerInfo(const Ref<PublicPlayerInfo>& info) {
    // An answer can arrive after the place has passed to someone else; the id check keeps the
    // former holder's name and power off it.
    if (!info || !Point || info->PlayfabId != Point->Player) {
        return;
    }
    PlayerName->SetMarkup(false);
    PlayerName->SetText(info->Name);
    PowerText->SetText(HeorStatsStringExtensions::ToPowerString(info->Statistics.Power));
    const Ref<HeroStatsFromMeta>& own = Profile().Equip().Stats();
    UI::SetEnemyPowerColor(*PowerText, own ? own->Power : 0.0f, static_cast<float>(info->Statistics.Power));
}

void ClanWarMapViewPoint::OnTap() {
    if (!Point) {
        return;
    }
    // Free places and zombies have no player to look up. A missing card means not a teammate, so
    // then only status My stops the tap.
    const Ref<PublicPlayerInfo> card =
        Point->Player.empty() ? nullptr : Profile().Server().Players().GetShortPlayerInfo(Point->Player);
    const bool teammate = card && !card->Clan.Id.empty() && card->Clan.Id == Profile().Clan().Id();
    if (Point->Status == ClanWarMap::ObjectStatus::My || teammate) {
        UI::ShowGlobalMessage("clan_war.move_to_teammate");
        return;
    }
    const Handle<ClanWarMapViewPoint> self(this);
    // The view can be destroyed while the sync runs, so the handle is checked before the popup
    // opens.
    ClanWarMapSync::ThenOpen([self] {
        if (self) {
            self->OpenPopup();
        }
    });
}

void ClanWarMapViewPoint::OpenPopup() {
    if (!Point) {
        return;
    }
    // The status is read only now, so if Init has given this view a new point during the sync, the
    // popup matches that one and not the one tapped.
    if (Point->Status != ClanWarMap::ObjectStatus::Empty) {
        if (const Handle<game::ClanWarStartBattleUI> popup = UI::ShowPopup(ClanWarStartBattleUI)) {
            popup->Init(*Point);
        }
        return;
    }
    // Only a free place gets here, so the choice is to move there and not to fight.
    if (const Handle<game::ClanWarConfirmMoveUI> popup = UI::ShowPopup(ClanWarConfirmMoveUI)) {
        popup->Init(*Point);
    }
}

}
