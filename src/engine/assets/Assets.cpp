/*
 * Finds assets by type and name, and keeps those it loads in maps until the reset. A request tries
 * the added assets, the source for its type, the configs, and last the sources of subtypes; Load
 * then drops a result of the wrong type. A config is parsed as a chain of files linked by $base,
 * created, stored in its map and only then filled, so that references in cycles find it. The reset
 * cuts references between assets before it clears the maps.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Content.h"
#include "engine/assets/ContentReader.h"
#include "engine/object/Log.h"
#include "engine/reflect/Walker.h"
#include "engine/scene/Loop.h"

#include <map>

namespace engine::Assets {
namespace {

using AssetsByName = std::map<std::string, Ref<Asset>, std::less<>>;

/// One file in the chain of an asset's bases.
struct ConfigFile {
    std::string Path;
    /// Shared with the parsed file when it names no base.
    std::shared_ptr<const Json> Values;
};

AssetsByName added;
AssetsByName configs;
// Keyed by the source's type rather than the requested one, so requests for a type and its
// subtypes share one object.
std::map<const TypeInfo*, AssetsByName> bySource;

/// Cuts the references between assets, which may form cycles that no count would ever free.
class CycleBreaker final : public Walker {
public:
    void VisitReference(void* value, const Codec::Reference& reference) override {
        // The base call comes first, while the reference still points at its object.
        Walker::VisitReference(value, reference);
        if (Cast<Asset>(reference.Get(value))) {
            reference.Set(value, nullptr);
        }
    }
};

// The map still holds every config while references are cut, so none of them is destroyed under
// the walker.
ON_RESET {
    CycleBreaker breaker;
    for (const auto& [name, asset] : configs) {
        if (asset) {
            breaker.VisitObject(*asset);
        }
    }
    added.clear();
    configs.clear();
    bySource.clear();
}

// Lets the reader turn a name in JSON into an asset through Load. The constant exists to make this
// call during static initialisation.
[[maybe_unused]] const bool resolvesNames = Reader::SetAssetLoader(
    [](const TypeInfo& type, const std::string& name) -> Ref<Object> { return Load(type, name); });

Ref<Asset> FindIn(const AssetsByName& assets, std::string_view name) {
    const auto found = assets.find(name);
    return found == assets.end() ? nullptr : found->second;
}

const AssetSource* SourceOf(const TypeInfo& type) {
    // Where several sources fit, the one registered first wins.
    for (const AssetSource& source : Sources()) {
        if (type.DerivesFrom(source.Type())) {
            return &source;
        }
    }
    return nullptr;
}

Ref<Asset> LoadFromSource(const AssetSource& source, const std::string& name) {
    AssetsByName& assets = bySource[&source.Type()];
    Ref<Asset> asset = FindIn(assets, name);
    if (asset) {
        return asset;
    }
    // A bad file becomes a log line and an empty result. Nothing is stored then, so the next
    // request tries again.
    try {
        asset = source.Load(name);
    } catch (const std::exception& exception) {
        Log::Error(source.Type().Name() + " \"" + name + "\": " + exception.what());
    }
    if (asset) {
        asset->SetAssetPath(name);
        assets[name] = asset;
    }
    return asset;
}

/// The file's values but its base, which is no field of the asset.
std::shared_ptr<const Json> WithoutBase(std::shared_ptr<const Json> values) {
    if (!values->Find("$base")) {
        return values;
    }
    // The parsed values are shared and constant, so the key is removed from a copy.
    Json fields = *values;
    fields.Remove("$base");
    return std::make_shared<const Json>(std::move(fields));
}

/// The asset's own file first, then its base, and so on; empty when it has no file.
std::vector<ConfigFile> ParseWithBases(const std::string& name) {
    std::vector<ConfigFile> chain;
    for (std::string next = name; !next.empty();) {
        std::string path = "configs/" + next + ".json";
        // If A is built on B and B on A, the third step finds A's path in the chain and throws
        // instead of going round forever.
        if (std::ranges::count(chain, path, &ConfigFile::Path) > 0) {
            Throw(path + ": $base: The asset is built on itself");
        }
        const std::shared_ptr<const Json> values =
            chain.empty() ? ContentReader::ParseFile(path) : ContentReader::ParseBase(path);
        // Only a missing base is an error. A missing first file leaves the chain empty, which
        // means that no such config exists.
        if (!values && !chain.empty()) {
            Throw(chain.back().Path + ": $base: There is no asset named \"" + next + "\"");
        }
        if (!values) {
            break;
        }
        const Json& base = (*values)["$base"];
        if (!base.IsNull() && !base.IsText()) {
            Throw(path + ": $base: Expected the name of an asset");
        }
        next = base.IsNull() ? "" : base.AsText();
        chain.push_back({std::move(path), WithoutBase(values)});
    }
    return chain;
}

Ref<Asset> CreateConfig(const std::vector<ConfigFile>& chain, ContentReader& reader) {
    // The nearest file with a $type decides, so an asset may leave it out and take that of its
    // base.
    const auto typed = std::ranges::find_if(chain, [](const ConfigFile& file) { return file.Values->Find("$type"); });
    Ref<Asset> asset;
    reader.At("$type", [&] {
        asset = Cast<Asset>(Reader::Create(TypeOf<Asset>(), typed == chain.end() ? Json() : *typed->Values));
    });
    return asset;
}

void FillConfig(Asset& asset, const std::vector<ConfigFile>& chain, ContentReader& reader) {
    const TypeInfo& type = TypeInfo::Of(asset);
    // The farthest base is read first, so that nearer files overwrite it: in a chain of three,
    // index 2, then 1, then the asset's own file at 0. The chain must not be empty, or the size
    // less one would wrap around.
    for (size_t index = chain.size() - 1; index > 0; --index) {
        reader.SetSource(chain[index].Path);
        reader.At("", [&] { reader.ReadFields(RecordOf(asset), type, *chain[index].Values); });
    }
    reader.SetSource(chain.front().Path);
    reader.At("", [&] { reader.ReadRecord(RecordOf(asset), type, *chain.front().Values); });
}

Ref<Asset> LoadConfig(const std::string& name) {
    std::vector<ConfigFile> chain;
    try {
        chain = ParseWithBases(name);
    } catch (const Error& error) {
        Log::Error(error.what());
    }
    // Also taken after an error above, as the assignment to the chain was never made.
    if (chain.empty()) {
        return nullptr;
    }

    ContentReader::LoadScope scope;
    ContentReader reader(chain.front().Path);
    const Ref<Asset> asset = CreateConfig(chain, reader);
    if (asset) {
        asset->SetAssetPath(name);
        // Stored before its fields are read: an asset that refers back to this one then finds it
        // here instead of loading it again without end.
        configs[name] = asset;
        FillConfig(*asset, chain, reader);
    }
    if (reader.Faults().empty()) {
        // The check may run after this function has returned, so it owns the asset and the path
        // and makes a reader of its own.
        scope.CheckLater([asset, path = chain.front().Path] {
            ContentReader checker(path);
            checker.Check(*asset);
            checker.LogFaults();
        });
    }
    // Faults are logged, but the asset stays stored and is returned with what could be read.
    reader.LogFaults();
    return asset;
}

Ref<Asset> LoadAnyType(const TypeInfo& type, std::string_view name) {
    // An added asset of an unsuitable type does not hide a file of the same name.
    if (Ref<Asset> asset = FindIn(added, name); asset && type.Accepts(*asset)) {
        return asset;
    }
    // Tested only after the added assets, whose names need not be paths.
    if (!Content::IsSafePath(name)) {
        return nullptr;
    }
    if (const AssetSource* source = SourceOf(type)) {
        if (Ref<Asset> asset = LoadFromSource(*source, std::string(name))) {
            return asset;
        }
    }
    // Configs are stored by name alone, so this may find one of another type.
    Ref<Asset> asset = FindIn(configs, name);
    asset = asset ? asset : LoadConfig(std::string(name));
    // A field of a base type, such as a texture, also takes what the sources of its subtypes have.
    for (const AssetSource& source : Sources()) {
        if (!asset && &source.Type() != &type && source.Type().DerivesFrom(type)) {
            asset = LoadFromSource(source, std::string(name));
        }
    }
    return asset;
}

}

Ref<Asset> Load(const TypeInfo& type, std::string_view name) {
    const Ref<Asset> asset = LoadAnyType(type, name);
    return asset && type.Accepts(*asset) ? asset : nullptr;
}

Ref<Asset> Require(const TypeInfo& type, std::string_view name) {
    Ref<Asset> asset = Load(type, name);
    if (!asset) {
        Throw("There is no " + type.Name() + " named \"" + std::string(name) + "\"");
    }
    return asset;
}

std::vector<Ref<Asset>> LoadAll(const TypeInfo& type) {
    const AssetSource* source = SourceOf(type);
    std::vector<Ref<Asset>> assets;
    // Without a source, every config has to be loaded to learn its type; those that do not fit
    // come back empty and are left out.
    for (const std::string& name : source ? source->Names() : Content::List("configs", ".json")) {
        if (Ref<Asset> asset = Load(type, name)) {
            assets.push_back(std::move(asset));
        }
    }
    return assets;
}

void LoadAsync(const TypeInfo& type, std::string name, std::function<void(Ref<Asset>)> done) {
    // The type is kept by address and must still exist when the posted call runs.
    Loop::Post([type = &type, name = std::move(name), done = std::move(done)] { done(Load(*type, name)); });
}

void Read(void* value, const Codec& codec, const Json& json) {
    ContentReader reader("JSON");
    reader.ReadValue("", value, codec, json);
    // Faults of reading are thrown first, so the check sees only a value that was read without
    // any.
    reader.ThrowFaults();
    reader.Check(value, codec);
    reader.ThrowFaults();
}

void Add(std::string name, const Ref<Asset>& asset) {
    asset->SetAssetPath(name);
    added[std::move(name)] = asset;
}

bool AddSource(AssetSource source) {
    Sources().push_back(source);
    return true;
}

std::vector<AssetSource>& Sources() {
    static std::vector<AssetSource> sources;
    return sources;
}

}
