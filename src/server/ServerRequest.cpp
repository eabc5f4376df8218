#include "server/ServerRequest.h"

#include "server/JsonDepth.h"

namespace server {

std::string ServerRequest::Header(std::string_view lowerCaseName) const {
    auto found = Headers.find(std::string(lowerCaseName));
    return found == Headers.end() ? std::string() : found->second;
}

std::string ServerRequest::QueryValue(std::string_view name) const {
    std::string_view rest = Query;
    while (!rest.empty()) {
        std::size_t end = rest.find('&');
        std::string_view pair = rest.substr(0, end);
        std::size_t equals = pair.find('=');
        if (UrlText::Decode(pair.substr(0, equals)) == name) {
            return equals == std::string_view::npos ? std::string() : UrlText::Decode(pair.substr(equals + 1));
        }
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return {};
}

const Json& ServerRequest::JsonBody() const {
    if (_json) {
        return *_json;
    }
    if (_jsonFault) {
        throw BadRequest(*_jsonFault);
    }
    try {
        return ParseBody();
    } catch (const BadRequest& error) {
        _jsonFault = error.what();
        throw;
    }
}

const Json& ServerRequest::ParseBody() const {
    if (Body.find_first_not_of(" \t\r\n") == std::string::npos) {
        return _json.emplace(Json::object());
    }
    // The parser would stop at a NUL and take what stands before it for the whole body.
    if (Body.find('\0') != std::string::npos) {
        throw BadRequest("the body is not a JSON object");
    }
    if (!JsonDepth::Within(Body)) {
        throw BadRequest("the body nests too deeply");
    }
    Json body = Json::parse(Body, nullptr, false);
    if (!body.is_object()) {
        throw BadRequest("the body is not a JSON object");
    }
    return _json.emplace(std::move(body));
}

ServerReply ServerReply::FromJson(Json body) {
    return Later([body = std::move(body)] { return JsonText(body); });
}

std::string ServerReply::JsonText(const Json& body) {
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

ServerReply ServerReply::Later(std::function<std::string()> writer) {
    ServerReply reply;
    reply._writer = std::move(writer);
    return reply;
}

ServerReply ServerReply::Error(int status, std::string_view message) {
    ServerReply reply = FromJson(Json{{"Error", message}});
    reply.Status = status;
    reply.Finish();
    return reply;
}

void ServerReply::Finish() {
    if (!_writer) {
        return;
    }
    Body = _writer();
    _writer = nullptr;
}

namespace Field {

namespace {

const Json* Find(const Json& body, std::string_view key) {
    auto found = body.find(key);
    return found == body.end() || found->is_null() ? nullptr : &*found;
}

[[noreturn]] void Wrong(std::string_view key, std::string_view type) {
    throw BadRequest(std::string(key) + " must be " + std::string(type));
}

}

std::string Text(const Json& body, std::string_view key) {
    const Json* value = Find(body, key);
    if (!value) {
        return {};
    }
    if (!value->is_string()) {
        Wrong(key, "a text");
    }
    return value->get<std::string>();
}

long long Integer(const Json& body, std::string_view key, long long fallback) {
    const Json* value = Find(body, key);
    if (!value) {
        return fallback;
    }
    if (!value->is_number_integer()) {
        Wrong(key, "a whole number");
    }
    return value->get<long long>();
}

long long Bounded(const Json& body, std::string_view key, long long smallest, long long largest, long long fallback) {
    const long long number = Integer(body, key, fallback);
    if (number < smallest || number > largest) {
        throw BadRequest(std::string(key) + " must be from " + std::to_string(smallest) + " to " +
                         std::to_string(largest));
    }
    return number;
}

bool Flag(const Json& body, std::string_view key) {
    const Json* value = Find(body, key);
    if (!value) {
        return false;
    }
    if (!value->is_boolean()) {
        Wrong(key, "true or false");
    }
    return value->get<bool>();
}

std::vector<std::string> Texts(const Json& body, std::string_view key) {
    const Json* value = Find(body, key);
    if (!value) {
        return {};
    }
    if (!value->is_array()) {
        Wrong(key, "a list of texts");
    }
    std::vector<std::string> texts;
    for (const Json& item : *value) {
        if (!item.is_string()) {
            Wrong(key, "a list of texts");
        }
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

}

namespace UrlText {

namespace {

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return -1;
}

}

std::string Decode(std::string_view text) {
    std::string decoded;
    for (std::size_t index = 0; index < text.size(); ++index) {
        char character = text[index];
        if (character == '%' && index + 2 < text.size() && HexValue(text[index + 1]) >= 0 &&
            HexValue(text[index + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[index + 1]) * 16 + HexValue(text[index + 2]));
            index += 2;
        } else {
            decoded += character == '+' ? ' ' : character;
        }
    }
    return decoded;
}

std::string Encode(std::string_view text) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char character : text) {
        if (std::isalnum(character) || character == '-' || character == '_' || character == '.' || character == '~') {
            encoded += static_cast<char>(character);
        } else {
            encoded += '%';
            encoded += Digits[character >> 4];
            encoded += Digits[character & 15];
        }
    }
    return encoded;
}

}

}
