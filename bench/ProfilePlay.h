#pragma once

namespace game {

class PlayerProfile;

/// A play-hour on the live profile of a booted game: levels won, their statistics and gold, mails, heroes, marks.
void PlayAnHour(PlayerProfile& profile);

}
