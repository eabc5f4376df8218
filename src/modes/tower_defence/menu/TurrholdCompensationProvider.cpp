#include "modes/tower_defence/menu/TurrholdCompensationProvider.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/rewards/kinds/GemsReward.h"

namespace game {

DESCRIBE(TurrholdCompensationProvider::Data) {
    FIELD(Gems);
}

DESCRIBE(TurrholdCompensationProvider, MailboxConfig::IRewardsProvider) {}

std::string TurrholdCompensationProvider::Data::ToJsonFrom(std::int32_t gems) {
    Data data;
    data.Gems = gems;
    return engine::Serializer::Write(data).Dump();
}

TurrholdCompensationProvider::Data TurrholdCompensationProvider::Data::FromJson(const std::string& text) {
    Data data;
    engine::Serializer::Read(data, Json::Parse(text));
    return data;
}

RewardList TurrholdCompensationProvider::GetRewards(const std::string& payload, bool) {
    Data data;
    try {
        data = Data::FromJson(payload);
    } catch (const std::exception& error) {
        Log::Error(engine::Format("A tower-defence compensation that does not read: {0}", error.what()));
        return {};
    }
    if (data.Gems <= 0) {
        return {};
    }
    return {New<GemsReward>(data.Gems)};
}

}
