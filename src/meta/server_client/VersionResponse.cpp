/*
 * Describes the version reply's fields for reflection, under the struct's own short names.
 */
#include "meta/server_client/VersionResponse.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(VersionResponse) {
    FIELD(C);
    FIELD(M);
    FIELD(T);
    FIELD(S);
    FIELD(D);
    FIELD(K);
    FIELD(KM);
    FIELD(KH);
    FIELD(SV);
    FIELD(SS);
}

}
