#pragma once

#include "engine/object/Log.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The rows of a downloaded sheet with its first row as captions, read column by column.
class GoogleDocsCsv final {
public:
    std::vector<std::string> Headers;
    std::vector<std::vector<std::string>> Rows;

    explicit GoogleDocsCsv(const std::vector<std::vector<std::string>>& rows);

    /// The cells of a column from the first data row, up to the first that is missing, empty or "-".
    std::vector<std::string> GetColumn(const std::string& caption) const;
    std::vector<std::string> GetColumn(int index, int fromRow) const;

    /// The same converted; a cell that does not convert is logged and ends the column.
    template <class T>
    std::vector<T> GetColumn(int index, int fromRow, const std::string& removeOccurecies) const;
    template <class T>
    std::vector<T> GetColumn(const std::string& caption) const {
        return GetColumn<T>(IndexOf(caption), 0, "");
    }

private:
    int IndexOf(const std::string& caption) const;
    static std::string WithoutOccurrences(std::string text, const std::string& removed);
    static std::optional<int> ToValue(const std::string& text, int*);
    static std::optional<float> ToValue(const std::string& text, float*);
    static std::optional<std::string> ToValue(const std::string& text, std::string*) { return text; }
};

template <class T>
std::vector<T> GoogleDocsCsv::GetColumn(int index, int fromRow, const std::string& removeOccurecies) const {
    std::vector<T> values;
    int position = 0;
    for (const std::string& cell : GetColumn(index, fromRow)) {
        const std::optional<T> value = ToValue(WithoutOccurrences(cell, removeOccurecies), static_cast<T*>(nullptr));
        if (!value) {
            engine::Log::Error("Failed parse " + std::to_string(index) + ", " + std::to_string(position));
            engine::Log::Error("\"" + cell + "\" is not in a correct format.");
            break;
        }
        values.push_back(*value);
        position += 1;
    }
    return values;
}

}
