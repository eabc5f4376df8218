/*
 * Makes clips from the JSON files in the sounds folder, validating each recipe as it loads.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/audio/Synthesiser.h"
#include "engine/reflect/Describe.h"

namespace engine {

namespace {

std::vector<std::string> ClipNames() {
    return Content::List("sounds", ".json");
}

Ref<Asset> LoadClip(const std::string& name) {
    const std::string path = "sounds/" + name + ".json";
    const std::optional<std::string> text = Content::Read(path);
    if (!text) {
        return nullptr;
    }
    // Malformed JSON, unreadable fields and a recipe refused by the constructor all end here, so
    // each message gains the path.
    try {
        SoundRecipe recipe;
        Assets::Read(recipe, Json::Parse(*text));
        return New<AudioClip>(std::move(recipe));
    } catch (const std::exception& error) {
        Throw(path + ": " + error.what());
    }
}

}

DESCRIBE(AudioClip, Asset) {}

ASSET_SOURCE(AudioClip, ClipNames, LoadClip);

AudioClip::AudioClip(SoundRecipe recipe) : _recipe(std::move(recipe)) {
    // Must precede Length, which may divide by the logarithm of Echo: that is 0 for an Echo of 1.
    Synthesiser::Validate(_recipe);
    _length = Synthesiser::Length(_recipe);
}

}
