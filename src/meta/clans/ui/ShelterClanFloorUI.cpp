/*
 * Redraws the clan floor from the profile, with or without a clan. Refresh asks once whether there
 * is a clan and passes the answer to the badges and panels, then fills the plate, the score, the
 * walking heroes and the top places. It is also called when chat messages change and when the clan
 * info requested on enabling arrives. That answer only triggers the redraw; the values shown are
 * read from the profile.
 */
#include "meta/clans/ui/ShelterClanFloorUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/ui/ClanChatUI.h"
#include "meta/clans/ui/ClanGiftsUI.h"
#include "meta/clans/ui/ClanUI.h"
#include "meta/clans/ui/ShelterHeroUI.h"
#include "meta/clans/ui/ShelterHeroesInFloorUI.h"
#include "meta/clans/war/ClanWarButtonInShelter.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/screens/HeroViewForUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/HeroRequests.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(ShelterClanFloorUI, ShelterClanFloorBaseUI) {
    FIELD(ClanChatUI);
    FIELD(ClanGiftsUI);
    FIELD(LockedDescription);
    FIELD(Score);
    FIELD(NoClanPanel);
    FIELD(HasClanPanel);
    FIELD(JoinButton);
    FIELD(JoinButtonLockedSkin);
    FIELD(JoinButtonUnlockedSkin);
    FIELD(JoinButtonLock);
    FIELD(ChatNotification);
    FIELD(GiftNotification);
    FIELD(HeroesClanWar).Optional();
    FIELD(ClanWar).Optional();
    FIELD(ClanWarButton).Optional();
    FIELD(TopHeroes);
    METHOD(ShowChat);
    METHOD(ShowGifts);
}

void ShelterClanFloorUI::WhenCreated() {
    // Paired with the removal in WhenDestroyed, not with enabling, so the floor stays subscribed
    // while it is disabled.
    Profile().Server().Clan().OnChatMessagesUpdated().Add(this, &ShelterClanFloorUI::Refresh);
}

void ShelterClanFloorUI::WhenDestroyed() {
    ShelterClanFloorBaseUI::WhenDestroyed();
    // The profile may already be gone at teardown, and then there is nothing to unsubscribe from.
    if (HasProfile()) {
        Profile().Server().Clan().OnChatMessagesUpdated().Remove(this, &ShelterClanFloorUI::Refresh);
    }
}

void ShelterClanFloorUI::WhenEnabled() {
    ShelterClanFloorBaseUI::WhenEnabled();
    if (!HasProfile()) {
        return;
    }
    ClanRequests& requests = Profile().Server().Clan();
    // Placed before the clan test, so it runs with or without a clan.
    requests.TryShowJoinOffer(false);
    ClanComponent& clan = Profile().Clan();
    if (!clan.HasClan()) {
        return;
    }
    const Handle<ShelterClanFloorUI> self(this);
    requests.GetClanInfo(
        clan.Id(),
        [self](const ClanInfo* info) {
            // The player may have left or changed clan while waiting, so an answer for any clan
            // but the present one is ignored.
            if (self && info && info->Id == self->Profile().Clan().Id()) {
                self->Refresh();
            }
        },
        false);
}

void ShelterClanFloorUI::Refresh() {
    const bool inClan = Profile().Clan().HasClan();
    RefreshBadges(inClan);
    RefreshPanels(inClan);
    RefreshPlate();
    Score->SetText(engine::Format("{0}", Profile().Clan().Info().Score));
    if (HeroesClanWar) {
        const int help = static_cast<int>(HelpMessages(Profile()).size());
        // The heroes start from member 0. With 3 requests the first three heroes offer help, but a
        // tap on any of them claims all three, because the shared action doesn't belong to a
        // single request.
        GiveTooltips(FillHeroes(*HeroesClanWar, 0), help, HelpAction());
    }
    RefreshTopHeroes();
}

void ShelterClanFloorUI::RefreshBadges(bool inClan) {
    ClanComponent& clan = Profile().Clan();
    RaidNotification->SetActive(inClan && clan.RaidNotification());
    Raid->GetSceneObject().SetActive(inClan);
    RefreshRaidButton();
    if (ClanWar) {
        ClanWar->SetActive(inClan);
    }
    if (ClanWarButton && inClan) {
        ClanWarButton->Refresh();
    }
    GiftNotification->SetActive(inClan && clan.GiftNotification());
    ChatNotification->SetActive(Profile().Server().Clan().HasImportantMessages());
    FeeNotification->SetActive(FeeBadge());
}

void ShelterClanFloorUI::RefreshPanels(bool inClan) {
    NoClanPanel->SetActive(!inClan);
    HasClanPanel->SetActive(inClan);
    const Ref<FeatureConfig>& feature = Profile().Clan().Config()->Feature;
    // A missing feature counts as unlocked, as it does in ShowFindClan, so the button's look
    // agrees with what a tap does. It also means that feature is never null where the locked text
    // is read below.
    const bool unlocked = !feature || feature->IsUnlocked();
    LockedDescription->SetText(unlocked ? std::string() : feature->LockedDescription());
    JoinButton->SetSkin(unlocked ? JoinButtonUnlockedSkin : JoinButtonLockedSkin);
    JoinButton->GetSceneObject().SetActive(!inClan);
    JoinButtonLock->SetActive(!unlocked);
}

void ShelterClanFloorUI::RefreshTopHeroes() {
    // A copy is needed because SortByCoins sorts in place. FillHeroes picks members by position,
    // so sorting the profile's own list would change which heroes walk on which floor.
    std::vector<ClanMember> members = Profile().Clan().Members();
    ClanUI::SortByCoins(members);
    HeroRequests& published = Profile().Server().Heroes();
    for (size_t index = 0; index < TopHeroes.size(); ++index) {
        // A clan of 2 members with three places leaves the third hidden.
        const bool shown = index < members.size();
        TopHeroes[index]->GetSceneObject().SetActive(shown);
        if (shown) {
            TopHeroes[index]->Refresh(*published.GetHeroInfo(members[index].PlayfabId));
        }
    }
}

void ShelterClanFloorUI::ShowChat() {
    const Handle<ShelterClanFloorUI> self(this);
    // The chat opens only after the check has succeeded and if the floor still exists; on failure
    // nothing is opened here.
    Profile().Server().CheckInternetAndServerTime([self](bool success) {
        if (success && self) {
            UI::ShowPopup(self->ClanChatUI);
        }
    });
}

void ShelterClanFloorUI::ShowGifts() {
    UI::ShowPopup(ClanGiftsUI);
}

}
