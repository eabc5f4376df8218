// What scenarios ask of the events' start offers.
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptCommands.h"
#include "meta/events/ITimedEvent.h"
#include "meta/events/start_offer/EventStartRewardsOfferComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

namespace {

/// The mode's slot by the name a script gives it.
ProfileSlot ModeSlot(const std::string& name) {
    if (name == "Turrhold") {
        return ProfileSlot::Turrhold;
    }
    if (name == "Maze") {
        return ProfileSlot::Maze;
    }
    if (name == "VirusLab") {
        return ProfileSlot::VirusLab;
    }
    if (name == "IdleMiner") {
        return ProfileSlot::IdleMiner;
    }
    throw engine::ScriptUsageError("No mode " + name);
}

void Run(const std::string& line, engine::Playthrough& play) {
    engine::ScriptCommands::Execute(engine::SplitScriptLine(line), play);
}

}

/// Gives a mode's event (the tower-defence event unless named) the start offer of that template for this run, then
/// offers every event as the main menu does.
SCRIPT_COMMAND("event-start-offer", "TEMPLATE [Turrhold|Maze|VirusLab|IdleMiner]") {
    const std::string name = arguments.TakeText();
    const std::string mode = arguments.HasMore() ? arguments.TakeText() : "Turrhold";
    const ProfileSlot slot = ModeSlot(mode);
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    const Ref<EventWithRewardsActiveByTimeConfig> config =
        profile ? Cast<EventWithRewardsActiveByTimeConfig>(profile->SlotAs<ITimedEvent>(slot).EventConfig()) : nullptr;
    if (!config) {
        Throw("There is no player with the event of " + mode + " yet");
    }
    config->StartOfferPopup = Templates::Require(name);
    profile->EventStartRewardsOffer().TryShowPopups();
    play.RunFrames();
}

/// Closes the start offer on top by its close button, as a player does. Closing it opens its event: one that plays in a
/// scene of its own (the maze, the virus lab, ...) is left again by that scene's exit button, back to the main menu,
/// whose other popups then take their turn.
SCRIPT_COMMAND("close-start-offer", "") {
    Run("tap EventStartOfferPopup/CloseButton", play);
    Run("wait no EventStartOfferPopup", play);
    play.WaitUntilClear([] { return Game::Loading() ? "the event's scene does not finish loading" : ""; });
    if (engine::Scenes::CurrentName() == Game::MainMenuScene) {
        return;
    }
    Run("tap ExitButton", play);
    Run("wait scene = MainMenu", play);
    play.WaitUntilClear([] { return Game::Loading() ? "the main menu does not finish loading" : ""; });
    Run("wait no LoadingScreen/Screen", play);
    Run("wait popups-locked = false", play);
}

}
