#pragma once

#include "engine/reflect/TypeInfo.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/SaveAnalytics.h"
#include "meta/profile/SaveRequests.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

class PlayerProfile;

/// The one entry point for saving: keeps the saved record of each player id in the device's preferences, reads it
/// back with migrations, and hands the same JSON to the cloud save, which uploads it at most every 10 seconds and
/// settles a conflict with the server's copy. One instance serves the process until a reload replaces it. A record is
/// written with its keys in one flush, so a kill leaves the old record or the new one.
class PlayerProfileSaver final : public SaveRequests::IConflictResolver {
public:
    using ProfileModel = ProfileComponentList::ProfileModel;
    using LoadFromCloud = ProfileModel::LoadFromCloud;
    using Completion = std::function<void(bool)>;

    /// Seconds between two uploads at least.
    static constexpr float SaveProfileInterval = 10.0f;
    /// Device-wide: the player whose record the developer tools show.
    static constexpr const char* LastPlayerProfileIdKey = "LastPlayerProfileId";

    static PlayerProfileSaver& Instance();

    /// The player's record, the offline player's when the player has none, or a new one. A record that cannot be
    /// read is kept aside under its backup key and a new one takes its place.
    static Ref<ProfileModel> Load(const std::string& playerId);
    /// Saves the record given, or else the current profile; locally, then to the cloud unless skipped. The callback,
    /// if any, hears whether the save went through.
    static void Save(ProfileModel* record, bool skipCloudSave, std::function<void(bool)> onCompleted = {});
    /// Writes the record as the player's local save in one flush; an empty id means the saver's player. Gives the
    /// JSON written.
    static std::string SaveToPlayerPrefs(ProfileModel& record, const std::string& playerId);
    /// A record from its JSON, migrated when the save version asks for it. Throws when it cannot be read.
    static Ref<ProfileModel> ReadSerializedProfile(const std::string& serializedProfileData, int saveVersion);
    /// Deletes the player's four keys.
    static void ResetPlayerProfile(const std::string& playerId);
    /// A fresh instance: cloud save off, no upload in flight, no pending ownership reply.
    static void Deinit();
    /// Lets the instance go, with the completion of a deferred ownership reply, which holds the instance.
    static void Release();
    /// Refuses every save until the next reload: a restored account must not get the old progress meanwhile.
    static void BlockSavesUntilReload();

    static std::string GetPlayerProfileKey(const std::string& playerId);
    static std::string GetPlayerProfileSaveVersionKey(const std::string& playerId);
    static std::string GetCloudVersionKey(const std::string& playerId);
    static std::string GetRequestIdKey(const std::string& playerId);
    /// Where a record that could not be read is kept.
    static std::string GetBackupKey(const std::string& playerId);

    /// Cloud save is on for any player but the offline one; without a token every upload fails.
    static void EnableSaveToCloud(const std::string& playerId, const std::string& token);
    static bool IsSaveToCloudEnabled();
    static bool IsSaveToCloudInProcess();
    static int GetCloudVersion();
    static float LastSuccessfulSaveTime();
    /// After a login: with a new session token, cloud save takes it and the ownership check runs.
    static void ProcessLoginResult(bool tokenUpdated, const std::string& token, Completion onCompleted);
    /// Asks the server whether its copy is the one this device last saved, and settles it when it is not.
    static void CheckServerSaveOnLogin(Completion onCompleted);
    /// Settles an ownership answer that came before the profile existed.
    static void ProcessPendingCheckOwner();
    /// An upload now, past the rate limit; the callback gets the outcome and a text for the developer.
    static void ForceCloudSave(std::function<void(bool, const std::string&)> callback);
    static void DeleteFromCloud(Completion onCompleted);
    /// Asks whether to keep the current progress (true) or restore the linked account's.
    static void SelectSocialProfile(PlayerProfile& linkedProfile, std::function<void(bool keepCurrent)> onChoice);
    /// Delivers the server's mails and changes to that profile. Says whether anything was applied.
    static bool ApplyFromCloud(const Ref<LoadFromCloud>& block, PlayerProfile& profile);

    bool Resolve(const std::string& serverData, int localVersion, int serverVersion,
                 std::function<void(bool)> onChoice) override;
    bool CanResolve() const override;

    /// The last load found no record and made a new one; cleared by the first save made once the server has had its
    /// say: no login on its way and no ownership check running.
    bool LoadedFromScratch() const { return _loadedFromScratch; }
    /// The last load found a record that could not be read; the player has not been told yet.
    bool HasDamagedRecord() const { return _hasDamagedRecord; }
    /// Tells the player, once, that the saved progress could not be read and a new game began.
    void ReportDamagedRecord();
    const std::string& PlayerId() const { return _playerId; }
    /// The id of the upload in flight or to be repeated; 0 when there is none.
    int64_t LastSaveRequestId() const { return _lastSaveRequestId; }

private:
    Ref<ProfileModel> DoLoad(const std::string& playerId);
    void DoSave(ProfileModel* record, bool skipCloudSave, const std::function<void(bool)>& onCompleted);
    bool ServerStillToAnswer() const;
    Ref<ProfileModel> ReadOrSetAside(const std::string& json, int saveVersion, const std::string& key);
    void LoadLastRequestId();
    void SaveToCloud(const std::string& json, const std::function<void(bool)>& onCompleted);
    bool CanUpload();
    void Upload(const std::string& json, Completion onCompleted);
    void OnUploaded(const SaveResult& result, const Completion& onCompleted);
    void SetAndSaveCloudVersion(int version);
    void PersistRequestId();
    /// Why the ownership check would not run; null when it can.
    const char* ReasonToSkipCheckOwner() const;
    void OnCheckOwner(const CheckOwnerResponse* reply, Completion onCompleted);
    void ResolveServerSave(const std::string& serverData, int serverVersion, int localVersion, ConflictSource source,
                           Completion completion);
    void TakeServerProfile(const Ref<PlayerProfile>& server, const Ref<LoadFromCloud>& block, int serverVersion,
                           const char* reason);
    void ApplyComponents(const Ref<PlayerProfile>& server, const Ref<LoadFromCloud>& block, int serverVersion);
    void CompareCopies(const Ref<PlayerProfile>& server, const Ref<LoadFromCloud>& block, int serverVersion,
                       int localVersion, ConflictSource source, Completion completion);
    void SelectProfile(const Ref<PlayerProfile>& server, ConflictSource source, Completion completion,
                       const Ref<LoadFromCloud>& block, int serverVersion);
    /// Saves locally when the server's mails or changes were applied, or when told to anyway.
    void KeepLocalProfile(const Ref<LoadFromCloud>& block, int serverVersion, ConflictSource source,
                          const Completion& completion, bool saveAnyway);
    void PatchSaveAndReload(int serverVersion, ProfileModel& record, const char* reason);
    void RefuseNewerSave(int serverVersion);
    Ref<PlayerProfile> BuildProfile(const Ref<ProfileModel>& record) const;
    static SaveAnalytics::Progress ProgressOf(PlayerProfile* profile);

    std::string _playerId;
    std::string _token;
    bool _saveToCloudEnabled = false;
    bool _saveToCloudInProcess = false;
    bool _loadedFromScratch = false;
    bool _hasDamagedRecord = false;
    bool _savesBlocked = false;
    float _lastSaveRequestTime = 0.0f;
    int _cloudVersion = 0;
    int64_t _lastSaveRequestId = 0;
    int _lastSaveRequestVersion = -1;
    bool _isCheckingServerSave = false;
    std::optional<CheckOwnerResponse> _pendingCheckOwnerResponse;
    Completion _pendingCheckOwnerCallback;
    float _lastSuccessfulCloudSaveTime = 0.0f;
};

}
