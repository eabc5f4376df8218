/*
 * Builds the lookup from override names to live assets by walking the object graph from a root.
 * Enter decides whether an object is followed and registered, the inherited walker goes through
 * its fields, and VisitReference leads back to Enter for owned references. The visited set ends
 * cycles, and the depth counter bounds the walk.
 */
#include "meta/overrides/ConfigRegistry.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Walker.h"

#include <cxxabi.h>
#include <memory>
#include <unordered_set>

namespace game {
namespace {

// The demangled name is allocated with malloc, hence std::free as the deleter. On failure the
// pointer is null and the status nonzero, so the status has to be tested before the string_view is
// made.
bool IsInGameNamespace(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && std::string_view(name.get()).starts_with("game::");
}

/// The depth-first walk of the registry. Unlike the plain walker it enters named assets, and it stops at depth.
class RegistryWalker final : public engine::Walker {
public:
    ConfigRegistry::Registry Registry;

    void Enter(engine::Object* object) {
        // Tested before the object is marked as visited, so one refused here for its depth can
        // still be entered by a shorter path.
        if (object == nullptr || object->IsDestroyed() || _depth > ConfigRegistry::MaxDepth) {
            return;
        }
        // Marked before its fields are walked; otherwise two objects that own references to each
        // other would recurse until the depth limit.
        if (!_visited.insert(object).second) {
            return;
        }
        // An engine asset ends the path here. An object that is no asset gets no key but is still
        // walked, since configuration assets may lie behind it; so is a configuration asset with
        // an empty name.
        const auto* asset = engine::Cast<engine::Asset>(object);
        if (asset && !ConfigRegistry::IsConfigurationAsset(*object)) {
            return;
        }
        if (asset && !asset->AssetName().empty()) {
            Register(const_cast<engine::Asset*>(asset));
        }
        VisitRecord(engine::RecordOf(*object), engine::TypeInfo::Of(*object));
    }

    // Each record costs one level. The root's fields are read at level 1; an asset entered when
    // _depth is 32 is still registered, but its fields would be level 33 and are not read.
    void VisitRecord(void* record, const engine::TypeInfo& type) override {
        _depth++;
        if (_depth <= ConfigRegistry::MaxDepth) {
            engine::Walker::VisitRecord(record, type);
        }
        _depth--;
    }

    void VisitField(const engine::FieldInfo& field, void* value) override {
        // An asset that can be reached through unsaved fields alone gets no key, so no override
        // can name it.
        if (!field.IsSaved) {
            return;
        }
        try {
            engine::Walker::VisitField(field, value);
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
            // A field that cannot be read is passed over.
        }
    }

    void VisitReference(void* value, const engine::Codec::Reference& reference) override {
        if (!reference.Owns) {
            return;  // Handles lead into scenes, which hold no configuration.
        }
        Enter(reference.Get(value));
    }

private:
    void Register(engine::Asset* asset) {
        const std::string key = ConfigRegistry::Key(*asset);
        // Without this memory a third asset would bring back a key that the second had removed.
        // With assets 1, 2 and 3 under one key, 1 is added, 2 erases it and marks the key, and 3
        // is ignored.
        if (_ambiguous.contains(key)) {
            return;
        }
        const auto found = Registry.find(key);
        if (found == Registry.end()) {
            Registry.emplace(key, asset);
            return;
        }
        if (found->second == asset) {
            return;
        }
        Registry.erase(found);
        _ambiguous.insert(key);
        engine::Log::Warning("[ConfigOverrides] Неоднозначное имя '" + key +
                             "' (несколько разных конфигов) — исключён из бейзлайна/диффа.");
    }

    std::unordered_set<const engine::Object*> _visited;
    std::unordered_set<std::string> _ambiguous;
    int _depth = 0;
};

}

// A null root gives an empty registry. The pointers do not own their assets, so the map must not
// outlive the graph it was built from.
ConfigRegistry::Registry ConfigRegistry::Build(engine::Object* root) {
    RegistryWalker walker;
    walker.Enter(root);
    return std::move(walker.Registry);
}

std::string ConfigRegistry::Key(const engine::Asset& asset) {
    return std::string(engine::TypeInfo::Of(asset).ShortName()) + ":" + std::string(asset.AssetName());
}

// The typeid of a reference to a polymorphic object is its most derived type, so a game class
// derived from an engine asset counts as the game's.
bool ConfigRegistry::IsConfigurationAsset(const engine::Object& object) {
    return engine::Cast<engine::Asset>(&object) != nullptr && IsInGameNamespace(typeid(object));
}

}
