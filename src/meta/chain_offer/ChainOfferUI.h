#pragma once

#include "engine/math/Vector3.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace game {

class ChainOfferElementUI;
class Text;

/// The chain offer's screen: the open link first and the next ones below it, locked; taking the open link slides
/// the others up by one.
class ChainOfferUI final : public BehaviourWithPlayerProfile {
public:
    std::vector<Handle<ChainOfferElementUI>> Elements;  ///< From first to last.
    std::vector<Handle<SceneObject>> ElementLinks;      ///< Between neighbouring link views.
    Handle<Text> TimerText;
    float MoveTime = 0.3f;
    std::vector<engine::Vector3> ElementPositions;

    void RefreshElements();
    void RefreshLinks();
    void OnCollect();

private:
    void WhenCreated() override;
    void RefreshTimer();
    void MoveElements();
    void FinishMove();
};

}
