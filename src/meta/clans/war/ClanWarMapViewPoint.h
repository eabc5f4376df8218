#pragma once

#include "engine/render/Sprite.h"
#include "meta/clans/war/ClanWarMap.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <optional>
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace game {

class ClanWarConfirmMoveUI;
class ClanWarStartBattleUI;
class EnemyConfig;
class HeroViewForUI;
class PublicPlayerInfo;
class Text;
class UnitView;

/// One place of the war map: a zombie to beat, a free spot to move to, or a hero of either clan, with its name and
/// power; a tap offers the battle or the move.
class ClanWarMapViewPoint final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> PlayerName;
    Handle<SceneObject> PowerPanel;
    Handle<Text> PowerText;
    Handle<HeroViewForUI> HeroView;  ///< Optional.
    Handle<Transform> HeroParent;
    Handle<Transform> EnemyParent;
    Handle<game::ClanWarStartBattleUI> ClanWarStartBattleUI;
    Handle<game::ClanWarConfirmMoveUI> ClanWarConfirmMoveUI;
    Handle<engine::SpriteRenderer> Place;
    Ref<engine::Sprite> ZombiePlace;
    Ref<engine::Sprite> EmptyPlace;
    Ref<engine::Sprite> PlayerPlace;
    Ref<engine::Sprite> OpponentPlace;
    std::vector<Handle<SceneObject>> ZombieObjects;
    std::vector<Handle<SceneObject>> OpponentObjects;
    std::vector<Handle<SceneObject>> HeroObjects;
    Handle<game::UnitView> UnitView;
    std::optional<ClanWarMap::Point> Point;

    void Init(const ClanWarMap::Point& point);
    bool IsPlayerPoint() const;
    void SetEnemyView(const EnemyConfig* enemy);
    void UpdatePlayerInfo(const Ref<PublicPlayerInfo>& info);
    void OnTap();

private:
    void InitZombie(const ClanWarMap::Point& point);
    void InitPlayer(const ClanWarMap::Point& point);
    void ShowGroups(const std::vector<Handle<SceneObject>>& shown);
    void OpenPopup();
};

}
