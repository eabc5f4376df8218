/*
 * Splits a sheet into captions and data rows, then serves cells by column. A caption is resolved
 * to an index first, and the typed reads in the header build on the text read here before
 * stripping and converting each cell. An unknown caption travels as index -1 and ends as an empty
 * column, not as an error.
 */
#include "core/services/GoogleDocsCsv.h"

#include <algorithm>

namespace game {

GoogleDocsCsv::GoogleDocsCsv(const std::vector<std::vector<std::string>>& rows) {
    if (rows.empty()) {
        return;
    }
    Headers = rows.front();
    Rows.assign(rows.begin() + 1, rows.end());
}

std::vector<std::string> GoogleDocsCsv::GetColumn(const std::string& caption) const {
    return GetColumn(IndexOf(caption), 0);
}

std::vector<std::string> GoogleDocsCsv::GetColumn(int index, int fromRow) const {
    std::vector<std::string> cells;
    if (index < 0) {
        return cells;
    }
    // Rows counts from the first data row, so fromRow 0 is the sheet's second row; a negative
    // fromRow is raised to 0.
    for (std::size_t row = static_cast<std::size_t>(std::max(fromRow, 0)); row < Rows.size(); ++row) {
        const std::vector<std::string>& cellsOfRow = Rows[row];
        if (static_cast<std::size_t>(index) >= cellsOfRow.size()) {
            break;
        }
        const std::string& cell = cellsOfRow[index];
        if (cell.empty() || cell == "-") {
            break;
        }
        cells.push_back(cell);
    }
    return cells;
}

// With duplicate captions the leftmost column wins.
int GoogleDocsCsv::IndexOf(const std::string& caption) const {
    const auto found = std::find(Headers.begin(), Headers.end(), caption);
    return found == Headers.end() ? -1 : static_cast<int>(found - Headers.begin());
}

std::string GoogleDocsCsv::WithoutOccurrences(std::string text, const std::string& removed) {
    // An empty pattern matches everywhere and erases nothing, so the loop below would never end.
    if (removed.empty()) {
        return text;
    }
    std::size_t position = 0;
    while ((position = text.find(removed, position)) != std::string::npos) {
        // The search resumes at the cut, so a match formed across it stays: removing "ab" from
        // "aabb" leaves "ab".
        text.erase(position, removed.size());
    }
    return text;
}

// The unused pointer selects the overload by type. The whole text must be consumed: "12" converts,
// while "12x", " 12", "+12" and an out-of-range number give none.
std::optional<int> GoogleDocsCsv::ToValue(const std::string& text, int*) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> GoogleDocsCsv::ToValue(const std::string& text, float*) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}
