#pragma once

namespace game {

/// Covers the screen and swallows every touch until each Show has had its Hide. Needs GameManagers.
namespace InputBlockerUI {

void Show();
/// One too many is harmless.
void Hide();
void Refresh();
/// Whether some Show is still waiting for its Hide.
bool IsShown();
/// Makes the blocker, under GameManagers, unless it exists.
void CheckInstance();

}

}
