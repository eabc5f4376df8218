/*
 * Selecting a member's row closes the modal window that sits on the same object as the enclosing
 * clan screen; without such a parent or window the call does nothing.
 */
#include "meta/clans/war/ClanWarMemberSelectUI.h"

#include "engine/reflect/Describe.h"
#include "meta/clans/ui/ClanMemberPanelUI.h"
#include "meta/clans/ui/ClanUI.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(ClanWarMemberSelectUI, Component) {
    FIELD(Moves).Optional();
    FIELD(ClanMemberPanelUI).Optional();
    FIELD(PlayfabId).Optional();
    METHOD(OnSelect);
}

void ClanWarMemberSelectUI::OnSelect() {
    if (const Handle<ClanUI> clan = GetComponentInParent<ClanUI>()) {
        if (const Handle<ModalWindow> window = clan->GetComponent<ModalWindow>()) {
            window->Close();
        }
    }
}

}
