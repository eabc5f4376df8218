#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

/// The diary's button: a tap opens the diary.
class DiaryButtonUI final : public BehaviourWithPlayerProfile {
public:
    void OnShow();

    /// Shows the diary of the current profile as a popup; nothing without one.
    static void OpenDiary();
};

}
