/*
 * Sends the save requests to the server and turns each reply into one result for the caller. An
 * upload goes from SaveToCloud through Post to OnSaveReply, which finishes it, hands a conflict to
 * OnConflict or a refused session to OnSessionRejected. A conflict can lead back to Post, so one
 * upload may take several requests before its callback runs. All requests share one client, whose
 * token is set anew before each of them except the snapshot.
 */
#include "meta/profile/SaveRequests.h"

#include "engine/format/DateTime.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Json.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/ProfileModel.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/SessionManager.h"
#include "meta/server_client/TokenService.h"

namespace game {

namespace {

// The client also carries the token set last, which MakeProfileSnapshot relies on.
Ref<ServerHttpRequests> requests;
int64_t nextRequestId = 0;

ON_RESET {
    requests = nullptr;
    nextRequestId = 0;
}

int64_t MillisecondsSince1970() {
    return static_cast<int64_t>((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds());
}

}

ServerHttpRequests& SaveRequests::Requests() {
    if (!requests) {
        requests = New<ServerHttpRequests>();
    }
    return *requests;
}

int64_t SaveRequests::GenerateRequestId() {
    // Zero means that no id has been given out yet. If the clock reads 1700000000000 at first use,
    // the ids are 1700000000001, 1700000000002 and so on; later calls do not look at the clock, so
    // two requests in the same millisecond still differ.
    if (nextRequestId == 0) {
        nextRequestId = MillisecondsSince1970();
    }
    return ++nextRequestId;
}

void SaveRequests::SaveToCloud(const std::string& token, int version, const std::string& data, SaveCallback onComplete,
                               Ref<IConflictResolver> resolver, int64_t requestId) {
    // Without internet the callback runs before this function returns, so callers must be ready
    // for it at once.
    if (!ServerHttpRequests::HasInternet()) {
        onComplete({.Error = SaveError::NoInternet});
        return;
    }
    // An id given by the caller is sent unchanged, and only 0 is replaced.
    Post(token, version, data, requestId == 0 ? GenerateRequestId() : requestId, std::move(onComplete),
         std::move(resolver));
}

void SaveRequests::Post(const std::string& token, int version, const std::string& data, int64_t requestId,
                        SaveCallback onComplete, Ref<IConflictResolver> resolver) {
    ServerHttpRequests& client = Requests();
    client.SetAuthToken(token);
    const SaveRequest request{.Version = version, .Data = data, .RequestId = requestId};
    // The reply comes after the caller's references may have ended, so the lambda keeps its own
    // copies of everything that a second post would need.
    client.SavePlayerData<SaveResponse>(
        request, [token, version, data, onComplete, resolver](const SaveResponse* reply, bool success) {
            if (!reply || !success) {
                onComplete({.Error = SaveError::NetworkError, .Message = Requests().LastError().value_or("")});
                return;
            }
            OnSaveReply(token, version, data, *reply, onComplete, resolver);
        });
}

void SaveRequests::OnSaveReply(const std::string& token, int version, const std::string& data,
                               const SaveResponse& reply, SaveCallback onComplete, Ref<IConflictResolver> resolver) {
    // The default branch takes Saved and also any number the enum lacks. The version then decides
    // the outcome: a reply with version 0 makes Success() false.
    switch (static_cast<SaveStatus>(reply.Status)) {
    case SaveStatus::Conflict:
        OnConflict(token, data, reply, std::move(onComplete), std::move(resolver), version);
        return;
    case SaveStatus::NoSession:
    case SaveStatus::SessionMismatch:
        onComplete(OnSessionRejected(token, reply));
        return;
    default:
        onComplete({.Version = reply.Version});
    }
}

void SaveRequests::OnConflict(const std::string& token, const std::string& data, const SaveResponse& reply,
                              SaveCallback onComplete, Ref<IConflictResolver> resolver, int version) {
    // This comes before the resolver is asked, so the player is never offered a choice that would
    // take or overwrite a newer build's record.
    if (IsNewerSave(reply.Data)) {
        Log::Warning(
            Format("[SaveRequests] The server holds v{0} of a newer build; it is left as it is", reply.Version));
        onComplete({.Error = SaveError::NewerSave, .Message = "Newer save on the server"});
        return;
    }
    // From here on the resolver is used without a null check, so every upload that can meet a
    // conflict needs one. Ending here leaves both copies unchanged.
    if (!resolver->CanResolve()) {
        Log::Warning(Format("[SaveRequests] The server holds v{0}; there is no profile to weigh it against, the "
                            "upload waits for the next save",
                            reply.Version));
        onComplete({.Error = SaveError::NetworkError, .Message = "No profile to resolve the conflict"});
        return;
    }
    const int serverVersion = reply.Version;
    // The same data is posted on top of the server's version: a device at version 5 that meets
    // version 8 posts again with 8. It takes a new request id because it is a different request.
    // If the server's record has moved on by then, the new conflict goes through the same steps
    // again.
    const auto postAgain = [token, data, serverVersion, onComplete, resolver] {
        Post(token, serverVersion, data, GenerateRequestId(), onComplete, resolver);
    };
    // Keeping the server's copy uploads nothing but still ends as a success with the server's
    // version.
    const auto onChoice = [serverVersion, onComplete, postAgain](bool keepServer) {
        if (keepServer) {
            onComplete({.Version = serverVersion});
        } else {
            postAgain();
        }
    };
    // The resolver must either return true or call onChoice later, not both, since each route
    // finishes or repeats the upload by itself.
    if (resolver->Resolve(reply.Data, version, serverVersion, onChoice)) {
        postAgain();
    }
}

SaveResult SaveRequests::OnSessionRejected(const std::string& token, const SaveResponse& reply) {
    const auto status = static_cast<SaveStatus>(reply.Status);
    const std::optional<std::string> sentWith = TokenService::GetSessionId(token);
    SessionManager* sessions = SessionManager::Instance();
    const std::optional<std::string> current = sessions ? sessions->SessionId() : std::nullopt;
    // A refusal counts only for the session that is still current. If the upload was sent with
    // session A and B has since replaced it, ending B because of A's refusal would be wrong, so
    // the result is an ordinary network error. A token without a session id also differs from any
    // current session; with no current session the refusal is taken as real.
    if (current && current != sentWith) {
        Log::Info(Format("[SaveRequests] Save {0} ignored — stale request (sent with {1}, current {2})",
                         EnumName(status), sentWith.value_or(""), *current));
        return {.Error = SaveError::NetworkError, .Message = "Stale session"};
    }
    Log::Warning(Format("[SaveRequests] Save rejected: {0} - {1}", EnumName(status), reply.Message));
    const bool noSession = status == SaveStatus::NoSession;
    if (sessions) {
        sessions->NotifySessionInvalid(noSession ? SessionInvalidSource::SaveNoSession
                                                 : SessionInvalidSource::SaveSessionMismatch);
    }
    return {.Error = noSession ? SaveError::NoSession : SaveError::SessionMismatch, .Message = reply.Message};
}

bool SaveRequests::IsNewerSave(const std::string& serverData) {
    try {
        // The limit is one above the SaveVersion that this build writes, so 3 gives false and 4
        // gives true. It has to be raised together with the written version, or the build would
        // treat its own records as newer.
        return Json::Parse(serverData)["SaveVersion"].AsInteger() >= 4;
    } catch (const std::exception&) {
        // Data that cannot be parsed does not count as newer, and the conflict goes on to the
        // resolver.
        return false;
    }
}

void SaveRequests::CheckOwner(const std::string& token, int version, int64_t requestId,
                              std::function<void(const CheckOwnerResponse*)> onComplete) {
    if (!ServerHttpRequests::HasInternet()) {
        // Null stands for no internet as well as for a failed request; only the latter is logged
        // here.
        onComplete(nullptr);
        return;
    }
    ServerHttpRequests& client = Requests();
    client.SetAuthToken(token);
    client.CheckOwner<CheckOwnerResponse>(CheckOwnerRequest{.Version = version, .RequestId = requestId},
                                          [onComplete](const CheckOwnerResponse* reply, bool success) {
                                              if (!reply || !success) {
                                                  Log::Warning("[SaveRequests] CheckOwner request failed");
                                                  onComplete(nullptr);
                                                  return;
                                              }
                                              onComplete(reply);
                                          });
}

void SaveRequests::DeleteFromCloud(const std::string& token, std::function<void(bool)> onComplete) {
    if (!ServerHttpRequests::HasInternet()) {
        onComplete(false);
        return;
    }
    ServerHttpRequests& client = Requests();
    client.SetAuthToken(token);
    client.DeletePlayerData<DeleteResponse>(
        [onComplete](const DeleteResponse* reply, bool success) { onComplete(success && reply && reply->Success); });
}

void SaveRequests::MakeProfileSnapshot(PlayerProfile& profile) {
    // The client is tested directly instead of through Requests(), which would create one that has
    // not been given a token.
    if (!ServerHttpRequests::HasInternet() || !requests) {
        return;
    }
    // Saving first brings the player's current state into the copy.
    const MakeSnapshotRequest request{.Version = 0, .Data = profile.Save().ToJson().Dump()};
    requests->MakeSnapshot<MakeSnapshotResponse>(request, [](const MakeSnapshotResponse*, bool) {});
}

}
