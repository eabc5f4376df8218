/*
 * Grants energy in one of two forms chosen by a flag: a number of points, or a span of unlimited
 * energy. The flag decides the id, which profile call is made, which number goes to analytics and
 * whether a timer is shown. Both forms share their texts, icon, background and sort position.
 */
#include "meta/rewards/kinds/EnergyReward.h"

#include "core/components/display/ViewHolders.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/RewardsSortComparer.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "meta/rewards/resources/SaturatingArithmetic.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(EnergyReward, IReward) {
    FIELD(_isInfinity);
    FIELD(_amount);
    FIELD(_infinityTime);
}

// The two forms have separate ids, so analytics counts points and seconds under different names.
std::string EnergyReward::Id() const {
    return _isInfinity ? "InfEnergy" : "Energy";
}

int EnergyReward::SortingOrder() const {
    return SortKey(RewardsSortComparer::Order::Energy);
}

std::string EnergyReward::Caption() const {
    return Localized("Energy");
}

std::string EnergyReward::Description() const {
    return Localized("EnergyDescription");
}

// Only the points change; the copy keeps its form and its seconds.
Ref<IReward> EnergyReward::WithAmount(int amount) const {
    Ref<EnergyReward> copy = New<EnergyReward>(*this);
    copy->_amount = amount;
    return copy;
}

Ref<Sprite> EnergyReward::Icon() const {
    return RewardVisuals::Get(RewardVisuals::Picture::EnergyIcon);
}

Ref<Sprite> EnergyReward::IconBack() const {
    return RewardVisuals::Get(RewardVisuals::Picture::EnergyBack);
}

Ref<ResourceFlyEffectConfig> EnergyReward::FlyConfig() const {
    return RewardVisuals::Get(RewardVisuals::Fly::Energy);
}

Handle<Component> EnergyReward::InstantiateCustomUI(Transform& parent, ItemIconUI&) const {
    const Handle<IconWithTextUI> timer = RewardVisuals::EnergyTimer();
    // The plain form, or a missing timer prefab, yields null and nothing is instantiated.
    if (!_isInfinity || !timer) {
        return nullptr;
    }
    const Handle<IconWithTextUI> shown = Instantiate(timer, &parent);
    shown->Text->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(_infinityTime));
    return shown;
}

FollowUpRewards EnergyReward::Add(PlayerProfile& profile, const std::string& source) {
    if (_isInfinity) {
        profile.Energy().AddInfinity(_infinityTime);
    } else {
        profile.Energy().AddEnergy(_amount);
    }
    // The reported number has to match the form: 600 seconds are reported as 600 under
    // "InfEnergy", 20 points as 20 under "Energy".
    profile.Analytic().AccumulateEarning(Id(), _isInfinity ? _infinityTime : _amount, source);
    return std::nullopt;
}

bool EnergyReward::Merge(const IReward& other) {
    const auto* energy = dynamic_cast<const EnergyReward*>(&other);
    // Points and seconds can't be added to each other, so the forms must match.
    if (!energy || energy->_isInfinity != _isInfinity) {
        return false;
    }
    // Both fields are summed whatever the form: unlimited rewards of 600 and 300 seconds become
    // 900, and their points are added along with them. Saturation prevents int overflow.
    _amount = SaturatingArithmetic::Add(_amount, energy->_amount);
    _infinityTime = SaturatingArithmetic::Add(_infinityTime, energy->_infinityTime);
    return true;
}

Ref<IReward> EnergyReward::Copy() const {
    return New<EnergyReward>(*this);
}

}
