#include "meta/rewards/cosmetic/MiningToolReward.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/render/Sprite.h"

namespace game {

DESCRIBE_ENUM(MiningToolType, Shovel, Drill, Tnt);

DESCRIBE(MiningToolReward, IReward) {
    FIELD(ToolType);
    FIELD_AS("Amount", _amount);
}

std::string MiningToolReward::Id() const {
    return "Mining" + EnumName(ToolType);
}

std::string MiningToolReward::Caption() const {
    // TODO(feature): the localised Caption of the tool's settings in the mining configuration's ToolResources.
    return {};
}

std::string MiningToolReward::Description() const {
    // TODO(feature): the localised Description of the tool's settings.
    return {};
}

Ref<IReward> MiningToolReward::WithAmount(int amount) const {
    auto copy = New<MiningToolReward>(*this);
    copy->_amount = amount;
    return copy;
}

Ref<Sprite> MiningToolReward::Icon() const {
    // TODO(feature): the Icon of the tool's settings.
    return nullptr;
}

Ref<Sprite> MiningToolReward::IconBack() const {
    // TODO(feature): the IconBack of the tool's settings.
    return nullptr;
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

FollowUpRewards MiningToolReward::Add(PlayerProfile&, const std::string&) {
    // TODO(feature): MiningComponent::AddToolResource(ToolType, Amount) and the analytics earning of Id.
    return std::nullopt;
}

}
