#pragma once

#include "engine/object/OrderedMap.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// Fetches a sheet of an online spreadsheet as CSV and turns it into rows or JSON for the configuration tooling.
/// Nothing in the running game calls it.
class GoogleDocsDownloader final {
public:
    /// The spreadsheet service's document root.
    static constexpr const char* URL_ROOT = "https://docs.google.com/spreadsheets/d/";

    enum class JsonMode { None = 0, Array = 1, Dictionary = 2 };

    /// A sheet's edit link (or the part from the document id on) as CSV, or converted; none on any failure, which is
    /// logged. It waits for the answer, as a tool may.
    static std::optional<std::string> Download(const std::string& url, JsonMode mode);

    /// The export address of a sheet's link.
    static std::string ExportAddress(const std::string& url);
    /// Puts every record of the text on one line: line breaks inside quoted fields become backslash and n.
    static std::string FixMultilineFields(const std::string& text);
    static std::vector<std::string> ParseCsvLine(const std::string& line);
    static std::vector<std::vector<std::string>> CsvToArray(const std::string& data);
    static engine::OrderedMap<std::string, std::vector<std::string>> CsvToDict(const std::string& data);
    /// Throws with the reason when the header or a wrapper is malformed.
    static std::string ConvertToArrayJson(const std::string& data);
    static std::string ConvertToDictJson(const std::string& data);

private:
    static std::string Convert(const std::string& text, JsonMode mode);
};

}
