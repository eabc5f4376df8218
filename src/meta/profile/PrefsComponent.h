#pragma once

#include "engine/object/OrderedMap.h"
#include "meta/profile/ProfileComponentBase.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

/// The profile's own key-value store: small named texts, integers and floats that features keep with the profile, and
/// so in the saved record and its cloud copy. It also keeps the player's e-mail address and the cheat-suspect tags.
class PrefsComponent final : public ProfileComponentWithModel<PrefsComponent> {
public:
    /// The device preference that holds the address last sent to the server.
    static constexpr const char* EmailSyncedKey = "Email";

    /// Saved under "Preference". The dictionaries are saved as parallel lists of keys and values.
    class Model final : public ProfileComponentWithData::IData {
    public:
        std::vector<std::string> StringKey;
        std::vector<std::string> StringValue;
        std::vector<std::string> IntKey;
        std::vector<int> IntValue;
        std::vector<std::string> FloatKey;
        std::vector<float> FloatValue;
        std::string Email;
        std::vector<std::string> Tags;     ///< Kept in the record; not used.
        std::vector<std::string> SValue;   ///< Cheat-suspect tags, each at most once.
        std::vector<std::string> SIgnore;  ///< Tags that the server says to ignore.

        OrderedMap<std::string, std::string> Strings;
        OrderedMap<std::string, int> Ints;
        OrderedMap<std::string, float> Floats;

        /// Refills the lists from the dictionaries.
        void BeforeWrite();
        /// Refills the dictionaries from the lists, up to the shorter one; a later duplicate key wins.
        void AfterRead();
    };

    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloats(const std::string& key, float defaultValue = 0.0f) const;
    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    bool RemoveInt(const std::string& key);
    bool RemoveFloat(const std::string& key);
    bool RemoveString(const std::string& key);
    /// The number of integer entries removed.
    int RemoveIntsWithPrefix(std::string_view prefix);

    const std::string& Email() const;
    /// Unchecked.
    void SetEmail(std::string email);
    /// Stores the address without blanks when it is valid, and sends it; tells the player when it is not.
    void RegisterEmail(std::string email, std::function<void(bool)> onCompleted);
    /// Sends the address once per device, until it changes.
    void SyncEmailToServer();
    /// One "@" and a dot after it, in a domain that may be written in any script.
    static bool IsValidEmail(std::string_view email);

    void AddSuspect(const std::string& tag);
    void AddSuspects(const std::vector<std::string>& tags);
    /// Tagged and not ignored.
    bool HasSuspect(std::string_view tag) const;
    /// The tags joined by ","; empty without a model or without tags.
    const std::string& GetSuspects();
    /// The server's ban list and ignore list, both comma-separated.
    void CheckSuspectsFromServer(const std::string& suspects, const std::string& ignore);

    const std::vector<std::string>& Tags() const;
    const std::string& IgnoredSuspects() const { return _ignoredSuspects; }
    void SetIgnoredSuspects(std::string ignored) { _ignoredSuspects = std::move(ignored); }

private:
    static bool IsNameAtDottedDomain(std::string_view name, std::string_view domain);

    void OnMainMenuLoaded() override;
    void UpdateBans();

    int _suspectsCount = -1;  ///< The tag count for which _suspects was joined.
    std::string _suspects;
    std::string _ignoredSuspects;
};

}
