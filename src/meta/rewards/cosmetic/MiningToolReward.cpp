#include "meta/rewards/cosmetic/MiningToolReward.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/render/Sprite.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/mining/dig/MiningComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE_ENUM(MiningToolType, Shovel, Drill, Tnt);

DESCRIBE(MiningToolReward, IReward) {
    FIELD(ToolType);
    FIELD_AS("Amount", _amount);
}

namespace {

/// How the current player's mining configuration shows the tool; none without one.
const MiningConfig::ToolResourcesSettings::ToolSettings* ToolSettingsOf(MiningToolType toolType) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !profile->Mining().Config()) {
        return nullptr;
    }
    return profile->Mining().Config()->ToolResources.GetToolSettings(toolType);
}

}

std::string MiningToolReward::Id() const {
    return "Mining" + EnumName(ToolType);
}

std::string MiningToolReward::Caption() const {
    const auto* settings = ToolSettingsOf(ToolType);
    return settings ? LocalizationExtensions::Localized(settings->Caption) : std::string();
}

std::string MiningToolReward::Description() const {
    const auto* settings = ToolSettingsOf(ToolType);
    return settings ? LocalizationExtensions::Localized(settings->Description) : std::string();
}

Ref<IReward> MiningToolReward::WithAmount(int amount) const {
    auto copy = New<MiningToolReward>(*this);
    copy->_amount = amount;
    return copy;
}

Ref<Sprite> MiningToolReward::Icon() const {
    const auto* settings = ToolSettingsOf(ToolType);
    return settings ? settings->Icon : nullptr;
}

Ref<Sprite> MiningToolReward::IconBack() const {
    const auto* settings = ToolSettingsOf(ToolType);
    return settings ? settings->IconBack : nullptr;
}

bool MiningToolReward::Merge(const IReward& other) {
    const auto* tools = dynamic_cast<const MiningToolReward*>(&other);
    if (!tools || tools->ToolType != ToolType) {
        return false;
    }
    _amount += tools->_amount;
    return true;
}

Ref<IReward> MiningToolReward::Copy() const {
    return New<MiningToolReward>(*this);
}

FollowUpRewards MiningToolReward::Add(PlayerProfile& profile, const std::string& source) {
    profile.Mining().AddToolResource(ToolType, _amount);
    profile.Analytic().AccumulateEarning(Id(), _amount, source);
    return std::nullopt;
}

}
