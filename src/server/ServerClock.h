#pragma once

#include <atomic>
#include <cstdint>

namespace server {

/// The server's time: the system clock moved by an offset, so that tests and scenarios can jump days ahead. Every
/// handler reads the time here and nowhere else.
class ServerClock {
public:
    static constexpr std::int64_t DaySeconds = 86400;

    /// Unix seconds.
    std::int64_t Now() const;
    /// Seconds added to the system clock; may be negative.
    std::int64_t Offset() const { return _offset.load(); }
    void SetOffset(std::int64_t seconds) { _offset.store(seconds); }

private:
    std::atomic<std::int64_t> _offset = 0;
};

}
