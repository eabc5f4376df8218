/*
 * Shows an arena's features as icons in a panel. FeatureIconsOnBattleScreen decides whether the
 * list is used, FeatureIconsListUI gathers its icons when it is created and later fills them from
 * the arena's config, and FeatureIconUI dresses a single icon. The icons have to be gathered
 * before Init, which fills that same vector.
 */
#include "battle/runtime/hud/FeatureIconsListUI.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/hud/ShownFeatures.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(FeatureIconUI, Component) {
    FIELD(Icon);
    FIELD(Back).Optional();
    FIELD(Text).Optional();
}

DESCRIBE(FeatureIconsListUI, Component) {
    FIELD(FeaturesPanel);
}

DESCRIBE(FeatureIconsOnBattleScreen, Component) {
    FIELD(FeatureIconsList);
}

void FeatureIconUI::SetTo(const AllArenaFeaturesConfig::FeatureData& feature) {
    const AllArenaFeaturesConfig& config = *Battle::Config->AllArenaFeatures;
    Icon->SetSprite(feature.Icon);
    if (Back) {
        Back->SetSprite(config.GetBackgroundSprite(feature.Color));
    } else {
        // Without a background to carry the colour, the icon itself is tinted; the colour's number
        // is the index into Colors.
        Icon->SetColor(CollectionExtensions::GetClamp(config.Colors, static_cast<int>(feature.Color)));
    }
    if (!Text) {
        return;
    }
    Text->SetActive(true);
    Text->SetText(feature.Text);
    // An icon may be set again while its text still shows. With a hide time of 5 seconds and a
    // second call after 4, the old call would hide the new text after 1 second.
    CancelCall(&FeatureIconUI::HideText);
    // A time of 0 or less leaves the text up.
    if (config.BattleTextHideTime > 0.0f) {
        CallAfter(config.BattleTextHideTime, &FeatureIconUI::HideText);
    }
}

void FeatureIconUI::HideText() {
    Text->SetActive(false);
}

void FeatureIconsListUI::Init(const ArenaConfig& config) {
    const auto features = ShownFeatures::Of(config, &ShownFeatures::FeatureData::Icon);
    ShownFeatures::Fill(FeatureIcons, features);
    FeaturesPanel->SetActive(!features.empty());
}

void FeatureIconsListUI::WhenCreated() {
    // Inactive icons are included, or those switched off in the scene could not be filled later.
    FeatureIcons = FeaturesPanel->GetComponentsInChildren<FeatureIconUI>(Inactive::Include);
    ShownFeatures::Fill(FeatureIcons, {});
    FeaturesPanel->SetActive(false);
}

void FeatureIconsOnBattleScreen::WhenStarted() {
    const bool isCampaign = Battle::Active && Battle::Active->Type() == BattleType::Main;
    // Level 1 hides the list, and level 2 is the first to show it.
    if (isCampaign && Battle::Active->Arena->Config->Drop.MainChainLevel > 1) {
        FeatureIconsList->Init(*Battle::Active->Arena->Config);
    } else {
        FeatureIconsList->SetActive(false);
    }
}

}
