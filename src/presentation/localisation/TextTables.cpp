/*
 * Reads the tab-separated text tables on first need and answers from that cache until a reset
 * drops it. All passes each file to ReadTable, which gives its content lines to AddRow. The first
 * row of a key goes to Rows and the index, a later one to Repeats, which only Check looks at.
 * Edits to a table are therefore not seen before the next reset.
 */
#include "presentation/localisation/TextTables.h"

#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/format/Text.h"
#include "engine/object/Error.h"
#include "engine/object/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "presentation/localisation/LocalizationMarker.h"

#include <algorithm>
#include <map>
#include <set>

namespace game {

namespace {

struct Row {
    std::string Place;  ///< File and line.
    std::string Key;
    std::vector<std::string> Texts;
};

struct Tables {
    std::vector<Row> Rows;
    std::vector<Row> Repeats;  ///< Of a key that an earlier row has.
    // Positions in Rows. A key in Repeats is here as well, since its first row entered it.
    std::map<std::string, size_t, std::less<>> RowOfKey;
};

std::optional<Tables> cached;

void AddRow(Tables& tables, std::string place, std::string_view line) {
    std::vector<std::string> cells = Text::Split(Text::Replace(line, "\\n", "\n"), "\t");
    // Only the key is trimmed; the texts keep their outer spaces.
    Row row{std::move(place), Text::Trim(cells.front()), {cells.begin() + 1, cells.end()}};
    // For a known key emplace changes nothing and reports false, so the index stays on the first
    // row. The size is the position the new row will get, so it is taken before the push.
    const bool isNew = tables.RowOfKey.emplace(row.Key, tables.Rows.size()).second;
    (isNew ? tables.Rows : tables.Repeats).push_back(std::move(row));
}

void ReadTable(Tables& tables, const std::string& path) {
    // Windows line ends would otherwise leave a \r on the last text of each line. A file that
    // gives no content counts as empty.
    const std::string file = Text::Replace(Content::Read(path).value_or(""), "\r", "");
    int number = 0;
    for (const std::string& line : Text::Split(file, "\n")) {
        // Skipped lines count too, so that Place gives the line's true number in the file.
        ++number;
        const bool isHeading = number == 1 && Text::ToLower(line).starts_with("key\t");
        if (!isHeading && !Text::IsBlank(line) && !line.starts_with('#')) {
            AddRow(tables, Format("{0}:{1}", path, number), line);
        }
    }
}

const Tables& All() {
    if (!cached) {
        cached.emplace();
        for (const std::string& name : Content::List("text", ".tsv")) {
            ReadTable(*cached, "text/" + name + ".tsv");
        }
    }
    return *cached;
}

std::string TextOf(const Row& row, size_t column) {
    return column < row.Texts.size() ? row.Texts[column] : "";
}

/// The argument numbers that a text uses.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    std::set<std::string> numbers;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        // Takes the digits after the brace, so "{1} of {0:N}" gives "0" and "1". Being a set, the
        // result ignores order and repetition, and a translation may move its placeholders. A
        // brace without a digit after it adds an empty string.
        numbers.insert(text.substr(open + 1, text.find_first_not_of("0123456789", open + 1) - open - 1));
    }
    return numbers;
}

void CheckRow(const Row& row) {
    if (row.Texts.size() > TextTables::Languages.size()) {
        Log::Error(Format("{0}: \"{1}\" has too many columns", row.Place, row.Key));
    }
    // Runs over the languages and not over the cells, so a row that ends early is reported for
    // each text it lacks.
    for (size_t column = 0; column < TextTables::Languages.size(); ++column) {
        const std::string text = TextOf(row, column);
        const SystemLanguage language = TextTables::Languages[column];
        if (Text::IsBlank(text)) {
            Log::Error(Format("{0}: \"{1}\" has no {2} text", row.Place, row.Key, language));
        } else if (PlaceholdersOf(text) != PlaceholdersOf(TextOf(row, 0))) {
            Log::Error(Format("{0}: the {2} text of \"{1}\" has other placeholders", row.Place, row.Key, language));
        }
    }
}

}

ON_RESET {
    cached.reset();
}

CONTENT_CHECK {
    TextTables::Check();
}

std::vector<std::string> TextTables::Keys() {
    std::vector<std::string> keys;
    for (const Row& row : All().Rows) {
        keys.push_back(row.Key);
    }
    return keys;
}

std::vector<std::string> TextTables::Texts(size_t column) {
    std::vector<std::string> texts;
    for (const Row& row : All().Rows) {
        const std::string text = TextOf(row, column);
        texts.push_back(text.empty() ? TextOf(row, 0) : text);
    }
    return texts;
}

void TextTables::Check() {
    const Tables& tables = All();
    std::ranges::for_each(tables.Rows, CheckRow);
    for (const Row& repeat : tables.Repeats) {
        const Row& first = tables.Rows[tables.RowOfKey.at(repeat.Key)];
        Log::Error(Format("{0}: \"{1}\" is already given at {2}", repeat.Place, repeat.Key, first.Place));
    }
}

void TextTables::RequireKey(std::string_view key) {
    // The tables come last, so an empty key or a marker does not cause them to be read.
    if (!key.empty() && !LocalizationMarker::IsMarker(key) && !All().RowOfKey.contains(key)) {
        Throw(Format("no text table has the key \"{0}\"", key));
    }
}

}
