/*
 * Feeds mutated JSON to a content loader, and does the mutating on the parsed tree instead of the
 * bytes. The mutator swaps, merges or removes random nodes, taking new pieces from the game's own
 * files, from the input itself or from a list of awkward values. Try then writes the input as a
 * file in an overlay folder and calls the given loader on it. The donor files are read through the
 * content folders that Try sets, so a first Try has to come before the mutations.
 */
#include "ContentFuzzing.h"

#include "engine/assets/Content.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/format/Text.h"
#include "engine/object/Log.h"
#include "engine/scene/Loop.h"

#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>
#include <sanitizer/lsan_interface.h>
#include <unistd.h>

// Supplied by libFuzzer: its plain byte mutator, the fallback of the custom one below.
extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t maxSize);

/// The run ends with content still loaded. Leaks are looked for at each restart instead.
extern "C" const char* __asan_default_options() {
    return "leak_check_at_exit=0";
}

namespace engine::ContentFuzzing {

namespace {

namespace fs = std::filesystem;
using Document = nlohmann::ordered_json;
using Nodes = std::vector<Document*>;

/// A content folder of this process, which lies over the game's.
struct Overlay {
    // The process id keeps fuzzers that run side by side out of each other's files.
    const fs::path Path = fs::temp_directory_path() / ("dustward-fuzz-" + std::to_string(getpid()));

    ~Overlay() { fs::remove_all(Path); }
};

void RestartWithoutLeaks() {
    Loop::Restart();
    // The check reports leaks and lets the process go on, so the abort is what makes the fuzzer
    // record a finding.
    if (__lsan_do_recoverable_leak_check() != 0) {
        std::abort();
    }
}

Document Parse(std::string_view text) {
    // Malformed text gives a discarded value instead of an exception, and comments are skipped.
    return Document::parse(text, nullptr, false, true);
}

void Collect(Document& node, Nodes& nodes) {
    nodes.push_back(&node);
    if (node.is_structured()) {
        for (Document& child : node) {
            Collect(child, nodes);
        }
    }
}

Document& AnyNode(Document& document, std::minstd_rand& random) {
    Nodes nodes;
    Collect(document, nodes);
    // The list holds at least the root, so the remainder is never taken by zero.
    return *nodes[random() % nodes.size()];
}

/// The game's own files, whose pieces have the names and shapes that the loader knows.
std::vector<Document> ReadDonors() {
    std::vector<Document> donors;
    for (const std::string folder : {"configs", "templates"}) {
        for (const std::string& name : Content::List(folder, ".json")) {
            donors.push_back(Parse(Content::Read(folder + "/" + name + ".json").value()));
        }
    }
    return donors;
}

Document AnyPiece(std::minstd_rand& random) {
    static std::vector<Document> donors = ReadDonors();
    return AnyNode(donors[random() % donors.size()], random);
}

Document AnyOddValue(std::minstd_rand& random) {
    static const Document values = Parse(R"([null, true, 0, -1, 2147483647, -2147483649, 1e30, 1e300, 1e-40, "", ".",
        "..", "/", "../Fuzzed", "Fuzzed", [], [[]], [null], {}, {"$base": "Fuzzed"}, {"Template": "Fuzzed"}])");
    return values[random() % values.size()];
}

void MutateNode(Document& document, std::minstd_rand& random) {
    Document& node = AnyNode(document, random);
    // A deep copy, because the piece may contain the node about to change or lie inside it.
    const Document piece = random() % 2 == 0 ? AnyPiece(random) : Document(AnyNode(document, random));
    const auto choice = random() % 4;
    if (choice == 0 && node.is_structured() && !node.empty()) {
        node.erase(std::next(node.begin(), random() % node.size()));
    } else if (choice == 1 && node.is_array()) {
        node.push_back(piece);
    } else if (choice == 1 && node.is_object() && piece.is_object()) {
        node.update(piece);
    } else {
        // Also reached when the choice does not suit the node: removing from a number, or adding
        // to one, replaces it with an odd value.
        node = choice == 2 ? piece : AnyOddValue(random);
    }
}

}

void Try(const std::string& folder, std::string_view text, void (*load)(const std::string& name)) {
    // A restart for each input would spend nearly all the time on loading the files that it names.
    constexpr int InputsPerRestart = 500;
    static const Overlay overlay;
    static int inputs = 0;
    // The count before the increment is tested, so the first call also sets everything up. Names
    // use the count after it: Fuzzed1 to Fuzzed499, then Fuzzed0, so none repeats before the next
    // restart and no input meets an asset loaded under its name earlier.
    if (inputs++ % InputsPerRestart == 0) {
        RestartWithoutLeaks();
        Content::SetFolders({BuildInfo::SourceRoot() + "/content", overlay.Path});
        Log::SetConsoleOutput(false);
        fs::create_directories(overlay.Path / folder);
    }

    const std::string name = "Fuzzed" + std::to_string(inputs % InputsPerRestart);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // load.
    std::ofstream(overlay.Path / folder / (name + ".json"), std::ios::binary) << Text::Replace(text, "Fuzzed", name);
    Content::Changed();
    load(name);
}

extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    Document document = Parse({data, size});
    // One sound document in five is mutated as bytes too, which keeps the parser itself under
    // test.
    if (document.is_discarded() || random() % 5 == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    for (auto count = 1 + random() % 4; count > 0; --count) {
        MutateNode(document, random);
    }
    // A dump longer than maxSize is cut there and may no longer parse; the byte mutator then takes
    // it in a later round.
    return document.dump().copy(data, maxSize);
}

}
