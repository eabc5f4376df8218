#pragma once

namespace game {

class AffectArea;

/// Tells the areas of effect that the bot keeps out of from those that it may walk through.
namespace BotV4AreaHarm {

/// An enemy's area is harmful and an ally's is not. One of the level is harmful unless BotV2Config lists it, or it can
/// do nothing but change speed and remove effects.
bool IsHarmful(const AffectArea& area);

}

}
