/*
 * Turns rows of reply text into a rectangular grid whose cells are converted to numbers or
 * booleans only when read. The grid pads short rows with empty cells, and a cell that does not
 * convert yields the caller's default, so gaps and bad text are handled alike.
 */
#include "core/services/SheetResponse.h"

#include "engine/format/Text.h"

#include <algorithm>
#include <charconv>

namespace game {

namespace {

/// The text without "%", blanks at either end and thousands separators.
std::string Cleaned(const std::string& text) {
    std::string cleaned;
    for (const char letter : text) {
        if (letter != '%' && letter != ',') {
            cleaned += letter;
        }
    }
    const std::size_t first = cleaned.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    cleaned = cleaned.substr(first, cleaned.find_last_not_of(" \t") - first + 1);
    // std::from_chars rejects a leading plus, so it goes here: " +1,250% " ends as "1250". The
    // percent sign is dropped without dividing by 100.
    if (!cleaned.empty() && cleaned.front() == '+') {
        cleaned.erase(0, 1);
    }
    return cleaned;
}

template <class T>
bool Parse(const std::string& text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12.5" fails as an int instead of giving 12; overflow
    // fails too.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}

int Cell::AsInt(int defaultValue) const {
    int value = 0;
    return Parse(Cleaned(StringValue), value) ? value : defaultValue;
}

float Cell::AsFloat(float defaultValue) const {
    float value = 0;
    return Parse(Cleaned(StringValue), value) ? value : defaultValue;
}

bool Cell::AsBoolean(bool defaultValue) const {
    const std::string lower = engine::Text::ToLower(StringValue);
    if (lower == "true" || lower == "false") {
        return lower == "true";
    }
    int value = 0;
    return Parse(Cleaned(StringValue), value) ? value != 0 : defaultValue;
}

Row Row::FromSheetResponse(const std::vector<std::string>& values, int columnsCount) {
    Row row;
    for (int column = 0; column < columnsCount; ++column) {
        const bool present = column < static_cast<int>(values.size());
        row.Cells.push_back({present ? values[column] : std::string()});
    }
    return row;
}

GridData GridData::FromSheetResponse(const std::vector<std::vector<std::string>>& values) {
    GridData grid;
    // The widest row is found first: rows of 3 and 1 cells both become 3 wide.
    std::size_t width = 0;
    for (const std::vector<std::string>& row : values) {
        width = std::max(width, row.size());
    }
    for (const std::vector<std::string>& row : values) {
        grid.Rows.push_back(Row::FromSheetResponse(row, static_cast<int>(width)));
    }
    return grid;
}

}
