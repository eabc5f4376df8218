/*
 * Describes the save messages and their enums to the reflection system, which supplies the names
 * that logs and analytics print and the fields that requests and replies carry. SaveResult has no
 * description, as it only passes between functions on the client.
 */
#include "meta/profile/SaveMessages.h"

#include "engine/reflect/Describe.h"

namespace game {

// A value added to one of these enums in the header must be added here too, or it has no name to
// print.
DESCRIBE_ENUM(SaveStatus, Saved, Conflict, NoSession, SessionMismatch);
DESCRIBE_ENUM(SaveError, None, NoInternet, NoToken, NetworkError, NoSession, SessionMismatch, NewerSave);
DESCRIBE_ENUM(ConflictSource, ChangeOwner, Save);
DESCRIBE_ENUM(ConflictChoice, Server, Local);
DESCRIBE_ENUM(SaveConflictReason, MoreLevel, MoreGems, LocalBetter);

DESCRIBE(SaveRequest) {
    FIELD(Version);
    FIELD(Data);
    FIELD(RequestId);
}

// Status is described as a plain number; SaveRequests casts it to SaveStatus.
DESCRIBE(SaveResponse) {
    FIELD(Status);
    FIELD(Version);
    FIELD(Data);
    FIELD(Timestamp);
    FIELD(Message);
}

DESCRIBE(CheckOwnerRequest) {
    FIELD(Version);
    FIELD(RequestId);
}

DESCRIBE(CheckOwnerResponse) {
    FIELD(Success);
    FIELD(Error);
    FIELD(OwnerChanged);
    FIELD(HasSave);
    FIELD(Version);
    FIELD(Data);
}

DESCRIBE(LoadResponse) {
    FIELD(Found);
    FIELD(Version);
    FIELD(Data);
    FIELD(Timestamp);
}

DESCRIBE(DeleteResponse) {
    FIELD(Success);
    FIELD(DeletedSave);
    FIELD(DeletedSnapshots);
}

DESCRIBE(MakeSnapshotRequest) {
    FIELD(Version);
    FIELD(Data);
}

DESCRIBE(MakeSnapshotResponse) {
    FIELD(Success);
    FIELD(Version);
    FIELD(CreatedAt);
}

}
