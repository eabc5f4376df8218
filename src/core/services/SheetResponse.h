#pragma once

#include <string>
#include <vector>

namespace game {

/// One cell of the spreadsheet service's values reply.
struct Cell {
    std::string StringValue;

    /// The text without "%" as a whole number with an optional sign, blanks and thousands separators.
    int AsInt(int defaultValue) const;
    float AsFloat(float defaultValue) const;
    /// "true" or "false" in any case, else a whole number that is not 0.
    bool AsBoolean(bool defaultValue) const;
};

/// One line of the reply, as wide as the widest.
struct Row {
    std::vector<Cell> Cells;

    static Row FromSheetResponse(const std::vector<std::string>& values, int columnsCount);
};

/// The reply's lines.
struct GridData {
    std::vector<Row> Rows;

    static GridData FromSheetResponse(const std::vector<std::vector<std::string>>& values);
};

}
