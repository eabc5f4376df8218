#pragma once

namespace game {

/// Where a quest of the lab stands; derived from its saved record each time it is asked, never stored.
enum class VirusLabQuestState { Available = 0, InProgress = 1, Completed = 2 };

}
