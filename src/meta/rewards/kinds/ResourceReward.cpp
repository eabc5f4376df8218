/*
 * Grants an amount of one resource, which may be stored as idle hours and converted when it is
 * read. GetAmount is the one place that interprets _amount with _inIdleHours, and the display, the
 * grant, merging and validation go through it. Code that stores a converted amount must therefore
 * clear the flag too. Validate can lower the amount to the limit of the source's category, so it
 * has to run before Add to affect the grant.
 */
#include "meta/rewards/kinds/ResourceReward.h"

#include "battle/units/effects/Drop.h"
#include "engine/format/Format.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/analytics/Analytics.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/menu/IIconUIDataTooltip.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/RewardsLog.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "meta/rewards/resources/IIdleHoursToAmountConverter.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/rewards/resources/SaturatingArithmetic.h"

#include <algorithm>

namespace game {

DESCRIBE(ResourceReward::Collected, Conditions::RewardCollected::ICondition) {
    FIELD_AS("Icon", _icon).Optional();
    FIELD(Resources);
}

DESCRIBE(ResourceReward, IReward) {
    FIELD(_amount);
    FIELD(_inIdleHours);
    FIELD(_config);
}

namespace {

using Limits = std::vector<MetaResourcesConfig::ResourceMaxAmount>;

/// The limits of a source's category, and whether they cut the reward down.
std::pair<const Limits*, bool> LimitsFor(const MetaResourcesConfig& config, const std::string& category) {
    // The first entry that lists the category wins, even if a later one lists it too.
    for (const MetaResourcesConfig::MaxAmountByCategory& entry : config.MaxAmountByCategories) {
        if (std::ranges::find(entry.Categories, category) != entry.Categories.end()) {
            return {&entry.Amounts, entry.Truncate};
        }
    }
    // A category without an entry falls back to the default limits, and these do cut the reward
    // down.
    return {&config.DefaultMaxAmount, true};
}

const MetaResourcesConfig::ResourceMaxAmount* LimitOf(const Limits& limits, const MetaResourceConfig& resource) {
    for (const MetaResourcesConfig::ResourceMaxAmount& limit : limits) {
        // Resources are matched by object identity, not by name.
        if (limit.Resource.Get() == &resource) {
            return &limit;
        }
    }
    // No entry means that this resource has no limit here.
    return nullptr;
}

}

bool ResourceReward::Collected::IsMet(const IDroppedReward& reward) {
    const auto* resource = dynamic_cast<const ResourceReward*>(&reward);
    return resource && std::ranges::find(Resources, resource->_config) != Resources.end();
}

ResourceReward::ResourceReward(Ref<MetaResourceConfig> config, float amount)
    : _amount(amount), _config(std::move(config)) {}

int ResourceReward::GetAmount() const {
    if (_inIdleHours) {
        // Not every resource converts hours. For one that doesn't, the flag has no effect and
        // _amount is read as a plain amount.
        if (auto* converter = dynamic_cast<IIdleHoursToAmountConverter*>(_config.Get())) {
            return converter->GetAmountFromHours(_amount);
        }
    }
    return Math::ToInt(_amount);
}

bool ResourceReward::CanUseAmountAsIdleHours() const {
    return dynamic_cast<IIdleHoursToAmountConverter*>(_config.Get()) != nullptr;
}

std::string ResourceReward::Id() const {
    return _config->GetAnalyticsId();
}

int ResourceReward::SortingOrder() const {
    return _config->RewardSortingOrder;
}

std::string ResourceReward::Caption() const {
    return _config->Caption();
}

std::string ResourceReward::Description() const {
    return _config->Description();
}

Ref<IReward> ResourceReward::WithAmount(int amount) const {
    Ref<ResourceReward> copy = New<ResourceReward>(*this);
    copy->_amount = static_cast<float>(amount);
    // The new amount is a plain one; with the flag left on, it would be read as hours.
    copy->_inIdleHours = false;
    return copy;
}

game::Rarity ResourceReward::Rarity() const {
    return _config->Rarity;
}

Handle<DropBase> ResourceReward::DropTemplate() const {
    return _config->Drop;
}

float ResourceReward::DropScale() const {
    return _config->DropScale;
}

Ref<Sprite> ResourceReward::Icon() const {
    return _config->Icon;
}

Ref<Sprite> ResourceReward::IconBack() const {
    // The resource's own background comes before the one of its rarity.
    if (_config->IconBackground) {
        return _config->IconBackground;
    }
    return RewardVisuals::RarityBackground(_config->Rarity);
}

Ref<ResourceFlyEffectConfig> ResourceReward::FlyConfig() const {
    return _config->FlyInUIEffect;
}

std::string ResourceReward::AmountUI() const {
    return std::to_string(GetAmount());
}

Handle<Component> ResourceReward::InstantiateCustomUI(Transform& parent, ItemIconUI& icon) const {
    // Without an effect, or an icon to attach it to, there is no custom view.
    if (!_config->ItemIconFx || !icon.Icon) {
        return nullptr;
    }
    const Handle<SceneObject> effect = Instantiate(_config->ItemIconFx, &icon.Icon->GetTransform());
    // The effect keeps its own size however the container is scaled.
    const Vector3 scale = parent.LocalScale();
    // The inverse scale cancels the container's: at a scale of 2 the effect gets 0.5. A zero scale
    // has no inverse, so the effect then keeps the scale it was created with.
    if (scale.X != 0.0f && scale.Y != 0.0f) {
        effect->GetTransform().SetLocalScale(Vector3{1.0f / scale.X, 1.0f / scale.Y, 1.0f});
    }
    return Handle<Component>(&effect->GetTransform());
}

Handle<IIconUIDataTooltip> ResourceReward::Tooltip() const {
    return _config ? _config->Tooltip : nullptr;
}

FollowUpRewards ResourceReward::Add(PlayerProfile& profile, const std::string& source) {
    // Idle hours are converted here, so the grant uses the rate that holds at this moment.
    profile.Resources().AddResource(_config.Get(), GetAmount(), source);
    return std::nullopt;
}

bool ResourceReward::Merge(const IReward& other) {
    const auto* resource = dynamic_cast<const ResourceReward*>(&other);
    if (!resource || resource->_config != _config) {
        return false;
    }
    // Both sides are converted before they are added, so hours and plain amounts can mix. If this
    // side's 2 hours are worth 100 and the other holds a plain 30, the result is 130.
    _amount = static_cast<float>(SaturatingArithmetic::Add(GetAmount(), resource->GetAmount()));
    // The sum is no longer in hours; left on, the flag would convert 130 as hours.
    _inIdleHours = false;
    return true;
}

Ref<IReward> ResourceReward::Copy() const {
    return New<ResourceReward>(*this);
}

void ResourceReward::Validate(PlayerProfile& profile, const std::string& source) {
    const Ref<MetaResourcesConfig>& config = profile.Resources().Config();
    // Without limits or a resource there is nothing to compare.
    if (!config || !_config) {
        return;
    }
    const std::string category = profile.Analytic().GetResourceSource(source);
    // The limits pointer points into the config's own lists, so it is valid only while that config
    // lives.
    const auto [limits, truncate] = LimitsFor(*config, category);
    const MetaResourcesConfig::ResourceMaxAmount* limit = LimitOf(*limits, *_config);
    // Taken before any cut, so that the reports below carry the amount that was asked for.
    const int amount = GetAmount();
    // The limit itself is allowed: with a limit of 100, an amount of 100 passes and 101 does not.
    if (!limit || limit->Amount >= amount) {
        return;
    }
    // A category that does not truncate keeps the full amount, and the excess is still logged and
    // sent.
    if (truncate) {
        _amount = static_cast<float>(limit->Amount);
        _inIdleHours = false;
    }
    RewardsLog::Error(engine::Format("Validation failed {0} {1} {2}", _config->AssetName(), amount, source));
    Analytics::SendEvent("ResourceMaxAmountValidationFailed",
                         Json::MakeObject({{"Id", _config->GetAnalyticsId()}, {"Amount", amount}, {"Origin", source}}));
}

}
