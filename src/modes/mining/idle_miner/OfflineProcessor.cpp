/*
 * Settles, in one pass over the active processes, those whose time has run out by the given
 * moment, and returns them to the caller. Completion goes through the mining controller with its
 * events switched off.
 */
#include "modes/mining/idle_miner/OfflineProcessor.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "modes/mining/idle_miner/MiningController.h"
#include "modes/mining/idle_miner/MiningProcess.h"

namespace game {

std::vector<Ref<MiningProcess>> OfflineProcessor::Process(std::int64_t now, std::int64_t lastActiveTimestamp) {
    std::vector<Ref<MiningProcess>> completed;
    // A copy, because the controller hands out a reference to the model's own list, and completing
    // a process may change that list during the loop.
    const std::vector<Ref<MiningProcess>> active = Mining->ActiveProcesses();
    if (active.empty()) {
        return completed;
    }
    Log::Info(engine::Format("Processing offline time: {0}s", now - lastActiveTimestamp));
    for (auto each = active.rbegin(); each != active.rend(); ++each) {
        if ((*each)->CheckCompletion(now)) {
            Mining->CompleteInternal(*each, false);
            completed.push_back(*each);
        }
    }
    Log::Info(engine::Format("Completed {0} processes during offline time", static_cast<int>(completed.size())));
    return completed;
}

}
