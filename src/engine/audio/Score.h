#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// A note of a score. Times are counted in steps.
struct Note {
    int Start = 0;
    int Length = 1;
    float Frequency = 0.0f;
    float Level = 1.0f;
};

/// What one layer of a sound plays.
struct Score {
    std::vector<Note> Notes;
    int Length = 0;
};

/// Reads symbols parted by spaces, one a step: a note (A4, C#5, Eb3), a chord (A3+C4+E4), "x" for a note at `pitch`,
/// "o" for a soft one, "." for a rest and "-" to hold the last note. ":N" makes a symbol last N steps; "|" is ignored.
/// Throws std::invalid_argument for anything else.
Score ParseNotes(std::string_view text, float pitch);

}
