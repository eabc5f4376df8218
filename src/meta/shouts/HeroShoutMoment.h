#pragma once

namespace game {

/// What just happened, to which the hero's shout answers.
enum class HeroShoutMoment { Other = 0, GameStarted = 1, MainLevelsWin = 2, MainLevelsLoose = 3 };

}
