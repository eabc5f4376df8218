#pragma once

#include "server/ServerRequest.h"

#include <string>

/// The public card of a player as the server keeps and hands it out: its members, their types and their order are
/// those the game reads. A card is checked member by member before it is stored, so that no later reader meets a
/// card it cannot parse.
namespace server::PlayerCard {

/// The card of an id that has published nothing.
Json Empty(const std::string& playerId);
/// The members of a published card that have the right types, on top of an empty card; the id is always the given
/// one. Throws BadRequest when the value is not an object.
Json Checked(const Json& published, const std::string& playerId);
/// A stored card; an unreadable one reads as an empty card.
Json Parse(const std::string& stored, const std::string& playerId);
/// The JSON text of a stored card, which was checked when it was stored, or of an empty card when there is none.
std::string Text(const std::string& stored, const std::string& playerId);

}
