#pragma once

#include "server/ServerRequest.h"

#include <string>
#include <string_view>

/// The small HTML pages on which a player (or a test) pays for an order or cancels it.
namespace server::PaymentPages {

/// Text for an HTML page: the five characters that could open markup are written as entities.
std::string Escaped(std::string_view text);
/// A whole page with its title as heading; the body is markup already.
ServerReply Page(std::string_view title, std::string_view body);
/// The page of a payment that waits: what it pays for (markup), then a "Pay" and a "Cancel" button that post to
/// /path?query.
ServerReply Waiting(std::string_view title, std::string_view what, std::string_view path, const std::string& query);
/// The page of a payment that is paid or cancelled: its status, what it paid for (markup) and the way back to the game.
ServerReply Settled(std::string_view status, std::string_view what);

}
