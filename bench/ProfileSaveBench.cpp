// Saving the profile as every scene change does: every component's BeforeSave, the record to JSON, one committed
// flush of the preferences. The cloud upload is left out.
#include "MenuBoot.h"
#include "ProfilePlay.h"

#include "engine/storage/Preferences.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

void SaveProfileLocally(benchmark::State& state) {
    engine::Playthrough play(BenchLaunchSettings("bench-profile-data"), {1080, 1920});
    OpenMainMenu(play);
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    PlayAnHour(*profile);
    const std::string key = PlayerProfileSaver::GetPlayerProfileKey(IGetCurrentPlayer::PlayfabId());
    size_t bytes = 0;
    for (auto _ : state) {
        PlayerProfileSaver::Save(nullptr, true);
        bytes = Preferences::GetString(key).size();
    }
    state.counters["record_bytes"] = static_cast<double>(bytes);
}

}

BENCHMARK(SaveProfileLocally)->Unit(benchmark::kMillisecond);

}
