/*
 * Turns the popup's two buttons into tower actions and decides when the popup closes. SetTo has to
 * follow the popup's showing, since it hands over the refresh action and fills the reward list.
 * Starting leaves the popup to the battle's load, while skipping holds it until the rewards have
 * been seen. Both paths ask CanStart again at the click, because the tower may have changed while
 * the popup was open.
 */
#include "meta/campaign/stage_modes/TowerFastCompleteUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Loop.h"
#include "meta/campaign/stage_modes/TowerComponent.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(TowerFastCompleteUI, Component) {
    FIELD(StartLevelButton);
    FIELD(FastCompleteButton);
    FIELD(Rewards).Optional();
    METHOD(StartLevel);
    METHOD(FastComplete);
}

void TowerFastCompleteUI::WhenCreated() {
    StartLevelButton->onClick().Add(this, &TowerFastCompleteUI::StartLevel);
    FastCompleteButton->onClick().Add(this, &TowerFastCompleteUI::FastComplete);
}

void TowerFastCompleteUI::SetTo(std::function<void()> refreshAction) {
    RefreshAction = std::move(refreshAction);
    if (Rewards && HasProfile()) {
        Rewards->Init(Profile().Tower().GetFastCompleteStageRewards(), true);
    }
}

/// The battle's load destroys this popup, so the floor starts on the next frame.
void TowerFastCompleteUI::StartLevel() {
    if (!HasProfile()) {
        return;
    }
    if (!Profile().Tower().CanStart()) {
        Close();
        return;
    }
    // The posted lambda captures nothing of this popup and looks the profile up again, so it still
    // works when both have changed by the next frame.
    Loop::Post([] {
        if (HasProfile()) {
            Profile().Tower().Start();
        }
    });
}

/// The rewards popup shows what skipping paid; when it closes, so does this one, and the tower screen refreshes.
void TowerFastCompleteUI::FastComplete() {
    if (!HasProfile() || !Profile().Tower().CanStart()) {
        Close();
        return;
    }
    const Ref<ReceivedRewards> received = Profile().Tower().FastCompleteStage();
    // The refresh action is copied out because the popup may be gone when this runs; the tower
    // screen is refreshed even then.
    Callback finish = [self = Handle<TowerFastCompleteUI>(this), refresh = RefreshAction] {
        if (self) {
            self->Close();
        }
        if (refresh) {
            refresh();
        }
    };
    if (!received) {
        finish();
        return;
    }
    UI::ShowRewards(received.Get(), {}, std::move(finish));
}

void TowerFastCompleteUI::Close() {
    Destroy(Handle<SceneObject>(&GetSceneObject()));
}

}
