// The cloud upload of a play-hour's profile to a game server on this machine, as "save now" does it: the local save,
// then the record posted to the save endpoint. What is timed is the main thread's share of it: the call that saves
// and hands the upload over, and every frame's turn of the HTTP client until the server's answer has been read.
#include "LocalBenchServer.h"
#include "MenuBoot.h"
#include "ProfilePlay.h"

#include "engine/build_info/BuildInfo.h"
#include "engine/net/Http.h"
#include "engine/reflect/Serializer.h"
#include "engine/scene/Time.h"
#include "engine/script/Playthrough.h"
#include "engine/storage/Gzip.h"
#include "engine/storage/Preferences.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/SaveMessages.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include <time.h>

namespace game {

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto FrameTime = std::chrono::microseconds(16667);
constexpr auto Limit = std::chrono::seconds(30);

double MillisecondsSince(Clock::time_point started) {
    const std::chrono::duration<double, std::milli> spent = Clock::now() - started;
    return spent.count();
}

/// Frames at the pace of a device, so that the game's time-outs mean what they say against a real server.
void RunPacedUntil(Playthrough& play, const std::function<bool()>& condition) {
    const auto started = Clock::now();
    while (!condition()) {
        if (Clock::now() - started > Limit) {
            throw std::runtime_error("the game did not log in to the local server within 30 s");
        }
        std::this_thread::sleep_for(FrameTime);
        play.RunFrames();
    }
}

/// The login's own check of the server's copy, and the scene that follows it, run to their ends; and the saver's
/// pause between uploads, which counts from the start, is over.
void SettleAfterLogin(Playthrough& play) {
    constexpr int QuietFrames = 120;
    int quiet = 0;
    RunPacedUntil(play, [&quiet] {
        quiet = Http::PendingCount() == 0 && !Game::Loading() ? quiet + 1 : 0;
        return quiet >= QuietFrames && Time::Real() > PlayerProfileSaver::SaveProfileInterval + 1.0;
    });
}

/// Wall and main-thread CPU time in milliseconds: the wall shows waits on the disk and the network, the CPU the work.
struct Span {
    double Wall = 0.0;
    double Cpu = 0.0;

    Span& operator+=(const Span& other) {
        Wall += other.Wall;
        Cpu += other.Cpu;
        return *this;
    }
};

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Times what it is given on the calling thread.
Span Timed(const std::function<void()>& work) {
    const auto wallStarted = Clock::now();
    const double cpuStarted = ThreadCpuMilliseconds();
    work();
    return {MillisecondsSince(wallStarted), ThreadCpuMilliseconds() - cpuStarted};
}

/// What the main thread spent on the uploads so far.
struct UploadCost {
    Span LocalSave;       ///< The local save alone, timed apart so that the upload's own share of the call shows.
    Span Call;            ///< "Save now": the local save and the upload handed over.
    Span TransferFrames;  ///< The client's turn of the frames before the answer.
    Span AnswerFrames;    ///< The client's turn of the frame that reads the answer and calls the saver back.
    double LongestTransferFrame = 0.0;
    int Frames = 0;
    int Uploads = 0;
};

/// One upload, its frames paced at 60 a second; only the client's turn of each frame is timed.
void UploadOnce(UploadCost& cost) {
    cost.LocalSave += Timed([] { PlayerProfileSaver::Save(nullptr, true); });
    bool answered = false;
    bool saved = false;
    std::string message;
    cost.Call += Timed([&] {
        PlayerProfileSaver::ForceCloudSave([&](bool success, const std::string& said) {
            answered = true;
            saved = success;
            message = said;
        });
    });
    auto frame = Clock::now();
    int frames = 0;
    while (!answered) {
        if (++frames * FrameTime > Limit) {
            throw std::runtime_error("the upload got no answer within 30 s");
        }
        std::this_thread::sleep_until(frame + FrameTime);
        frame = Clock::now();
        const Span polled = Timed([] { Http::Poll(); });
        if (answered) {
            cost.AnswerFrames += polled;
        } else {
            cost.TransferFrames += polled;
            cost.LongestTransferFrame = std::max(cost.LongestTransferFrame, polled.Wall);
            ++cost.Frames;
        }
    }
    if (!saved) {
        throw std::runtime_error("the upload failed: " + message);
    }
    ++cost.Uploads;
}

void ReportSpan(benchmark::State& state, const std::string& name, const Span& span, double count) {
    state.counters[name + "_ms"] = span.Wall / count;
    state.counters[name + "_cpu_ms"] = span.Cpu / count;
}

void ReportCosts(benchmark::State& state, const UploadCost& cost) {
    const double uploads = std::max(cost.Uploads, 1);
    const Span handover{cost.Call.Wall - cost.LocalSave.Wall, cost.Call.Cpu - cost.LocalSave.Cpu};
    ReportSpan(state, "local_save", cost.LocalSave, uploads);
    ReportSpan(state, "handover", handover, uploads);
    ReportSpan(state, "transfer_frame", cost.TransferFrames, std::max(cost.Frames, 1));
    ReportSpan(state, "answer_frame", cost.AnswerFrames, uploads);
    state.counters["transfer_frame_longest_ms"] = cost.LongestTransferFrame;
    state.counters["transfer_frames"] = cost.Frames / uploads;
    Span total = handover;
    total += cost.TransferFrames;
    total += cost.AnswerFrames;
    ReportSpan(state, "upload_total", total, uploads);
}

/// The upload's body, the record inside the save request's JSON, as the client writes it on the main thread.
void ReportTheBodysShare(benchmark::State& state, const std::string& record) {
    constexpr int Writes = 20;
    const SaveRequest request{.Version = 1, .Data = record, .RequestId = 1};
    size_t bytes = 0;
    const Span written = Timed([&] {
        for (int write = 0; write < Writes; ++write) {
            bytes = Serializer::Write(request).Dump().size();
        }
    });
    ReportSpan(state, "body_json", written, Writes);
    state.counters["body_bytes"] = static_cast<double>(bytes);
    state.counters["body_gzip_bytes"] = static_cast<double>(Gzip::Compress(Serializer::Write(request).Dump()).size());
}

void MeasureUploads(benchmark::State& state) {
    UseBenchContent();
    Playthrough play(BenchLaunchSettings("bench-upload-data"), {1080, 1920});
    play.Start(Game::LoadingScene);
    RunPacedUntil(play, [] { return Game::Inited() && PlayerProfileSaver::IsSaveToCloudEnabled(); });
    SettleAfterLogin(play);
    PlayAnHour(*IGetCurrentPlayer::Profile());
    UploadCost cost;
    for (auto _ : state) {
        UploadOnce(cost);
    }
    ReportCosts(state, cost);
    const std::string key = PlayerProfileSaver::GetPlayerProfileKey(IGetCurrentPlayer::PlayfabId());
    const std::string record = Preferences::GetString(key);
    state.counters["record_bytes"] = static_cast<double>(record.size());
    ReportTheBodysShare(state, record);
}

/// Uploads to a server in this process.
void UploadProfileToCloud(benchmark::State& state) {
    std::filesystem::remove_all(BuildInfo::SourceRoot() + "/build/bench-upload-data");
    const LocalBenchServer server("bench-upload-server");
    MeasureUploads(state);
}

}

BENCHMARK(UploadProfileToCloud)->Unit(benchmark::kMillisecond)->Iterations(20);

}
