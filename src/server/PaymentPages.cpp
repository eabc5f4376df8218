/*
 * Builds the payment pages as strings of HTML with inline styles. Waiting and Settled both compose
 * their part and hand it to Page, which wraps it in the document. Text from outside has to pass
 * through Escaped before it becomes part of a body, because Page inserts what it gets as it
 * stands.
 */
#include "server/PaymentPages.h"

namespace server::PaymentPages {

namespace {

/// A button that posts to /path?query&action=action.
std::string Button(std::string_view path, const std::string& query, std::string_view action, std::string_view label) {
    return "<form method=\"post\" action=\"/" + std::string(path) + "?" + query + "&action=" + std::string(action) +
           "\" style=\"display:inline\"><button id=\"" + std::string(action) +
           "\" style=\"font-size:2em;margin:1em\">" + std::string(label) + "</button></form>";
}

}

// Works in one pass over the input, so an ampersand it writes is not escaped again: "a<b" becomes
// "a&lt;b".
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (char character : text) {
        switch (character) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}

// The title lands in the markup twice, unescaped, so a caller escapes a title that is not its own
// literal, as Settled does with the status.
ServerReply Page(std::string_view title, std::string_view body) {
    ServerReply reply;
    reply.ContentType = "text/html; charset=utf-8";
    reply.Body = "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + std::string(title) +
                 "</title></head><body style=\"font-family:sans-serif;text-align:center\"><h1>" + std::string(title) +
                 "</h1>" + std::string(body) + "</body></html>";
    return reply;
}

ServerReply Waiting(std::string_view title, std::string_view what, std::string_view path, const std::string& query) {
    return Page(title, std::string(what) + Button(path, query, "pay", "Pay") + Button(path, query, "cancel", "Cancel"));
}

ServerReply Settled(std::string_view status, std::string_view what) {
    return Page("Payment " + Escaped(status), std::string(what) + "<p>You can return to the game.</p>");
}

}
