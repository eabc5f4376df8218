/*
 * Loads the level asked for on the command line as soon as the component starts, and asks the loop
 * to quit when that fails, keeping the failure in a static flag.
 */
#include "app/level_run/LevelRunStarter.h"

#include "app/level_run/LevelRun.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Loop.h"

#include <algorithm>

namespace game {

DESCRIBE(LevelRunStarter, Component) {}

LevelRunStarter::Options LevelRunStarter::Requested;
bool LevelRunStarter::HasFailed = false;

/// Without a level the window would stay blank for ever.
void LevelRunStarter::WhenStarted() {
    HasFailed = !Guard(PlayRequested);
    if (HasFailed) {
        Loop::RequestQuit();
    }
}

void LevelRunStarter::PlayRequested() {
    LevelRun& run = LevelRun::Install();
    if (Requested.Level > run.LevelCount()) {
        Log::Warning(Format("There are only {0} levels: starting at the last", run.LevelCount()));
    }
    // Set before Play, as the flag takes effect from the next battle on.
    run.Autoplay = Requested.Autoplay;
    // With 20 levels, a request for 25 starts level 20.
    run.Play(std::min(Requested.Level, run.LevelCount()));
}

}
