#pragma once

#include "engine/reflect/Asset.h"
#include "modes/virus_lab/quests/IVirusLabQuestTarget.h"

#include <cstdint>

namespace game {

/// A tag by which the lab's content finds placed objects: doors, characters, spawn points, farms, focus markers. Tagged
/// objects save their positions, and random-quest groups their records, under its id. A quest may name a tag as whom
/// the hero should talk to: any character that carries it.
class VirusLabTagConfig final : public Asset, public IVirusLabQuestTarget {
public:
    std::int32_t TagId = 0;  ///< Unique among the tags and stable across versions: the saved model refers to it.
};

}
