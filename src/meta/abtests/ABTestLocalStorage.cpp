/*
 * Keeps the device's groups as one JSON text under a single preference key, with a parsed copy in
 * memory. GetStore loads that copy on first use, and reads and changes then work on it. Upsert
 * tells whether it changed anything, so that the text is written again only when needed.
 */
#include "meta/abtests/ABTestLocalStorage.h"

#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "engine/storage/Preferences.h"

#include <exception>

namespace game {

DESCRIBE(ABTestLocalStorage::Store) {
    FIELD(Tests);
}

namespace {

std::optional<ABTestLocalStorage::Store> cached;

}

ON_RESET {
    cached.reset();
}

// A missing or unreadable text becomes an empty store, which is cached too, so parsing is not
// tried again on every call.
ABTestLocalStorage::Store& ABTestLocalStorage::GetStore() {
    if (!cached) {
        cached = Read().value_or(Store{});
    }
    return *cached;
}

std::optional<ABTestLocalStorage::Store> ABTestLocalStorage::Read() {
    const std::string text = Preferences::GetString(PrefsKey, "");
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        Store store;
        Serializer::Read(store, Json::Parse(text));
        return store;
    } catch (const std::exception& error) {
        // A text that cannot be parsed counts as no record, so damaged preferences do not stop the
        // game.
        Log::Exception(error);
        return std::nullopt;
    }
}

void ABTestLocalStorage::Write() {
    Preferences::SetString(PrefsKey, Serializer::Write(GetStore()).Dump());
}

bool ABTestLocalStorage::Upsert(Store& store, const std::string& id, const std::string& variant) {
    // An entry needs both an id and a variant; without them nothing changes and nothing is
    // written.
    if (id.empty() || variant.empty()) {
        return false;
    }
    for (ABTestComponent::ABTest& test : store.Tests) {
        if (test.Id == id) {
            if (test.Variant == variant) {
                return false;
            }
            test.Variant = variant;
            return true;
        }
    }
    store.Tests.push_back({id, variant});
    return true;
}

std::optional<std::string> ABTestLocalStorage::GetVariant(const std::string& testId) {
    for (const ABTestComponent::ABTest& test : GetStore().Tests) {
        if (test.Id == testId) {
            return test.Variant;
        }
    }
    return std::nullopt;
}

void ABTestLocalStorage::SetVariant(const std::string& testId, const std::string& variant) {
    if (Upsert(GetStore(), testId, variant)) {
        Write();
    }
}

void ABTestLocalStorage::SetNotAssigned(const std::string& testId) {
    SetVariant(testId, NotAssignedVariant);
}

void ABTestLocalStorage::Save(const std::vector<ABTestComponent::ABTest>& tests) {
    bool changed = false;
    for (const ABTestComponent::ABTest& test : tests) {
        // Unlike a short-circuiting "or", this still runs Upsert for the remaining tests after the
        // first change.
        changed |= Upsert(GetStore(), test.Id, test.Variant);
    }
    if (changed) {
        Write();
    }
}

void ABTestLocalStorage::SurviveWipe(const std::function<void()>& wipe) {
    // Has to come before the wipe, which may delete the text; Write then saves the groups from
    // memory.
    cached = Read().value_or(Store{});
    wipe();
    Write();
}

void ABTestLocalStorage::Clear() {
    // An empty store rather than none, so that GetStore does not turn to the preferences again.
    cached = Store{};
    Preferences::DeleteKey(PrefsKey);
    Preferences::Flush();
}

}
