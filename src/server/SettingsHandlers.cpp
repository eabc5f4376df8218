#include "server/SettingsHandlers.h"

#include "server/ClanLevelTable.h"
#include "server/HandlerBinding.h"

namespace server {

namespace {

Json SplitAtCommas(const std::string& text) {
    Json list = Json::array();
    std::size_t start = 0;
    while (!text.empty()) {
        std::size_t comma = text.find(',', start);
        list.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return list;
}

std::string Baseline(const Json& body) {
    return Field::Text(body, "BaselineId");
}

}

void SettingsHandlers::Register(Router& router) {
    using Access = Router::Access;
    router.Add("POST", "settings/version", Access::Anyone, Bind(this, &SettingsHandlers::Version));
    router.Add("POST", "settings/configoverrideget", Access::Anyone, Bind(this, &SettingsHandlers::GetOverride));
    router.Add("POST", "settings/configoverridelist", Access::Loopback, Bind(this, &SettingsHandlers::ListOverrides));
    router.Add("POST", "settings/configoverrideset", Access::Loopback, Bind(this, &SettingsHandlers::SetOverride));
    router.Add("POST", "settings/configoverridedelete", Access::Loopback,
               Bind(this, &SettingsHandlers::DeleteOverride));
    router.Add("GET", "servers", Access::Anyone, Bind(this, &SettingsHandlers::Servers));
    router.Add("GET", "v1/vardata", Access::Anyone, Bind(this, &SettingsHandlers::Experiments));
}

ServerReply SettingsHandlers::Experiments(ServerRequest& request) {
    if (!request.Header("authorization").starts_with("Api-Key")) {
        return ServerReply::Error(401, "the experiment service wants an Api-Key");
    }
    const std::string experiments = _context.Settings.Current().Experiments;
    return ServerReply::FromJson(experiments.empty() ? Json::object() : Json::parse(experiments));
}

ServerReply SettingsHandlers::Version(ServerRequest& request) {
    GameSettings::Values values = _context.Settings.Current();
    return ServerReply::FromJson({{"C", values.RequiredVersion},
                                  {"M", values.Maintenance},
                                  {"T", _context.Clock.Now()},
                                  {"S", "dustward-server"},
                                  {"D", SplitAtCommas(values.DisabledFeatures)},
                                  {"K", values.KillToken},
                                  {"KM", values.KillMessage},
                                  {"KH", values.KillHard},
                                  {"SV", values.ServersToken},
                                  {"SS", values.ShardSeasons}});
}

ServerReply SettingsHandlers::GetOverride(ServerRequest& request) {
    const Json& body = request.JsonBody();
    long long known = Field::Integer(body, "Version");
    Statement latest =
        _context.Data.Prepare("SELECT version, json FROM overrides WHERE baseline = ? ORDER BY version DESC LIMIT 1");
    latest.Bind(1, Baseline(body));
    if (!latest.Step()) {
        return ServerReply::FromJson({{"Version", 0}, {"NotModified", false}, {"Json", ""}});
    }
    long long version = latest.Integer(0);
    if (known != 0 && known == version) {
        return ServerReply::FromJson({{"Version", version}, {"NotModified", true}, {"Json", ""}});
    }
    return ServerReply::FromJson({{"Version", version}, {"NotModified", false}, {"Json", latest.Text(1)}});
}

ServerReply SettingsHandlers::ListOverrides(ServerRequest& request) {
    std::string baseline = Baseline(request.JsonBody());
    Statement select =
        _context.Data.Prepare("SELECT version, filter, json FROM overrides WHERE baseline = ? ORDER BY version");
    select.Bind(1, baseline);
    Json items = Json::array();
    long long next = 1;
    while (select.Step()) {
        items.push_back({{"BaselineId", baseline},
                         {"Version", select.Integer(0)},
                         {"Filter", select.Text(1)},
                         {"Json", select.Text(2)}});
        next = select.Integer(0) + 1;
    }
    return ServerReply::FromJson({{"NextVersion", next}, {"Items", items}});
}

ServerReply SettingsHandlers::SetOverride(ServerRequest& request) {
    const Json& body = request.JsonBody();
    std::string json = Field::Text(body, "Json");
    if (!json.empty()) {
        Json payload = Json::parse(json, nullptr, false);
        if (!payload.is_object() || !payload.value("Overrides", Json()).is_array()) {
            throw BadRequest("Json must be an override payload with a list of Overrides");
        }
        // The server levels clans by the table that the players get, so it takes no table it could not level by.
        ClanLevelTable::Check(payload);
    }
    Statement last = _context.Data.Prepare("SELECT COALESCE(MAX(version), 0) FROM overrides WHERE baseline = ?");
    last.Bind(1, Baseline(body));
    last.Step();
    long long version = Field::Integer(body, "Version");
    if (version <= last.Integer(0)) {
        version = last.Integer(0) + 1;
    }
    if (!json.empty()) {
        Json payload = Json::parse(json);
        payload["Version"] = version;
        json = payload.dump();
    }
    _context.Data.Prepare("INSERT INTO overrides (baseline, version, filter, json) VALUES (?, ?, ?, ?)")
        .Bind(1, Baseline(body))
        .Bind(2, version)
        .Bind(3, Field::Text(body, "Filter"))
        .Bind(4, json)
        .Run();
    return ServerReply::FromJson({{"Version", version}, {"NotModified", false}, {"Json", json}});
}

ServerReply SettingsHandlers::DeleteOverride(ServerRequest& request) {
    const Json& body = request.JsonBody();
    _context.Data.Prepare("DELETE FROM overrides WHERE baseline = ? AND version = ?")
        .Bind(1, Baseline(body))
        .Bind(2, Field::Integer(body, "Version"))
        .Run();
    return ServerReply::FromJson({{"Version", Field::Integer(body, "Version")}, {"NotModified", false}, {"Json", ""}});
}

ServerReply SettingsHandlers::Servers(ServerRequest& request) {
    bool withDev = request.QueryValue("dev") == "true";
    Statement select = _context.Data.Prepare("SELECT json FROM servers ORDER BY position");
    Json servers = Json::array();
    while (select.Step()) {
        Json server = Json::parse(select.Text(0), nullptr, false);
        if (server.is_object() && (withDev || !server.value("Dev", false))) {
            servers.push_back(server);
        }
    }
    return ServerReply::FromJson({{"Servers", servers}});
}

}
