#pragma once

#include "meta/menu/RefreshableUI.h"

namespace engine {
class Image;
}

namespace game {

class Text;

/// The cumulative offer's button on the main screen: the variant's icon, the time left and a badge while a stage or
/// the daily gift waits. Building it starts the offer; it goes when the offer ends.
class CumulativeOfferButton final : public RefreshableUI {
public:
    Handle<engine::Image> Icon;
    Handle<Text> TimerText;
    Handle<SceneObject> Budge;
    Handle<SceneObject> OfferUI;  ///< The offer screen's template.

    void Refresh() override;
    void OnShow();

private:
    void WhenCreated() override;
    void RefreshTimer();
};

}
