/*
 * Packs what a finished run left over into a mail's JSON payload, and later turns that payload
 * back into rewards. ToJsonFrom stores only numbers: gems, pass levels by track and a count of
 * extra rewards. GetRewards looks the levels up in the current lab's pass config, so the gems pay
 * out even when no config is at hand, while the pass rewards need one.
 */
#include "modes/virus_lab/menu/VirusLabCompensationProvider.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "modes/virus_lab/battlepass/VirusLabBattlePassConfig.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"

namespace game {

DESCRIBE(VirusLabCompensationProvider::Data) {
    FIELD(Gems).Optional();
    FIELD(BpFree).Optional();
    FIELD(BpPrem).Optional();
    FIELD(BpPrem2).Optional();
    FIELD(BpExtra).Optional();
}

DESCRIBE(VirusLabCompensationProvider, MailboxConfig::IRewardsProvider) {}

namespace {

/// Copies of one track's rewards of the listed levels; levels the pass no longer has give nothing.
void AddTrackRewards(const VirusLabBattlePassConfig& pass, const std::vector<std::int32_t>& levels,
                     BattlePassRewardType type, RewardList& rewards) {
    for (const std::int32_t level : levels) {
        if (level < 1 || level > pass.LevelCount()) {
            continue;
        }
        // Levels count from 1 and Rows from 0: level 3 reads Rows[2]. With three levels, a list of
        // 1 and 4 gives the first row's reward and skips the 4.
        const Ref<VirusLabBattlePassConfig::LevelRewardsData>& row = pass.Rows[static_cast<std::size_t>(level - 1)];
        const Ref<IReward> reward = row ? row->Reward(type) : nullptr;
        if (reward) {
            rewards.push_back(reward->Copy());
        }
    }
}

}

std::string VirusLabCompensationProvider::Data::ToJsonFrom(std::int32_t gems,
                                                           const VirusLabPartBattlePass::Drain& drain) {
    Data data;
    data.Gems = gems;
    data.BpFree = drain.Free;
    data.BpPrem = drain.Prem;
    data.BpPrem2 = drain.Prem2;
    data.BpExtra = drain.Extra;
    return engine::Serializer::Write(data).Dump();
}

VirusLabCompensationProvider::Data VirusLabCompensationProvider::Data::FromJson(const std::string& text) {
    Data data;
    engine::Serializer::Read(data, Json::Parse(text));
    return data;
}

// The second argument is ignored: a call changes nothing and builds the list anew each time. A
// payload that does not read is logged and gives an empty list, not even the gems.
RewardList VirusLabCompensationProvider::GetRewards(const std::string& payload, bool) {
    Data data;
    try {
        data = Data::FromJson(payload);
    } catch (const std::exception& error) {
        Log::Error(engine::Format("A lab compensation that does not read: {0}", error.what()));
        return {};
    }
    RewardList rewards;
    if (data.Gems > 0) {
        rewards.push_back(New<GemsReward>(data.Gems));
    }
    VirusLabComponent* event = VirusLabComponent::Current();
    if (!event || !event->Config() || !event->Config()->BattlePass) {
        return rewards;
    }
    const VirusLabBattlePassConfig& pass = *event->Config()->BattlePass;
    AddTrackRewards(pass, data.BpFree, BattlePassRewardType::Free, rewards);
    AddTrackRewards(pass, data.BpPrem, BattlePassRewardType::Premium, rewards);
    AddTrackRewards(pass, data.BpPrem2, BattlePassRewardType::Premium2, rewards);
    if (pass.ExtraReward) {
        // A count of 3 adds three separate copies; zero or less adds none.
        for (std::int32_t index = 0; index < data.BpExtra; ++index) {
            rewards.push_back(pass.ExtraReward->Copy());
        }
    }
    return rewards;
}

}
