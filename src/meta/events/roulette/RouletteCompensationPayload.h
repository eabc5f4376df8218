#pragma once

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Serializer.h"
#include "meta/rewards/IReward.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The compensation payloads of the three roulettes: written and read as JSON, and turned back into the rewards of
/// the milestones they name, skipping every index that the configuration no longer holds.
class RouletteCompensationPayload final {
public:
    template <class Data>
    static std::string Write(const Data& data) {
        return engine::Serializer::Write(data).Dump();
    }

    /// None for a text that does not read.
    template <class Data>
    static std::optional<Data> Read(const std::string& text) {
        try {
            Data data;
            engine::Serializer::Read(data, Json::Parse(text));
            return data;
        } catch (const std::exception& error) {
            Log::Error(engine::Format("A roulette compensation that does not read: {0}", error.what()));
            return std::nullopt;
        }
    }

    /// The rewards of the named milestones, in the payload's order.
    template <class Milestone>
    static RewardList Milestones(const std::vector<Milestone>& milestones, const std::vector<std::int32_t>& indexes) {
        RewardList rewards;
        for (const std::int32_t index : indexes) {
            if (index < 0 || index >= static_cast<std::int32_t>(milestones.size())) {
                continue;
            }
            const Ref<IReward>& reward = milestones[static_cast<std::size_t>(index)].Reward;
            if (reward) {
                rewards.push_back(reward);
            }
        }
        return rewards;
    }
};

}
