/*
 * Shows the hero's power change and an item's completed star, both created from the templates of
 * the visual configuration. Templates is the common gate: it gives none without a configuration or
 * an interface root, and both methods then return without a trace. The power effect stays off the
 * popup stack and so does not hold back the queue, while the star popup is registered and does.
 */
#include "meta/heroes/screens/PowerChangedFx.h"
#include "meta/heroes/screens/UpgradeRankStarPopup.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"

namespace game {

namespace {

/// The template of the menus' common pieces, or none outside the menus.
const VisualConfig::UIs* Templates() {
    const Ref<GameConfig>& config = Game::Config();
    if (!config || !config->Visual || !UI::Transform) {
        return nullptr;
    }
    return &config->Visual->UI;
}

}

void UI::ShowPowerChanged(int previousPower, int power) {
    const VisualConfig::UIs* templates = Templates();
    if (!templates || !templates->PowerChangedFx) {
        return;
    }
    const Handle<engine::Transform> parent = PowerChangedContainer ? PowerChangedContainer : Transform;
    const Handle<SceneObject> effect = Instantiate(templates->PowerChangedFx, parent);
    if (const Handle<PowerChangedFx> fx = effect->GetComponent<PowerChangedFx>()) {
        fx->SetTo(previousPower, power);
    }
}

void UI::ShowUpgradeRankStar(EquipmentItem& item, int previousPower) {
    const VisualConfig::UIs* templates = Templates();
    if (!templates || !templates->UpgradeRankStarPopup) {
        return;
    }
    const Handle<SceneObject> popup = Instantiate(templates->UpgradeRankStarPopup, Transform);
    // Registered directly and not through ShowPopup, so the BeforeShowPopup rules do not run for
    // it. OnPopupShown is raised before SetTo fills the view.
    RegisterPopup(*popup);
    if (const Handle<UpgradeRankStarPopup> view = popup->GetComponent<UpgradeRankStarPopup>()) {
        view->SetTo(item, previousPower);
    }
}

}
