#include "modes/mining/idle_miner/IdleMinerCompensationProvider.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/rewards/kinds/GemsReward.h"

namespace game {

DESCRIBE(IdleMinerCompensationProvider::Data) {
    FIELD(Gems);
}

DESCRIBE(IdleMinerCompensationProvider, MailboxConfig::IRewardsProvider) {}

std::string IdleMinerCompensationProvider::Data::ToJsonFrom(std::int32_t gemsAmount) {
    Data data;
    data.Gems = gemsAmount;
    return engine::Serializer::Write(data).Dump();
}

IdleMinerCompensationProvider::Data IdleMinerCompensationProvider::Data::FromJson(const std::string& json) {
    Data data;
    engine::Serializer::Read(data, Json::Parse(json));
    return data;
}

RewardList IdleMinerCompensationProvider::GetRewards(const std::string& payload, bool) {
    Data data;
    try {
        data = Data::FromJson(payload);
    } catch (const std::exception& error) {
        Log::Error(engine::Format("An idle-miner compensation that does not read: {0}", error.what()));
        return {};
    }
    if (data.Gems <= 0) {
        return {};
    }
    return {New<GemsReward>(data.Gems)};
}

}
