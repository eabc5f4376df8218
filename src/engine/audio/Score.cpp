/*
 * Turns score text into notes with a start, a length and a frequency. ParseNotes splits off each
 * symbol's step count, and AddSymbol appends its notes at the current end of the score and then
 * moves that end on.
 */
#include "engine/audio/Score.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

constexpr int MaxSymbolSteps = 1024;
constexpr float SoftLevel = 0.45f;

int ParseNumber(std::string_view text, int min, int max, const std::string& symbol) {
    int value = 0;
    // The number must fill the whole text, so "4x", an empty text and an overflowing number are
    // all refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        throw std::invalid_argument("\"" + symbol + "\" is not a note");
    }
    return value;
}

float ParseFrequency(const std::string& note) {
    // A letter's index is its number of semitones above C, with spaces in place of the sharps: D
    // is 2, A is 9.
    constexpr std::string_view scale = "C D EF G A B";
    const std::size_t letter = note.empty() ? scale.npos : scale.find(note.front());
    if (letter == scale.npos) {
        throw std::invalid_argument("\"" + note + "\" is not a note");
    }
    std::string_view rest = std::string_view(note).substr(1);
    const int accidental = rest.starts_with('#') - rest.starts_with('b');
    rest.remove_prefix(accidental != 0);
    const int octave = ParseNumber(rest, 0, 8, note);
    // C#5 gives 12 + 0 + 1 - 9 = 4 semitones above A4, about 554 Hz.
    const int semitonesFromA4 = (octave - 4) * 12 + static_cast<int>(letter) + accidental - 9;
    return 440.0f * std::exp2(static_cast<float>(semitonesFromA4) / 12.0f);
}

void HoldLastNotes(Score& score, int steps) {
    for (Note& note : score.Notes) {
        // Only notes that reach the current end grow, so in "A4 . -" the dash adds silence. This
        // has to run before the score's length is raised.
        if (note.Start + note.Length == score.Length) {
            note.Length += steps;
        }
    }
}

void AddSymbol(Score& score, const std::string& symbol, int steps, float pitch) {
    if (symbol == "-") {
        HoldLastNotes(score, steps);
    } else if (symbol == "x" || symbol == "o") {
        score.Notes.push_back({score.Length, steps, pitch, symbol == "x" ? 1.0f : SoftLevel});
    } else if (symbol != ".") {
        std::istringstream chord(symbol);
        for (std::string note; std::getline(chord, note, '+');) {
            score.Notes.push_back({score.Length, steps, ParseFrequency(note)});
        }
    }
    score.Length += steps;
}

}

Score ParseNotes(std::string_view text, float pitch) {
    Score score;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") {
            continue;
        }
        // "A3+C4:4" gives both notes 4 steps. Without a colon, substr takes the whole word.
        const std::size_t colon = word.find(':');
        const int steps = colon == word.npos ? 1 : ParseNumber(word.substr(colon + 1), 1, MaxSymbolSteps, word);
        AddSymbol(score, word.substr(0, colon), steps, pitch);
    }
    return score;
}

}
