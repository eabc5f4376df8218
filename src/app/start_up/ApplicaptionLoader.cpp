/*
 * Runs the start-up as one routine, DoStart, which waits in turn for the agreements, the boot and
 * the opening of the first scene, and moves the progress bar between them. The routine can outlive
 * the loader, so after a wait it checks the transition token and a handle to the loader before it
 * touches members. A boot step that fails is not passed on as an error: DoStart learns of it from
 * Game::Inited and goes to the restart. The delay between restarts is static, since it has to
 * carry over from one loader to the next.
 */
#include "app/start_up/ApplicaptionLoader.h"

#include "app/level_run/LevelRun.h"
#include "app/start_up/AdsHandler.h"
#include "app/start_up/AnalyticsUserProperties.h"
#include "app/start_up/AndroidDefaultBackButtonAction.h"
#include "app/start_up/ApplicationLifecycleHandler.h"
#include "core/logging/LogModule.h"
#include "core/logging/LogSettings.h"
#include "core/routines/RoutineHelper.h"
#include "core/services/ApplicationConfig.h"
#include "engine/application/DeviceInfo.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/format/Format.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "meta/ads/Ads.h"
#include "meta/analytics/Analytics.h"
#include "meta/analytics/CheckAgreements.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/payments/PurchaseHandler.h"
#include "meta/payments/PurchaseUIHandler.h"
#include "meta/payments/RuPaymentPurchaser.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/server_client/ServerRegistry.h"
#include "meta/server_client/services/FirebaseInit.h"
#include "platform/agreements/ConsentFlow.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/SystemMessageUI.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(ApplicaptionLoader, Component) {
    FIELD(GameLoadingTime);
    FIELD(ShowProblemPopupTime);
    FIELD(StartWaitTime);
    FIELD(AddWaitTime);
    FIELD(MaxWaitTime);
    FIELD(LoadingProgress).Optional();
    FIELD(LoadingProgressText).Optional();
    FIELD(VersionText).Optional();
}

float ApplicaptionLoader::WaitTime = 0.0f;
ApplicaptionLoader::Options ApplicaptionLoader::Requested;
bool ApplicaptionLoader::HasFailed = false;

// Requested and HasFailed are left alone on purpose: both have to hold beyond a reset.
ON_RESET {
    ApplicaptionLoader::WaitTime = 0.0f;
}

namespace {

using AppLog = Logs::LogModule<Logs::Application>;

// The bar's stages: agreements fill 0 to 0.09, services set 0.1, the boot adds up to 0.6 and so
// stops at 0.7, its end sets 0.8, and the opened scene 1.
constexpr float AgreementsShare = 0.09f;
constexpr float AgreementsFillSeconds = 20.0f;
constexpr float ServicesProgress = 0.1f;
constexpr float BootShareCap = 0.6f;
constexpr float BootFinishedProgress = 0.8f;
constexpr int LoadingTimeStep = 5;

// A level from the command line wins, and the profile is then not consulted at all.
int PlayerLevel() {
    if (ApplicaptionLoader::Requested.Level > 0) {
        return ApplicaptionLoader::Requested.Level;
    }
    return IGetCurrentPlayer::Profile()->MainChain().Level();
}

void TellOfDamagedRecord() {
    PlayerProfileSaver::Instance().ReportDamagedRecord();
}

/// The ad mediation's consent answer settles the agreements once a process, as the ad agent starts. Without an ad
/// agent, or when the agreements were forgotten since (a deleted account takes them along), the device's consent
/// flow answers in its place.
void AskWhenNoMediationAnswers() {
    // True while the ad agent runs but has not yet given its answer; asking here as well would
    // settle the same agreements twice.
    const bool mediationAnswers = Ads::Inited() && !CheckAgreements::HasMaxSignals;
    // Both are needed: once the agreements are forgotten, the signals flag can still be up while
    // the GDPR answer is gone, and then the player is asked again.
    const bool isSettled = CheckAgreements::HasMaxSignals && CheckAgreements::GDPR.IsSet();
    if (mediationAnswers || isSettled) {
        return;
    }
    ConsentFlow::Request([](const ConsentFlow::Answer& answer) {
        CheckAgreements::SetGDPR(answer.IsGdpr, answer.DoNotSell, answer.HasConsent, answer.Country);
    });
}

// Grows with time, not with the player's answers: 10 seconds give 0.09 * 0.5 = 0.045, and from 20
// seconds on it stays at 0.09.
float AgreementsProgress(double seconds) {
    if (seconds < 0.0) {
        return 0.0f;
    }
    return AgreementsShare * std::min(static_cast<float>(seconds) / AgreementsFillSeconds, 1.0f);
}

}

void ApplicaptionLoader::Log::Info(const std::string& message) {
    AppLog::Log(message);
}

void ApplicaptionLoader::Log::Error(const std::string& message) {
    AppLog::Error(message);
}

void ApplicaptionLoader::WhenCreated() {
    if (VersionText) {
        VersionText->SetText(ApplicationConfig::Version());
    }
}

void ApplicaptionLoader::WhenStarted() {
    Logs::LogStackTrace::DisableForLogsAndWarnings();
    LogDeviceInfo();
    AskWhenNoMediationAnswers();
    RoutineHelper::LaunchRoutine(DoStart());
}

void ApplicaptionLoader::LogDeviceInfo() {
    const DeviceInfo::GraphicsDevice& graphics = DeviceInfo::Graphics;
    Log::Info("Device: " + DeviceInfo::Model() + ", OS: " + DeviceInfo::OperatingSystem());
    Log::Info(Format("GPU: {0}, API: {1}, driver: {2}", graphics.Name, graphics.Api, graphics.Driver));
}

void ApplicaptionLoader::SetLoadingProgress(float value) {
    if (!LoadingProgress) {
        return;
    }
    LoadingProgress->SetValue(value);
    if (LoadingProgressText) {
        // The cast cuts the fraction off, so 0.045 shows as 4%.
        LoadingProgressText->SetText(Format("{0}%", static_cast<int>(value * 100.0f)));
    }
}

void ApplicaptionLoader::InitServices() {
    // The factory has to be set first, because the next line calls it to make the purchaser.
    Purchaser::RuPaymentFactory() = [] { return New<RuPaymentPurchaser>(New<PurchaseHandler>()); };
    Purchaser::SetImplementation(Purchaser::RuPaymentFactory()(), false);
    PurchaseUIHandler::CreateAndInit();
    Ads::SetHandler(New<AdsHandler>());
    Analytics::SetUserProperties(New<AnalyticsUserProperties>());
    AndroidDefaultBackButtonAction::Init();
    ApplicationLifecycleHandler::Init();
    FirebaseInit::Init();
}

/// The routine runs on the global runner, so that the wait for the hand-over outlives the loading scene. Until the
/// hand-over the loader stands; a scene opened by other means before then ends the start-up.
Routine ApplicaptionLoader::DoStart() {
    // Becomes empty when the loader is destroyed, which can happen during any wait below.
    const Handle<ApplicaptionLoader> self = this;
    // Taken before the first wait, so that a cancellation during any later one is noticed.
    const GameLoadingTransition::Token token = GameLoadingTransition::Current();
    SetLoadingProgress(0.0f);
    _agreementsStart = Time::Real();
    co_yield WaitForAgreements();
    SendAgeEntered();
    ServerRegistry::ApplyRegionRouting();
    // The clock starts only after the agreements, so the time a player spends on them counts
    // neither towards the loading time nor towards the error popup.
    _servicesStart = Time::Real();
    CallAfter(ShowProblemPopupTime, &ApplicaptionLoader::ShowLoadingErrorPopup);
    InitServices();
    Analytics::SendTechEvent(
        "Loading", Json::MakeObject({{"Stage", "Managers"}, {"Time", static_cast<int64_t>(SecondsSinceServices())}}));
    SetLoadingProgress(ServicesProgress);
    // Lets a frame pass with the new value on the bar before the boot begins its work.
    co_yield NextFrame;
    co_yield DriveBoot(token);
    // DriveBoot returns in the same way when it finished, failed or was cut short; only the last
    // case ends the start-up here.
    if (token.IsCancelled() || !self) {
        co_return;
    }
    const double seconds = SecondsSinceServices();
    Log::Info(Format("Loading time: {0}s", seconds));
    // Rounded down to a multiple of five seconds, which keeps the reported values few: 13.7
    // becomes 10, and anything under 5 becomes 0.
    const int64_t roundedSeconds = static_cast<int64_t>(std::floor(seconds / LoadingTimeStep)) * LoadingTimeStep;
    Analytics::SendTechEvent("LoadingTime", Json::MakeObject({{"Time", roundedSeconds}}));
    SetLoadingProgress(BootFinishedProgress);
    if (!Game::Inited()) {
        co_yield RestartAfterFailure();
        co_return;
    }
    // A successful boot ends the row of failures, so a later failure is again retried at once.
    WaitTime = 0.0f;
    // Assets are counted references: those that no scene holds any more are freed between frames.
    if (token.IsCancelled() || !self) {
        co_return;
    }
    // Guard gives false when the opening fails. There is no restart in that case: the game is
    // asked to quit.
    HasFailed = !Guard(OpenFirstScene);
    if (HasFailed) {
        Loop::RequestQuit();
        co_return;
    }
    // Only the token is checked here, because the loader may rightly vanish with its scene while
    // the next one loads; the bar is therefore guarded separately below.
    while (Game::Loading()) {
        if (token.IsCancelled()) {
            co_return;
        }
        co_yield NextFrame;
    }
    if (self) {
        SetLoadingProgress(1.0f);
    }
    if (!token.IsCancelled() && HasProfile() && Profile().Admin()) {
        // TODO(console): Console::EnableAdmin.
    }
}

Routine ApplicaptionLoader::WaitForAgreements() {
    // There is no time limit: the start-up stands here until the agreements are complete. If they
    // already are, not even a frame is lost.
    while (!CheckAgreements::Completed()) {
        SetLoadingProgress(AgreementsProgress(Time::Real() - _agreementsStart));
        co_yield NextFrame;
    }
}

void ApplicaptionLoader::SendAgeEntered() {
    if (CheckAgreements::CoppaAge > 0) {
        Analytics::SendEvent("EnterYourAge", Json::MakeObject({{"Age", CheckAgreements::CoppaAge}}));
    }
}

/// Advances the boot a step at each resumption and passes on what it waits for. A step that fails ends the boot,
/// which leaves the game not loaded.
Routine ApplicaptionLoader::DriveBoot(GameLoadingTransition::Token token) {
    const Handle<ApplicaptionLoader> self = this;
    Routine boot = Game::Load();
    bool isRunning = true;
    // The loop ends in two ways: a failed step makes Guard false, and a finished boot makes
    // isRunning false.
    while (Guard([&] { isRunning = boot.StepThrough(); }) && isRunning) {
        // Checked after the step and before any member is read, since the step itself may have
        // cancelled the transition or removed the loader.
        if (token.IsCancelled() || !self) {
            co_return;
        }
        const double seconds = SecondsSinceServices();
        // The bar follows the clock, not the steps done. With a GameLoadingTime of 3, 1.5 seconds
        // give a share of 0.5 and a bar at 0.6; from 1.8 seconds on the cap holds it at 0.7.
        const float share = seconds < 0.0 ? 0.0f : static_cast<float>(seconds) / GameLoadingTime;
        SetLoadingProgress(ServicesProgress + std::min(share, BootShareCap));
        co_yield boot.Current();
    }
}

/// The next wait is worked out before this one, so that nothing of the loader is needed once the wait is over.
Routine ApplicaptionLoader::RestartAfterFailure() {
    Log::Error("Failed continue load. Because game not inited");
    const float nextWaitTime = NextWaitTime();
    co_yield WaitSeconds(WaitTime);
    // Stored before the restart, so that the next loader finds it if its boot fails too.
    WaitTime = nextWaitTime;
    Game::RestartLoading("ApplicationLoader.GameNotInited");
}

// Zero means that no boot has failed yet in this row. With the default fields the waits before
// successive restarts are 0, 1, 3, 5, 7, 9 and then 9 seconds each time.
float ApplicaptionLoader::NextWaitTime() const {
    if (WaitTime == 0.0f) {
        return StartWaitTime;
    }
    return std::min(WaitTime + AddWaitTime, MaxWaitTime);
}

double ApplicaptionLoader::SecondsSinceServices() const {
    return Time::Real() - _servicesStart;
}

// The actions capture nothing of the loader, so they can still be called after it is gone.
void ApplicaptionLoader::ShowLoadingErrorPopup() {
    Analytics::SendTechEvent("ShowLoadingErrorPopup", {});
    SystemMessageUI::Show({
        .MainText = Localized("load_error.description"),
        .Caption = Localized("load_error.caption"),
        .OkButtonText = Localized("load_error.ok"),
        .NoButtonText = Localized("load_error.quit"),
        .YesAction = [] { Game::RestartLoading("ApplicationLoader.LoadingError"); },
        .NoCloseAction = [] { Loop::RequestQuit(); },
        .UseMaxSortingOrder = true,
        .CloseAfterYesAction = true,
    });
}

void ApplicaptionLoader::OpenFirstScene() {
    const int level = PlayerLevel();
    // A requested level goes to a battle whatever its number; without a request only a player at
    // level 1 or below does.
    if (level < 2 || Requested.Level > 0) {
        LevelRun& run = LevelRun::Install();
        run.Autoplay = Requested.Autoplay;
        if (level > run.LevelCount()) {
            AppLog::Warning(Format("There are only {0} levels: starting at the last", run.LevelCount()));
        }
        // The level is capped at the last one: level 50 of 40 starts level 40. Both branches hand
        // on the damaged record report, so it is not lost whichever scene opens.
        run.Start(std::min(level, run.LevelCount()), TellOfDamagedRecord);
    } else {
        Game::OpenMainMenu(nullptr, false, TellOfDamagedRecord);
    }
}

}
