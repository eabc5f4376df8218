/*
 * Shows a grant as a grid of "+N" entries and then removes its own object. ShowRewards turns the
 * rewards into effects, merged and overridden as needed, and starts one routine for each,
 * staggered by DelayBetweenRewards; the routine creates the entry from its config's template at
 * its place in the grid. Each entry is destroyed FlyTime after it appears, and a last routine
 * destroys the host.
 */
#include "meta/menu/ResourceFlySimpleEffectUI.h"

#include "core/components/display/ViewHolders.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"

#include <cmath>

namespace game {

namespace {

using Effect = ResourceFlySimpleEffectUI::Effect;

/// The first entry of the config takes in every later one of it.
void Absorb(std::vector<Effect>& effects, size_t first) {
    // The index moves on only when nothing was erased, since erasing slides the next entry into
    // the same place. Amounts 5, 3 and 2 with configs A, B and A become 7 for A and 3 for B.
    for (size_t index = first + 1; index < effects.size();) {
        if (effects[index].Config == effects[first].Config) {
            effects[first].Amount += effects[index].Amount;
            effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            ++index;
        }
    }
}

}

DESCRIBE(ResourceFlySimpleEffectUI::OverridesConfig) {
    FIELD(Config);
    FIELD(Icon);
}

DESCRIBE(ResourceFlySimpleEffectUI, Component) {
    FIELD(FlyTime);
    FIELD(DelayBetweenRewards);
    FIELD(DistanceBetweenRewards);
    FIELD(Overrides).Optional();
}

void ResourceFlySimpleEffectUI::ShowRewards(const std::vector<Ref<IReward>>& rewards, bool merge) {
    const std::vector<Effect> effects = EffectsOf(rewards, merge);
    if (effects.empty()) {
        Destroy(GetSceneObject(), 0.0f);
        return;
    }
    const int count = static_cast<int>(effects.size());
    for (int index = 0; index < count; ++index) {
        const float delay = DelayBetweenRewards * static_cast<float>(index);
        StartRoutine(CreateLater(delay, effects[index], GridPosition(index, count)));
    }
    // Three entries at 0.2 s apart with a FlyTime of 3 s give 3.6 s: the last one is due at about
    // 0.4 s, so it has its full time before the host goes.
    StartRoutine(DestroyAfter(static_cast<float>(count) * DelayBetweenRewards + FlyTime));
}

void ResourceFlySimpleEffectUI::CreateEffect(const Effect& effect, Vector2 anchoredPosition) {
    const Handle<TextWithIconUI> entry =
        Instantiate(effect.Config->SimpleTemplate, &GetTransform())->GetComponent<TextWithIconUI>();
    entry->GetRectTransform().SetAnchoredPosition(anchoredPosition);
    entry->SetTo(effect.Icon, Format("+{0}", effect.Amount));
    Destroy(&entry->GetSceneObject(), FlyTime);
}

std::vector<Effect> ResourceFlySimpleEffectUI::EffectsOf(const std::vector<Ref<IReward>>& rewards, bool merge) const {
    std::vector<Effect> effects;
    for (const Ref<IReward>& reward : rewards) {
        const Ref<ResourceFlyEffectConfig> config = reward->FlyConfig();
        // Rewards without a fly effect or a simple template are left out, so ShowRewards hands
        // CreateEffect only effects that have a template.
        if (config && config->SimpleTemplate) {
            effects.push_back({config, reward->Icon(), reward->Amount()});
        }
    }
    if (merge) {
        for (size_t index = 0; index < effects.size(); ++index) {
            Absorb(effects, index);
        }
    }
    for (const OverridesConfig& entry : Overrides) {
        for (size_t index = 0; index < effects.size(); ++index) {
            if (effects[index].Config == entry.Config) {
                // An override joins the entries of its effect even when merge is false. Stopping
                // at the first match is enough, because after Absorb no other entry has that
                // config.
                Absorb(effects, index);
                effects[index].Icon = entry.Icon;
                break;
            }
        }
    }
    return effects;
}

Vector2 ResourceFlySimpleEffectUI::GridPosition(int index, int count) const {
    // The count must be above 0, since width divides below. Five entries give a width of 3 and a
    // height of (5 + 2) / 3 = 2, with 5 % 3 = 2 columns in the last row.
    const int width = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const int height = (count + width - 1) / width;
    const int row = index / width;
    const int columns = row == height - 1 && count % width != 0 ? count % width : width;
    const float centre = DistanceBetweenRewards.Y * static_cast<float>(height - 1) * 0.5f;
    // With a step of 190, a full row of three stands at -190, 0 and 190, and a last row of two at
    // -95 and 95.
    const float x = DistanceBetweenRewards.X * static_cast<float>(index % width) -
                    DistanceBetweenRewards.X * static_cast<float>(columns - 1) * 0.5f;
    const float y = -DistanceBetweenRewards.Y * static_cast<float>(row) + centre;
    return {x, y};
}

// The effect is taken by value, because the list it comes from is gone once ShowRewards returns.
Routine ResourceFlySimpleEffectUI::CreateLater(float delay, Effect effect, Vector2 anchoredPosition) {
    co_yield NextFrame;
    if (delay > 0.0f) {
        co_yield WaitRealSeconds(delay);
    }
    CreateEffect(effect, anchoredPosition);
}

/// On unscaled time, so that the effect goes even while the game stands still.
Routine ResourceFlySimpleEffectUI::DestroyAfter(float seconds) {
    co_yield WaitRealSeconds(seconds);
    Destroy(GetSceneObject());
}

}
