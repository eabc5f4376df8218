#include "app/start_up/ApplicaptionLoader.h"

#include "app/level_run/LevelRun.h"
#include "app/start_up/ApplicationLifecycleHandler.h"
#include "core/services/TimeController.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameLoadingTransition.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/PrefsComponent.h"

#include <algorithm>

namespace game {

DESCRIBE(ApplicaptionLoader, Component) {}

ApplicaptionLoader::Options ApplicaptionLoader::Requested;
bool ApplicaptionLoader::HasFailed = false;

namespace {

/// Boots that ended without loading the game, since the last one that did.
int failedBoots = 0;
bool servicesInstalled = false;

ON_RESET {
    failedBoots = 0;
    servicesInstalled = false;
}

int PlayerLevel() {
    if (ApplicaptionLoader::Requested.Level > 0) {
        return ApplicaptionLoader::Requested.Level;
    }
    // TODO(campaign): MainChainComponent::Level.
    return IGetCurrentPlayer::Profile()->Prefs().GetInt(PrefsComponent::CampaignLevelKey, 1);
}

void TellOfDamagedRecord() {
    PlayerProfileSaver::Instance().ReportDamagedRecord();
}

}

void ApplicaptionLoader::WhenStarted() {
    InitServices();
    StartRoutine(Run());
}

void ApplicaptionLoader::InitServices() {
    if (std::exchange(servicesInstalled, true)) {
        return;
    }
    TimeController::Instance().Handler = New<ApplicationLifecycleHandler>();
    // TODO(start-up): the agreements, the regional routing, the loading-error popup and the outside services.
}

Routine ApplicaptionLoader::Run() {
    const GameLoadingTransition::Token token = GameLoadingTransition::Current();
    const double start = Time::Real();
    co_yield BootOnce();
    if (token.IsCancelled()) {
        co_return;
    }
    // TODO(analytics): the event "LoadingTime" with the seconds since start.
    Log::Info(Format("[ApplicaptionLoader] Loaded in {0:F1} s", Time::Real() - start));
    if (!Game::Inited()) {
        co_yield RetryLater();
        co_return;
    }
    failedBoots = 0;
    // TODO(console): Console::EnableAdmin when the profile's Admin is set.
    HasFailed = !Guard(OpenFirstScene);
    if (HasFailed) {
        Loop::RequestQuit();
    }
}

/// Advances the boot a frame at a time. A step that fails ends the boot, which leaves the game not loaded.
Routine ApplicaptionLoader::BootOnce() {
    Routine boot = Game::Load();
    bool isRunning = true;
    while (Guard([&] { isRunning = boot.StepThrough(); }) && isRunning) {
        co_yield boot.Current();
    }
}

Routine ApplicaptionLoader::RetryLater() {
    const float delay = std::min(StartDelay + DelayStep * static_cast<float>(failedBoots), MaxStartDelay);
    ++failedBoots;
    Log::Warning(Format("[ApplicaptionLoader] The game did not load; trying again in {0} s", delay));
    co_yield WaitRealSeconds(delay);
    Game::RestartLoading("ApplicationLoader.GameNotInited");
}

void ApplicaptionLoader::OpenFirstScene() {
    const int level = PlayerLevel();
    if (level < 2 || Requested.Level > 0) {
        LevelRun& run = LevelRun::Install();
        run.Autoplay = Requested.Autoplay;
        if (level > run.LevelCount()) {
            Log::Warning(Format("There are only {0} levels: starting at the last", run.LevelCount()));
        }
        run.Start(std::min(level, run.LevelCount()), TellOfDamagedRecord);
    } else {
        Game::OpenMainMenu(nullptr, false, TellOfDamagedRecord);
    }
}

}
