/*
 * Packs a cell into a list of numbers and a string for saving, and unpacks them after loading.
 * BeforeWrite must run before the record is written, and AfterRead before its named fields are
 * used.
 */
#include "modes/mining/dig/MiningCellData.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(MiningCellData) {
    FIELD(A);
    FIELD(B);
}

DESCRIBE(MiningChunkData) {
    FIELD(Cells);
}

namespace {

constexpr std::size_t PackedCount = 6;

}

void MiningCellData::BeforeWrite() {
    // The order is the saved format: AfterRead takes each number by its position.
    A = {static_cast<std::int32_t>(Type), Health, IsUnlocked ? 1 : 0, ItemId, BackIndex.X, BackIndex.Y};
    B = BackId;
}

void MiningCellData::AfterRead() {
    if (A.empty()) {
        return;
    }
    // A longer list passes, and its extra numbers are ignored.
    if (A.size() < PackedCount) {
        engine::Log::Error("[MiningCellData] a saved cell holds too few numbers; it is read as sand");
        ReadAsSand();
        return;
    }
    // Checks the range before the cast to the enum.
    if (A[0] < 0 || A[0] > static_cast<std::int32_t>(MiningCellType::Indestructible)) {
        engine::Log::Error("[MiningCellData] a saved cell has an unknown type; it is read as sand");
        ReadAsSand();
        return;
    }
    Type = static_cast<MiningCellType>(A[0]);
    Health = A[1];
    IsUnlocked = A[2] == 1;
    ItemId = A[3];
    BackIndex = {A[4], A[5]};
    BackId = B;
}

}

namespace game {

// Resets the whole record first, so no refused value remains.
void MiningCellData::ReadAsSand() {
    *this = MiningCellData();
    Type = MiningCellType::Sand;
    Health = 1;
}

}
