#include "modes/virus_lab/menu/VirusLabCompensationProvider.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/rewards/kinds/GemsReward.h"

namespace game {

DESCRIBE(VirusLabCompensationProvider::Data) {
    FIELD(Gems);
}

DESCRIBE(VirusLabCompensationProvider, MailboxConfig::IRewardsProvider) {}

std::string VirusLabCompensationProvider::Data::ToJsonFrom(std::int32_t gems) {
    Data data;
    data.Gems = gems;
    return engine::Serializer::Write(data).Dump();
}

VirusLabCompensationProvider::Data VirusLabCompensationProvider::Data::FromJson(const std::string& text) {
    Data data;
    engine::Serializer::Read(data, Json::Parse(text));
    return data;
}

RewardList VirusLabCompensationProvider::GetRewards(const std::string& payload, bool) {
    Data data;
    try {
        data = Data::FromJson(payload);
    } catch (const std::exception& error) {
        Log::Error(engine::Format("A lab compensation that does not read: {0}", error.what()));
        return {};
    }
    if (data.Gems <= 0) {
        return {};
    }
    return {New<GemsReward>(data.Gems)};
}

}
