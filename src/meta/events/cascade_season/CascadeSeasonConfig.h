#pragma once

#include "engine/render/Sprite.h"
#include "meta/events/EventActiveByTimeConfig.h"

namespace game {

/// The cascade season's clock: a long period of launches, one a season, that the server knows by its first start
/// and length alone, so a list of launches is refused.
class CascadeSeasonConfig final : public EventActiveByTimeConfig {
public:
    Ref<Sprite> PointsIcon;  ///< The icon of the season points reward.

    /// Refuses a list of launches, then runs the base's check.
    void OnPreprocessBuild() override;
    /// The same refusal when the content is read and checked.
    void CheckContent() const;

private:
    void RefuseSchedule() const;
};

}
