/*
 * Keeps one versioned save for each player and a limited number of snapshots. The game names the
 * version its copy is based on: Save stores the upload as the next version when that matches, and
 * otherwise answers with the stored save as a conflict. CheckOwner makes a similar comparison
 * without an upload. Both tell the deliveries which version the game holds before asking whether
 * any are still undelivered; if so, Outgoing puts them into the record sent back, under a raised
 * version.
 */
#include "server/SaveHandlers.h"

#include "server/HandlerBinding.h"
#include "server/JsonDepth.h"

#include <ctime>

namespace server {

namespace {

// These numbers go out as the reply's Status, so the game depends on their values.
enum SaveStatus { Saved = 0, ConflictStatus = 1 };

constexpr long long MostSnapshots = 20;

// Gives UTC, as in 86400 to "1970-01-02T00:00:00Z". gmtime_r fills the local struct, so threads do
// not share a result.
std::string IsoTime(long long seconds) {
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

int Version(const Json& body) {
    long long version = Field::Integer(body, "Version");
    // Checked while still a long long, because the cast to int would change a larger number.
    if (version < 0 || version > INT32_MAX) {
        throw BadRequest("Version must be a 32-bit number of 0 or more");
    }
    return static_cast<int>(version);
}

/// What an upload asks to store. The record stays in the request's body: at some 50 KB it is not copied to be
/// checked, nor to be stored.
struct Upload {
    int Base = 0;
    // Points into the request's parsed body and is valid only while that body lives unchanged.
    std::string_view Data;
    long long RequestId = 0;
};

std::string_view RecordOf(const Json& body) {
    auto found = body.find("Data");
    if (found != body.end() && found->is_string()) {
        return found->get_ref<const std::string&>();
    }
    // Missing or null is an empty record; any other type is refused as the field readers refuse it.
    Field::Text(body, "Data");
    return {};
}

Upload ReadUpload(const Json& body) {
    Upload upload{.Base = Version(body), .Data = RecordOf(body), .RequestId = Field::Integer(body, "RequestId")};
    // Reached both from CheckUpload and from Save; reading twice is cheap because the record is
    // only viewed.
    if (upload.Data.empty()) {
        throw BadRequest("Data must hold the record");
    }
    return upload;
}

/// The checks of an upload that read nothing stored, the scan of the whole record among them, made before the upload
/// waits for the database.
void CheckUpload(const ServerRequest& request) {
    const Upload upload = ReadUpload(request.JsonBody());
    // The record is opened again to add mails to it; one that nests too deeply could not be written back.
    if (!JsonDepth::Within(upload.Data)) {
        throw BadRequest("Data nests too deeply");
    }
}

}

void SaveHandlers::Register(Router& router) {
    using Access = Router::Access;
    // Only this route has a check to run ahead of the database. Of the routes here, save/load
    // alone also accepts a load-only token.
    router.Add("POST", "save/save", Access::Player, Bind(this, &SaveHandlers::Save), CheckUpload);
    router.Add("POST", "save/checkOwner", Access::Player, Bind(this, &SaveHandlers::CheckOwner));
    router.Add("POST", "save/load", Access::PlayerOrLoad, Bind(this, &SaveHandlers::Load));
    router.Add("POST", "save/delete", Access::Player, Bind(this, &SaveHandlers::Delete));
    router.Add("POST", "save/makesnapshot", Access::Player, Bind(this, &SaveHandlers::MakeSnapshot));
}

ServerReply SaveHandlers::Save(ServerRequest& request) {
    // CheckUpload has refused what it finds wrong before the request got here.
    Upload upload = ReadUpload(request.JsonBody());
    const int base = upload.Base;
    const long long requestId = upload.RequestId;
    // Read without the record, as only the version, id and time are needed unless there is a
    // conflict.
    std::optional<StoredSave> stored = Stored(request.PlayerId);
    // A retry repeats the stored save's id on the version that save was made on; the same id on another version is
    // a new save whose id happens to match, and must not be answered as saved without being stored.
    const bool isRetry = stored && requestId != 0 && requestId == stored->RequestId && base + 1 == stored->Version;
    // With version 7 stored under id 42, a repeat of id 42 on base 6 is answered with version 7
    // and stores nothing. An id of 0 stands for no id and never counts as a retry.
    if (isRetry) {
        return ServerReply::FromJson({{"Status", Saved},
                                      {"Version", stored->Version},
                                      {"Data", ""},
                                      {"Timestamp", IsoTime(stored->Updated)},
                                      {"Message", ""}});
    }
    // Comes before HasUndelivered is asked; the other way round, deliveries that the game's copy
    // already holds could turn this upload into a conflict.
    _deliveries.Confirm(request.PlayerId, base);
    // With version 7 stored, base 5 is a conflict. Base 7 is one too while something is
    // undelivered, since storing the upload would pass the delivery by; otherwise it becomes
    // version 8. The second read fetches the record, which the answer needs.
    if (stored && (base != stored->Version || _deliveries.HasUndelivered(request.PlayerId))) {
        return Conflict(Outgoing(request.PlayerId, *Stored(request.PlayerId, true)));
    }
    // Without a stored copy (a new player, or one whose copy was deleted) any base is taken as it stands.
    int current = stored ? stored->Version : base;
    StoredSave saved{.Version = current + 1, .RequestId = requestId, .Updated = _context.Clock.Now()};
    // The record is passed as a view beside the struct, whose own Data stays empty, so it is not
    // copied.
    Store(request.PlayerId, saved, upload.Data);
    return ServerReply::FromJson({{"Status", Saved},
                                  {"Version", saved.Version},
                                  {"Data", ""},
                                  {"Timestamp", IsoTime(saved.Updated)},
                                  {"Message", ""}});
}

ServerReply SaveHandlers::CheckOwner(ServerRequest& request) {
    const Json& body = request.JsonBody();
    int version = Version(body);
    long long requestId = Field::Integer(body, "RequestId");
    std::optional<StoredSave> stored = Stored(request.PlayerId);
    // These defaults are the whole answer for a player without a save.
    Json reply = {{"Success", true}, {"Error", ""}, {"OwnerChanged", false}, {"HasSave", stored.has_value()},
                  {"Version", 0},    {"Data", ""}};
    if (!stored) {
        return ServerReply::FromJson(reply);
    }
    _deliveries.Confirm(request.PlayerId, version);
    // The same id counts as well as the same version: a game whose upload was stored but whose
    // answer was lost still holds version 6 while 7 is stored. It is then told 7 and needs no
    // data.
    bool sameHistory = version == stored->Version || (requestId != 0 && requestId == stored->RequestId);
    if (sameHistory && !_deliveries.HasUndelivered(request.PlayerId)) {
        reply["Version"] = stored->Version;
        return ServerReply::FromJson(reply);
    }
    // Outgoing may raise the version, so the reply is filled from its result and not from the row
    // read above. When only a delivery is waiting, Data is filled while OwnerChanged stays false.
    StoredSave outgoing = Outgoing(request.PlayerId, *Stored(request.PlayerId, true));
    reply["OwnerChanged"] = !sameHistory;
    reply["Version"] = outgoing.Version;
    reply["Data"] = outgoing.Data;
    return ServerReply::FromJson(reply);
}

// Hands out the save as stored, without Outgoing, so that loading neither raises the version nor
// offers deliveries.
ServerReply SaveHandlers::Load(ServerRequest& request) {
    std::optional<StoredSave> stored = Stored(request.PlayerId, true);
    if (!stored) {
        return ServerReply::FromJson({{"Found", false}, {"Version", 0}, {"Data", ""}, {"Timestamp", ""}});
    }
    return ServerReply::FromJson({{"Found", true},
                                  {"Version", stored->Version},
                                  {"Data", stored->Data},
                                  {"Timestamp", IsoTime(stored->Updated)}});
}

ServerReply SaveHandlers::Delete(ServerRequest& request) {
    // The save and the snapshots are looked up before the deletes, because the reply tells what
    // there was.
    bool hadSave = Stored(request.PlayerId).has_value();
    Statement count = _context.Data.Prepare("SELECT COUNT(*) FROM snapshots WHERE player = ?");
    count.Bind(1, request.PlayerId);
    // COUNT gives one row even when nothing matches, so the result of Step needs no test.
    count.Step();
    long long snapshots = count.Integer(0);
    _context.Data.Prepare("DELETE FROM saves WHERE player = ?").Bind(1, request.PlayerId).Run();
    _context.Data.Prepare("DELETE FROM snapshots WHERE player = ?").Bind(1, request.PlayerId).Run();
    return ServerReply::FromJson({{"Success", true}, {"DeletedSave", hadSave}, {"DeletedSnapshots", snapshots}});
}

ServerReply SaveHandlers::MakeSnapshot(ServerRequest& request) {
    const Json& body = request.JsonBody();
    std::string data = Field::Text(body, "Data");
    if (data.empty()) {
        throw BadRequest("Data must hold the record");
    }
    long long now = _context.Clock.Now();
    // The snapshot's record comes from the request; the stored save only lends its version, or 0
    // when there is none.
    std::optional<StoredSave> stored = Stored(request.PlayerId);
    int version = stored ? stored->Version : 0;
    _context.Data.Prepare("INSERT INTO snapshots (player, version, data, created) VALUES (?, ?, ?, ?)")
        .Bind(1, request.PlayerId)
        .Bind(2, version)
        .Bind(3, data)
        .Bind(4, now)
        .Run();
    // Pruned after the insert, so the new snapshot counts among the 20 kept: the 21st pushes out
    // the one with the lowest id.
    _context.Data
        .Prepare("DELETE FROM snapshots WHERE player = ? AND id NOT IN "
                 "(SELECT id FROM snapshots WHERE player = ? ORDER BY id DESC LIMIT ?)")
        .Bind(1, request.PlayerId)
        .Bind(2, request.PlayerId)
        .Bind(3, MostSnapshots)
        .Run();
    return ServerReply::FromJson({{"Success", true}, {"Version", version}, {"CreatedAt", IsoTime(now)}});
}

std::optional<SaveHandlers::StoredSave> SaveHandlers::Stored(const std::string& playerId, bool withData) const {
    // Without withData the result's Data is empty, so it must not be given to Outgoing or to the
    // Store that writes save.Data. The record is the last column, which keeps the other column
    // numbers the same in both queries.
    Statement select =
        _context.Data.Prepare(withData ? "SELECT version, request_id, updated, data FROM saves WHERE player = ?"
                                       : "SELECT version, request_id, updated FROM saves WHERE player = ?");
    select.Bind(1, playerId);
    if (!select.Step()) {
        return std::nullopt;
    }
    return StoredSave{.Version = static_cast<int>(select.Integer(0)),
                      .Data = withData ? select.Text(3) : std::string(),
                      .RequestId = select.Integer(1),
                      .Updated = select.Integer(2)};
}

void SaveHandlers::Store(const std::string& playerId, const StoredSave& save) {
    Store(playerId, save, save.Data);
}

// Inserts the player's row or overwrites all of it. The bytes behind data must stay valid until
// Run returns.
void SaveHandlers::Store(const std::string& playerId, const StoredSave& save, std::string_view data) {
    _context.Data
        .Prepare("INSERT INTO saves (player, version, data, request_id, updated) VALUES (?, ?, ?, ?, ?) "
                 "ON CONFLICT (player) DO UPDATE SET version = excluded.version, data = excluded.data, "
                 "request_id = excluded.request_id, updated = excluded.updated")
        .Bind(1, playerId)
        .Bind(2, save.Version)
        .BindKept(3, data)
        .Bind(4, save.RequestId)
        .Bind(5, save.Updated)
        .Run();
}

// Expects a save read with its record, because it is written back here.
SaveHandlers::StoredSave SaveHandlers::Outgoing(const std::string& playerId, StoredSave save) {
    if (!_deliveries.HasUndelivered(playerId)) {
        return save;
    }
    // A stored 7 goes out as 8, which lets a later request show by its version that the game took
    // this copy. The id is cleared so that CheckOwner does not match the earlier upload's id to
    // the raised version. Updated keeps the time of the last upload.
    save.Version += 1;
    save.RequestId = 0;
    Store(playerId, save);
    // Runs after Store, so the row written above holds the record without the deliveries, while
    // the answer carries them.
    save.Data = _deliveries.Offer(playerId, save.Data, save.Version);
    return save;
}

// Has the same fields as the answer to a stored upload, but with the record the game is to take
// up.
ServerReply SaveHandlers::Conflict(const StoredSave& save) const {
    return ServerReply::FromJson({{"Status", ConflictStatus},
                                  {"Version", save.Version},
                                  {"Data", save.Data},
                                  {"Timestamp", IsoTime(save.Updated)},
                                  {"Message", ""}});
}

}
