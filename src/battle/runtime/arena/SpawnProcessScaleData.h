#pragma once

namespace game {

/// One step in scaling the amount and the pace of a wave's enemies.
struct SpawnProcessScaleData {
    float Scale = 0.0f;  ///< Negative: this step does nothing.
    float SpawnIntervalScale = 1.0f;
    bool KeepProcessDuration = false;
};

}
