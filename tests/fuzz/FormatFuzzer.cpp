// The input is a pattern. Its last bytes are also the values to format, and the whole is read as a number and a date.

#include "engine/format/DateTime.h"
#include "engine/format/Format.h"
#include "engine/format/Locale.h"
#include "engine/format/Text.h"
#include "engine/math/Vector2.h"

#include <bit>
#include <cstring>

using namespace engine;

namespace {

void FormatEveryKind(std::string_view pattern, std::uint64_t bits, Culture culture) {
    // The remainder keeps the ticks between 0 and the maximum, the range of a date, while the span
    // below takes the bits as they are.
    const DateTime date(static_cast<std::int64_t>(bits % (DateTime::MaxValue().Ticks() + 1)));
    const TimeSpan span(static_cast<std::int64_t>(bits));
    // Reinterpreting the low 32 bits, not converting them, lets infinities, NaN and denormals
    // through.
    const float single = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    const FormatArgument arguments[] = {
        static_cast<std::int32_t>(bits),
        static_cast<std::int64_t>(bits),
        bits,
        single,
        std::bit_cast<double>(bits),
        date,
        span,
        Vector2{single, -0.5f},
        true,
        "Пыль",
    };
    FormatList(pattern, arguments, culture);
    TryFormatList(pattern, arguments, culture);
    for (const FormatArgument& argument : arguments) {
        // Here the whole pattern serves as the format of a single value, without placeholders
        // around it.
        ToText(argument, pattern, culture);
    }
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A fixed device locale makes an input behave alike on every machine.
    Locale::SetDevice(Locale::Named("ru_RU"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    std::string_view text(data, size);
    Text::ParseInt64(text);
    Text::ParseFloat(text, Culture::Device);
    DateTime::Parse(text);

    std::uint64_t bits = 0;
    // Of 11 bytes, the first 3 stay as the pattern and the last 8 become the bits; the odd size
    // picks the invariant culture. Under 8 bytes the whole input is the pattern and the bits stay
    // 0.
    if (size >= sizeof(bits)) {
        text.remove_suffix(sizeof(bits));
        std::memcpy(&bits, data + text.size(), sizeof(bits));
    }
    FormatEveryKind(text, bits, size % 2 == 0 ? Culture::Device : Culture::Invariant);
    return 0;
}
