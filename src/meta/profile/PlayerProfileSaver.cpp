/*
 * Turns a profile into JSON in the device's preferences, sends that same JSON to the server, and
 * settles which copy wins when the two differ. The static functions work on one shared instance,
 * which holds the player id, the token, the cloud version and the flags that hold uploads back. A
 * save goes through DoSave to the preferences first and then through CanUpload and Upload to
 * OnUploaded. A differing server copy comes in through Resolve, during an upload, or through
 * OnCheckOwner, after a login, and both lead to ResolveServerSave. EnableSaveToCloud has to set
 * the id and token before an upload or an ownership check can run.
 */
#include "meta/profile/PlayerProfileSaver.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Json.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/text/RichText.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/GameLoadingTransition.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/PlayerProfilePatcher.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/LoginAuth.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/SessionManager.h"
#include "meta/server_client/TokenService.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/SystemMessageUI.h"

#include <charconv>

namespace game {

namespace {

Ref<PlayerProfileSaver> instance;

ON_RESET {
    PlayerProfileSaver::Release();
}

/// The name that the choice between two copies shows, within its text with markup.
std::string PlayerNameOf(PlayerProfile& profile) {
    return engine::RichText::Escape(profile.Avatar().Name());
}

// Succeeds only when the whole text is one number in range: "12" passes, while "12a", an empty
// text or an overflow fails. A partial match such as "12a" still writes 12 into number, so callers
// parse into a local and copy it once the result is known.
template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}

// Creates the instance at first use, and again at the first call after Release. Such a new
// instance has no player id or token until Load or EnableSaveToCloud sets them.
PlayerProfileSaver& PlayerProfileSaver::Instance() {
    if (!instance) {
        instance = New<PlayerProfileSaver>();
    }
    return *instance;
}

Ref<PlayerProfileSaver::ProfileModel> PlayerProfileSaver::Load(const std::string& playerId) {
    return Instance().DoLoad(playerId);
}

void PlayerProfileSaver::Save(ProfileModel* record, bool skipCloudSave, std::function<void(bool)> onCompleted) {
    Instance().DoSave(record, skipCloudSave, onCompleted);
}

std::string PlayerProfileSaver::SaveToPlayerPrefs(ProfileModel& record, const std::string& playerId) {
    const std::string& id = playerId.empty() ? Instance()._playerId : playerId;
    std::string json = record.ToJson().Dump();
    Preferences::SetString(GetPlayerProfileKey(id), json);
    // The version is stored beside the JSON as well as in it, so that DoLoad can choose between
    // parsing and patching without parsing first. Both keys go into the same flush, because a
    // record paired with another record's version would be migrated wrongly.
    Preferences::SetInt(GetPlayerProfileSaveVersionKey(id), record.SaveVersion);
    Preferences::Flush();
    return json;
}

// A saveVersion of 3 or more is parsed as it stands, and 1 or 2 goes through the patcher first.
// Zero or less means that the caller does not know the version, so the one inside the JSON
// decides: a record saying 3 is returned at once, while one saying 2 is dropped and its text is
// patched and parsed anew. Server data takes this last way, with 0 passed in.
Ref<PlayerProfileSaver::ProfileModel>
PlayerProfileSaver::ReadSerializedProfile(const std::string& serializedProfileData, int saveVersion) {
    if (saveVersion <= 0) {
        const Ref<ProfileModel> parsed = ProfileModel::FromJson(Json::Parse(serializedProfileData));
        if (parsed->SaveVersion > 2) {
            return parsed;
        }
    } else if (saveVersion >= 3) {
        return ProfileModel::FromJson(Json::Parse(serializedProfileData));
    }
    return ProfileModel::FromJson(Json::Parse(PlayerProfilePatcher::PatchSerializedProfile(serializedProfileData)));
}

// Only the preferences change: the cloud version and request id that a live instance holds stay
// until its next load. The copy of a damaged record under GetBackupKey also stays.
void PlayerProfileSaver::ResetPlayerProfile(const std::string& playerId) {
    Preferences::DeleteKey(GetPlayerProfileKey(playerId));
    Preferences::DeleteKey(GetCloudVersionKey(playerId));
    Preferences::DeleteKey(GetRequestIdKey(playerId));
    Preferences::DeleteKey(GetPlayerProfileSaveVersionKey(playerId));
    Preferences::Flush();
    Log::Info("[PlayerProfileSaver.ResetPlayerProfile] " + playerId);
}

void PlayerProfileSaver::Deinit() {
    Release();
    instance = New<PlayerProfileSaver>();
}

// The deferred callback captures a reference to the instance that stores it, a cycle that would
// keep the instance alive after the static reference is dropped. Clearing it first breaks the
// cycle, and the callback is dropped without being called. Requests under way and open dialogs
// hold their own reference, so their instance lives until they end.
void PlayerProfileSaver::Release() {
    if (instance) {
        instance->_pendingCheckOwnerResponse.reset();
        instance->_pendingCheckOwnerCallback = {};
    }
    instance = nullptr;
}

// The flag lives in the instance and nothing sets it back, so saving resumes only when Deinit or
// Release has made way for a new instance.
void PlayerProfileSaver::BlockSavesUntilReload() {
    Instance()._savesBlocked = true;
}

// Records on devices are found by these exact strings, so a changed prefix loses what was saved
// under the old one. For the id "42" the record is at "PlayerProfile_42" and its version at
// "PlayerProfile_SaveVersion42".
std::string PlayerProfileSaver::GetPlayerProfileKey(const std::string& playerId) {
    return "PlayerProfile_" + playerId;
}

std::string PlayerProfileSaver::GetPlayerProfileSaveVersionKey(const std::string& playerId) {
    return "PlayerProfile_SaveVersion" + playerId;
}

std::string PlayerProfileSaver::GetCloudVersionKey(const std::string& playerId) {
    return "PlayerProfile_Version" + playerId;
}

std::string PlayerProfileSaver::GetRequestIdKey(const std::string& playerId) {
    return "PlayerProfile_RequestId" + playerId;
}

std::string PlayerProfileSaver::GetBackupKey(const std::string& playerId) {
    return "PlayerProfile_Damaged" + playerId;
}

void PlayerProfileSaver::EnableSaveToCloud(const std::string& playerId, const std::string& token) {
    PlayerProfileSaver& saver = Instance();
    // Going from the offline player to a real id is the normal course of a login and is not
    // logged. A change between two real ids is logged as an error, but the new id is still taken.
    if (!saver._playerId.empty() && saver._playerId != playerId && saver._playerId != IGetCurrentPlayer::LocalId) {
        Log::Error("Override playerId from " + saver._playerId + " to " + playerId);
    }
    saver._playerId = playerId;
    saver._token = token;
    // The version counts the saves of one player, so it is read again for the new id. Keeping the
    // previous player's number would send uploads with a wrong base version.
    saver._cloudVersion = Preferences::GetInt(GetCloudVersionKey(playerId));
    saver._saveToCloudEnabled = playerId != IGetCurrentPlayer::LocalId;
}

bool PlayerProfileSaver::IsSaveToCloudEnabled() {
    return Instance()._saveToCloudEnabled;
}

bool PlayerProfileSaver::IsSaveToCloudInProcess() {
    return Instance()._saveToCloudInProcess;
}

int PlayerProfileSaver::GetCloudVersion() {
    return Instance()._cloudVersion;
}

float PlayerProfileSaver::LastSuccessfulSaveTime() {
    return Instance()._lastSuccessfulCloudSaveTime;
}

void PlayerProfileSaver::ReportDamagedRecord() {
    // The exchange reads and clears the flag in one step, so a second call shows nothing until
    // another load finds a damaged record.
    if (!std::exchange(_hasDamagedRecord, false)) {
        return;
    }
    SystemMessageUI::Show({
        .MainText = Localized("profile.damaged_text"),
        .Caption = Localized("profile.damaged_caption"),
        .OkButtonText = Localized("profile.damaged_ok"),
    });
}

Ref<PlayerProfileSaver::ProfileModel> PlayerProfileSaver::DoLoad(const std::string& playerId) {
    _playerId = playerId;
    std::string key = GetPlayerProfileKey(playerId);
    std::string json = Preferences::GetString(key);
    int saveVersion = Preferences::GetInt(GetPlayerProfileSaveVersionKey(playerId));
    Log::Info(
        Format("[PlayerProfileSaver.DoLoad] Key={0}, HasData={1}, SaveVersion={2}", key, !json.empty(), saveVersion));
    // A player with no record of their own takes over the offline player's progress. Only key,
    // json and saveVersion switch to the offline id: _playerId keeps the requested one, so the
    // next save writes the record under the player's own key.
    if (json.empty()) {
        Log::Info("[PlayerProfileSaver.DoLoad] No data for " + key + ", trying LocalId=Local");
        key = GetPlayerProfileKey(IGetCurrentPlayer::LocalId);
        json = Preferences::GetString(key);
        saveVersion = Preferences::GetInt(GetPlayerProfileSaveVersionKey(IGetCurrentPlayer::LocalId));
    }
    // The cloud version and the request id belong to the requested player even when the record
    // came from the offline one, since they describe that player's copy on the server.
    _cloudVersion = Preferences::GetInt(GetCloudVersionKey(_playerId));
    LoadLastRequestId();
    Ref<ProfileModel> record = json.empty() ? nullptr : ReadOrSetAside(json, saveVersion, key);
    // A damaged record counts as none here too, so a better server copy found by the ownership
    // check can replace the new start without asking the player.
    _loadedFromScratch = !record;
    if (!record) {
        Log::Info("[PlayerProfileSaver.DoLoad] No saved data found, returning initial profile");
        return Game::Config()->InitPlayer->InitConfig.GetInitSave();
    }
    Log::Info(Format("[PlayerProfileSaver.DoLoad] Loaded profile, CloudVersion={0}, LastRequestId={1}, DataLength={2}",
                     _cloudVersion, _lastSaveRequestId, json.size()));
    return record;
}

/// A record that cannot be read would fail every boot for ever: it is kept aside for the support, and the player
/// starts anew.
Ref<PlayerProfileSaver::ProfileModel> PlayerProfileSaver::ReadOrSetAside(const std::string& json, int saveVersion,
                                                                         const std::string& key) {
    try {
        return ReadSerializedProfile(json, saveVersion);
    } catch (const std::exception& error) {
        Log::Warning(
            Format("[PlayerProfileSaver.DoLoad] {0} cannot be read, and is kept aside: {1}", key, error.what()));
    }
    // The text is filed under the requested player's id even if it was read from the offline
    // player's key. There is one backup slot for each id, so a later damaged record replaces the
    // earlier one.
    Preferences::SetString(GetBackupKey(_playerId), json);
    Preferences::Flush();
    _hasDamagedRecord = true;
    return nullptr;
}

// Reads back the pair that PersistRequestId wrote as id, colon, version: "712:5" gives request 712
// made on top of cloud version 5. Text without exactly one colon, or with a part that is not a
// whole number, leaves both fields as they were, so an id is never paired with a version from
// elsewhere.
void PlayerProfileSaver::LoadLastRequestId() {
    const std::string text = Preferences::GetString(GetRequestIdKey(_playerId));
    if (text.empty()) {
        _lastSaveRequestId = 0;
        _lastSaveRequestVersion = -1;
        return;
    }
    const size_t colon = text.find(':');
    int64_t id = 0;
    int version = 0;
    if (colon == std::string::npos || text.find(':', colon + 1) != std::string::npos) {
        return;
    }
    if (ParseNumber(std::string_view(text).substr(0, colon), id) &&
        ParseNumber(std::string_view(text).substr(colon + 1), version)) {
        _lastSaveRequestId = id;
        _lastSaveRequestVersion = version;
    }
}

void PlayerProfileSaver::DoSave(ProfileModel* record, bool skipCloudSave,
                                const std::function<void(bool)>& onCompleted) {
    const auto complete = [&onCompleted](bool success) {
        if (onCompleted) {
            onCompleted(success);
        }
    };
    // The order of these checks matters: a block refuses even a record passed in, while a scene
    // transition refuses only saves of the current profile. A record passed in goes through during
    // a transition with just a warning, which lets a server copy be written while the game loads.
    if (_savesBlocked) {
        Log::Warning("[PlayerProfileSaver.DoSave] skipped: another account was restored, the game reloads");
        complete(false);
        return;
    }
    const bool inTransition = GameLoadingTransition::IsActive();
    if (record && inTransition) {
        Log::Warning("[PlayerProfileSaver.DoSave] scene transition in progress");
    }
    if (!record && inTransition) {
        Log::Warning("[PlayerProfileSaver.DoSave] skipped: scene transition in progress");
        complete(false);
        return;
    }
    if (!record && !IGetCurrentPlayer::Profile()) {
        complete(false);
        return;
    }
    ProfileModel& saved = record ? *record : IGetCurrentPlayer::Profile()->Save();
    // The local write comes before any decision about the cloud, so progress is on the device even
    // if the upload is refused or fails. The callback then reports the upload's outcome, and false
    // does not mean that the local save is missing.
    const std::string json = SaveToPlayerPrefs(saved, _playerId);
    if (!ServerStillToAnswer()) {
        _loadedFromScratch = false;
    }
    if (_saveToCloudEnabled && !skipCloudSave) {
        SaveToCloud(json, onCompleted);
    } else {
        complete(true);
    }
}

/// While the login of a new start, or the ownership check after it, is on its way, the saves of that start are still
/// the new start: a wiped device whose server copy answers late takes it back without a question.
bool PlayerProfileSaver::ServerStillToAnswer() const {
    return _isCheckingServerSave || LoginAuth::LoginInFlight();
}

void PlayerProfileSaver::ProcessLoginResult(bool tokenUpdated, const std::string& token, Completion onCompleted) {
    const bool hasSession = TokenService::HasSession(token);
    if (!tokenUpdated || !hasSession) {
        Log::Warning(
            Format("[PlayerProfileSaver.ProcessLoginResult] Token not updated tokenUpdated: {0}, HasSession {1}",
                   tokenUpdated, hasSession));
        onCompleted(false);
        return;
    }
    // The id and token must be set before the check, which reads both from the instance and would
    // otherwise be skipped as disabled or without a token.
    EnableSaveToCloud(IGetCurrentPlayer::PlayfabId(), token);
    CheckServerSaveOnLogin([onCompleted](bool success) {
        if (!success) {
            Log::Warning("[PlayerProfileSaver.ProcessLoginResult] CheckServerSaveOnLogin failed");
        }
        onCompleted(success);
    });
}

void PlayerProfileSaver::SaveToCloud(const std::string& json, const std::function<void(bool)>& onCompleted) {
    if (!CanUpload()) {
        if (onCompleted) {
            onCompleted(false);
        }
        return;
    }
    Upload(json, onCompleted);
}

// Each refusal drops this upload and queues nothing; the JSON reaches the server with a later
// save. Only a missing token is reported to analytics, as the other refusals are part of normal
// running.
bool PlayerProfileSaver::CanUpload() {
    if (_isCheckingServerSave) {
        Log::Info("[SaveToCloud] Skipped: checking server save conflict");
        return false;
    }
    if (_saveToCloudInProcess) {
        Log::Info("[SaveToCloud] Skipped: save in progress");
        return false;
    }
    if (_token.empty()) {
        Log::Info("[SaveToCloud] Skipped: no token");
        SaveAnalytics::SaveFailedTechEvent(SaveError::NoToken, _cloudVersion, {});
        return false;
    }
    const auto now = static_cast<float>(Time::Real());
    // With an upload started at 42.0, a save at 47.5 is refused with 4.5 seconds remaining, and
    // one at 52.0 goes out. The time is taken when an upload starts, so a failed one also uses up
    // the interval.
    if (now - _lastSaveRequestTime < SaveProfileInterval) {
        Log::Info(Format("[SaveToCloud] Skipped: rate limit ({0:F1}s remaining)",
                         _lastSaveRequestTime + SaveProfileInterval - now));
        return false;
    }
    return true;
}

void PlayerProfileSaver::Upload(const std::string& json, Completion onCompleted) {
    _lastSaveRequestTime = static_cast<float>(Time::Real());
    _saveToCloudInProcess = true;
    // A retry on the same cloud version repeats the same request id, and a new id is made only for
    // a new base version or when there is none. If request 712 on version 5 gets no answer, the
    // next upload still sends 712; once version 6 is confirmed the id is cleared and the next
    // upload makes another. The pair is persisted before sending, so that a restart in between can
    // still repeat it.
    if (_cloudVersion != _lastSaveRequestVersion || _lastSaveRequestId < 1) {
        _lastSaveRequestId = SaveRequests::GenerateRequestId();
        _lastSaveRequestVersion = _cloudVersion;
        PersistRequestId();
    }
    Log::Info(Format("[SaveToCloud] Starting save, version={0}, dataSize={1}, requestId={2}", _cloudVersion,
                     json.size(), _lastSaveRequestId));
    // The reference keeps this instance alive until the answer comes, even if Release runs
    // meanwhile. The same object is also passed as the conflict resolver, so Resolve may be called
    // before OnUploaded.
    const Ref<PlayerProfileSaver> self(this);
    SaveRequests::SaveToCloud(
        _token, _cloudVersion, json,
        [self, onCompleted](const SaveResult& result) { self->OnUploaded(result, onCompleted); }, self,
        _lastSaveRequestId);
}

void PlayerProfileSaver::OnUploaded(const SaveResult& result, const Completion& onCompleted) {
    // Cleared before the callback runs, so that a callback which saves again is not refused as an
    // upload in progress.
    _saveToCloudInProcess = false;
    if (result.Success()) {
        SetAndSaveCloudVersion(result.Version);
        _lastSuccessfulCloudSaveTime = static_cast<float>(Time::Real());
        Log::Info(Format("[SaveToCloud] Success: v{0}", result.Version));
    } else {
        Log::Warning(Format("[SaveToCloud] Failed: {0} - {1}", EnumName(result.Error), result.Message));
        // Being offline is expected and is left out of the analytics; every other error is sent
        // with the version the upload was based on.
        if (result.Error != SaveError::NoInternet) {
            SaveAnalytics::SaveFailedTechEvent(result.Error, _cloudVersion, result.Message);
        }
        if (result.Error == SaveError::NewerSave) {
            RefuseNewerSave(_cloudVersion);
        }
    }
    if (onCompleted) {
        onCompleted(result.Success());
    }
}

// Every confirmed version passes through here. The request id belonged to an upload on the
// previous base, so it is cleared with the version, in memory and in the preferences, in one
// flush; otherwise a finished request could be taken for one still to be repeated.
void PlayerProfileSaver::SetAndSaveCloudVersion(int version) {
    _cloudVersion = version;
    _lastSaveRequestId = 0;
    _lastSaveRequestVersion = -1;
    Preferences::SetInt(GetCloudVersionKey(_playerId), version);
    Preferences::SetString(GetRequestIdKey(_playerId), "");
    Preferences::Flush();
    Log::Info(Format("[SetAndSaveCloudVersion] CloudVersion={0}", version));
}

void PlayerProfileSaver::PersistRequestId() {
    Preferences::SetString(GetRequestIdKey(_playerId), Format("{0}:{1}", _lastSaveRequestId, _lastSaveRequestVersion));
    Preferences::Flush();
}

/// A server copy that cannot be read is no progress to weigh: the device's copy goes up on top of its version.
bool PlayerProfileSaver::Resolve(const std::string& serverData, int localVersion, int serverVersion,
                                 std::function<void(bool)> onChoice) {
    Ref<ProfileModel> record;
    try {
        record = ReadSerializedProfile(serverData, 0);
    } catch (const std::exception& error) {
        Log::Warning(Format("[SaveToCloud] The server's save v{0} cannot be read: {1}", serverVersion, error.what()));
        // For an upload conflict, false means that the device's copy stays and true that the
        // server's was taken.
        onChoice(false);
        return false;
    }
    if (record->SaveVersion >= 4) {
        // SaveRequests ends such an upload itself; the record is neither taken nor overwritten.
        RefuseNewerSave(serverVersion);
        return false;
    }
    // The choice may come much later, when the player answers the dialog. The return value is
    // false on every path and does not carry the choice.
    ResolveServerSave(serverData, serverVersion, localVersion, ConflictSource::Save, std::move(onChoice));
    return false;
}

// Settling a conflict compares with the current profile and may write mails into it, so without
// one there is nothing to settle against.
bool PlayerProfileSaver::CanResolve() const {
    return static_cast<bool>(IGetCurrentPlayer::Profile());
}

void PlayerProfileSaver::CheckServerSaveOnLogin(Completion onCompleted) {
    PlayerProfileSaver& saver = Instance();
    // A check that cannot run is reported as true, so that a login without cloud save or without
    // internet goes on with the device's copy.
    if (const char* reason = saver.ReasonToSkipCheckOwner()) {
        Log::Info(std::string("[CheckServerSaveOnLogin] Skipped: ") + reason);
        onCompleted(true);
        return;
    }
    Log::Info(Format("[CheckServerSaveOnLogin] Calling CheckOwner, version={0}, requestId={1}...", saver._cloudVersion,
                     saver._lastSaveRequestId));
    // From here until complete runs, CanUpload refuses uploads and DoSave leaves
    // _loadedFromScratch alone, so the device's copy cannot overwrite a server copy that is still
    // to be compared. The flag is cleared before the caller's callback, which may therefore upload
    // at once.
    saver._isCheckingServerSave = true;
    const Ref<PlayerProfileSaver> self(&saver);
    const Completion complete = [self, onCompleted](bool success) {
        self->_isCheckingServerSave = false;
        onCompleted(success);
    };
    SaveRequests::CheckOwner(
        saver._token, saver._cloudVersion, saver._lastSaveRequestId,
        [self, complete](const CheckOwnerResponse* reply) { self->OnCheckOwner(reply, complete); });
}

const char* PlayerProfileSaver::ReasonToSkipCheckOwner() const {
    if (!_saveToCloudEnabled) {
        return "cloud save disabled";
    }
    if (_token.empty()) {
        return "no token";
    }
    return ServerHttpRequests::HasInternet() ? nullptr : "no internet";
}

// A missing reply counts as success, because the device's copy is still usable, while a reply that
// reports failure marks the session invalid. No data with a save present means that the copies
// agree, and only the version is taken over: a device at version 5 told of version 6 bases its
// next upload on 6. Data means a different copy, which is settled now or put off until a profile
// exists.
void PlayerProfileSaver::OnCheckOwner(const CheckOwnerResponse* reply, Completion onCompleted) {
    if (!reply) {
        Log::Warning("[CheckServerSaveOnLogin] No response from server");
        onCompleted(true);
    } else if (!reply->Success) {
        Log::Warning("[CheckServerSaveOnLogin] Failed: " + reply->Error);
        if (SessionManager* sessions = SessionManager::Instance()) {
            sessions->NotifySessionInvalid(SessionInvalidSource::CheckOwner);
        }
        onCompleted(false);
    } else if (!reply->HasSave) {
        Log::Info("[CheckServerSaveOnLogin] No server save exists");
        onCompleted(true);
    } else if (reply->Data.empty()) {
        Log::Info(Format("[CheckServerSaveOnLogin] No divergence, server v{0}", reply->Version));
        SetAndSaveCloudVersion(reply->Version);
        onCompleted(true);
    } else if (IGetCurrentPlayer::Profile()) {
        Log::Info(Format("[CheckServerSaveOnLogin] Server has different save v{0}, processing...", reply->Version));
        ResolveServerSave(reply->Data, reply->Version, _cloudVersion, ConflictSource::ChangeOwner, onCompleted);
    } else {
        Log::Info("[CheckServerSaveOnLogin] No local profile yet, deferring check");
        // The check is not over while the reply waits, so uploads stay refused until
        // ProcessPendingCheckOwner settles it. The reply is copied because the pointer is not kept
        // beyond this call.
        _isCheckingServerSave = true;
        _pendingCheckOwnerResponse = *reply;
        _pendingCheckOwnerCallback = std::move(onCompleted);
    }
}

void PlayerProfileSaver::ProcessPendingCheckOwner() {
    PlayerProfileSaver& saver = Instance();
    // While the player ids are in conflict the reply stays stored, and a later call tries again.
    if (!saver._pendingCheckOwnerResponse || !IGetCurrentPlayer::Profile() || IGetCurrentPlayer::PlayerIdConflict()) {
        return;
    }
    // Both fields are emptied before the reply is settled, so a call made from within finds
    // nothing pending and the completion cannot run twice.
    const CheckOwnerResponse reply = *std::exchange(saver._pendingCheckOwnerResponse, std::nullopt);
    Completion completion = std::exchange(saver._pendingCheckOwnerCallback, {});
    Log::Info(Format("[CheckServerSaveOnLogin] Deferred: processing server save v{0}", reply.Version));
    saver.ResolveServerSave(reply.Data, reply.Version, saver._cloudVersion, ConflictSource::ChangeOwner,
                            std::move(completion));
}

void PlayerProfileSaver::ResolveServerSave(const std::string& serverData, int serverVersion, int localVersion,
                                           ConflictSource source, Completion completion) {
    Ref<ProfileModel> record;
    try {
        // The server's data comes without a separate save version, so 0 lets the one in the JSON
        // decide. Resolve has already made this check and the next for an upload, but a login
        // arrives here directly and relies on them.
        record = ReadSerializedProfile(serverData, 0);
    } catch (const std::exception& error) {
        Log::Warning(std::string("[ResolveServerSave] The server's record cannot be read: ") + error.what());
        completion(false);
        return;
    }
    if (record->SaveVersion >= 4) {
        RefuseNewerSave(serverVersion);
        completion(false);
        return;
    }
    const Ref<LoadFromCloud> block = record->FromCloud;
    const char* sourceName = source == ConflictSource::Save ? "Save" : "ChangeOwner";
    // The server's instructions outrank the comparison: ForceApply takes its whole copy, named
    // components replace only those parts, and only without either do level and purchases decide.
    // A block with both ForceApply and components is therefore handled as ForceApply.
    if (block && block->ForceApply) {
        Log::Info(Format("[ResolveServerSave:{0}] ForceApply from server", sourceName));
        TakeServerProfile(BuildProfile(record), block, serverVersion, "ResolveServerSave.PatchSaveAndReload");
        completion(true);
    } else if (block && !block->Components.empty()) {
        Log::Info(Format("[ResolveServerSave:{0}] Applying Components from server", sourceName));
        ApplyComponents(BuildProfile(record), block, serverVersion);
        completion(true);
    } else {
        CompareCopies(BuildProfile(record), block, serverVersion, localVersion, source, std::move(completion));
    }
}

/// The server's copy wins whole. Its mails and changes go to it, the copy that is kept.
void PlayerProfileSaver::TakeServerProfile(const Ref<PlayerProfile>& server, const Ref<LoadFromCloud>& block,
                                           int serverVersion, const char* reason) {
    // Mails and changes go in before Save() hands over the record, so that they are part of what
    // is written and loaded again.
    ApplyFromCloud(block, *server);
    PatchSaveAndReload(serverVersion, server->Save(), reason);
}

/// The device's copy is kept with the named models of the server's, and gets the server's mails and changes.
void PlayerProfileSaver::ApplyComponents(const Ref<PlayerProfile>& server, const Ref<LoadFromCloud>& block,
                                         int serverVersion) {
    const Ref<PlayerProfile>& current = IGetCurrentPlayer::Profile();
    ApplyFromCloud(block, *current);
    ProfileModel& fromServer = server->Save();
    // The server's models are put in after the current profile has given its record, so they
    // replace the device's. A name that the server's record lacks leaves the device's model as it
    // is. The patched record is passed on explicitly, because saving with null would ask the
    // profile for its record again.
    ProfileModel& local = current->Save();
    for (const std::string& name : block->Components) {
        if (const Ref<ProfileModel::IData> model = fromServer.GetData(name)) {
            local.SetData(model);
        }
    }
    PatchSaveAndReload(serverVersion, local, "ResolveServerSave.PatchSaveAndReload");
}

void PlayerProfileSaver::CompareCopies(const Ref<PlayerProfile>& server, const Ref<LoadFromCloud>& block,
                                       int serverVersion, int localVersion, ConflictSource source,
                                       Completion completion) {
    const SaveAnalytics::Progress cloud = ProgressOf(server.Get());
    const SaveAnalytics::Progress local = ProgressOf(IGetCurrentPlayer::Profile().Get());
    const char* sourceName = source == ConflictSource::Save ? "Save" : "ChangeOwner";
    Log::Info(Format("[ResolveServerSave:{0}] Server: v{1}, Level={2}, Gems={3}, Purchases={4}; Local: v{5}, "
                     "Level={6}, Gems={7}, Purchases={8}",
                     sourceName, serverVersion, cloud.Level, cloud.Gems, cloud.Purchases, localVersion, local.Level,
                     local.Gems, local.Purchases));
    // Level decides first and purchases only break a tie; gems are logged and shown but do not
    // count. A server copy at level 12 with 1 purchase beats a local one at level 12 with none,
    // but loses to level 13 with none. Equal copies keep the device's, so the player is asked only
    // when the server is ahead.
    const bool serverBetter =
        cloud.Level > local.Level || (cloud.Level == local.Level && cloud.Purchases > local.Purchases);
    if (!serverBetter) {
        SaveAnalytics::SendSaveConflict(source, localVersion, serverVersion, local, cloud,
                                        SaveConflictReason::LocalBetter, true);
        KeepLocalProfile(block, serverVersion, source, completion, false);
        return;
    }
    SaveAnalytics::SendSaveConflict(source, localVersion, serverVersion, local, cloud, SaveConflictReason::MoreLevel,
                                    false);
    // A new start has no progress worth asking about, so after a login the better server copy is
    // taken at once. A conflict during an upload still asks.
    if (source == ConflictSource::ChangeOwner && _loadedFromScratch) {
        _loadedFromScratch = false;
        Log::Info(Format("[ResolveServerSave:{0}] No local save — applying server profile v{1} without asking",
                         sourceName, serverVersion));
        SaveAnalytics::SendSelectProfile(source, ConflictChoice::Server, local, cloud);
        TakeServerProfile(server, block, serverVersion, "ResolveServerSave.PatchSaveAndReload");
        completion(true);
        return;
    }
    if (source == ConflictSource::Save) {
        _loadedFromScratch = false;
    }
    SelectProfile(server, source, std::move(completion), block, serverVersion);
}

/// The device's copy goes on, on top of the server's version, with the server's mails and changes.
void PlayerProfileSaver::KeepLocalProfile(const Ref<LoadFromCloud>& block, int serverVersion, ConflictSource source,
                                          const Completion& completion, bool saveAnyway) {
    const bool applied = ApplyFromCloud(block, *IGetCurrentPlayer::Profile());
    // Taking the server's version as the new base lets the next upload go on top of the copy it
    // replaces. The save that follows is local only, since its purpose is to store the mails and
    // changes just applied.
    SetAndSaveCloudVersion(serverVersion);
    if (applied || saveAnyway) {
        Save(nullptr, true);
    }
    // The two sources read the result differently: a login hears true, as the check is settled,
    // while an upload conflict hears false, as the server's copy was not taken.
    completion(source == ConflictSource::ChangeOwner);
}

void PlayerProfileSaver::SelectProfile(const Ref<PlayerProfile>& server, ConflictSource source, Completion completion,
                                       const Ref<LoadFromCloud>& block, int serverVersion) {
    // Progress is measured before mails or changes are applied, and the dialog's actions capture
    // these values, so analytics gets the numbers as they stood when the player was asked.
    const SaveAnalytics::Progress cloud = ProgressOf(server.Get());
    const SaveAnalytics::Progress local = ProgressOf(IGetCurrentPlayer::Profile().Get());
    const std::string defaultText =
        block && !block->Text.empty() ? block->Text : Localized("profile_resolver_ui.default_text");
    const Ref<PlayerProfileSaver> self(this);
    SystemMessageUI::Show({
        .MainText =
            defaultText + "\n" + Localized("profile_resolver_ui.text", PlayerNameOf(*server), cloud.Gems, cloud.Level),
        .Caption = block && !block->Header.empty() ? block->Header : Localized("profile_resolver_ui.caption"),
        .OkButtonText = Localized("profile_resolver_ui.cloud"),
        .NoButtonText = Localized("profile_resolver_ui.ignore"),
        .YesAction =
            [self, server, source, completion, block, serverVersion, local, cloud] {
                SaveAnalytics::SendSelectProfile(source, ConflictChoice::Server, local, cloud);
                ApplyFromCloud(block, *server);
                // The server's record is written locally before its version and before the
                // restart, which loads from the preferences. The cloud is skipped because the
                // server already holds this copy.
                Save(&server->Save(), true);
                self->SetAndSaveCloudVersion(serverVersion);
                Game::RestartLoading("SelectProfile.ServerChose");
                completion(true);
            },
        .NoCloseAction =
            [self, source, completion, block, serverVersion, local, cloud] {
                SaveAnalytics::SendSelectProfile(source, ConflictChoice::Local, local, cloud);
                self->KeepLocalProfile(block, serverVersion, source, completion, true);
            },
    });
}

// The record goes first, then its version. If the process ended between them in the other order,
// the old local record would pass for one based on the server's version and could be uploaded over
// it. The restart comes last, as it drops the profile in memory.
void PlayerProfileSaver::PatchSaveAndReload(int serverVersion, ProfileModel& record, const char* reason) {
    Save(&record, true);
    SetAndSaveCloudVersion(serverVersion);
    Game::RestartLoading(reason);
}

/// A newer build wrote the server's record: this one may neither take it nor overwrite it, and the player should
/// update. Cloud save stays off for the rest of the run.
void PlayerProfileSaver::RefuseNewerSave(int serverVersion) {
    Log::Warning(Format("[PlayerProfileSaver] The server's save v{0} comes from a newer build", serverVersion));
    // With this off, DoSave takes its local branch and reports true, so play and local saving go
    // on without the server.
    _saveToCloudEnabled = false;
    SystemMessageUI::Show({
        .MainText = Localized("profile.update_text"),
        .Caption = Localized("profile.update_caption"),
        .OkButtonText = Localized("profile.damaged_ok"),
    });
}

// Builds a second profile beside the current one, under the same player id, so that the server's
// record can be measured and changed without touching the game in progress.
Ref<PlayerProfile> PlayerProfileSaver::BuildProfile(const Ref<ProfileModel>& record) const {
    const Ref<PlayerProfile> profile = New<PlayerProfile>(_playerId, record, Game::Config()->InitPlayer->Configs);
    profile->Load();
    return profile;
}

SaveAnalytics::Progress PlayerProfileSaver::ProgressOf(PlayerProfile* profile) {
    if (!profile) {
        return {};
    }
    return {.Level = profile->MainChain().Level(),
            .Gems = profile->Resources().Gems(),
            .Purchases = profile->Purchases().PurchasesCount()};
}

void PlayerProfileSaver::ForceCloudSave(std::function<void(bool, const std::string&)> callback) {
    PlayerProfileSaver& saver = Instance();
    if (!saver._saveToCloudEnabled) {
        callback(false, "Cloud save disabled");
        return;
    }
    if (saver._saveToCloudInProcess) {
        callback(false, "Save in progress");
        return;
    }
    // Zero makes the interval count from the start of the clock instead of from the last upload.
    // The other checks of DoSave and CanUpload still apply, so the callback can hear "Save failed"
    // during a scene transition or an ownership check.
    saver._lastSaveRequestTime = 0.0f;
    Log::Info(Format("[ForceCloudSave] Starting save via standard Save(), version={0}", saver._cloudVersion));
    Save(nullptr, false, [callback](bool success) {
        // The version is read when the save completes, after OnUploaded has stored the new one, so
        // the text names the version just saved.
        callback(success, success ? Format("Saved v{0}", GetCloudVersion()) : std::string("Save failed"));
    });
}

// Only the server's copy is asked to go: the local record, the cloud version and the request id
// are not touched here.
void PlayerProfileSaver::DeleteFromCloud(Completion onCompleted) {
    const PlayerProfileSaver& saver = Instance();
    if (saver._token.empty()) {
        onCompleted(false);
        return;
    }
    SaveRequests::DeleteFromCloud(saver._token, std::move(onCompleted));
}

void PlayerProfileSaver::SelectSocialProfile(PlayerProfile& linkedProfile, std::function<void(bool)> onChoice) {
    const SaveAnalytics::Progress linked = ProgressOf(&linkedProfile);
    SystemMessageUI::Show({
        .MainText = Localized("profile_resolver_ui.text", PlayerNameOf(linkedProfile), linked.Gems, linked.Level),
        .Caption = Localized("profile_resolver_ui.caption"),
        .OkButtonText = Localized("profile_resolver_ui.cloud"),
        .NoButtonText = Localized("profile_resolver_ui.ignore"),
        .YesAction = [onChoice] { onChoice(false); },
        .NoCloseAction = [onChoice] { onChoice(true); },
    });
}

// A missing or empty block is normal and gives false, which lets KeepLocalProfile leave out a save
// that would store nothing new.
bool PlayerProfileSaver::ApplyFromCloud(const Ref<LoadFromCloud>& block, PlayerProfile& profile) {
    if (!block || block->IsEmpty()) {
        return false;
    }
    return profile.Mailbox().ApplyFromCloud(block->Mails, block->Changes);
}

}
