/*
 * Fills one opponent's panel and acts on its two buttons. Init keeps the opponent, writes the
 * numbers it already has, and asks the server for the public info, which UpdateInfo draws once at
 * once and again when the callback brings it. ShowInfo and StartBattle both work from the kept
 * Opponent, so Init has to run before either is of use.
 */
#include "meta/pvp/PvpOpponentPanelUI.h"

#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/avatars/PlayerIconUI.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/menu/players/PlayerInfoUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/pvp/PvpComponent.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/HeroRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(PvpOpponentPanelUI, Component) {
    FIELD(Icon);
    FIELD(Name);
    FIELD(Points);
    FIELD(WinPoints);
    FIELD(LosePoints);
    FIELD(Power);
    FIELD(Place);
    FIELD(OpponentObjects).Optional();
    METHOD(ShowInfo);
    METHOD(StartBattle);
}

void PvpOpponentPanelUI::Init(const PvpOpponentsResponse::Opponent& opponent) {
    Opponent = opponent;
    // The callback may come after the panel is gone, so it holds a handle that can be tested
    // instead of a bare this.
    const Handle<PvpOpponentPanelUI> self(this);
    const std::string id = opponent.Id;
    const Ref<PublicPlayerInfo> info =
        Profile().Server().Players().UpdateShortPlayerInfo(id, [self, id](const Ref<PublicPlayerInfo>& updated) {
            // Init can be called again for another opponent before the reply arrives; comparing
            // ids keeps the earlier player's name off the panel.
            if (self && self->Opponent.Id == id) {
                self->UpdateInfo(updated);
            }
        });
    // Draws whatever is known right now; with no info yet the name is empty and the icon is -1
    // until the callback runs.
    UpdateInfo(info);
    Profile().Server().Heroes().GetHeroInfo(id);
    Place->SetText(std::to_string(opponent.Place + 1));
    Points->SetText(std::to_string(opponent.Score));
    Power->SetText(HeorStatsStringExtensions::ToPowerString(opponent.Power));
    const Ref<HeroStatsFromMeta>& own = Profile().Equip().Stats();
    // With no stats of their own the player counts as power 0 in the comparison.
    UI::SetEnemyPowerColor(*Power, own ? own->Power : 0.0f, static_cast<float>(opponent.Power));
    // The plus is added to the win by hand, while the loss is written as it comes: 12 gives "+12"
    // and -8 gives "-8".
    WinPoints->SetText(Format("+{0}", opponent.Me.Win));
    LosePoints->SetText(Format("{0}", opponent.Me.Lose));
    const bool isOther = opponent.Id != Profile().PlayfabId();
    for (const Handle<SceneObject>& object : OpponentObjects) {
        object->SetActive(isOther);
    }
}

/// Names are drawn as written, never as markup.
void PvpOpponentPanelUI::UpdateInfo(const Ref<PublicPlayerInfo>& info) {
    Name->SetMarkup(false);
    Name->SetText(info ? info->Name : std::string{});
    Icon->SetIcon(info ? info->Avatar : -1);
}

void PvpOpponentPanelUI::ShowInfo() {
    // The info is looked up anew by id because the panel keeps none; while there is none, the
    // press does nothing.
    const Ref<PublicPlayerInfo> info = Profile().Server().Players().GetShortPlayerInfo(Opponent.Id);
    if (!info) {
        return;
    }
    if (const Handle<PlayerInfoUI> card = UI::ShowPopup(UI::Config().UI.PlayerInfo)) {
        card->Init(info, "PvpOpponent");
    }
}

void PvpOpponentPanelUI::StartBattle() {
    PvpComponent& pvp = Profile().Pvp();
    // Needs at least one attempt. With none left, the press turns into an offer to buy a single
    // ticket, provided the config names a ticket resource.
    if (pvp.GetAttemptsLeft() > 0) {
        pvp.StartBattle(Opponent);
        return;
    }
    if (pvp.Config()->PvpToken) {
        Profile().Resources().ShowBuyResourceOffer(*pvp.Config()->PvpToken, 1);
    }
}

}
