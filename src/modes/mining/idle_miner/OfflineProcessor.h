#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace game {

class MiningController;
class MiningProcess;

/// Completes, without events, the processes that ended while the application was away, so that the board is up to
/// date before the offline popup shows what was done.
class OfflineProcessor final : public Object {
public:
    Ref<MiningController> Mining;

    explicit OfflineProcessor(Ref<MiningController> mining) : Mining(std::move(mining)) {}

    /// The completed processes, the last started first.
    std::vector<Ref<MiningProcess>> Process(std::int64_t now, std::int64_t lastActiveTimestamp);
};

}
