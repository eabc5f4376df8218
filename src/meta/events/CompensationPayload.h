#pragma once

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Serializer.h"

#include <exception>
#include <optional>
#include <string>

namespace game {

/// The payload of the mail that ends an event's launch: the event's own record, written and read as the engine's JSON
/// form of it (its fields as named members), and read back when the mail is opened.
namespace CompensationPayload {

template <class Data>
std::string Write(const Data& data) {
    return engine::Serializer::Write(data).Dump();
}

/// Throws for a text that does not read.
template <class Data>
Data Parse(const std::string& text) {
    Data data;
    engine::Serializer::Read(data, Json::Parse(text));
    return data;
}

/// The record that fromJson reads from the text; none for a text that does not read, which is logged as what (for
/// example "A survival compensation") "that does not read".
template <class Data>
std::optional<Data> Read(const std::string& text, const char* what,
                         Data (*fromJson)(const std::string&) = &Parse<Data>) {
    try {
        return fromJson(text);
    } catch (const std::exception& error) {
        Log::Error(engine::Format("{0} that does not read: {1}", what, error.what()));
        return std::nullopt;
    }
}

}

}
