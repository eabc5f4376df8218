#include "meta/profile/PlayerProfileSaver.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Json.h"
#include "engine/storage/Preferences.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/GameLoadingTransition.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/PlayerProfilePatcher.h"
#include "meta/profile/ProfileModel.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/SystemMessageUI.h"

#include <charconv>

namespace game {

namespace {

Ref<PlayerProfileSaver> instance;

ON_RESET {
    instance = nullptr;
}

template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}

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
    Preferences::SetInt(GetPlayerProfileSaveVersionKey(id), record.SaveVersion);
    Preferences::Flush();
    return json;
}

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

void PlayerProfileSaver::ResetPlayerProfile(const std::string& playerId) {
    Preferences::DeleteKey(GetPlayerProfileKey(playerId));
    Preferences::DeleteKey(GetCloudVersionKey(playerId));
    Preferences::DeleteKey(GetRequestIdKey(playerId));
    Preferences::DeleteKey(GetPlayerProfileSaveVersionKey(playerId));
    Preferences::Flush();
    Log::Info("[PlayerProfileSaver.ResetPlayerProfile] " + playerId);
}

void PlayerProfileSaver::Deinit() {
    instance = New<PlayerProfileSaver>();
}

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
    if (!saver._playerId.empty() && saver._playerId != playerId && saver._playerId != IGetCurrentPlayer::LocalId) {
        Log::Error("Override playerId from " + saver._playerId + " to " + playerId);
    }
    saver._playerId = playerId;
    saver._token = token;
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

void PlayerProfileSaver::ProcessPendingCheckOwner() {
    // TODO(cloud): a pending ownership reply is resolved once the profile exists.
}

void PlayerProfileSaver::ReportDamagedRecord() {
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
    if (json.empty()) {
        Log::Info("[PlayerProfileSaver.DoLoad] No data for " + key + ", trying LocalId=Local");
        key = GetPlayerProfileKey(IGetCurrentPlayer::LocalId);
        json = Preferences::GetString(key);
        saveVersion = Preferences::GetInt(GetPlayerProfileSaveVersionKey(IGetCurrentPlayer::LocalId));
    }
    _cloudVersion = Preferences::GetInt(GetCloudVersionKey(_playerId));
    LoadLastRequestId();
    Ref<ProfileModel> record = json.empty() ? nullptr : ReadOrSetAside(json, saveVersion, key);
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
    Preferences::SetString(GetBackupKey(_playerId), json);
    Preferences::Flush();
    _hasDamagedRecord = true;
    return nullptr;
}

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
    const std::string json = SaveToPlayerPrefs(saved, _playerId);
    _loadedFromScratch = false;
    if (_saveToCloudEnabled && !skipCloudSave) {
        SaveToCloud(json, onCompleted);
    } else {
        complete(true);
    }
}

void PlayerProfileSaver::SaveToCloud(const std::string& json, const std::function<void(bool)>& onCompleted) {
    // TODO(cloud): the upload through SaveRequests, rate-limited, with the conflict rule.
    if (onCompleted) {
        onCompleted(false);
    }
}

}
