/*
 * Writes the game server's configuration files from the game's content into the output folder, and
 * returns 1 with the message on standard error when a step of the writing throws.
 */
#include "ServerConfigFiles.h"
#include "app/launch/CommandLine.h"
#include "engine/assets/Content.h"
#include "engine/scene/Loop.h"

#include <cstdio>
#include <exception>

int main(int count, char** arguments) {
    const game::ServerConfigsOptions options = game::CommandLine::ParseServerConfigs(count, arguments);
    // Must come before Write, which loads its configurations from the content.
    engine::Content::SetFolders(options.ContentFolders);
    int code = 0;
    try {
        game::ServerConfigFiles(options.BaseFolder, options.OutFolder).Write();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dustward-server-configs: %s\n", error.what());
        code = 1;
    }
    // Reached after a failure as well, which is why the code is kept in a variable instead of
    // being returned from the catch.
    engine::Loop::Restart();
    return code;
}
