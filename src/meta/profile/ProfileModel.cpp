/*
 * Turns a profile's record into JSON and back, and installs a record as the device's save.
 * RecordModelKeys fixes which models are written and in what order, while TypeOfKey finds the
 * class behind a key, so a model is saved only when it is both listed and registered. The
 * constructor fills the slots with default models, FromJson replaces those that the text holds,
 * and ToJson walks the table rather than the slots. CheckModelKeys compares the two lists and
 * reports models that are registered but not listed.
 */
#include "meta/profile/ProfileModel.h"

#include "engine/assets/ContentCheck.h"
#include "engine/format/Format.h"
#include "engine/object/Error.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "engine/storage/Preferences.h"
#include "meta/abtests/ABTestLocalStorage.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/server_client/LoginAuth.h"

#include <algorithm>

namespace game {

namespace {

/// The models' members of the saved form in their order, which is not the order of the component slots.
const std::vector<std::string_view> RecordModelKeys = {
    "ABTest",
    "AdCinema",
    "AfkChest",
    "Analytics",
    "Archer",
    "Avatar",
    "Battlepass",
    "Cascade",
    "CascadeSeason",
    "ChainOffer",
    "Challenges",
    "ChampionsBattle",
    "Clan",
    "CrazyRace",
    "ClanMarket",
    "ClanWar",
    "CumulativeOffer",
    "DailyCompetitionsMarket",
    "DailyRewards",
    "Diary",
    "Energy",
    "Equip",
    "Evolve",
    "Friends",
    "FriendsWeeklyEvent",
    "Frontier",
    "Gacha",
    "GemsMarket",
    "GoldenRatioRandom",
    "GoldRush",
    "GrandKickoff",
    "GrandKickoffActivator",
    "HallOfFame",
    "Heroes",
    "IdleMiner",
    "Turrhold",
    "LavaKing",
    "League",
    "LuckyBoard",
    "Mailbox",
    "MainChain",
    "Maze",
    "Metro",
    "Mining",
    "Moneybox",
    "Offers",
    "OrderBoard",
    "Pets",
    "PowerFund",
    "Preference",
    "PromoCodes",
    "Purchases",
    "Pvp",
    "Quests",
    "Resources",
    "RollbackChain",
    "Roulette",
    "RouletteShooting",
    "RouletteWheel",
    "ScheduledNotifications",
    "ShopPackOffer",
    "ShopPetOffer",
    "ShopTripleOffer",
    "Shopping",
    "SocialLinks",
    "SpaceRace",
    "SpecialPacks",
    "Statistics",
    "Survival",
    "Teleport",
    "Time",
    "Tower",
    "Traveling",
    "Vip",
    "VirusLab",
    "Zoo",
};

// The object is created from its type description, so no component class has to be known here;
// this is why a model needs a default constructor.
Ref<ProfileModel::IData> MakeModel(const TypeInfo& type) {
    return Cast<ProfileModel::IData>(type.Can().Create());
}

}

// ForceApply alone makes the instructions count as present. ToJson leaves the member out when this
// is true, so a new field has to be tested here as well, or a record carrying only that field
// would lose it when written.
bool ProfileModel::LoadFromCloud::IsEmpty() const {
    return Header.empty() && Text.empty() && !ForceApply && Components.empty() && Mails.empty() && Changes.empty();
}

// A listed key without a registered type gets no slot. FromJson then puts such a member among the
// unknown ones, and ToJson finds it there under the same key.
ProfileModel::ProfileModel() {
    for (const std::string_view key : RecordModelKeys) {
        if (const TypeInfo* type = TypeOfKey(key)) {
            _models[std::string(key)] = MakeModel(*type);
        }
    }
}

Json ProfileModel::ToJson() const {
    Json json = Json::MakeObject();
    json.Set("SaveVersion", SaveVersion);
    json.Set("AppVersion", AppVersion);
    json.Set("Admin", Admin);
    // Instructions that were read but hold nothing are dropped as well, so a record that arrived
    // with an empty FromCloud is written without that member.
    if (FromCloud && !FromCloud->IsEmpty()) {
        json.Set("FromCloud", Serializer::WriteObject(*FromCloud));
    }
    // Walking the table keeps the output order the same whatever order the text had when it was
    // read. The table is also a filter: a slot or an unknown member whose key is not listed is not
    // written.
    for (const std::string_view key : RecordModelKeys) {
        if (const Ref<IData>* model = _models.Find(key); model && *model) {
            json.Set(key, Serializer::WriteObject(**model));
        } else if (const Json* member = _unknownMembers.Find(key)) {
            json.Set(key, *member);
        }
    }
    return json;
}

Ref<ProfileModel> ProfileModel::FromJson(const Json& json) {
    if (!json.IsObject()) {
        Throw("A saved profile is not a JSON object");
    }
    // Starting from a constructed record is what gives the members missing from the text their
    // defaults.
    Ref<ProfileModel> record = New<ProfileModel>();
    for (size_t index = 0; index < json.Size(); ++index) {
        const std::string& key = json.Keys()[index];
        const Json& member = json.Items()[index];
        if (key == "SaveVersion") {
            Serializer::Read(record->SaveVersion, member);
        } else if (key == "AppVersion") {
            Serializer::Read(record->AppVersion, member);
        } else if (key == "Admin") {
            Serializer::Read(record->Admin, member);
        } else if (key == "FromCloud") {
            // The member's presence alone creates the object, so FromCloud can be set and still be
            // empty; test IsEmpty() where that matters, as ToJson does.
            record->FromCloud = New<LoadFromCloud>();
            Serializer::ReadObject(*record->FromCloud, member);
        } else if (const TypeInfo* type = TypeOfKey(key)) {
            // The member is read into a new model that takes the slot only after the read has
            // succeeded. Fields that the text lacks keep the values of the default constructor.
            Ref<IData> model = MakeModel(*type);
            Serializer::ReadObject(*model, member);
            record->_models[key] = model;
        } else {
            // The raw JSON is kept because there is no type to read it into.
            record->_unknownMembers[key] = member;
        }
    }
    return record;
}

// The order matters: the server's instructions are applied first, then the preferences are wiped,
// then the new ones are written, and the restart comes last so that loading finds the complete
// save.
void ProfileModel::UseInGame(const std::string& playfabId, const std::string& jwtToken, int cloudVersion) {
    if (FromCloud) {
        // The profile is built on this same record and holds a reference to it, so the record must
        // itself be owned by a Ref when this is called.
        const Ref<PlayerProfile> profile =
            New<PlayerProfile>(playfabId, Ref<ProfileModel>(this), Game::Config()->InitPlayer->Configs);
        profile->Load();
        PlayerProfileSaver::ApplyFromCloud(FromCloud, *profile);
        profile->Save();
    }
    // Everything this method stores has to come after the wipe, or it would be deleted with the
    // rest.
    ABTestLocalStorage::SurviveWipe([] { Preferences::DeleteAll(); });
    Preferences::SetString(PlayerProfileSaver::LastPlayerProfileIdKey, playfabId);
    Preferences::SetString("PlayfabId", playfabId);
    Preferences::SetString(LoginAuth::JwtTokenKey, jwtToken);
    Preferences::SetString(LoginAuth::PlayerIdKey, playfabId);
    // The version's key is made from the player id, so it must be the same id that the record is
    // saved under below.
    Preferences::SetInt(PlayerProfileSaver::GetCloudVersionKey(playfabId), cloudVersion);
    Preferences::Flush();
    PlayerProfileSaver::SaveToPlayerPrefs(*this, playfabId);
    if (Game::Inited()) {
        Game::RestartLoading("LoadProfile.UseInGame");
    }
}

const std::vector<std::string_view>& ProfileModel::ModelKeys() {
    return RecordModelKeys;
}

namespace {

/// The registered models whose key the saved form's table lacks.
std::vector<std::pair<std::string, const TypeInfo*>> UnsavedModels() {
    std::vector<std::pair<std::string, const TypeInfo*>> unsaved;
    for (const auto& [key, type] : ProfileComponentModelContainer::RegisteredModels()) {
        // The comparison goes one way only: a listed key that no model registers is not reported.
        if (std::ranges::find(RecordModelKeys, std::string_view(key)) == RecordModelKeys.end()) {
            unsaved.emplace_back(key, type);
        }
    }
    return unsaved;
}

/// A model is described as "Component::Model".
std::string ComponentOf(const TypeInfo& model) {
    // For example, "Clan::Model" gives "Clan" and "game::Clan::Model" gives "game::Clan", because
    // the search starts from the end. A name without a scope is returned whole.
    const std::string& name = model.Name();
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(0, scope);
}

}

std::vector<std::string> ProfileModel::UnsavedComponents() {
    std::vector<std::string> components;
    for (const auto& [key, type] : UnsavedModels()) {
        components.push_back(ComponentOf(*type));
    }
    return components;
}

void ProfileModel::CheckModelKeys() {
    // Each problem is logged and the loop goes on, so a single run names all the components
    // concerned.
    for (const auto& [key, type] : UnsavedModels()) {
        Log::Error(Format("{0} registers the record key \"{1}\", which RecordModelKeys in ProfileModel.cpp lacks: its "
                          "model would never be saved",
                          ComponentOf(*type), key));
    }
}

CONTENT_CHECK {
    ProfileModel::CheckModelKeys();
}

DESCRIBE(ProfileModel::LoadFromCloud::ChangeFromServer) {
    FIELD(Id);
    FIELD(Data);
    FIELD(Timestamp);
}

// FromCloud is written and read through this description, so a new field of the class has to be
// listed here too.
DESCRIBE(ProfileModel::LoadFromCloud) {
    FIELD(Header);
    FIELD(Text);
    FIELD(ForceApply);
    FIELD(Components);
    FIELD(Mails);
    FIELD(Changes);
}

}
