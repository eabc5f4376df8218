/*
 * Describes an effect to the reflection system and passes its settings on to Sounds when it is
 * played.
 */
#include "presentation/audio/Sound.h"

#include "engine/reflect/Describe.h"
#include "presentation/audio/Sounds.h"

namespace game {

DESCRIBE_ENUM(SoundChannel, Meta, Battle);
DESCRIBE_ENUM(SoundType, Main, Independent);

DESCRIBE(Sound) {
    FIELD(Audio).Optional();
    FIELD(Channel);
    FIELD(Delay);
    FIELD(Volume);
    FIELD(Type);
    type.Shorthand("Audio");
}

std::vector<std::pair<std::string, int>> SoundTypeExtension::GetDropdownList() {
    // The numbers also index Sounds::VolumeMultiplayers, so a new type needs an entry here and a
    // place in that array.
    return {{"Main", static_cast<int>(SoundType::Main)}, {"Independent", static_cast<int>(SoundType::Independent)}};
}

void Sound::Play() const {
    if (Audio) {
        Sounds::Play(Audio, Channel, Delay, Volume, Type);
    }
}

}
