#include "server/ClanStore.h"
#include "server/OpenFileLimit.h"
#include "server/load/LoadClient.h"
#include "server/load/LoadOptions.h"
#include "server/load/LoadRun.h"
#include "server/load/ServerSample.h"

#include <cstdio>
#include <iostream>
#include <thread>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/address.hpp>

namespace {

namespace net = boost::asio;
using Clock = std::chrono::steady_clock;
using server::LoadRole;

constexpr auto SampleInterval = std::chrono::milliseconds(500);

/// How many of the first players fall into a share of that many percent, spread evenly over them.
int InShare(int players, int percent) {
    return players * percent / 100;
}

/// Of every five players that neither play in clans nor open menus, three upload their records, one reads cards and
/// one logs in new devices.
LoadRole PlainRoleOf(int ordinal) {
    switch (ordinal % 5) {
    case 0:
        return LoadRole::Login;
    case 1:
        return LoadRole::Cards;
    default:
        return LoadRole::Save;
    }
}

/// The players of the clans and of the menus are spread evenly over all, each share as large as its option says;
/// the members of a clan are consecutive among the clans' players, and the first of them founds it.
server::LoadPart PartOf(int number, const server::LoadOptions& options) {
    const int busy = options.ClanPercent + options.MenuPercent;
    if (InShare(number + 1, busy) == InShare(number, busy)) {
        return {PlainRoleOf(number - InShare(number, busy))};
    }
    const int ordinal = InShare(number, busy);
    if ((ordinal + 1) * options.ClanPercent / busy == ordinal * options.ClanPercent / busy) {
        return {LoadRole::Menus};
    }
    const int member = ordinal * options.ClanPercent / busy;
    return {LoadRole::Clan, member / server::ClanStore::MostMembers, member % server::ClanStore::MostMembers == 0};
}

/// Counts a player that has finished, and what stopped it when that was not the end of the load.
void Finish(server::LoadRun& run, std::exception_ptr error) {
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& thrown) {
            run.Figures().Fail("player", thrown.what());
        }
    }
    ++run.Finished;
}

/// The players, spread over the contexts in turn, each arriving at its own moment of the ramp.
std::vector<std::unique_ptr<server::LoadClient>>
SpawnPlayers(server::LoadRun& run, std::vector<std::unique_ptr<net::io_context>>& contexts, Clock::time_point start) {
    const server::LoadOptions& options = run.Options();
    const auto ramp = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(options.RampSeconds));
    std::vector<std::unique_ptr<server::LoadClient>> clients;
    for (int number = 0; number < options.Clients; ++number) {
        net::io_context& context = *contexts[number % contexts.size()];
        clients.push_back(std::make_unique<server::LoadClient>(context, run, number, PartOf(number, options)));
        const Clock::time_point arrival = start + ramp * number / options.Clients;
        net::co_spawn(context, clients.back()->Run(arrival), [&run](std::exception_ptr error) { Finish(run, error); });
    }
    return clients;
}

/// What the server and the hub connections came to while the load was measured.
struct Watch {
    server::ServerSample Largest;
    bool Sampled = false;
    int MostHubs = 0;
    /// The fewest open at once after every player had opened its own; -1 until then.
    int FewestHubs = -1;
};

/// Samples the server and counts the open hub connections until every player has finished.
Watch WatchUntilDone(server::LoadRun& run) {
    Watch watch;
    const int process = run.Options().ServerProcess;
    while (run.Finished < run.Options().Clients) {
        std::this_thread::sleep_for(SampleInterval);
        if (!run.InWindow(Clock::now())) {
            continue;
        }
        const int hubs = run.HubsOpen;
        watch.MostHubs = std::max(watch.MostHubs, hubs);
        if (watch.MostHubs == run.Options().Clients) {
            watch.FewestHubs = watch.FewestHubs < 0 ? hubs : std::min(watch.FewestHubs, hubs);
        }
        if (process == 0) {
            continue;
        }
        if (std::optional<server::ServerSample> sample = server::ServerSample::Of(process)) {
            watch.Largest.KeepLargest(*sample);
            watch.Sampled = true;
        }
    }
    return watch;
}

/// Counts as failures the players whose hub connection was not open all through the measured time.
void FailMissingHubs(server::LoadRun& run, const Watch& watch) {
    const int clients = run.Options().Clients;
    if (watch.MostHubs < clients) {
        run.Figures().Fail("hub", std::to_string(clients - watch.MostHubs) + " players never had it open");
    } else if (watch.FewestHubs < clients) {
        run.Figures().Fail("hub",
                           "open fell to " + std::to_string(watch.FewestHubs) + " of " + std::to_string(clients));
    }
}

void Report(server::LoadRun& run, const Watch& watch) {
    const server::LoadOptions& options = run.Options();
    std::printf(
        "%d players on %s:%u for %d s after %d s of arrivals, %d ms between requests, a hub message each %d ms\n",
        options.Clients, options.Host.c_str(), options.Port, options.Seconds, options.RampSeconds,
        options.ThinkMilliseconds, options.HubEveryMilliseconds);
    std::size_t requests = 0;
    for (const server::LoadFigures::Line& line : run.Figures().Lines()) {
        std::printf("%s: %zu timed, %zu failed, p50 %.1f ms, p99 %.1f ms, max %.1f ms\n", line.Path.c_str(), line.Count,
                    line.Failed, line.P50, line.P99, line.Max);
        requests += line.Path == "hub/open" ? 0 : line.Count;
    }
    std::printf("%.0f timed requests and hub messages a second\n", static_cast<double>(requests) / options.Seconds);
    std::printf("\"RefreshClan\" pushes taken while measured: %lld, %.0f a second\n", run.ClanPushes.load(),
                static_cast<double>(run.ClanPushes.load()) / options.Seconds);
    std::printf("hub connections open while measured: at most %d of %d", watch.MostHubs, options.Clients);
    if (watch.FewestHubs >= 0) {
        std::printf(", and at least %d once all were open", watch.FewestHubs);
    }
    std::printf("\n");
    if (watch.Sampled) {
        std::printf("server at its largest while measured: %s\n", watch.Largest.Describe().c_str());
    }
    for (const auto& [reason, count] : run.Figures().Reasons()) {
        std::printf("failed: %s (%zu)\n", reason.c_str(), count);
    }
    std::printf("%zu failed\n", run.Figures().FailureCount());
}

}

int main(int count, char** arguments) {
    const server::LoadOptions options = server::LoadOptions::Parse(count, arguments);
    boost::system::error_code badAddress;
    net::ip::make_address(options.Host, badAddress);
    if (badAddress) {
        std::cerr << "dustward-server-load: --host takes an address, such as 127.0.0.1\n";
        return 2;
    }
    // Each player holds two connections.
    server::OpenFileLimit::Raise();
    const Clock::time_point start = Clock::now() + std::chrono::milliseconds(200);
    server::LoadRun run(options, start);
    std::vector<std::unique_ptr<net::io_context>> contexts;
    for (int index = 0; index < options.Threads; ++index) {
        contexts.push_back(std::make_unique<net::io_context>(1));
    }
    std::vector<std::unique_ptr<server::LoadClient>> clients = SpawnPlayers(run, contexts, start);
    std::vector<std::thread> threads;
    for (auto& context : contexts) {
        threads.emplace_back([&context] { context->run(); });
    }
    Watch watch = WatchUntilDone(run);
    for (std::thread& thread : threads) {
        thread.join();
    }
    FailMissingHubs(run, watch);
    Report(run, watch);
    return run.Figures().FailureCount() == 0 ? 0 : 1;
}
