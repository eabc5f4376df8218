#include "meta/server_client/ShardSeasons.h"

#include "engine/format/Text.h"
#include "engine/object/Statics.h"
#include "engine/storage/Preferences.h"
#include "meta/server_client/ServerRegistry.h"

namespace game::ShardSeasons {

namespace {

std::optional<std::string> loadedServer;
Values loaded;

ON_RESET {
    loadedServer.reset();
    loaded = {};
}

void Load() {
    const std::optional<std::string> server = CurrentServer();
    if (loadedServer && server == loadedServer) {
        return;
    }
    loadedServer = server;
    loaded = {};
    if (server && !server->empty()) {
        if (const std::optional<Values> stored = TryParse(engine::Preferences::GetString(KeyPrefix + *server))) {
            loaded = *stored;
        }
    }
}

}

std::optional<Values> TryParse(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const std::vector<std::string> parts = engine::Text::Split(text, ",");
    if (parts.size() != 2) {
        return std::nullopt;
    }
    const std::optional<int> clan = engine::Text::ParseInt(parts[0]);
    const std::optional<int> player = engine::Text::ParseInt(parts[1]);
    if (!clan || !player) {
        return std::nullopt;
    }
    return Values{*clan, *player};
}

std::int32_t ClanFirst() {
    Load();
    return loaded.ClanFirst;
}

std::int32_t PlayerFirst() {
    Load();
    return loaded.PlayerFirst;
}

std::int32_t ClanShift() {
    return ~ClanFirst();
}

std::int32_t PlayerShift() {
    return -PlayerFirst();
}

void Apply(const std::string& text) {
    const std::optional<Values> values = TryParse(text);
    if (!values) {
        return;
    }
    Load();
    if (values->ClanFirst == loaded.ClanFirst && values->PlayerFirst == loaded.PlayerFirst) {
        return;
    }
    loaded = *values;
    const std::optional<std::string> server = CurrentServer();
    if (server && !server->empty()) {
        engine::Preferences::SetString(KeyPrefix + *server, text);
        engine::Preferences::Flush();
    }
}

std::optional<std::string> CurrentServer() {
    const std::string name = ServerRegistry::ActiveServer().Name;
    if (name.empty()) {
        return std::nullopt;
    }
    return name;
}

}
