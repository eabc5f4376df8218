#pragma once

#include <functional>
#include <string>

namespace engine {

/// Runs a writer in a child process and kills it in the middle of its work. The writer writes a byte to the pipe it
/// is given before each write that it begins, and never returns.
class KilledWriter {
public:
    using Writer = std::function<void(int pipe)>;

    /// Kills the writer that long after its first write began. Gives the number of writes that it began; the test
    /// fails with failedMessage when the writer ended by itself.
    static int KillAfter(const Writer& writer, int microseconds, const std::string& failedMessage);
};

}
