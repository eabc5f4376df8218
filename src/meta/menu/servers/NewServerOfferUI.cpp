/*
 * Presents the pending server and switches to it after a successful ping. The target is copied
 * from ServerRegistry at start and used from then on, while the registry is told that the offer
 * was opened and, on destruction, that it is used up.
 */
#include "meta/menu/servers/NewServerOfferUI.h"

#include "engine/reflect/Describe.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/ServerRegistry.h"
#include "meta/server_client/accounts/AccountSwitcher.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/InputBlockerUI.h"
#include "presentation/widgets/SystemMessageUI.h"

namespace game {

DESCRIBE(NewServerOfferUI, BehaviourWithPlayerProfile) {
    FIELD(ServerName).Optional();
    METHOD(Switch);
    METHOD(Close);
}

namespace {

constexpr int PingTimeout = 5;

}

void NewServerOfferUI::WhenStarted() {
    ServerRegistry::MarkOpened();
    TargetServer = ServerRegistry::PendingServer();
    if (ServerName && TargetServer) {
        ServerName->SetMarkup(false);
        ServerName->SetText(Localized("server_select.server_label", TargetServer->Name));
    }
}

void NewServerOfferUI::Switch() {
    if (!TargetServer) {
        return;
    }
    InputBlockerUI::Show();
    const Ref<ServerHttpRequests> client = New<ServerHttpRequests>(TargetServer->MainUrl, "");
    // The ping goes to a different server than the current one, so it carries no auth token.
    client->ClearAuthToken();
    const Handle<NewServerOfferUI> self(this);
    const std::string target = TargetServer->Name;
    client->Ping(
        [self, client, target](bool success) {
            // The blocker is released before the popup is checked; otherwise closing the popup
            // during the ping would leave input blocked.
            InputBlockerUI::Hide();
            if (!self) {
                return;
            }
            if (success) {
                AccountSwitcher::SwitchTo(target);
                return;
            }
            SystemMessageUI::Show(Localized("server_select.unavailable"), Localized("common.close"));
        },
        PingTimeout);
}

void NewServerOfferUI::Close() {
    Destroy(GetSceneObject());
}

void NewServerOfferUI::WhenDestroyed() {
    // Placed here rather than in Close, so that a destruction by another path also consumes the
    // offer.
    ServerRegistry::Consume();
}

}
