#pragma once

#include "meta/events/races/RaceRacerUI.h"

#include <vector>

namespace engine {
class Image;
class Sprite;
}

namespace game {

/// One racer of the crazy race's screen: a runner that glides up its track, its face, name and level, its medal,
/// and at the finish its chest, both in the look of its place.
class CrazyRaceRacerUI final : public RaceRacerUI {
public:
    Handle<engine::Image> MedalImage;
    std::vector<Ref<engine::Sprite>> MedalByPlace;
    Handle<engine::Image> ChestMedalImage;
    Handle<engine::Image> ChestImage;
    std::vector<Ref<engine::Sprite>> ChestByPlace;

    void SetMedal(bool has, int place);
    void SetFinished(bool finished, bool canTake, int place);

private:
    DESCRIBED;
};

}
