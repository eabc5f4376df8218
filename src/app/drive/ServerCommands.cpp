// The commands of scripts that run a real game server beside the game: start it on a free port of this machine,
// stop it, start it again on the same port and data, and switch things on it through its admin paths.

#include "app/drive/ScriptRunner.h"
#include "app/drive/StallingServer.h"
#include "core/logging/FileLogger.h"
#include "core/services/ApplicationConfig.h"
#include "engine/application/Application.h"
#include "engine/format/DateTime.h"
#include "engine/net/Http.h"
#include "engine/object/Log.h"
#include "engine/scene/Loop.h"
#include "engine/script/ScriptCommands.h"
#include "engine/storage/Preferences.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/server_client/LoginAuth.h"
#include "meta/server_client/MaintenanceHandler.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/social/SocialLinkManager.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace game {

using namespace engine;

namespace {

/// One dustward-server process with its own data folder, which outlives the game's restarts and goes with the run.
class ScenarioServer {
public:
    ScenarioServer() = default;
    ScenarioServer(const ScenarioServer&) = delete;

    ~ScenarioServer() {
        Stop();
        if (!_folder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(_folder, ignored);
        }
    }

    bool IsRunning() const { return _process > 0; }
    const std::string& Url() const { return _url; }
    bool HasFolder() const { return !_folder.empty(); }
    std::string LogPath() const { return _folder + "/server.log"; }

    void Start() {
        if (IsRunning()) {
            Throw("the server runs already");
        }
        MakeFolder();
        Spawn();
        _url = WaitForAddress();
    }

    void Stop() {
        if (!IsRunning()) {
            return;
        }
        kill(_process, SIGTERM);
        int status = 0;
        waitpid(_process, &status, 0);
        _process = 0;
    }

private:
    static std::string ProgramPath() {
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
        const std::filesystem::path program = self.parent_path() / "dustward-server";
        if (!std::filesystem::exists(program)) {
            Throw("there is no " + program.string() + "; build the dustward-server target");
        }
        return program.string();
    }

    void MakeFolder() {
        if (!_folder.empty()) {
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "dustward-server-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            Throw("cannot make a folder for the server");
        }
        _folder = pattern;
    }

    /// The first start takes any free port; later ones take the same, so that the game finds the server again.
    void Spawn() {
        const std::string program = ProgramPath();
        const std::string port = std::to_string(_port);
        std::vector<std::string> words = {program, "--port", port, "--data-dir", _folder};
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        std::filesystem::remove(LogPath());
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, LogPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        const int failed = posix_spawn(&_process, program.c_str(), &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (failed != 0) {
            _process = 0;
            Throw("cannot start " + program);
        }
    }

    /// Reads the address from the line that the server writes once it listens.
    std::string WaitForAddress() {
        static const std::regex address(R"(listening on (http://[0-9.]+:([0-9]+)))");
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::smatch found;
            const std::string log = ReadLog();
            if (std::regex_search(log, found, address)) {
                _port = std::stoi(found[2]);
                return found[1];
            }
            if (HasEnded()) {
                Throw("the server did not start: " + log);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        Throw("the server did not listen within 5 s");
    }

    std::string ReadLog() const {
        std::ifstream file(LogPath());
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    bool HasEnded() {
        int status = 0;
        if (waitpid(_process, &status, WNOHANG) == _process) {
            _process = 0;
            return true;
        }
        return false;
    }

    std::string _folder;
    std::string _url;
    int _port = 0;
    pid_t _process = 0;
};

ScenarioServer& Server() {
    static ScenarioServer server;
    return server;
}

/// The game reads its server's address at each start; a running scenario server wins over the one of the command
/// line.
void PointGameAtServer() {
    if (!Server().Url().empty()) {
        ServerConnectionConfig::OverrideServerUrl(Server().Url());
    }
}

START_UP_STEP(-40, PointGameAtServer);

StallingServer& Stalling() {
    static StallingServer server;
    return server;
}

/// A stalling server, while it listens, wins over the scenario server.
void PointGameAtStallingServer() {
    if (!Stalling().Url().empty()) {
        ServerConnectionConfig::OverrideServerUrl(Stalling().Url());
    }
}

START_UP_STEP(-39, PointGameAtStallingServer);

/// Whether the connection settings tell the game to ask the experiment service, from the next start on.
bool& AsksExperimentService() {
    static bool asks = false;
    return asks;
}

void ApplyExperimentServiceSwitch() {
    if (AsksExperimentService()) {
        ServerConnectionConfig::Instance().ABTests.FromAmplitude = true;
    }
}

START_UP_STEP(-38, ApplyExperimentServiceSwitch);

/// How the frames of a script keep time with the wall clock.
enum class FramePace {
    Requests,   ///< As long as their virtual time while requests are in flight to a server, else as fast as they run.
    WallClock,  ///< Always as long as their virtual time, as while a server goes away and comes back.
    Answers,    ///< As fast as they run, each waiting until the requests in flight have their answers.
};

FramePace& Pace() {
    static FramePace pace = FramePace::Requests;
    return pace;
}

/// The longest a frame paced by answers waits for them; a server that takes longer is read when it answers.
constexpr std::chrono::seconds LongestAnswerWait{5};

/// A script runs far faster than the clock on the wall, and a real server answers by that clock. While requests
/// are in flight, a frame lasts as long as its virtual time, so that the game's time-outs mean what they say; paced
/// by answers, a frame waits for them instead, so that every reply is read in the frame after its request.
void PaceFramesToServer() {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point lastFrame = Clock::now();
    const bool serverListens = Server().IsRunning() || PlaysAgainstOutsideServer();
    if (Pace() == FramePace::Answers && Http::PendingCount() > 0) {
        Http::AwaitAnswers(LongestAnswerWait);
    } else if (Pace() == FramePace::WallClock || (serverListens && Http::PendingCount() > 0)) {
        std::this_thread::sleep_until(lastFrame + std::chrono::microseconds(16667));
    } else if (Http::PendingCount() > 0) {
        // Without a server, a request is refused at once: its end is read in the next frame, run after run.
        Http::SettleTransfers(std::chrono::milliseconds(50));
    }
    lastFrame = Clock::now();
}

FRAME_SYSTEM(EndFrame, 0, PaceFramesToServer);

/// Each mark in the body becomes the value.
std::string FillMark(std::string body, std::string_view mark, const std::string& value) {
    for (std::size_t at = body.find(mark); at != std::string::npos; at = body.find(mark, at + value.size())) {
        body.replace(at, mark.size(), value);
    }
    return body;
}

Json PostToServer(const std::string& path, const std::string& body, Playthrough& play, const std::string& token = {});

/// The server's date as yyyy-MM-dd, by its own clock: the scenario's date when it started, moved on by the admin
/// clock and the real seconds since.
std::string ServerToday(Playthrough& play) {
    const Json clock = PostToServer("admin/clock", "{}", play);
    const std::time_t now = static_cast<std::time_t>(clock["Now"].AsInteger());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[16];
    std::strftime(text, sizeof(text), "%Y-%m-%d", &utc);
    return text;
}

/// Each {player} in the body becomes the current player's id, each {server} the server's address, and each {today}
/// the server's date.
std::string FillPlayer(std::string body, Playthrough& play) {
    body = FillMark(std::move(body), "{player}", IGetCurrentPlayer::PlayfabId());
    body = FillMark(std::move(body), "{server}", Server().Url());
    if (body.find("{today}") == std::string::npos) {
        return body;
    }
    return FillMark(std::move(body), "{today}", ServerToday(play));
}

/// Posts to the server as an outside client would, and gives the reply's JSON.
Json PostToServer(const std::string& path, const std::string& body, Playthrough& play, const std::string& token) {
    if (!Server().IsRunning()) {
        Throw("no server runs; server start first");
    }
    // The reply outlives a failed wait: the exchange may still end after it.
    const auto reply = std::make_shared<std::optional<HttpResponse>>();
    HttpRequest request = HttpRequest::Post(Server().Url() + "/" + path, body, "application/json");
    request.TimeoutSeconds = 5;
    if (!token.empty()) {
        request.Headers.emplace_back("Authorization", "Bearer " + token);
    }
    Http::Send(request, [reply](const HttpResponse& response) { *reply = response; });
    play.WaitUntilClear([reply] { return *reply ? std::string() : std::string("the server has not answered"); });
    const HttpResponse& response = **reply;
    if (response.Result != HttpResult::Success) {
        Throw(path + " answered " + std::to_string(response.Status) + ": " + response.Text + response.Error);
    }
    return Json::Parse(response.Text);
}

/// Another phone signs in with the social account and takes the game's account over, as a player who moves to a
/// new device does: it logs in as itself, proves the account through the social login, and swaps to it.
void LogInOnSecondDevice(const std::string& socialToken, int provider, Playthrough& play) {
    const std::string device = "the-scenario-second-device";
    const Json deviceBody = Json::MakeObject({{"DeviceId", Json(device)}});
    PostToServer("auth/device", deviceBody.Dump(), play);
    Json social = Json::MakeObject({{"ProviderType", Json(provider)}, {"Token", Json(socialToken)}});
    Json socials = Json::MakeArray({social});
    const Json lookup =
        PostToServer("auth/lookup", Json::MakeObject({{"DeviceId", Json(device)}, {"Socials", socials}}).Dump(), play);
    const Json& accounts = lookup["Accounts"];
    if (!accounts.IsArray() || accounts.Size() == 0) {
        Throw("the social account belongs to no game account");
    }
    const std::string player = IGetCurrentPlayer::PlayfabId();
    const Json swap = Json::MakeObject({{"DeviceId", Json(device)}, {"PlayerId", Json(player)}});
    PostToServer("auth/swapdevice", swap.Dump(), play);
}

/// The record as the current profile is, but at that campaign level.
std::string RecordAtLevel(int level) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        Throw("there is no profile");
    }
    Json record = profile->Save().ToJson();
    Json campaign = record["MainChain"];
    campaign.Set("Level", level);
    record.Set("MainChain", campaign);
    return record.Dump();
}

/// Another install of this account uploads a copy that has gone further, on top of the server's copy.
void SaveAheadOnServer(int level, Playthrough& play) {
    const std::string record = RecordAtLevel(level);
    const Json body = Json::MakeObject(
        {{"Version", Json(PlayerProfileSaver::GetCloudVersion())}, {"Data", Json(record)}, {"RequestId", Json(0)}});
    const Json reply = PostToServer("save/save", body.Dump(), play, LoginAuth::Instance().JwtToken());
    if (reply["Status"].AsInteger() != 0) {
        Throw("the server kept its own copy: " + reply.Dump());
    }
}

/// Links the current account to an emulated social account through the game's own link, and waits for its end.
void LinkSocial(AuthProviderType type, const std::string& token, Playthrough& play) {
    if (!SocialLinkManager::Instance) {
        Throw("the social links are not ready");
    }
    // The result outlives a failed wait: the link may still end after it.
    const auto result = std::make_shared<std::optional<LinkSocialResult>>();
    SocialLinkManager::Instance->Link(type, token, [result](LinkSocialResult ended) { *result = ended; }, false);
    play.WaitUntilClear([result] { return *result ? std::string() : std::string("the link has not ended"); });
    const LinkSocialResult ended = **result;
    if (ended != LinkSocialResult::NewLink && ended != LinkSocialResult::SameLink) {
        Throw("the link ended with " + std::to_string(static_cast<int>(ended)));
    }
}

}

namespace {

/// What no log of this install may hold: the session token, the signature at its end, and the device id.
std::vector<std::string> SecretsOfThisInstall() {
    constexpr size_t ShortestSecret = 8;
    const std::string token = LoginAuth::Instance().JwtToken();
    const std::vector<std::string> candidates = {token, token.substr(token.find_last_of('.') + 1),
                                                 ApplicationConfig::DeviceId()};
    std::vector<std::string> secrets;
    for (const std::string& candidate : candidates) {
        if (candidate.size() >= ShortestSecret) {
            secrets.push_back(candidate);
        }
    }
    return secrets;
}

/// Every log of this run: the game's files under Logs in its data folder, its earlier starts included, and the
/// scenario server's.
std::vector<std::filesystem::path> LogsOfThisRun() {
    FileLogger::FlushNow();
    std::vector<std::filesystem::path> logs;
    const std::filesystem::path folder = std::filesystem::path(Application::DataFolder()) / "Logs";
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file()) {
            logs.push_back(entry.path());
        }
    }
    if (Server().HasFolder()) {
        logs.push_back(Server().LogPath());
    }
    return logs;
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

}

/// `server start` before the game starts, or before a restart, points the game at a fresh server; after a
/// `server stop` it starts the same server again on its port and data.
/// Puts every player into that variant of the test through the server's stand-in of the experiment service.
void SetServerExperiment(const std::string& test, const std::string& variant, Playthrough& play) {
    const Json experiments = Json::MakeObject({{test, Json::MakeObject({{"key", Json(variant)}})}});
    PostToServer("admin/settings", Json::MakeObject({{"Experiments", Json(experiments.Dump())}}).Dump(), play);
}

/// A fresh server's clock starts at the moment the scripts start at, so that what runs by the server's calendar (the
/// timed events, the seasons) is the same in every run, whatever the real date.
void StartServerOnTheScriptsDate(Playthrough& play) {
    const TimeSpan sinceEpoch = Playthrough::FirstMoment() - DateTime::UnixEpoch();
    const auto at = static_cast<long long>(sinceEpoch.TotalSeconds());
    PostToServer("admin/clock", Json::MakeObject({{"At", Json(at)}}).Dump(), play);
}

SCRIPT_COMMAND("server", "start|stop|admin PATH \"JSON\"|save-ahead LEVEL|link-google USER|second-device-google "
                         "USER|experiment TEST VARIANT") {
    if (arguments.Accept("start")) {
        const bool fresh = !Server().HasFolder();
        Server().Start();
        if (fresh) {
            StartServerOnTheScriptsDate(play);
        }
        PointGameAtServer();
    } else if (arguments.Accept("stop")) {
        Server().Stop();
    } else if (arguments.Accept("admin")) {
        const std::string path = arguments.TakeText();
        const std::string body = FillPlayer(arguments.TakeText(), play);
        PostToServer("admin/" + path, body, play);
    } else if (arguments.Accept("experiment")) {
        const std::string test = arguments.TakeText();
        SetServerExperiment(test, arguments.TakeText(), play);
    } else if (arguments.Accept("save-ahead")) {
        SaveAheadOnServer(arguments.TakeInteger(), play);
    } else if (arguments.Accept("link-google")) {
        LinkSocial(AuthProviderType::Google, "emulated_Google_" + arguments.TakeText(), play);
    } else if (arguments.Accept("second-device-google")) {
        LogInOnSecondDevice("emulated_Google_" + arguments.TakeText(), static_cast<int>(AuthProviderType::Google),
                            play);
    } else {
        throw ScriptUsageError(
            "server takes start, stop, admin, experiment, save-ahead, link-google or second-device-google");
    }
}

/// Sets the connection settings' switch that has the game ask the experiment service at each main menu, from the
/// next start on, as a designer sets it in those settings.
SCRIPT_COMMAND("experiment-service", "on") {
    if (!arguments.Accept("on")) {
        throw ScriptUsageError("experiment-service takes on");
    }
    AsksExperimentService() = true;
}

/// A server that takes requests and never answers, pointed at from the next start on; stop lets the game find its
/// own server again at the next start.
SCRIPT_COMMAND("stalling-server", "start|stop") {
    if (arguments.Accept("start")) {
        Stalling().Start();
    } else if (arguments.Accept("stop")) {
        Stalling().Stop();
    } else {
        throw ScriptUsageError("stalling-server takes start or stop");
    }
}

/// From here on every frame lasts its virtual time, or each waits for the answers to the requests in flight, or
/// again only those with requests in flight last their virtual time.
SCRIPT_COMMAND("pace", "wall-clock | answers | off") {
    if (arguments.Accept("wall-clock")) {
        Pace() = FramePace::WallClock;
    } else if (arguments.Accept("answers")) {
        Pace() = FramePace::Answers;
    } else if (arguments.Accept("off")) {
        Pace() = FramePace::Requests;
    } else {
        throw ScriptUsageError("pace takes wall-clock, answers or off");
    }
}

/// Forgets every preference of the game, as clearing the application's data does, but keeps the device and its
/// credentials; lets go of the profile, so that nothing saves it back before the next start.
SCRIPT_COMMAND("wipe-preferences", "") {
    Preferences::DeleteAll();
    Preferences::Flush();
    IGetCurrentPlayer::SetProfile(nullptr);
    play.RunFrames();
}

/// The version of the server's copy that the last upload or download of the current player made.
SCRIPT_VALUE("cloud-version") {
    return PlayerProfileSaver::GetCloudVersion();
}

/// Whether an upload of the record has gone to the server and not yet come back.
SCRIPT_VALUE("cloud-upload-in-flight") {
    return PlayerProfileSaver::IsSaveToCloudInProcess();
}

/// The features that the server has switched off, as the game keeps them.
SCRIPT_VALUE("disabled-features") {
    Json features = Json::MakeArray();
    for (const std::string& feature : MaintenanceHandler::GetDisabledFeatures()) {
        features.Append(feature);
    }
    return features;
}

SCRIPT_VALUE("server") {
    return Server().IsRunning() ? Server().Url() : std::string();
}

/// Reads every log that this run wrote and fails on the first secret of the install that one of them holds. A run
/// that wrote no log at all fails too, for then nothing was checked.
SCRIPT_COMMAND("expect-no-secrets-in-logs", "") {
    const std::vector<std::string> secrets = SecretsOfThisInstall();
    if (secrets.empty()) {
        Throw("this install has no token or device id to look for");
    }
    const std::vector<std::filesystem::path> logs = LogsOfThisRun();
    size_t bytesRead = 0;
    for (const std::filesystem::path& log : logs) {
        const std::string text = ReadWhole(log);
        bytesRead += text.size();
        for (size_t index = 0; index < secrets.size(); ++index) {
            if (text.find(secrets[index]) != std::string::npos) {
                Throw(log.string() + " holds secret " + std::to_string(index + 1) + " of the install");
            }
        }
    }
    if (bytesRead == 0) {
        Throw("no log was written");
    }
    Log::Info("[expect-no-secrets-in-logs] " + std::to_string(logs.size()) + " logs, " + std::to_string(bytesRead) +
              " bytes, " + std::to_string(secrets.size()) + " secrets looked for");
}

}
