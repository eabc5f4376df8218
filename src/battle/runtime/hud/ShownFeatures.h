#pragma once

#include "battle/runtime/arena/AllArenaFeaturesConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <vector>

/// What the two lists of arena features have in common.
namespace game::ShownFeatures {

using FeatureData = AllArenaFeaturesConfig::FeatureData;

/// The arena's features without the hidden ones, and without those whose key repeats.
template <class Key>
std::vector<FeatureData> Of(const ArenaConfig& config, Key FeatureData::* key) {
    std::vector<FeatureData> shown;
    if (!Battle::Config->AllArenaFeatures) {
        return shown;
    }
    for (const FeatureData& feature : Battle::Config->AllArenaFeatures->GetFeaturesData(config)) {
        const auto isSame = [&](const FeatureData& other) { return other.*key == feature.*key; };
        if (!feature.HideFeatureInLevelStart && std::ranges::none_of(shown, isSame)) {
            shown.push_back(feature);
        }
    }
    return shown;
}

/// Shows a view for each feature, copying the first when they run out, and hides the rest.
template <class View>
void Fill(std::vector<Handle<View>>& views, const std::vector<FeatureData>& features) {
    while (views.size() < features.size()) {
        views.push_back(Instantiate(views.at(0), views.at(0)->GetTransform().Parent()));
    }
    for (size_t i = 0; i < views.size(); ++i) {
        views[i]->SetActive(i < features.size());
        if (i < features.size()) {
            views[i]->SetTo(features[i]);
        }
    }
}

}
