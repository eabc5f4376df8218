/*
 * Runs the content check over the folders from the command line and turns its result into a
 * printed summary and an exit code.
 */
#include "app/launch/CommandLine.h"
#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/Loop.h"

#include <cstdio>

int main(int count, char** arguments) {
    engine::Content::SetFolders(game::CommandLine::ParseContentCheck(count, arguments));
    const engine::ContentCheck::Result result = engine::ContentCheck::Run();
    engine::Loop::Restart();

    std::printf("%d files, %d errors\n", result.Files, result.Errors);
    // Finding no files counts as a failure too: 0 files with 0 errors gives 1, 12 files with 0
    // errors gives 0.
    return result.Files > 0 && result.Errors == 0 ? 0 : 1;
}
