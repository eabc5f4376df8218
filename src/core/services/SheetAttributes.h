#pragma once

#include <string>
#include <vector>

/// Marks on configuration fields that tell the configuration tooling where in a spreadsheet their values stand. The
/// game only carries them.
namespace game {

/// A table of a sheet.
struct SheetTableAttribute {
    std::string SheetId;
    std::string Range;
    std::vector<int> Columns;
    std::string RangeField;
    std::string ColumnsField;
};

/// One column of a sheet, as a list.
struct SheetCollectionAttribute {
    std::string SheetId;
    std::string Range;
    int Column = 0;
};

/// One cell of a sheet.
struct SheetValueAttribute {
    std::string SheetId;
    std::string Cell;
    std::string CellField;
};

/// Which column of a table's row fills a field.
struct SheetRowValueAttribute {
    int Column = -1;
    std::string ColumnName;
    std::string DefaultValue;
};

}
