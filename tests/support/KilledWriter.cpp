/*
 * Forks a writer, kills it after a delay and counts the bytes it sent through a pipe to learn how
 * many writes it began.
 */
#include "support/KilledWriter.h"

#include "engine/object/Error.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace engine {

int KilledWriter::KillAfter(const Writer& writer, int microseconds, const std::string& failedMessage) {
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0) {
        Throw("Cannot start the writer");
    }
    if (child == 0) {
        close(ends[0]);
        writer(ends[1]);
        // Reached only when the writer returns; this normal exit is what makes the signal check in
        // the parent fail.
        _exit(1);
    }
    // While the parent held its own write end open, the last read would never see the end of the
    // pipe.
    close(ends[1]);

    char mark = 0;
    // Waits for the first mark, so the delay does not include the start of the child.
    int begun = static_cast<int>(read(ends[0], &mark, 1));
    usleep(microseconds);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << failedMessage;

    while (read(ends[0], &mark, 1) == 1) {
        ++begun;
    }
    close(ends[0]);
    return begun;
}

}
