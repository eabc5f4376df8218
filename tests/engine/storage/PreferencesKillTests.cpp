#include "engine/math/Random.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"
#include "support/KilledWriter.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace engine {
namespace {

constexpr int KeyCount = 24;

/// Long enough for a flush to span many pages of the file.
std::string TextOf(int generation, int key) {
    return std::to_string(generation) + std::string(500 + (generation * 37 + key * 101) % 3000, 'a' + key);
}

/// Each generation deletes another third of the keys.
bool IsKept(int generation, int key) {
    return (generation + key) % 3 != 0;
}

bool SaveGeneration(int generation) {
    Preferences::SetInt("generation", generation);
    for (int key = 0; key < KeyCount; ++key) {
        if (IsKept(generation, key)) {
            Preferences::SetString(std::to_string(key), TextOf(generation, key));
        } else {
            Preferences::DeleteKey(std::to_string(key));
        }
    }
    return Preferences::Flush();
}

bool HoldsOnly(int generation) {
    for (int key = 0; key < KeyCount; ++key) {
        const std::string expected = IsKept(generation, key) ? TextOf(generation, key) : "none";
        if (Preferences::GetString(std::to_string(key), "none") != expected) {
            return false;
        }
    }
    return true;
}

uint32_t BigEndianAt(const std::string& bytes, size_t offset) {
    uint32_t number = 0;
    for (size_t index = offset; index < offset + 4; ++index) {
        number = number << 8 | static_cast<unsigned char>(bytes[index]);
    }
    return number;
}

/// True when the write-ahead log ends in pages of a commit that was not finished: the frames that belong to the log's
/// present round (they carry its salt) end in a page that does not close a commit, or in a part of a page.
bool HasUnfinishedCommit(const std::string& path) {
    constexpr size_t LogHeaderSize = 32;
    constexpr size_t FrameHeaderSize = 24;
    std::ifstream file(path + "-wal", std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (log.size() < LogHeaderSize) {
        return false;
    }
    const size_t frameSize = FrameHeaderSize + BigEndianAt(log, 8);
    const std::string salt = log.substr(16, 8);
    bool isClosed = true;
    size_t frame = LogHeaderSize;
    for (; frame + FrameHeaderSize <= log.size() && log.compare(frame + 8, 8, salt) == 0; frame += frameSize) {
        if (frame + frameSize > log.size()) {
            return true;
        }
        isClosed = BigEndianAt(log, frame + 4) != 0;
    }
    return !isClosed;
}

/// Writes a byte to the pipe before each flush.
[[noreturn]] void FlushUntilKilled(const std::string& path, int pipe) {
    bool isWell = Preferences::Open(path);
    while (isWell) {
        isWell = write(pipe, ".", 1) == 1 && SaveGeneration(Preferences::GetInt("generation") + 1);
    }
    _exit(1);
}

/// Kills a writer that long after its first flush began. Gives the number of flushes that it began.
int KillWriterAfter(const std::string& path, int microseconds) {
    return KilledWriter::KillAfter([&](int pipe) { FlushUntilKilled(path, pipe); }, microseconds,
                                   "the writer failed by itself");
}

using PreferencesKillTest = EngineTest;

TEST_F(PreferencesKillTest, AKillDuringAFlushLeavesTheOldValuesOrTheNew) {
    const std::string path = TemporaryFolder() + "/preferences.db";
    int generation = 0;
    ASSERT_TRUE(Preferences::Open(path));
    ASSERT_TRUE(SaveGeneration(generation));
    Preferences::Close();

    int interruptedWrites = 0;
    for (int attempt = 0; attempt < 200; ++attempt) {
        SCOPED_TRACE(attempt);
        const int newest = generation + KillWriterAfter(path, Random::Range(0, 20'000));
        interruptedWrites += HasUnfinishedCommit(path) ? 1 : 0;

        ASSERT_TRUE(Preferences::Open(path));
        generation = Preferences::GetInt("generation", -1);
        const bool isWhole = HoldsOnly(generation);
        Preferences::Close();
        ASSERT_TRUE(generation == newest || generation == newest - 1) << generation << " in place of " << newest;
        ASSERT_TRUE(isWhole) << "a mixture of generations";
    }
    EXPECT_GT(interruptedWrites, 0) << "no kill came in the middle of a write";
    RecordProperty("interrupted_writes", interruptedWrites);
}

}
}
