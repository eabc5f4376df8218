#pragma once

#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "meta/profile/IGetCurrentPlayer.h"

#include <cstdint>

namespace game {

/// Puts the game's clock and the server's time at this many seconds after the epoch.
inline void PinClocks(int32_t unix) {
    const DateTime utc = DateTime::UnixEpoch() + TimeSpan::FromSeconds(unix);
    DateTime::SetClock([utc] { return utc; });
    TimeController::Instance().SetServerTimestamp(unix);
}

/// Mixed into a fixture that plays one current profile at a time the test chooses: pins the game's clock and the
/// server's time, and on leaving forgets the current player and frees the clock again.
class PlayerClock {
protected:
    PlayerClock() = default;
    ~PlayerClock() {
        IGetCurrentPlayer::SetProfile({});
        DateTime::SetClock({});
    }
    PlayerClock(const PlayerClock&) = delete;
    PlayerClock& operator=(const PlayerClock&) = delete;

    /// Puts both clocks at this many seconds after the epoch.
    static void SetNow(int32_t unix) { PinClocks(unix); }

    static constexpr int32_t Start = 1772445600;  // 2026-03-02 10:00 UTC.
};

}
