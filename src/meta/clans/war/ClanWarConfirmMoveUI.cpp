/*
 * Confirming passes the point's id and object id to the clan-war component, with a callback that
 * refreshes the war screen, then closes the window; cancelling only closes it.
 */
#include "meta/clans/war/ClanWarConfirmMoveUI.h"

#include "engine/reflect/Describe.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/clans/war/ClanWarUI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(ClanWarConfirmMoveUI, Component) {
    FIELD(Window);
    METHOD(Confirm);
    METHOD(Cancel);
}

void ClanWarConfirmMoveUI::Confirm() {
    Profile().ClanWar().SelectPoint(Point.Id, Point.ObjectId, [] { ClanWarUI::RefreshShown(); });
    Window->Close();
}

void ClanWarConfirmMoveUI::Cancel() {
    Window->Close();
}

}
