/*
 * Starts the windowed game with the options from the command line and turns a failed run, or an
 * exception thrown after parsing, into exit code 1.
 */
#include "app/launch/CommandLine.h"
#include "app/launch/WindowedGame.h"
#include "engine/assets/Content.h"
#include "platform/application/LaunchLink.h"

#include <cstdio>

int main(int count, char** arguments) {
    const game::GameOptions options = game::CommandLine::ParseGame(count, arguments);
    try {
        engine::Content::SetFolders({options.ContentFolder});
        // The request and the launch link are process-wide state, so they are set before the game
        // is built and run.
        game::ApplicaptionLoader::Requested = options.Run;
        game::LaunchLink::SetUrl(options.LaunchUrl);
        game::WindowedGame game;
        game.Run(options.Launch);
        // Read once Run has returned, so that a failure during the run still reaches the exit
        // code.
        return game::ApplicaptionLoader::HasFailed ? 1 : 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dustward: %s\n", error.what());
        return 1;
    }
}
