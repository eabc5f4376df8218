/*
 * Fills one row of a player list from the card it is given, then again when the server's short
 * card arrives. Init clears Info so that SetPlayerInfo accepts a new player; after that only cards
 * with the same PlayfabId get through. The action button's interactable state also decides which
 * of the two object lists is visible, so RefreshInteractableObjects has to run after each change
 * to it.
 */
#include "meta/menu/players/PlayerPanelUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/avatars/PlayerIconUI.h"
#include "meta/clans/ui/ClanIconUI.h"
#include "meta/friends/FriendsComponent.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/menu/players/PlayerInfoUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(PlayerPanelUI, BehaviourWithPlayerProfile) {
    FIELD(Avatar);
    FIELD(Name);
    FIELD(Clan);
    FIELD(ClanIcon).Optional();
    FIELD(Level).Optional();
    FIELD(ActionButton).Optional();
    FIELD(LastSeen).Optional();
    FIELD(OnlineBudge).Optional();
    FIELD(Interactable);
    FIELD(NonInteractable);
    FIELD(MutualFriends).Optional();
    FIELD(MePanel).Optional();
    METHOD(OnPlayerInfo);
    METHOD(OnAction);
}

void PlayerPanelUI::ShowPlain(const Handle<game::Text>& label, const std::string& text) {
    if (!label) {
        return;
    }
    // Other players write their own names: they are drawn as written, never as markup.
    label->SetMarkup(false);
    label->SetText(text);
}

void PlayerPanelUI::Init(const Ref<PublicPlayerInfo>& card, std::function<void(const std::string&)> action,
                         bool interactable) {
    // When a row moves from player A to player B, the empty Info lets B's card in; a late answer
    // for A then fails the id comparison in SetPlayerInfo.
    Info = nullptr;
    SetPlayerInfo(card);
    if (card) {
        const Handle<PlayerPanelUI> self(this);
        Profile().Server().Players().UpdateShortPlayerInfo(card->PlayfabId,
                                                           [self](const Ref<PublicPlayerInfo>& answer) {
                                                               if (self) {
                                                                   self->SetPlayerInfo(answer);
                                                               }
                                                           });
    }
    Action = std::move(action);
    if (ActionButton) {
        ActionButton->SetInteractable(interactable);
        // A row that was given no action hides its button altogether.
        ActionButton->GetSceneObject().SetActive(static_cast<bool>(Action));
    }
    if (MePanel) {
        MePanel->SetActive(card && card->PlayfabId == Profile().PlayfabId());
    }
    GetSceneObject().SetActive(true);
    RefreshInteractableObjects();
}

/// How long ago the friends' rules call a moment of the server's clock.
std::string PlayerPanelUI::SeenAgoText(int lastSeen) const {
    const Ref<FriendsConfig>& config = Profile().Friends().Config();
    // Gives an empty text without a config, or when the time is zero or negative and so names no
    // past moment.
    if (!config || lastSeen <= 0) {
        return {};
    }
    // With the clock at 1000 and lastSeen 940 the config is asked about 60; a lastSeen of 1005
    // would give -5 and is raised to 0.
    return config->GetLastSeenText(std::max(0, TimeComponent::TimestampWithUtcOffset() - lastSeen));
}

void PlayerPanelUI::SetPlayerInfo(const Ref<PublicPlayerInfo>& card) {
    if (!card || (Info && Info->PlayfabId != card->PlayfabId)) {
        return;
    }
    Info = card;
    ShowPlain(Name, card->Name);
    ShowPlain(Clan, card->Clan.Name);
    if (ClanIcon) {
        ClanIcon->Init(*card);
        // A clan name made up only of spaces and tabs counts as none, and the icon is hidden.
        const bool named = card->Clan.Name.find_first_not_of(" \t") != std::string::npos;
        ClanIcon->GetSceneObject().SetActive(named);
    }
    // A negative LastSeen means online: the badge shows and the text is blank. Zero is not online,
    // yet SeenAgoText gives it no text either.
    const bool online = card->LastSeen < 0;
    if (LastSeen) {
        LastSeen->SetText(online ? std::string() : SeenAgoText(card->LastSeen));
    }
    if (OnlineBudge) {
        OnlineBudge->SetActive(online);
    }
    if (MutualFriends) {
        MutualFriends->SetText({});
    }
    if (Level) {
        // Levels below 1 are drawn as 1, so a card whose level is 0 still shows a valid one.
        Level->SetText(engine::Format("{0}", std::max(card->Statistics.Level, 1)));
    }
    Avatar->SetIcon(card->Avatar);
}

void PlayerPanelUI::RefreshInteractableObjects() {
    // A row without an action button counts as not interactable and shows the NonInteractable
    // objects.
    const bool interactable = ActionButton && ActionButton->IsInteractable();
    for (const Handle<SceneObject>& object : Interactable) {
        if (object) {
            object->SetActive(interactable);
        }
    }
    for (const Handle<SceneObject>& object : NonInteractable) {
        if (object) {
            object->SetActive(!interactable);
        }
    }
}

void PlayerPanelUI::OnAction() {
    if (ActionButton) {
        // Disabled before the action runs, so one tap acts once; the button stays off until
        // something such as Init enables it again.
        ActionButton->SetInteractable(false);
    }
    RefreshInteractableObjects();
    if (Action && Info) {
        Action(Info->PlayfabId);
    }
}

void PlayerPanelUI::OnPlayerInfo() {
    if (!Info) {
        return;
    }
    if (const Handle<PlayerInfoUI> card = UI::ShowPopup(UI::Config().UI.PlayerInfo)) {
        card->Init(Info, ReportSource());
    }
}

}
