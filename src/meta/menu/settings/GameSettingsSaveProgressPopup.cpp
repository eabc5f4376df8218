/*
 * Each configured row pairs a network with its link button and, optionally, an unlink button, and
 * the popup shows whichever of the two fits the current link state. A tap runs an asynchronous
 * exchange with the network and the link manager, during which the input blocker covers the
 * screen. The replies end in RefreshLocalizationContent, which reads the link state afresh for
 * every row, so no copy of that state is kept here. Replies may arrive after the popup is gone, so
 * they hold a handle to it and test it before use.
 */
#include "meta/menu/settings/GameSettingsSaveProgressPopup.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "meta/server_client/social/ISocialNetwork.h"
#include "meta/server_client/social/SocialLinkManager.h"
#include "meta/server_client/social/SocialNetworks.h"
#include "platform/network/InternetReachability.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/InputBlockerUI.h"
#include "presentation/widgets/SystemMessageUI.h"

namespace game {

DESCRIBE(GameSettingsSaveProgressPopup::SocialButtonViewData) {
    FIELD(Type);
    FIELD(Button);
    FIELD(Text);
    // DisconnectButton is tested before each use, and DisconnectText gets its caption only when
    // both are set, so a template can leave the pair out.
    FIELD(DisconnectButton).Optional();
    FIELD(DisconnectText).Optional();
    FIELD(LoginKey);
    FIELD(LooutKey);
}

DESCRIBE(GameSettingsSaveProgressPopup, BehaviourWithPlayerProfile) {
    FIELD(_socialButtonViewDatas);
    METHOD(Close);
}

SocialNetworks* GameSettingsSaveProgressPopup::Networks() {
    return SocialNetworks::Instance.get();
}

SocialLinkManager* GameSettingsSaveProgressPopup::LinkManager() {
    return SocialLinkManager::Instance.get();
}

// False for an empty row list, and also while there is no network registry, because IsAvailable
// then answers false for each row.
bool GameSettingsSaveProgressPopup::HaveAvailableNetwork() const {
    return std::ranges::any_of(_socialButtonViewDatas,
                               [](const SocialButtonViewData& row) { return IsAvailable(row.Type); });
}

bool GameSettingsSaveProgressPopup::IsAvailable(AuthProviderType type) {
    return Networks() && Networks()->IsAvailable(type);
}

// Without a link manager a network counts as not linked.
bool GameSettingsSaveProgressPopup::IsLinked(AuthProviderType type) {
    return LinkManager() && LinkManager()->IsLinked(type);
}

// CanLink and CanUnlink exclude each other: an available network gets exactly one of them by its
// link state, and an unavailable one gets neither, so both its buttons are hidden.
bool GameSettingsSaveProgressPopup::CanLink(const SocialButtonViewData& row) {
    return IsAvailable(row.Type) && !IsLinked(row.Type);
}

bool GameSettingsSaveProgressPopup::CanUnlink(const SocialButtonViewData& row) {
    return IsAvailable(row.Type) && IsLinked(row.Type);
}

void GameSettingsSaveProgressPopup::RefreshButtonsVisibility(const SocialButtonViewData& row) {
    row.Button->GetSceneObject().SetActive(CanLink(row));
    if (row.DisconnectButton) {
        row.DisconnectButton->GetSceneObject().SetActive(CanUnlink(row));
    }
}

// Sets the captions and then the visibility, so one call brings a row fully up to date after
// either a language or a link change.
void GameSettingsSaveProgressPopup::InitButtonText(const SocialButtonViewData& row) {
    row.Text->SetText(Localized(row.LoginKey));
    if (row.DisconnectButton && row.DisconnectText) {
        row.DisconnectText->SetText(Localized(row.LooutKey));
    }
    RefreshButtonsVisibility(row);
}

void GameSettingsSaveProgressPopup::RefreshLocalizationContent() {
    for (const SocialButtonViewData& row : _socialButtonViewDatas) {
        InitButtonText(row);
    }
}

// Linking takes two steps, each with its own callback: first the network opens a session, then the
// session's token is handed to the link manager.
void GameSettingsSaveProgressPopup::SocialLogin(AuthProviderType type) {
    ISocialNetwork* network = Networks() ? Networks()->Get(type) : nullptr;
    if (!network || !LinkManager()) {
        return;
    }
    // From here every way out must hide the blocker once: the failed session does so at once, the
    // opened one leaves it to onLinked.
    InputBlockerUI::Show();
    const Handle<GameSettingsSaveProgressPopup> self = this;
    network->OpenSession("Settings", [self, network, type](bool opened) {
        if (!opened) {
            engine::Log::Error("Couldn't open session");
            InputBlockerUI::Hide();
            return;
        }
        const auto onLinked = [self, network](LinkSocialResult result) {
            // These two results leave the account unlinked, so the session opened for it is closed
            // again. Other results keep the session and redraw the buttons.
            if (result == LinkSocialResult::OtherLink || result == LinkSocialResult::Error) {
                network->CloseSession([] {});
                engine::Log::Error(engine::Format("Couldn't LinkProvider result: {0}", static_cast<int>(result)));
            } else if (self) {
                self->RefreshLocalizationContent();
            }
            // Outside the test of self, because the screen has to be freed even when the popup was
            // destroyed meanwhile.
            InputBlockerUI::Hide();
        };
        LinkManager()->Link(type, network->Token(), onLinked, false);
    });
}

void GameSettingsSaveProgressPopup::SocialLogout(AuthProviderType type) {
    ISocialNetwork* network = Networks() ? Networks()->Get(type) : nullptr;
    if (!network || !LinkManager()) {
        return;
    }
    InputBlockerUI::Show();
    const Handle<GameSettingsSaveProgressPopup> self = this;
    // The session is closed and the rows are redrawn whatever the reply says; which button then
    // shows depends on what IsLinked reports.
    LinkManager()->Unlink(type, [self, network](bool) {
        network->CloseSession([] {});
        if (self) {
            self->RefreshLocalizationContent();
        }
        InputBlockerUI::Hide();
    });
}

void GameSettingsSaveProgressPopup::Close() {
    Destroy(GetSceneObject());
}

void GameSettingsSaveProgressPopup::ShowNoConnection() {
    const Handle<GameSettingsSaveProgressPopup> self = this;
    // The popup closes through the message's button, and the handle covers the case that it was
    // closed some other way first.
    SystemMessageUI::Show({.MainText = Localized("no_connection_ui.description"),
                           .Caption = Localized("no_connection_ui.header"),
                           .OkButtonText = Localized("common.close"),
                           .YesAction =
                               [self] {
                                   if (self) {
                                       self->Close();
                                   }
                               },
                           .UseMaxSortingOrder = true});
}

void GameSettingsSaveProgressPopup::WhenCreated() {
    for (const SocialButtonViewData& row : _socialButtonViewDatas) {
        // Copied out of the row so that the click handlers hold the value itself and not a
        // reference into the row list.
        const AuthProviderType type = row.Type;
        row.Button->onClick().Add(this, [this, type] { SocialLogin(type); });
        if (row.DisconnectButton) {
            row.DisconnectButton->onClick().Add(this, [this, type] { SocialLogout(type); });
        }
        // The captions show at once, not only after the server has told which accounts are linked.
        InitButtonText(row);
    }
}

// WhenCreated has already drawn the rows from the link state known so far; this asks for the
// current one and draws them again when it arrives.
void GameSettingsSaveProgressPopup::WhenStarted() {
    if (!InternetReachability::HasInternet() || !LinkManager()) {
        ShowNoConnection();
        return;
    }
    InputBlockerUI::Show();
    const Handle<GameSettingsSaveProgressPopup> self = this;
    LinkManager()->RefreshLinkedSocials(
        [self](bool) {
            if (self) {
                self->RefreshLocalizationContent();
            }
            InputBlockerUI::Hide();
        },
        false);
}

// The click handlers capture a bare this, so they have to be removed before the object goes away.
void GameSettingsSaveProgressPopup::WhenDestroyed() {
    for (const SocialButtonViewData& row : _socialButtonViewDatas) {
        row.Button->onClick().RemoveAll(this);
        if (row.DisconnectButton) {
            row.DisconnectButton->onClick().RemoveAll(this);
        }
    }
}

}
