#include "engine/scene/Loop.h"
#include "engine/storage/Preferences.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/TimeComponent.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace game {
namespace {

/// A play-hour of marks and counters in the profile's own store.
void PlayAnHour(PlayerProfile& profile) {
    PrefsComponent& prefs = profile.Prefs();
    for (int index = 0; index < 400; ++index) {
        prefs.SetInt("Counter_" + std::to_string(index), index * 7);
        prefs.SetString("Mark_" + std::to_string(index), "seen at level " + std::to_string(index % 30));
    }
    profile.Time().UpdateActiveDay();
}

/// What every scene change does: every component's BeforeSave, the record to JSON, and one committed flush.
void SaveProfileLocally(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "dustward-bench-profile";
    std::filesystem::create_directories(folder);
    Preferences::Open((folder / "preferences.db").string());
    const Ref<PlayerProfile> profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{});
    IGetCurrentPlayer::SetProfile(profile);
    PlayerProfileSaver::EnableSaveToCloud("Local", {});
    PlayAnHour(*profile);
    size_t bytes = 0;
    for (auto _ : state) {
        PlayerProfileSaver::Save(nullptr, true);
        bytes = Preferences::GetString(PlayerProfileSaver::GetPlayerProfileKey("Local")).size();
    }
    state.counters["record_bytes"] = static_cast<double>(bytes);
    Loop::Restart();
    std::filesystem::remove_all(folder);
}

BENCHMARK(SaveProfileLocally)->Unit(benchmark::kMillisecond);

}
}
