#pragma once

#include "engine/object/Statics.h"
#include "engine/reflect/Asset.h"
#include "engine/reflect/Codec.h"

namespace engine {

/// Where the assets of one type come from when they are not JSON under configs/: sprites, sounds, texts.
struct AssetSource {
    TypeInfo& (*Type)();
    /// Every name that it can load.
    std::vector<std::string> (*Names)();
    /// Empty when it has nothing of that name. Throws when the file is bad.
    Ref<Asset> (*Load)(const std::string& name);
};

/// The store of assets: one shared object a name, kept until a restart. "Enemies/Walker" is the file
/// configs/Enemies/Walker.json. Assets may refer to each other in cycles. A fault in a file is logged with its place.
namespace Assets {

Ref<Asset> Load(const TypeInfo& type, std::string_view name);
Ref<Asset> Require(const TypeInfo& type, std::string_view name);
std::vector<Ref<Asset>> LoadAll(const TypeInfo& type);
void LoadAsync(const TypeInfo& type, std::string name, std::function<void(Ref<Asset>)> done);
void Read(void* value, const Codec& codec, const Json& json);

/// Makes an asset loadable by name until the next restart, ahead of any file.
void Add(std::string name, const Ref<Asset>& asset);
bool AddSource(AssetSource source);
std::vector<AssetSource>& Sources();

/// Empty, with nothing logged, when there is no T of that name.
template <class T>
Ref<T> Load(std::string_view name) {
    return Cast<T>(Load(TypeOf<T>(), name));
}

/// Throws when there is no T of that name.
template <class T>
Ref<T> Require(std::string_view name) {
    return Cast<T>(Require(TypeOf<T>(), name));
}

/// Calls back at the start of the next frame, with what Load gives.
template <class T>
void LoadAsync(std::string name, std::function<void(Ref<T>)> done) {
    LoadAsync(TypeOf<T>(), std::move(name),
              [done = std::move(done)](const Ref<Asset>& asset) { done(Cast<T>(asset)); });
}

/// Every asset of the content that is a T, in the order of their names.
template <class T>
std::vector<Ref<T>> LoadAll() {
    std::vector<Ref<T>> assets;
    for (const Ref<Asset>& asset : LoadAll(TypeOf<T>())) {
        assets.push_back(Cast<T>(asset));
    }
    return assets;
}

/// Overwrites a value in place from JSON, as strictly as a content file is read. Throws all that is wrong.
template <class T>
void Read(T& value, const Json& json) {
    Read(&value, CodecOf<T>(), json);
}

/// Makes an object from text written as in a content file. Throws all that is wrong.
template <class T>
Ref<T> Parse(std::string_view text) {
    Ref<T> object;
    Read(object, Json::Parse(text));
    return object;
}

}

}

/// Declares where a type's assets come from: `ASSET_SOURCE(Sprite, SpriteNames, LoadSprite);`.
#define ASSET_SOURCE(Type, names, load)                                                                                \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(source) =                                                         \
        ::engine::Assets::AddSource({&::engine::TypeOf<Type>, names, load})
