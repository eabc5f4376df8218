/*
 * Opens the diary popup from a button's tap, checking profile, config and popup in turn, so that a
 * tap does nothing while one of them is unset.
 */
#include "meta/diary/DiaryButtonUI.h"

#include "engine/reflect/Describe.h"
#include "meta/diary/DiaryComponent.h"
#include "meta/diary/DiaryUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(DiaryButtonUI, Component) {
    METHOD(OnShow);
}

void DiaryButtonUI::OnShow() {
    OpenDiary();
}

void DiaryButtonUI::OpenDiary() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !profile->Diary().Config() || !profile->Diary().Config()->UI) {
        return;
    }
    UI::ShowPopup(profile->Diary().Config()->UI);
}

}
