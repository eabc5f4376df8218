#include "server/ServerClock.h"

#include <chrono>

namespace server {

std::int64_t ServerClock::Now() const {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count() + _offset.load();
}

}
