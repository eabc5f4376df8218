/*
 * Replaces whole files while keeping their byte-order mark. The JSON overload formats the document
 * with an indent of 2 and passes it to the text overload, which does the writing.
 */
#include "meta/server_client/ServerConfigFile.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace game::ServerConfigFile {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}

void Write(const std::string& path, const engine::Json& document) {
    Write(path, document.Dump(2));
}

void Write(const std::string& path, const std::string& text) {
    // Has to be read before the stream opens, because trunc empties the file and the mark with it.
    const bool bom = HasBom(path);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
    if (bom) {
        file << ByteOrderMark;
    }
    file << text;
    // Flushing here brings out write errors that the stream's destructor would swallow.
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

bool HasBom(const std::string& path) {
    if (!std::filesystem::exists(path)) {
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    char start[3] = {};
    file.read(start, 3);
    return file.gcount() == 3 && std::string_view(start, 3) == ByteOrderMark;
}

}
