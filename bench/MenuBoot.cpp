/*
 * Brings the whole game up to its main menu for a benchmark. The settings are made first and given
 * to a Playthrough, which OpenMainMenu then drives through loading, boot and the change of scene.
 */
#include "MenuBoot.h"

#include "LocalBenchServer.h"

#include "engine/assets/Content.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/object/Log.h"
#include "engine/scene/Scenes.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

using namespace engine;

// Reads the server's address at the call, so a LocalBenchServer meant for this game must already
// be running.
LaunchSettings BenchLaunchSettings(const std::string& folderName) {
    return {.DataFolder = BuildInfo::SourceRoot() + "/build/" + folderName,
            .Seed = 1,
            .Arguments = {"-noLogToFile", "--server", LocalBenchServer::GameServerUrl()}};
}

void UseBenchContent() {
    Content::SetFolders({BuildInfo::SourceRoot() + "/content", BuildInfo::SourceRoot() + "/bench/content"});
    Log::SetConsoleOutput(false);
}

void OpenMainMenu(Playthrough& play) {
    UseBenchContent();
    play.Start(Game::LoadingScene);
    play.WaitUntilClear([] { return Game::Inited() ? std::string() : "the game is still booting"; });
    // The profile is touched only once the game reports that it is inited, and the level is set
    // before the menu opens, so the menu is built for it.
    IGetCurrentPlayer::Profile()->MainChain().CheatSetLevel(3);
    Game::OpenMainMenu(nullptr, false);
    play.WaitUntilClear([] { return Scenes::CurrentName() == Game::MainMenuScene ? "" : "the main menu is loading"; });
    play.RunSeconds(2.0f);
}

}
