/*
 * Holds what the clan floors have in common: filling the plate and the walking heroes, working out
 * badges, opening popups and claiming help. The floors call the protected helpers from their own
 * Refresh, while the tap methods check the clan or the feature gate before they open a screen.
 * Help requests come from the chat: HelpMessages picks them out, GiveTooltips hands HelpAction to
 * as many heroes as there are requests, and a tap leads to Help, which claims them together and
 * refreshes the floor.
 */
#include "meta/clans/ui/ShelterClanFloorBaseUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/clans/ClanMessage.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/ui/ClanChatUI.h"
#include "meta/clans/ui/ClanFeeRewardsPopupUI.h"
#include "meta/clans/ui/ClanFeeUI.h"
#include "meta/clans/ui/ClanIconUI.h"
#include "meta/clans/ui/ClanJoinUI.h"
#include "meta/clans/ui/ClanUI.h"
#include "meta/clans/ui/ShelterHeroUI.h"
#include "meta/clans/ui/ShelterHeroesInFloorUI.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/HeroRequests.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/InputBlockerUI.h"

namespace game {

DESCRIBE(ShelterClanFloorBaseUI, RefreshableUI) {
    FIELD(ClanFeeUI);
    FIELD(ClanFeeRewardsPopupUI).Optional();
    FIELD(ClanUI);
    FIELD(ClanJoinUI);
    FIELD(ClanRaidUI).Optional();
    FIELD(ClanIcon);
    FIELD(ClanLevel);
    FIELD(Name);
    FIELD(FeeNotification);
    FIELD(RaidNotification);
    FIELD(Raid);
    FIELD(RaidButtonSkinEnabled);
    FIELD(RaidButtonSkinDisabled);
    METHOD(TapOnFloor);
    METHOD(ShowInfo);
    METHOD(ShowFindClan);
    METHOD(ShowRaid);
    METHOD(ShowFee);
    METHOD(ShowShop);
}

// Returns copies, so the result stays valid if the chat list changes while a claim is under way.
std::vector<ClanMessage> ShelterClanFloorBaseUI::HelpMessages(PlayerProfile& profile) {
    const ClanMessage::Reader reader = ClanChatUI::ReaderOf(profile);
    std::vector<ClanMessage> help;
    for (const ClanMessage& message : profile.Server().Clan().ChatMessages()) {
        if (ClanMessage::GetPriority(message, reader) == ClanMessage::Priority::Help) {
            help.push_back(message);
        }
    }
    return help;
}

void ShelterClanFloorBaseUI::GiveTooltips(const std::vector<Handle<ShelterHeroUI>>& views, int count,
                                          std::function<void()> action) {
    for (const Handle<ShelterHeroUI>& view : views) {
        // Views past the count get an empty function, which also clears an action left from an
        // earlier refresh. With a count of 2 and four views, count runs 2, 1, 0, -1, so the first
        // two get the action.
        view->SetTooltipAction(count >= 1 ? action : std::function<void()>());
        --count;
    }
}

bool ShelterClanFloorBaseUI::FeeBadge() const {
    ClanComponent& clan = Profile().Clan();
    // FeeAttemps counts the attempts used: with 3 free ones the badge shows at 0 to 2, and from 3
    // on only if rewards are waiting.
    return clan.FeeAttemps() < clan.Config()->FeeFreeAttemps || clan.HasFeeRewardsToCollect();
}

void ShelterClanFloorBaseUI::RefreshRaidButton() {
    const Ref<FeatureConfig>& raid = Profile().Clan().Config()->FeatureRaid;
    Raid->SetSkin(raid && raid->IsUnlocked() ? RaidButtonSkinEnabled : RaidButtonSkinDisabled);
}

void ShelterClanFloorBaseUI::RefreshPlate() {
    const ClanInfo& info = Profile().Clan().Info();
    ClanLevel->SetText(Localized("common.level", info.Level));
    ClanIcon->Init(&info);
    Name->SetMarkup(false);
    Name->SetText(info.Name);
}

std::vector<Handle<ShelterHeroUI>> ShelterClanFloorBaseUI::FillHeroes(ShelterHeroesInFloorUI& heroes, size_t first) {
    ClanComponent& clan = Profile().Clan();
    // A negative MaxInFloor is raised to 0 before the cast, since as size_t it would become a huge
    // limit.
    const size_t most = static_cast<size_t>(std::max(clan.Config()->MaxInFloor, 0));
    HeroRequests& published = Profile().Server().Heroes();
    std::vector<Ref<PublicHeroInfo>> infos;
    // With MaxInFloor 5 and 7 members, first = 0 gives members 0 to 4 and first = 5 gives 5 and 6.
    // A first beyond the list gives no heroes.
    for (size_t index = first; index < clan.Members().size() && infos.size() < most; ++index) {
        infos.push_back(published.GetHeroInfo(clan.Members()[index].PlayfabId));
    }
    return heroes.Init(std::move(infos));
}

// The views keep this action and may call it later, so it holds a Handle instead of a bare pointer
// to the floor.
std::function<void()> ShelterClanFloorBaseUI::HelpAction() {
    const Handle<ShelterClanFloorBaseUI> self(this);
    return [self] {
        if (self) {
            self->Help();
        }
    };
}

void ShelterClanFloorBaseUI::Help() {
    // Read afresh, because requests may have been answered or added since the tooltips were handed
    // out. The empty case returns before the blocker is shown, as no callback would follow to hide
    // it.
    const std::vector<ClanMessage> help = HelpMessages(Profile());
    if (help.empty()) {
        return;
    }
    InputBlockerUI::Show();
    const Handle<ShelterClanFloorBaseUI> self(this);
    Profile().Server().Clan().ClaimHelpMessage(help, Handle<engine::Transform>(&GetTransform()), [self](bool) {
        // Hidden before the handle test and whatever the result, otherwise input would stay
        // blocked if the floor were gone by then.
        InputBlockerUI::Hide();
        if (self) {
            self->Refresh();
        }
    });
}

void ShelterClanFloorBaseUI::TapOnFloor() {
    if (Profile().Clan().HasClan()) {
        ShowInfo();
    } else {
        ShowFindClan();
    }
}

void ShelterClanFloorBaseUI::ShowInfo() {
    if (!Profile().Clan().HasClan()) {
        return;
    }
    if (const Handle<game::ClanUI> screen = UI::ShowPopup(ClanUI)) {
        // No members are passed because this is the player's own clan, whose list the screen takes
        // from the profile.
        screen->Init(&Profile().Clan().Info(), nullptr, false);
    }
}

void ShelterClanFloorBaseUI::ShowFindClan() {
    const Ref<FeatureConfig>& feature = Profile().Clan().Config()->Feature;
    if (feature && !feature->IsUnlocked()) {
        UI::ShowGlobalMessage(feature->LockedDescription());
        return;
    }
    UI::ShowPopup(ClanJoinUI);
}

void ShelterClanFloorBaseUI::ShowRaid() {
    const Ref<FeatureConfig>& raid = Profile().Clan().Config()->FeatureRaid;
    if (raid && !raid->IsUnlocked()) {
        UI::ShowGlobalMessage(raid->LockedDescription());
        return;
    }
    if (ClanRaidUI) {
        UI::ShowPopup(ClanRaidUI);
    }
}

void ShelterClanFloorBaseUI::ShowFee() {
    // Waiting rewards come first, and the donation popup follows once they are claimed. Without a
    // rewards popup the donation popup opens directly.
    if (Profile().Clan().HasFeeRewardsToCollect() && ClanFeeRewardsPopupUI) {
        const Handle<game::ClanFeeRewardsPopupUI> popup = UI::ShowPopup(ClanFeeRewardsPopupUI);
        // Copied into a local so that the callback doesn't depend on the floor, which may be gone
        // when the rewards are claimed.
        const Handle<game::ClanFeeUI> fee = ClanFeeUI;
        if (popup) {
            popup->OnClaimed = [fee] { UI::ShowPopup(fee); };
        }
        return;
    }
    UI::ShowPopup(ClanFeeUI);
}

void ShelterClanFloorBaseUI::ShowShop() {
    UI::OpenMarkets(MarketType::Clan);
}

}
