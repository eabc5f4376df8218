/*
 * Converts a domain with one call to ICU's UTS #46 processing and returns nothing both when the
 * call fails and when it finds the name invalid.
 */
#include "engine/text/DomainName.h"

#include <unicode/uidna.h>

#include <memory>

namespace engine::DomainName {

std::optional<std::string> ToAscii(std::string_view domain) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UIDNA, void (*)(UIDNA*)> idna(
        uidna_openUTS46(UIDNA_NONTRANSITIONAL_TO_ASCII | UIDNA_CHECK_BIDI, &status), uidna_close);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    std::string ascii(domain.size() * 4 + 64, '\0');
    UIDNAInfo info = UIDNA_INFO_INITIALIZER;
    const int32_t length = uidna_nameToASCII_UTF8(idna.get(), domain.data(), static_cast<int32_t>(domain.size()),
                                                  ascii.data(), static_cast<int32_t>(ascii.size()), &info, &status);
    // ICU reports an invalid name in info.errors while status can still be a success, so both are
    // checked.
    if (U_FAILURE(status) || info.errors != 0 || length < 0 || length > static_cast<int32_t>(ascii.size())) {
        return std::nullopt;
    }
    ascii.resize(static_cast<size_t>(length));
    return ascii;
}

}
