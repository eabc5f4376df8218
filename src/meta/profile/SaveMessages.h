#pragma once

#include <cstdint>
#include <string>

namespace game {

// The bodies of the save group of the server's API, and what an upload comes to.

/// How the server took an upload.
enum class SaveStatus : std::int32_t { Saved = 0, Conflict = 1, NoSession = 2, SessionMismatch = 3 };

/// Why an upload failed. NewerSave: the server holds a record of a newer build, which this one must not touch.
enum class SaveError : std::int32_t {
    None = 0,
    NoInternet = 1,
    NoToken = 2,
    NetworkError = 3,
    NoSession = 4,
    SessionMismatch = 5,
    NewerSave = 6,
};

/// Where a conflict between the device's copy and the server's was found.
enum class ConflictSource : std::int32_t { ChangeOwner = 0, Save = 1 };

/// Which copy the player continues with.
enum class ConflictChoice : std::int32_t { Server = 0, Local = 1 };

enum class SaveConflictReason : std::int32_t { MoreLevel = 0, MoreGems = 1, LocalBetter = 2 };

/// What an upload came to: it succeeded when the server gave a version above 0.
struct SaveResult {
    std::int32_t Version = 0;
    SaveError Error = SaveError::None;
    std::string Message;

    bool Success() const { return Version > 0; }
};

/// "save/save"
struct SaveRequest {
    std::int32_t Version = 0;  ///< The server's version that the upload is based on.
    std::string Data;          ///< The saved record's JSON, exactly as it was written on the device.
    std::int64_t RequestId = 0;
};

struct SaveResponse {
    std::int32_t Status = 0;   ///< A SaveStatus.
    std::int32_t Version = 0;  ///< After saving, or of the server's own record on a conflict.
    std::string Data;          ///< On a conflict, the server's record.
    std::string Timestamp;
    std::string Message;  ///< Why an upload was rejected.
};

/// "save/checkOwner"
struct CheckOwnerRequest {
    std::int32_t Version = 0;
    std::int64_t RequestId = 0;
};

struct CheckOwnerResponse {
    bool Success = false;
    std::string Error;
    bool OwnerChanged = false;
    bool HasSave = false;
    std::int32_t Version = 0;
    std::string Data;  ///< The server's record when it differs from the device's; empty when it does not.
};

/// "save/load"
struct LoadResponse {
    bool Found = false;
    std::int32_t Version = 0;
    std::string Data;
    std::string Timestamp;
};

/// "save/delete"
struct DeleteResponse {
    bool Success = false;
    bool DeletedSave = false;
    std::int32_t DeletedSnapshots = 0;
};

/// "save/makesnapshot": a copy of the record for the support.
struct MakeSnapshotRequest {
    std::int32_t Version = 0;
    std::string Data;
};

struct MakeSnapshotResponse {
    bool Success = false;
    std::int32_t Version = 0;
    std::string CreatedAt;
};

}
