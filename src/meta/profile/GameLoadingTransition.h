#pragma once

#include <string_view>

namespace game {

/// Numbers the reloads of the whole game. A routine that must not outlive a reload takes a Token when it begins and
/// stops at its next check once the token is cancelled.
class GameLoadingTransition final {
public:
    /// The loading id of the moment it was taken.
    struct Token {
        int CapturedLoadingId = 0;

        /// A reload has begun since the token was taken.
        bool IsCancelled() const;
    };

    static Token Current();
    /// Starts a reload: cancels every token taken so far. Returns the new id.
    static int Begin(std::string_view reason);
    static void Complete();
    /// From Begin until the boot that the reload started has ended. Saves of the current profile wait meanwhile.
    static bool IsActive();
    /// Reloads begun in this process.
    static int LoadingId();
};

}
