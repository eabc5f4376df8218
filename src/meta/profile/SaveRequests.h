#pragma once

#include "engine/reflect/TypeInfo.h"
#include "meta/profile/SaveMessages.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

class PlayerProfile;
class ServerHttpRequests;

/// The save endpoints of the server, through one client of their own, and what their replies come to. An upload that
/// meets a conflict asks the resolver which copy wins and posts again when the device's copy does.
class SaveRequests final {
public:
    /// Decides a conflict between the device's record and the server's.
    class IConflictResolver : public virtual Object {
    public:
        /// True: post the device's record again at once, on top of the server's version. False: wait for onChoice,
        /// whose true keeps the server's copy and whose false posts the device's again.
        virtual bool Resolve(const std::string& serverData, int localVersion, int serverVersion,
                             std::function<void(bool)> onChoice) = 0;
        /// False while there is no copy on the device to weigh against the server's, as during a reload.
        virtual bool CanResolve() const = 0;
    };

    using SaveCallback = std::function<void(const SaveResult&)>;

    SaveRequests() = delete;

    /// The client of every save request, made on first use and kept for the process.
    static ServerHttpRequests& Requests();
    /// Unique enough across devices and restarts: the milliseconds of the first use, counted up.
    static int64_t GenerateRequestId();

    /// Uploads the record's JSON based on the server's version. A request id of 0 takes a new one.
    static void SaveToCloud(const std::string& token, int version, const std::string& data, SaveCallback onComplete,
                            Ref<IConflictResolver> resolver, int64_t requestId);
    /// The server's word on whether its record is the one this device last saved; null without an answer.
    static void CheckOwner(const std::string& token, int version, int64_t requestId,
                           std::function<void(const CheckOwnerResponse*)> onComplete);
    static void DeleteFromCloud(const std::string& token, std::function<void(bool)> onComplete);
    /// A copy of the profile for the support, sent without waiting for the answer; only once a save request has made
    /// the client.
    static void MakeProfileSnapshot(PlayerProfile& profile);

private:
    static void Post(const std::string& token, int version, const std::string& data, int64_t requestId,
                     SaveCallback onComplete, Ref<IConflictResolver> resolver);
    static void OnSaveReply(const std::string& token, int version, const std::string& data, const SaveResponse& reply,
                            SaveCallback onComplete, Ref<IConflictResolver> resolver);
    static void OnConflict(const std::string& token, const std::string& data, const SaveResponse& reply,
                           SaveCallback onComplete, Ref<IConflictResolver> resolver, int version);
    static SaveResult OnSessionRejected(const std::string& token, const SaveResponse& reply);
    /// A conflict with a record of a newer build, which this one must neither take nor overwrite.
    static bool IsNewerSave(const std::string& serverData);
};

}
