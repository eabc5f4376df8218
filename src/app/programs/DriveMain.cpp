/*
 * Runs one script against the test content and reports the outcome: exit code 0 with a line on
 * standard output, or 1 with the failure on standard error.
 */
#include "app/drive/ScriptRunner.h"
#include "app/launch/CommandLine.h"
#include "engine/assets/Content.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int count, char** arguments) {
    const game::DriveOptions options = game::CommandLine::ParseDrive(count, arguments);

    // A run must not depend on where the machine stands.
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the TZ just set.
    tzset();
    engine::Content::SetFolders(game::CommandLine::TestContentFolders());

    const std::string failure = game::RunScript(options);
    if (!failure.empty()) {
        // Standard output may be buffered; flushing it first keeps earlier output ahead of the
        // failure line.
        std::fflush(stdout);
        std::fprintf(stderr, "FAILED %s\n", failure.c_str());
        return 1;
    }
    std::printf("passed %s\n", options.Script.c_str());
    return 0;
}
