#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class Text;

/// The chain offer's button on the main screen: how many links are taken, and a badge while the open link is free.
/// Building it starts the next chain when one is due; it goes when the chain ends.
class ChainOfferButton final : public RefreshableUI {
public:
    Handle<Text> TimerText;
    Handle<SceneObject> Budge;

    void Refresh() override;
    void OnShow();

private:
    void WhenCreated() override;
    void RefreshProgress();
};

}
