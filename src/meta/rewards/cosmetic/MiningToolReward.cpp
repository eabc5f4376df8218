/*
 * Adds a number of mining tools to a player's mine stock and shows how they look there. The reward
 * holds just the tool kind and the amount; sprites and texts are looked up on each call through
 * the current player's Mining slot, and come back empty when no look is found. Granting works on
 * the profile passed in instead.
 */
#include "meta/rewards/cosmetic/MiningToolReward.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/render/Sprite.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/cosmetic/IMiningTools.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

// These names become part of Id(), so renaming an entry also changes the id that Add reports to
// analytics.
DESCRIBE_ENUM(MiningToolType, Shovel, Drill, Tnt);

DESCRIBE(MiningToolReward, IReward) {
    FIELD(ToolType);
    FIELD_AS("Amount", _amount);
}

namespace {

/// How the current player's mine shows the tool; none without a player, a configuration or an entry for the tool.
std::optional<MiningToolLook> ToolLookOf(MiningToolType toolType) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return std::nullopt;
    }
    return profile->SlotAs<IMiningTools>(ProfileSlot::Mining).ToolLook(toolType);
}

}

std::string MiningToolReward::Id() const {
    return "Mining" + EnumName(ToolType);
}

std::string MiningToolReward::Caption() const {
    const std::optional<MiningToolLook> look = ToolLookOf(ToolType);
    return look ? LocalizationExtensions::Localized(look->Caption) : std::string();
}

std::string MiningToolReward::Description() const {
    const std::optional<MiningToolLook> look = ToolLookOf(ToolType);
    return look ? LocalizationExtensions::Localized(look->Description) : std::string();
}

Ref<IReward> MiningToolReward::WithAmount(int amount) const {
    // Copying the whole reward first carries the tool kind over and leaves this one unchanged.
    auto copy = New<MiningToolReward>(*this);
    copy->_amount = amount;
    return copy;
}

Ref<Sprite> MiningToolReward::Icon() const {
    const std::optional<MiningToolLook> look = ToolLookOf(ToolType);
    return look ? look->Icon : nullptr;
}

Ref<Sprite> MiningToolReward::IconBack() const {
    const std::optional<MiningToolLook> look = ToolLookOf(ToolType);
    return look ? look->IconBack : nullptr;
}

bool MiningToolReward::Merge(const IReward& other) {
    const auto* tools = dynamic_cast<const MiningToolReward*>(&other);
    if (!tools || tools->ToolType != ToolType) {
        return false;
    }
    // 3 shovels merged with 2 make 5 here, while the other reward keeps its 2. After a true result
    // the caller must drop the other one, or its tools are granted twice.
    _amount += tools->_amount;
    return true;
}

Ref<IReward> MiningToolReward::Copy() const {
    return New<MiningToolReward>(*this);
}

FollowUpRewards MiningToolReward::Add(PlayerProfile& profile, const std::string& source) {
    profile.SlotAs<IMiningTools>(ProfileSlot::Mining).AddToolResource(ToolType, _amount);
    profile.Analytic().AccumulateEarning(Id(), _amount, source);
    return std::nullopt;
}

}
