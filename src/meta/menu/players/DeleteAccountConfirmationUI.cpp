/*
 * Deletes the player's account after the confirmation word has been typed. Typing switches the
 * confirm button on or off, and confirming sends the request to the server. The answer leads to
 * DeleteLocal, at once on success or through an error message otherwise, which wipes the local
 * data and restarts loading.
 */
#include "meta/menu/players/DeleteAccountConfirmationUI.h"

#include "battle/runtime/core/Battle.h"
#include "core/routines/MetaRoutineHelper.h"
#include "engine/reflect/Describe.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/TextInput.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/SystemMessageUI.h"

namespace game {

DESCRIBE(DeleteAccountConfirmationUI, BehaviourWithPlayerProfile) {
    FIELD(Input);
    FIELD(ConfirmButton);
    METHOD(OnConfirm);
    METHOD(Close);
    METHOD(OnClose);
}

void DeleteAccountConfirmationUI::OnChanged(const std::string& text) {
    // The match is exact, so a difference in case or an extra space keeps the button off.
    ConfirmButton->SetInteractable(text == Delete);
}

void DeleteAccountConfirmationUI::OnConfirm() {
    // Checked again here, since the method is also exposed to reflection and can be reached
    // without the button.
    if (Input->GetText() != Delete) {
        return;
    }
    // Keeps a second press from sending another request while the first is pending.
    ConfirmButton->SetInteractable(false);
    // Only the first server connection is used: the loop returns after one pass.
    for (ServerConnection* server : Profile().GetComponents<ServerConnection>()) {
        server->Players().DeletePlayer(&DeleteAccountConfirmationUI::OnDeleted);
        return;
    }
    // Reached only when the profile has no server connection, and handled like a failed deletion.
    OnDeleted(false, false);
}

void DeleteAccountConfirmationUI::OnDeleted(bool save, bool server) {
    if (save && server) {
        DeleteLocal();
        return;
    }
    // The device forgets the player all the same: the player asked to start anew.
    SystemMessageUI::Show(Localized("delete_player_ui.error"), Localized("common.close"), &DeleteLocal);
}

void DeleteAccountConfirmationUI::DeleteLocal() {
    // The battle and the routines stop before the preferences are wiped, so they do not go on
    // working over cleared data. The id and auth data are reset before loading restarts, so that
    // it does not begin as the deleted player.
    Battle::Exit();
    MetaRoutineHelper::StopRoutines();
    engine::Preferences::DeleteAll();
    engine::Preferences::Flush();
    IGetCurrentPlayer::SetPlayfabId(IGetCurrentPlayer::LocalId);
    Game::ClearAuthData();
    Game::RestartLoading("DeleteAccount");
}

void DeleteAccountConfirmationUI::Close() {
    Destroy(GetSceneObject());
}

void DeleteAccountConfirmationUI::OnClose() {
    Close();
}

void DeleteAccountConfirmationUI::WhenCreated() {
    // Off until OnChanged sees the right word.
    ConfirmButton->SetInteractable(false);
    Input->OnValueChanged.Add(this, &DeleteAccountConfirmationUI::OnChanged);
    ConfirmButton->onClick().Add(this, &DeleteAccountConfirmationUI::OnConfirm);
}

void DeleteAccountConfirmationUI::WhenDestroyed() {
    // Mirrors the two subscriptions in WhenCreated; a listener added there needs its removal here.
    Input->OnValueChanged.Remove(this, &DeleteAccountConfirmationUI::OnChanged);
    ConfirmButton->onClick().Remove(this, &DeleteAccountConfirmationUI::OnConfirm);
}

}
