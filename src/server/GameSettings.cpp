/*
 * Keeps the settings that shape the envelope headers in memory behind a mutex, with the database
 * as the lasting copy. The constructor fills the memory copy, Apply changes both, and ToJson and
 * EnvelopeHeaders work on a snapshot from Current, so the lock is held only for the copying. One
 * table of keys and members drives the loading, changing and listing of the text settings;
 * KillHard is a bool and is handled beside it.
 */
#include "server/GameSettings.h"

namespace server {

namespace {

struct TextSetting {
    const char* Key;
    std::string GameSettings::Values::* Member;
};

// A text setting added here is loaded, changed and listed without more code, but reaches clients
// in a header only if EnvelopeHeaders adds it.
constexpr TextSetting TextSettings[] = {
    {"RequiredVersion", &GameSettings::Values::RequiredVersion},
    {"Maintenance", &GameSettings::Values::Maintenance},
    {"DisabledFeatures", &GameSettings::Values::DisabledFeatures},
    {"KillToken", &GameSettings::Values::KillToken},
    {"KillMessage", &GameSettings::Values::KillMessage},
    {"ServersToken", &GameSettings::Values::ServersToken},
    {"ShardSeasons", &GameSettings::Values::ShardSeasons},
    {"Experiments", &GameSettings::Values::Experiments},
};

std::string StoredKey(std::string_view key) {
    return "game." + std::string(key);
}

}

GameSettings::GameSettings(Database& database) : _database(database) {
    Database::Transaction transaction(_database);
    for (const TextSetting& setting : TextSettings) {
        _values.*setting.Member = _database.Setting(StoredKey(setting.Key)).value_or("");
    }
    // Only a stored "1" turns it on; a missing row counts as "0".
    _values.KillHard = _database.Setting(StoredKey("KillHard")).value_or("0") == "1";
    transaction.Commit();
}

GameSettings::Values GameSettings::Current() const {
    std::lock_guard lock(_lock);
    return _values;
}

void GameSettings::Apply(const Json& changes) {
    // Edits a copy that replaces the shared values at the end, so a reader never sees half of the
    // changes.
    Values values = Current();
    for (const TextSetting& setting : TextSettings) {
        if (changes.contains(setting.Key)) {
            values.*setting.Member = Field::Text(changes, setting.Key);
            // Several of these values go into HTTP headers unencoded, where a line break would end
            // the header early.
            if ((values.*setting.Member).find_first_of("\r\n") != std::string::npos) {
                throw BadRequest(std::string(setting.Key) + " may not hold a line break");
            }
            _database.SetSetting(StoredKey(setting.Key), values.*setting.Member);
        }
    }
    // Parsing with exceptions off gives a discarded value for bad JSON, which is no object either,
    // so both cases end in this refusal.
    if (!values.Experiments.empty() && !Json::parse(values.Experiments, nullptr, false).is_object()) {
        throw BadRequest("Experiments must be a JSON object");
    }
    if (changes.contains("KillHard")) {
        values.KillHard = Field::Flag(changes, "KillHard");
        _database.SetSetting(StoredKey("KillHard"), values.KillHard ? "1" : "0");
    }
    std::lock_guard lock(_lock);
    _values = values;
}

Json GameSettings::ToJson() const {
    Values values = Current();
    Json json = Json::object();
    for (const TextSetting& setting : TextSettings) {
        json[setting.Key] = values.*setting.Member;
    }
    json["KillHard"] = values.KillHard;
    return json;
}

std::vector<std::pair<std::string, std::string>> GameSettings::EnvelopeHeaders(long long now) const {
    Values values = Current();
    std::vector<std::pair<std::string, std::string>> headers = {{"X-Env-T", std::to_string(now)}};
    // An empty value leaves its header out altogether.
    auto add = [&headers](const char* name, const std::string& value) {
        if (!value.empty()) {
            headers.emplace_back(name, value);
        }
    };
    add("X-Env-C", values.RequiredVersion);
    add("X-Env-M", UrlText::Encode(values.Maintenance));
    add("X-Env-D", values.DisabledFeatures);
    add("X-Env-K", values.KillToken);
    add("X-Env-KM", UrlText::Encode(values.KillMessage));
    if (values.KillHard) {
        headers.emplace_back("X-Env-KH", "1");
    }
    add("X-Env-SV", values.ServersToken);
    add("X-Env-SS", values.ShardSeasons);
    return headers;
}

}
