/*
 * Turns an arena's configuration into lines of icon and text. The list gathers its rows on first
 * use, lets ShownFeatures pick the features and fill the rows, and hides itself when none are
 * left.
 */
#include "battle/runtime/hud/ArenaFeaturesListUI.h"

#include "battle/runtime/hud/ShownFeatures.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(ArenaFeatureElementUI, Component) {
    FIELD(Icon);
    FIELD(Background).Optional();
    FIELD(Text);
}

DESCRIBE(ArenaFeaturesListUI, Component) {
    FIELD(Elements);
}

void ArenaFeatureElementUI::SetTo(const AllArenaFeaturesConfig::FeatureData& feature) {
    Icon->SetSprite(feature.Icon);
    Text->SetText(feature.Text);
    if (Background) {
        Background->SetSprite(Battle::Config->AllArenaFeatures->GetBackgroundSprite(feature.Color));
    }
}

int ArenaFeaturesListUI::SetTo(const ArenaConfig& config) {
    if (Elements.empty()) {
        // Rows that are switched off count too, or they would be missed.
        Elements = GetComponentsInChildren<ArenaFeatureElementUI>(Inactive::Include);
    }
    // The text is the key here, so two features that read the same give one line.
    const auto features = ShownFeatures::Of(config, &ShownFeatures::FeatureData::Text);
    ShownFeatures::Fill(Elements, features);
    SetActive(!features.empty());
    return static_cast<int>(features.size());
}

}
