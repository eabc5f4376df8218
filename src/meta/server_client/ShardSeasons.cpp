/*
 * Keeps the first clan and player season of the active server in memory, backed by one preference
 * per server. The getters go through Load, which reads the preference again once the active server
 * has changed, and Apply writes new values to both places. The shifts are computed from the
 * getters on each call, so they follow a server change too.
 */
#include "meta/server_client/ShardSeasons.h"

#include "engine/format/Text.h"
#include "engine/object/Statics.h"
#include "engine/storage/Preferences.h"
#include "meta/server_client/ServerRegistry.h"

namespace game::ShardSeasons {

namespace {

std::optional<std::string> LoadedServer;
std::int32_t LoadedClanFirst = DefaultClanFirst;
std::int32_t LoadedPlayerFirst = DefaultPlayerFirst;

ON_RESET {
    LoadedServer.reset();
    LoadedClanFirst = DefaultClanFirst;
    LoadedPlayerFirst = DefaultPlayerFirst;
}

void Load() {
    const std::optional<std::string> server = CurrentServer();
    // Without a server name LoadedServer stays empty, so this never matches and the defaults are
    // set again on each call.
    if (LoadedServer && server == LoadedServer) {
        return;
    }
    LoadedServer = server;
    // Defaults go in first, so a server without valid stored text does not inherit the previous
    // server's seasons.
    LoadedClanFirst = DefaultClanFirst;
    LoadedPlayerFirst = DefaultPlayerFirst;
    if (server && !server->empty()) {
        if (const std::optional<Values> stored = TryParse(engine::Preferences::GetString(KeyPrefix + *server))) {
            LoadedClanFirst = stored->ClanFirst;
            LoadedPlayerFirst = stored->PlayerFirst;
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
    return LoadedClanFirst;
}

std::int32_t PlayerFirst() {
    Load();
    return LoadedPlayerFirst;
}

std::int32_t ClanShift() {
    // ~x equals -x - 1: the default -1 gives 0, and a first season of 5 gives -6.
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
    // Loading first makes the comparison use the active server's values, and keeps the next getter
    // from replacing the new ones with a reload.
    Load();
    if (values->ClanFirst == LoadedClanFirst && values->PlayerFirst == LoadedPlayerFirst) {
        return;
    }
    LoadedClanFirst = values->ClanFirst;
    LoadedPlayerFirst = values->PlayerFirst;
    const std::optional<std::string> server = CurrentServer();
    if (server && !server->empty()) {
        engine::Preferences::SetString(KeyPrefix + *server, text);
        engine::Preferences::Flush();
    }
}

std::optional<std::string> CurrentServer() {
    std::string name = ServerRegistry::ActiveServer().Name;
    if (name.empty()) {
        return std::nullopt;
    }
    return name;
}

}
