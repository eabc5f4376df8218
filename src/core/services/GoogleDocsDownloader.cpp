/*
 * Fetches a sheet as CSV and, depending on the mode, rewrites it as JSON. Line breaks inside
 * quoted fields are escaped before anything else, because the later steps split the text into
 * lines and would otherwise tear such fields apart. Both JSON forms take the first kept row as
 * field names and the second as wrappers, the characters put around each value of that column. The
 * parsers drop rows of a different width, which lets the JSON code index names, wrappers and cells
 * by the same column number.
 */
#include "core/services/GoogleDocsDownloader.h"

#include "engine/format/Text.h"
#include "engine/net/Http.h"
#include "engine/object/Log.h"

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace game {

namespace {

constexpr const char* HeaderError =
    "Invalid header data: first line should contains field names, second line - pair of wrapping chars.";

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    std::size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        // Stepping past the inserted text keeps it from being matched again: four quotes halved
        // this way give two, not one.
        position += to.size();
    }
}

std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

/// The end (past the closing quote) of a quoted run opening at `start`: a quote, characters other than a quote or
/// doubled quotes, a quote. The longest such run wins, so a doubled quote at the end may give up its first half as the
/// closing one. None when the run is not closed.
std::optional<std::size_t> QuotedRunEnd(const std::string& text, std::size_t start) {
    std::optional<std::size_t> lastPair;
    std::size_t position = start + 1;
    while (position < text.size()) {
        if (text[position] != '"') {
            position += 1;
            continue;
        }
        if (position + 1 < text.size() && text[position + 1] == '"') {
            lastPair = position;
            position += 2;
            continue;
        }
        return position + 1;
    }
    // The text ended without a lone quote, so the last doubled one is split: for "a"" the run is
    // "a" and the final quote stays outside.
    if (lastPair) {
        return *lastPair + 1;
    }
    return std::nullopt;
}

/// The value of a cell with its wrapper: the wrapper's first character, the text and its second.
std::string Wrapped(const std::string& wrapper, const std::string& cell) {
    // Wrapper [] turns 1,2 into [1,2]. With no wrapper the cell goes out raw, and an empty one
    // becomes 0 so that the member still has a value; under a "" wrapper an empty cell stays an
    // empty string.
    std::string value = wrapper.empty() ? cell : wrapper.substr(0, 1) + cell + wrapper.substr(1, 1);
    return value.empty() ? "0" : value;
}

bool IsIgnored(const std::string& wrapper) {
    return engine::Text::ToLower(wrapper) == "ignore";
}

// An empty wrapper means a raw value. Anything else unlisted throws, which abandons the whole
// conversion rather than one column.
void CheckWrapper(const std::string& wrapper, const std::string& field) {
    if (wrapper.empty() || wrapper == "[]" || wrapper == "{}" || wrapper == "\"\"" || IsIgnored(wrapper)) {
        return;
    }
    throw std::runtime_error("Invalid wrapper data for \"" + field + "\" field.");
}

/// The members of one object: "name":value for every column that is not ignored.
std::string Members(const std::vector<std::string>& names, const std::vector<std::string>& wrappers,
                    const std::vector<std::string>& cells) {
    std::string members;
    for (std::size_t column = 0; column < names.size() && column < cells.size(); ++column) {
        if (IsIgnored(wrappers[column])) {
            continue;
        }
        // Testing the text built so far, not the column number, avoids a leading comma when the
        // first columns are ignored.
        members += members.empty() ? "" : ",";
        members += "\"" + names[column] + "\":" + Wrapped(wrappers[column], cells[column]);
    }
    return members;
}

std::vector<std::string> Lines(const std::string& data) {
    std::vector<std::string> lines;
    std::istringstream stream(data);
    std::string line;
    while (std::getline(stream, line)) {
        // getline splits at \n only, so the \r of a Windows line ending would otherwise stick to
        // the last field.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

}

std::optional<std::string> GoogleDocsDownloader::Download(const std::string& url, JsonMode mode) {
    if (url.empty()) {
        return std::nullopt;
    }
    const std::string address = ExportAddress(url);
    std::optional<engine::HttpResponse> answer;
    engine::Http::Send(engine::HttpRequest::Get(address),
                       [&answer](const engine::HttpResponse& response) { answer = response; });
    // Blocks the calling thread until the callback fills answer. The callback holds a reference to
    // that local, so the function must not return before it has run.
    while (!answer) {
        engine::Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A failed request and a malformed header both end here as a logged exception and an empty
    // result.
    try {
        if (answer->Result != engine::HttpResult::Success) {
            throw std::runtime_error("\"" + address + "\": " + answer->Error);
        }
        return Convert(FixMultilineFields(answer->Text), mode);
    } catch (const std::exception& exception) {
        engine::Log::Exception(exception);
        return std::nullopt;
    }
}

std::string GoogleDocsDownloader::Convert(const std::string& text, JsonMode mode) {
    switch (mode) {
    case JsonMode::Array:
        return ConvertToArrayJson(text);
    case JsonMode::Dictionary:
        return ConvertToDictJson(text);
    case JsonMode::None:
        break;
    }
    return text;
}

std::string GoogleDocsDownloader::ExportAddress(const std::string& url) {
    std::string address = url;
    // The marks go first so that the only question mark left is the one the replacement brings:
    // /edit#gid=7 becomes /editgid=7, then /export?format=csv&gid=7.
    std::erase(address, '#');
    std::erase(address, '?');
    ReplaceAll(address, "/edit", "/export?format=csv&");
    if (!address.starts_with(URL_ROOT)) {
        address = URL_ROOT + address;
    }
    return address;
}

std::string GoogleDocsDownloader::FixMultilineFields(const std::string& text) {
    std::string fixed;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t quote = text.find('"', position);
        if (quote == std::string::npos) {
            break;
        }
        const std::optional<std::size_t> end = QuotedRunEnd(text, quote);
        fixed += text.substr(position, quote - position);
        // An unclosed quote is copied as plain text and the scan goes on right behind it, so later
        // quoted fields are still found.
        if (!end) {
            fixed += '"';
            position = quote + 1;
            continue;
        }
        std::string field = text.substr(quote, *end - quote);
        // The pair is replaced before the single \n, or a stray \r would remain. The result is a
        // backslash and an n, which no longer splits the line and reads as a line break inside a
        // JSON string.
        ReplaceAll(field, "\r\n", "\\n");
        ReplaceAll(field, "\n", "\\n");
        fixed += field;
        position = *end;
    }
    fixed += text.substr(std::min(position, text.size()));
    return fixed;
}

// Splits at commas outside quoted runs: a,"b,c",d gives a / b,c / d. A run counts only if its
// quote is the field's very first character. An empty line still yields one empty field, and a
// trailing comma adds one at the end.
std::vector<std::string> GoogleDocsDownloader::ParseCsvLine(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t end = line.find(',', start);
        if (start < line.size() && line[start] == '"') {
            if (const std::optional<std::size_t> quoted = QuotedRunEnd(line, start)) {
                end = *quoted;
            }
        }
        end = std::min(end, line.size());
        std::string field = Trim(line.substr(start, end - start));
        // Trimming came before this, so spaces inside the quotes survive.
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
            field = field.substr(1, field.size() - 2);
        }
        // Doubled quotes are halved after the outer pair is gone: six quotes in the CSV become
        // four, then the two-character wrapper "".
        ReplaceAll(field, "\"\"", "\"");
        fields.push_back(field);
        // The next field begins after the next comma; what follows a quoted run up to it is dropped.
        const std::size_t comma = line.find(',', end);
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return fields;
}

std::vector<std::vector<std::string>> GoogleDocsDownloader::CsvToArray(const std::string& data) {
    std::vector<std::vector<std::string>> rows;
    std::string lastKept;
    int number = 0;
    for (const std::string& line : Lines(data)) {
        number += 1;
        std::vector<std::string> fields = ParseCsvLine(line);
        if (fields.empty()) {
            continue;
        }
        // The first row sets the width for all others. The number logged counts lines after
        // multiline fields were joined, so it can be lower than the line in the raw download.
        if (!rows.empty() && fields.size() != rows.front().size()) {
            engine::Log::Error("Invalid csv line, skipping. (line " + std::to_string(number) + ") \n" + line + "\n" +
                               lastKept);
            continue;
        }
        lastKept = line;
        rows.push_back(std::move(fields));
    }
    return rows;
}

// Keys each row by its first cell, which is left out of the stored values. Rows without a key are
// skipped silently, and the first row with one sets the width. A repeated key replaces the earlier
// values.
engine::OrderedMap<std::string, std::vector<std::string>> GoogleDocsDownloader::CsvToDict(const std::string& data) {
    engine::OrderedMap<std::string, std::vector<std::string>> entries;
    std::optional<std::size_t> count;
    for (const std::string& line : Lines(data)) {
        std::vector<std::string> fields = ParseCsvLine(line);
        if (fields.empty() || fields.front().empty()) {
            continue;
        }
        if (count && fields.size() != *count) {
            engine::Log::Warning("Invalid csv line, skipping.");
            continue;
        }
        count = fields.size();
        entries[fields.front()] = std::vector<std::string>(fields.begin() + 1, fields.end());
    }
    return entries;
}

// Names id,name with an empty and a "" wrapper turn the row 7,Bob into [{"id":7,"name":"Bob"}].
// Two header rows alone give [].
std::string GoogleDocsDownloader::ConvertToArrayJson(const std::string& data) {
    const std::vector<std::vector<std::string>> rows = CsvToArray(data);
    if (rows.size() < 2) {
        throw std::runtime_error(HeaderError);
    }
    const std::vector<std::string>& names = rows[0];
    const std::vector<std::string>& wrappers = rows[1];
    for (std::size_t column = 0; column < names.size(); ++column) {
        CheckWrapper(wrappers[column], names[column]);
    }
    std::string json = "[";
    for (std::size_t row = 2; row < rows.size(); ++row) {
        json += row > 2 ? ",{" : "{";
        json += Members(names, wrappers, rows[row]) + "}";
    }
    return json + "]";
}

// Relies on the map keeping insertion order, since the names and wrappers are simply its first two
// entries. Under the name hp with an empty wrapper, the row k1,5 becomes {"k1":{"hp":5}}.
std::string GoogleDocsDownloader::ConvertToDictJson(const std::string& data) {
    const auto entries = CsvToDict(data);
    if (entries.size() < 2) {
        throw std::runtime_error(HeaderError);
    }
    auto entry = entries.begin();
    const std::string keyColumn = entry->first;
    const std::vector<std::string> names = entry->second;
    ++entry;
    // Keys are written in quotes below whatever the sheet says, so the key column accepts no other
    // wrapper, not even an empty one.
    if (entry->first != "\"\"") {
        throw std::runtime_error("Invalid wrapper data for \"" + keyColumn +
                                 "\" field: it should be wrapped with \"\".");
    }
    const std::vector<std::string> wrappers = entry->second;
    for (std::size_t column = 0; column < names.size(); ++column) {
        CheckWrapper(wrappers[column], names[column]);
    }
    std::string json = "{";
    bool first = true;
    for (++entry; entry != entries.end(); ++entry) {
        json += first ? "" : ",";
        json += "\"" + entry->first + "\":{" + Members(names, wrappers, entry->second) + "}";
        first = false;
    }
    return json + "}";
}

}
