#pragma once

#include "meta/profile/SaveMessages.h"

#include <optional>
#include <string>

namespace game {

/// The analytics events of saving. A failure that repeats within a minute is counted instead of sent again.
namespace SaveAnalytics {

/// The progress of one copy of the profile, as a conflict compares it.
struct Progress {
    int Level = 0;
    int Gems = 0;
    int Purchases = 0;
};

void SendSaveConflict(ConflictSource source, int version, int cloudVersion, const Progress& local,
                      const Progress& cloud, SaveConflictReason reason, bool isAutoResolveToLocal);
void SendSelectProfile(ConflictSource source, ConflictChoice choice, const Progress& local, const Progress& server);
/// Gives the repeats counted since the last event when an event goes out; nothing when it is held back.
std::optional<int> SaveFailedTechEvent(SaveError error, int version, const std::string& message);

}

}
