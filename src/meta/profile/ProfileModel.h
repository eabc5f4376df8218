#pragma once

#include "meta/profile/ProfileComponentList.h"
#include "meta/profile/ProfileComponentModelContainer.h"

#include <string>
#include <vector>

namespace game {

/// The saved record of a whole profile: a few header members and one model per component. It is what the device
/// keeps per player id and what the server stores, so its JSON is a file format: members in a fixed order, keys
/// exactly as they stand (ProfileModel.cpp). This build writes SaveVersion 3.
class ProfileComponentList::ProfileModel final : public ProfileComponentModelContainer {
public:
    /// Instructions that the server puts into a record it sends; empty in every record the client writes.
    class LoadFromCloud final : public virtual Object {
    public:
        /// A change for a server-change provider to run.
        class ChangeFromServer final : public virtual Object {
        public:
            std::string Id;     ///< The provider that handles it.
            std::string Data;   ///< The change's own JSON.
            int Timestamp = 0;  ///< Unix seconds; changes not newer than the last applied one are skipped.
        };

        std::string Header;  ///< Replaces the header of the keep-or-take choice when not empty.
        std::string Text;    ///< Replaces its text when not empty.
        bool ForceApply = false;
        std::vector<std::string> Components;  ///< Record keys to copy from the server's record into the local one.
        std::vector<Json> Mails;              ///< Mails for the mailbox, in the mailbox's own form.
        std::vector<Ref<ChangeFromServer>> Changes;

        /// No header or text override, no force, no components, mails or changes.
        bool IsEmpty() const;
    };

    int SaveVersion = 0;
    std::string AppVersion;
    bool Admin = false;
    Ref<LoadFromCloud> FromCloud;  ///< None in a record the client made or wrote.

    /// A default model in every member that this build knows.
    ProfileModel();

    /// The record in its saved form.
    Json ToJson() const;
    /// A record from its saved form. Members missing from the text keep their defaults; members of components that
    /// this build lacks are kept as they came. Throws when the text is not a record or a model cannot be read.
    static Ref<ProfileModel> FromJson(const Json& json);

    /// A developer's tool: installs this record as the device's save of that player, with the session token and the
    /// cloud version, in place of every other preference; a loaded game restarts on it, else the next boot takes it.
    void UseInGame(const std::string& playfabId, const std::string& jwtToken, int cloudVersion);

    /// The record keys of the component models, in the saved form's order.
    static const std::vector<std::string_view>& ModelKeys();
    /// The components whose model registers a key that ModelKeys lacks: their models would never be saved.
    static std::vector<std::string> UnsavedComponents();
    /// Logs an error for each of them, naming the component and its key; the content check runs it.
    static void CheckModelKeys();
};

using ProfileModel = ProfileComponentList::ProfileModel;

}
