/*
 * Runs the popup that announces a season: on creation it marks the season as seen and starts a
 * countdown, and on continue it gives way to the pass window. Without a profile it stays inert,
 * with neither a button handler nor a timer.
 */
#include "meta/battlepass/BattlepassStartUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/battlepass/BattlepassUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(BattlepassStartUI, Component) {
    FIELD(ContinueButton);
    FIELD(TimeRemainText);
}

void BattlepassStartUI::WhenCreated() {
    if (!HasProfile()) {
        return;
    }
    Profile().Battlepass().MarkNewSeasonSeen();
    ContinueButton->onClick().Add(this, &BattlepassStartUI::OnShow);
    // Fills the text at once, since the repeating call first fires a second later.
    RefreshTimer();
    CallRepeating(1.0f, 1.0f, &BattlepassStartUI::RefreshTimer);
}

void BattlepassStartUI::RefreshTimer() {
    const int32_t remain = Profile().Battlepass().RemainSeconds();
    TimeRemainText->SetText(Localized("battle_pass.season_prem_popup_end",
                                      ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain)));
}

void BattlepassStartUI::OnShow() {
    BattlePassComponent& pass = Profile().Battlepass();
    // The qualified call picks the component's own Config, whose Ref can be empty, over the pass
    // interface's, which returns a plain reference.
    const Ref<BattlePassConfig>& config = pass.ProfileComponentWithModel::Config();
    const bool windowOpen = UI::Transform && UI::Transform->GetComponentInChildren<BattlepassUI>();
    if (!windowOpen && config && config->Common) {
        if (const Handle<SceneObject> window = UI::ShowPopup(config->Common->BattlepassUI)) {
            // Init has to come before the window starts, because its opening routine gives up
            // without a pass.
            window->GetComponent<BattlepassUI>()->Init(&pass);
        }
    }
    Destroy(GetSceneObject());
}

}
