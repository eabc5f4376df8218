#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Holds what a device test loop would pass to the game: which scenario to play, and whether the run is one. The
/// game itself neither sets nor reads them.
class FirebaseGameLoopTestRunner final : public Component {
public:
    static inline int ScenarioNumber = 0;
    static inline bool IsGameLoopLaunch = false;
    int EditorTestScenario = 0;
};

}
