#pragma once

#include "core/math/MinMax.h"
#include "core/services/GoogleDocsCsv.h"
#include "core/services/GoogleDocsDownloader.h"
#include "core/services/SheetConfig.h"

#include <stdexcept>
#include <vector>

namespace game {

/// A table of values by rarity and level from one sheet: a column a rarity, a line a level.
template <class T>
class ValueByRarityAndLevelConfig : public SheetConfig {
public:
    /// One rarity's column.
    struct Values {
        std::vector<T> List;
    };

    MinMaxInt Columns;  ///< The first and the past-the-last column.
    int FromLine = 0;   ///< The first data line of values.
    std::vector<Values> ValuesByRarity;

    /// Downloads the sheet and replaces the table; a failed download leaves it as it was.
    void SyncWithGoogleSheets() override {
        const std::optional<std::string> text =
            GoogleDocsDownloader::Download(SheetUrl(), GoogleDocsDownloader::JsonMode::None);
        if (!text) {
            throw std::runtime_error("The sheet " + SheetUrl() + " could not be downloaded");
        }
        const GoogleDocsCsv csv(GoogleDocsDownloader::CsvToArray(*text));
        std::vector<Values> table;
        for (int column = Columns.Min; column < Columns.Max; ++column) {
            table.push_back({TransformList(csv.GetColumn<T>(column, FromLine, "%"))});
        }
        ValuesByRarity = std::move(table);
        SheetConfig::SyncWithGoogleSheets();
    }

    /// A derived table may interpolate or reshape a column; this one keeps it.
    virtual std::vector<T> TransformList(std::vector<T> list) const { return list; }
};

}
