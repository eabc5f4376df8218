/*
 * Keeps a queue for each player in the deliveries table and takes its rows from waiting to offered
 * to delivered. Add writes a stamped row; Offer copies the undelivered rows into a record and
 * notes on them the version they went out with; Confirm closes the rows whose noted version has
 * been reached.
 */
#include "server/Deliveries.h"

#include <algorithm>

namespace server {

long long Deliveries::Add(const std::string& playerId, Kind kind, Json body, long long now) {
    Statement last = _database.Prepare("SELECT COALESCE(MAX(stamp), 0) FROM deliveries WHERE player = ?");
    last.Bind(1, playerId);
    last.Step();
    // Takes the later of the clock and one past the player's last stamp, so stamps rise even
    // within one tick or after the clock is set back: after 500, a now of 500 gives 501 and a now
    // of 900 gives 900.
    long long stamp = std::max<long long>(now, last.Integer(0) + 1);
    const char* kindName = kind == Kind::Mail ? "mail" : "change";
    if (kind == Kind::Mail) {
        body["Id"] = stamp;
    } else {
        body["Timestamp"] = stamp;
    }
    _database.Prepare("INSERT INTO deliveries (player, kind, stamp, body) VALUES (?, ?, ?, ?)")
        .Bind(1, playerId)
        .Bind(2, kindName)
        .Bind(3, stamp)
        .Bind(4, body.dump())
        .Run();
    return stamp;
}

bool Deliveries::HasUndelivered(const std::string& playerId) const {
    Statement select = _database.Prepare("SELECT 1 FROM deliveries WHERE player = ? AND delivered = 0 LIMIT 1");
    select.Bind(1, playerId);
    return select.Step();
}

std::string Deliveries::Offer(const std::string& playerId, const std::string& record, int version) {
    // Parses without throwing; a record that is malformed or not an object gives way to an empty
    // object.
    Json parsed = Json::parse(record, nullptr, false);
    if (!parsed.is_object()) {
        parsed = Json::object();
    }
    Json mails = Json::array();
    Json changes = Json::array();
    Statement select =
        _database.Prepare("SELECT kind, body FROM deliveries WHERE player = ? AND delivered = 0 ORDER BY stamp");
    select.Bind(1, playerId);
    while (select.Step()) {
        (select.Text(0) == "mail" ? mails : changes).push_back(Json::parse(select.Text(1)));
    }
    parsed["FromCloud"] = {{"Header", ""},   {"Text", ""},        {"ForceApply", false}, {"Components", Json::array()},
                           {"Mails", mails}, {"Changes", changes}};
    _database.Prepare("UPDATE deliveries SET offered_version = ? WHERE player = ? AND delivered = 0")
        .Bind(1, version)
        .Bind(2, playerId)
        .Run();
    return parsed.dump();
}

void Deliveries::Confirm(const std::string& playerId, int version) {
    // A row whose offered version is 0 or null stays queued.
    _database
        .Prepare("UPDATE deliveries SET delivered = 1 "
                 "WHERE player = ? AND delivered = 0 AND offered_version > 0 AND offered_version <= ?")
        .Bind(1, playerId)
        .Bind(2, version)
        .Run();
}

}
