/*
 * Fills the notice about a lost place from the killer id that the war component holds. On start it
 * closes at once if there is no id; otherwise it asks for the killer's player and hero info, draws
 * what is already there, and draws again when updates arrive. It then clears the id in the war
 * component.
 */
#include "meta/clans/war/ClanWarLosePointUI.h"

#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/text/RichText.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/screens/HeroViewForUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/HeroRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(ClanWarLosePointUI, Component) {
    FIELD(Window);
    FIELD(Hero).Optional();
    FIELD(Name);
    FIELD(Power);
    FIELD(Text);
    METHOD(Confirm);
}

void ClanWarLosePointUI::WhenStarted() {
    ClanWarComponent& war = Profile().ClanWar();
    // The member keeps its own copy of the id, because late answers are still compared with it
    // after ClearLoseKiller.
    KillerId = war.LoseKillerId();
    if (KillerId.empty()) {
        Window->Close();
        return;
    }
    // The answer may come after the window is gone, so the callback checks this handle before
    // using it.
    const Handle<ClanWarLosePointUI> self(this);
    const Ref<PublicPlayerInfo> info =
        Profile().Server().Players().UpdateShortPlayerInfo(KillerId, [self](const Ref<PublicPlayerInfo>& updated) {
            if (self) {
                self->RefreshPlayerInfo(updated);
            }
        });
    RefreshPlayerInfo(info);
    HeroInfo = Profile().Server().Heroes().GetHeroInfo(KillerId);
    if (HeroInfo) {
        HeroInfo->OnUpdateCompleted.Add(this, &ClanWarLosePointUI::RefreshHero);
        RefreshHero(HeroInfo);
    }
    // The notice is shown once.
    war.ClearLoseKiller();
}

void ClanWarLosePointUI::WhenDestroyed() {
    if (HeroInfo) {
        // The hero info is shared and can outlive this window, so the subscription must go with
        // it.
        HeroInfo->OnUpdateCompleted.RemoveAll(this);
    }
}

void ClanWarLosePointUI::RefreshPlayerInfo(const Ref<PublicPlayerInfo>& info) {
    if (!info || info->PlayfabId != KillerId) {
        return;
    }
    Name->SetMarkup(false);
    Name->SetText(info->Name);
    const float power = static_cast<float>(info->Statistics.Power);
    Power->SetText(HeorStatsStringExtensions::ToPowerString(power));
    const Ref<HeroStatsFromMeta>& own = Profile().Equip().Stats();
    // Without stats of their own, the player counts as having power 0 in the comparison.
    UI::SetEnemyPowerColor(*Power, own ? own->Power : 0.0f, power);
    // Name has markup switched off, but this text does not, so the player's name is escaped before
    // it goes into the sentence.
    Text->SetText(Localized("clan_war.lose_point_player", engine::RichText::Escape(info->Name)));
}

void ClanWarLosePointUI::RefreshHero(const Ref<PublicHeroInfo>& hero) {
    if (Hero && hero) {
        Hero->Refresh(*hero);
    }
}

void ClanWarLosePointUI::Confirm() {
    Window->Close();
}

}
