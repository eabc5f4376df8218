/*
 * Keeps named strings, integers and floats, an e-mail address and two lists of tags in one saved
 * model. In memory the named values live in dictionaries, and the model turns them into parallel
 * lists before a write and back after a read. An address passes a validity check, goes into the
 * model and is sent to the server, with a device preference remembering what the server last
 * accepted. Tags arrive singly, in bulk or as the server's comma-separated text, and a tag counts
 * only while the ignore list lacks it. Apart from the few methods that test IsInited, the calls
 * that touch the model need Init to have run.
 */
#include "meta/profile/PrefsComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/storage/Preferences.h"
#include "engine/text/DomainName.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/SystemMessageUI.h"

#include <algorithm>
#include <cctype>

namespace game {

// The three dictionaries are not described here, so their contents reach the record only through
// the key and value lists.
DESCRIBE(PrefsComponent::Model, ProfileComponentWithData::IData) {
    FIELD(StringKey);
    FIELD(StringValue);
    FIELD(IntKey);
    FIELD(IntValue);
    FIELD(FloatKey);
    FIELD(FloatValue);
    FIELD(Email);
    FIELD(Tags);
    FIELD(SValue);
    FIELD(SIgnore);
}

PROFILE_COMPONENT_WITH_MODEL(Prefs, PrefsComponent, "Preference");

namespace {

template <class Value>
void ToLists(const OrderedMap<std::string, Value>& map, std::vector<std::string>& keys, std::vector<Value>& values) {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : map) {
        keys.push_back(key);
        values.push_back(value);
    }
}

// Pairs entries by index: keys a, b, a with values 1, 2, 3 give a = 3 and b = 2. A key without a
// value at its index is dropped.
template <class Value>
void FromLists(OrderedMap<std::string, Value>& map, const std::vector<std::string>& keys,
               const std::vector<Value>& values) {
    map.clear();
    const size_t count = std::min(keys.size(), values.size());
    for (size_t index = 0; index < count; ++index) {
        map[keys[index]] = values[index];
    }
}

// Looks up with Find rather than the subscript, so asking for a missing key does not add it to the
// saved data.
template <class Value>
Value ValueOr(const OrderedMap<std::string, Value>& map, const std::string& key, Value defaultValue) {
    const Value* value = map.Find(key);
    return value ? *value : defaultValue;
}

// Keeps empty pieces: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece. After
// the last comma the length passed to substr is huge, and substr cuts it to the end of the text.
std::vector<std::string> SplitByComma(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) {
            return pieces;
        }
        start = comma + 1;
    }
}

bool Contains(const std::vector<std::string>& list, std::string_view item) {
    return std::ranges::find(list, item) != list.end();
}

std::string WithoutBlanks(std::string text) {
    // The letter is taken as unsigned char because isspace is undefined for negative values, which
    // bytes of non-English text can have as plain char.
    std::erase_if(text, [](unsigned char letter) { return std::isspace(letter) != 0; });
    return text;
}

}

void PrefsComponent::Model::BeforeWrite() {
    ToLists(Strings, StringKey, StringValue);
    ToLists(Ints, IntKey, IntValue);
    ToLists(Floats, FloatKey, FloatValue);
}

void PrefsComponent::Model::AfterRead() {
    FromLists(Strings, StringKey, StringValue);
    FromLists(Ints, IntKey, IntValue);
    FromLists(Floats, FloatKey, FloatValue);
}

std::string PrefsComponent::GetString(const std::string& key, const std::string& defaultValue) const {
    return ValueOr(Data().Strings, key, defaultValue);
}

int PrefsComponent::GetInt(const std::string& key, int defaultValue) const {
    return ValueOr(Data().Ints, key, defaultValue);
}

float PrefsComponent::GetFloats(const std::string& key, float defaultValue) const {
    return ValueOr(Data().Floats, key, defaultValue);
}

void PrefsComponent::SetString(const std::string& key, std::string value) {
    Data().Strings[key] = std::move(value);
}

void PrefsComponent::SetInt(const std::string& key, int value) {
    Data().Ints[key] = value;
}

void PrefsComponent::SetFloat(const std::string& key, float value) {
    Data().Floats[key] = value;
}

bool PrefsComponent::RemoveInt(const std::string& key) {
    return Data().Ints.Remove(key);
}

bool PrefsComponent::RemoveFloat(const std::string& key) {
    return Data().Floats.Remove(key);
}

bool PrefsComponent::RemoveString(const std::string& key) {
    return Data().Strings.Remove(key);
}

// An empty prefix matches every key and so removes all integers.
int PrefsComponent::RemoveIntsWithPrefix(std::string_view prefix) {
    // Keys are copied first and removed in a second pass, so the dictionary does not change while
    // it is being iterated.
    std::vector<std::string> matching;
    for (const auto& [key, value] : Data().Ints) {
        if (key.starts_with(prefix)) {
            matching.push_back(key);
        }
    }
    for (const std::string& key : matching) {
        Data().Ints.Remove(key);
    }
    return static_cast<int>(matching.size());
}

const std::string& PrefsComponent::Email() const {
    return Data().Email;
}

void PrefsComponent::SetEmail(std::string email) {
    Data().Email = std::move(email);
}

// The callback gets the result of the validity check, not the server's answer, and it runs for an
// invalid address too.
void PrefsComponent::RegisterEmail(std::string email, std::function<void(bool)> onCompleted) {
    email = WithoutBlanks(std::move(email));
    const bool valid = IsValidEmail(email);
    if (valid) {
        Data().Email = email;
        // Forgetting the synced address first makes SyncEmailToServer send even an address equal
        // to the last accepted one.
        Preferences::DeleteKey(EmailSyncedKey);
        Preferences::Flush();
        SyncEmailToServer();
    } else {
        SystemMessageUI::Show({.MainText = Localized("email_invalid"), .OkButtonText = Localized("OK_Button_Text")});
    }
    if (onCompleted) {
        onCompleted(valid);
    }
}

bool PrefsComponent::IsValidEmail(std::string_view email) {
    // Splits at the first "@"; a second one falls into the domain part, where the check for plain
    // text refuses it.
    const size_t at = email.find('@');
    if (at == std::string_view::npos || at + 1 == email.size()) {
        return false;
    }
    const std::optional<std::string> domain = DomainName::ToAscii(email.substr(at + 1));
    return domain && IsNameAtDottedDomain(email.substr(0, at), *domain);
}

/// A name and a domain without "@" or blanks, the domain with a dot that has something on both sides. Checked by
/// hand: a pasted address can be long enough to exhaust the stack of a regular expression.
bool PrefsComponent::IsNameAtDottedDomain(std::string_view name, std::string_view domain) {
    const auto plain = [](std::string_view part) {
        return !part.empty() && std::ranges::none_of(part, [](unsigned char letter) {
            return letter == '@' || std::isspace(letter) != 0;
        });
    };
    // The search starts at index 1, so a leading dot does not count: ".com" fails, "a." fails
    // because nothing follows the dot, and "a.b" passes with the dot at 1 and a size of 3.
    const size_t dot = domain.find('.', 1);
    return plain(name) && plain(domain) && dot != std::string_view::npos && dot + 1 < domain.size();
}
void PrefsComponent::SyncEmailToServer() {
    const std::string email = Data().Email;
    if (email.empty() || Preferences::GetString(EmailSyncedKey) == email) {
        return;
    }
    // The callback holds its own copy, so the address marked as synced is the one sent, even if
    // the model's has changed since. A failure marks nothing, and the next main menu load tries
    // again.
    Server().Players().SetPlayerEmail(email, [email](bool success) {
        if (success) {
            Preferences::SetString(EmailSyncedKey, email);
            Preferences::Flush();
        }
    });
}

void PrefsComponent::AddSuspect(const std::string& tag) {
    if (!IsInited() || Contains(Data().SValue, tag)) {
        return;
    }
    Data().SValue.push_back(tag);
    UpdateBans();
}

void PrefsComponent::AddSuspects(const std::vector<std::string>& tags) {
    if (tags.empty() || !IsInited()) {
        return;
    }
    for (const std::string& tag : tags) {
        if (!Contains(Data().SValue, tag)) {
            Data().SValue.push_back(tag);
        }
    }
    // Sorts the whole list, including tags that were there before this call.
    std::ranges::sort(Data().SValue);
}

bool PrefsComponent::HasSuspect(std::string_view tag) const {
    return Contains(Data().SValue, tag) && !Contains(Data().SIgnore, tag);
}

const std::string& PrefsComponent::GetSuspects() {
    // A static empty string, because the method returns a reference that must outlive the call.
    static const std::string none;
    if (!IsInited() || Data().SValue.empty()) {
        return none;
    }
    const int count = static_cast<int>(Data().SValue.size());
    // Joins again only when the number of tags differs from the cached one; the initial -1 differs
    // from any count, so the first call with tags builds the text.
    if (count != _suspectsCount) {
        _suspectsCount = count;
        _suspects.clear();
        for (const std::string& tag : Data().SValue) {
            // Comparing addresses finds the first element, so commas go only between tags.
            if (&tag != &Data().SValue.front()) {
                _suspects += ',';
            }
            _suspects += tag;
        }
    }
    return _suspects;
}

// Server suspects are only added to the known tags, while a changed ignore text replaces the whole
// ignore list. The first comparison is by text, so the same tags in another order enter the loop,
// where AddSuspect skips those already present.
void PrefsComponent::CheckSuspectsFromServer(const std::string& suspects, const std::string& ignore) {
    if (!suspects.empty() && suspects != GetSuspects()) {
        for (const std::string& tag : SplitByComma(suspects)) {
            AddSuspect(tag);
        }
        GetSuspects();
    }
    if (ignore == _ignoredSuspects) {
        return;
    }
    _ignoredSuspects = ignore;
    Data().SIgnore.clear();
    for (const std::string& tag : SplitByComma(ignore)) {
        // An empty ignore text splits into one empty piece; skipping it leaves the list empty.
        if (!tag.empty()) {
            Data().SIgnore.push_back(tag);
        }
    }
    UpdateBans();
}

const std::vector<std::string>& PrefsComponent::Tags() const {
    return Data().Tags;
}

void PrefsComponent::OnMainMenuLoaded() {
    SyncEmailToServer();
}

void PrefsComponent::UpdateBans() {
    Analytic().UpdateBans();
}

}
