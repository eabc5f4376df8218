/*
 * Finds the lab's shop buttons for the tutorial by searching the live scene at each call. A shop
 * button is reached from its view's object down to the Button beneath it; a skill's buy button is
 * reached through the open shop's row for that skill. Each step that finds nothing yields none,
 * and a skill without a row in an open shop is also logged.
 */
#include "modes/virus_lab/shops/VirusLabTutorialLocators.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "modes/virus_lab/shops/VirusLabCashShopButton.h"
#include "modes/virus_lab/shops/VirusLabCoinsShopButton.h"
#include "modes/virus_lab/shops/VirusLabShopUI.h"
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"
#include "modes/virus_lab/shops/VirusLabSkillPanelUI.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE_ENUM(UIObjectLocators::VirusLabShopType, Cash, Coins);
DESCRIBE(UIObjectLocators::VirusLabShopButtonLocator, UIObjectLocators::UIButtonLocator) {
    FIELD(Shop);
}
DESCRIBE(UIObjectLocators::VirusLabSkillBuyButtonLocator, UIObjectLocators::UIButtonLocator) {
    FIELD(Skill).Optional();
}
DESCRIBE(UIObjectLocators::VirusLabSkillBuyObjectLocator, UIObjectLocators::ISceneObjectLocator) {
    FIELD(Skill).Optional();
}

namespace UIObjectLocators {

namespace {

/// The first live button view of that shop, or none.
Handle<SceneObject> ShopButtonView(VirusLabShopType shop) {
    if (shop == VirusLabShopType::Coins) {
        const Handle<VirusLabCoinsShopButton> view = Scenes::FindComponent<VirusLabCoinsShopButton>();
        return view ? &view->GetSceneObject() : nullptr;
    }
    // Any value other than Coins ends up here and looks for the cash shop's view.
    const Handle<VirusLabCashShopButton> view = Scenes::FindComponent<VirusLabCashShopButton>();
    return view ? &view->GetSceneObject() : nullptr;
}

// Gives "?" for an unset skill or an object of another type, so the error message can be built in
// those cases too.
std::string SkillName(const Ref<Object>& skill) {
    const auto* config = Cast<VirusLabSkillConfig>(skill.Get());
    return config ? std::string(config->AssetName()) : std::string("?");
}

}

Ref<LocatedUIButton> VirusLabTutorialLocators::Create(const Handle<Button>& button) {
    if (!button) {
        return nullptr;
    }
    const Ref<LocatedUIButton> located = New<LocatedUIButton>();
    located->SceneObject = &button->GetSceneObject();
    located->Button = button;
    return located;
}

Handle<Button> VirusLabTutorialLocators::FindSkillBuyButton(const Ref<Object>& skill) {
    const Handle<VirusLabShopUI> shop = Scenes::FindComponent<VirusLabShopUI>();
    if (!shop) {
        return nullptr;
    }
    // For an unset skill or another type the cast gives none, GetSkillPanel then finds no row, and
    // the call ends in the error below.
    const Handle<VirusLabSkillPanelUI> panel = shop->GetSkillPanel(Cast<VirusLabSkillConfig>(skill));
    if (!panel) {
        Log::Error("VirusLab tutorial: skill '" + SkillName(skill) + "' is not sold in the opened shop");
        return nullptr;
    }
    // This may be none as well, since the row's buy button is optional; both callers accept that.
    return panel->BuyButton;
}

Ref<LocatedUIButton> VirusLabShopButtonLocator::Locate() const {
    const Handle<SceneObject> view = ShopButtonView(Shop);
    return view ? VirusLabTutorialLocators::Create(view->GetComponentInChildren<Button>()) : nullptr;
}

Ref<LocatedUIButton> VirusLabSkillBuyButtonLocator::Locate() const {
    return VirusLabTutorialLocators::Create(VirusLabTutorialLocators::FindSkillBuyButton(Skill));
}

Handle<SceneObject> VirusLabSkillBuyObjectLocator::Locate(bool) const {
    const Handle<Button> button = VirusLabTutorialLocators::FindSkillBuyButton(Skill);
    return button ? &button->GetSceneObject() : nullptr;
}

}

}
