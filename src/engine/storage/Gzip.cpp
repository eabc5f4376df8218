/*
 * Packs and unpacks gzip data in memory with zlib. Both directions point a stream at the input and
 * let RunInto append to a string: compression in one step, decompression in chunks until the
 * wanted size or the end of the data. Decompress builds on DecompressPrefix and adds the check
 * that the whole result fits.
 */
#include "engine/storage/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <new>

namespace engine::Gzip {

namespace {

// Adding 16 to the window bits makes zlib use a gzip header instead of its own.
constexpr int WindowWithGzipHeader = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;
constexpr std::size_t ChunkSize = 16384;

/// Ends a stream when it goes out of scope.
using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(std::string_view input) {
    z_stream stream{};
    // The stream refers to the caller's bytes, which must outlive it.
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

/// Gives the stream room for that many more bytes of output, and keeps what the step wrote.
int RunInto(std::string& output, std::size_t room, z_stream& stream, int (*step)(z_stream*, int), int flush) {
    output.resize(output.size() + room);
    stream.next_out = reinterpret_cast<Bytef*>(output.data() + output.size() - room);
    stream.avail_out = static_cast<uInt>(room);
    const int status = step(&stream, flush);
    // Cuts off the unused room: of 16384 bytes with 384 left over, 16000 stay.
    output.resize(output.size() - stream.avail_out);
    return status;
}

}

std::string Compress(std::string_view bytes) {
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowWithGzipHeader, MemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // Made only once the stream is initialized. It also ends the stream when growing the output
    // throws.
    const StreamEnd end(&stream, deflateEnd);
    std::string output;
    // deflateBound covers the worst case, so one call can finish the stream.
    RunInto(output, deflateBound(&stream, bytes.size()), stream, deflate, Z_FINISH);
    return output;
}

std::optional<std::string> Decompress(std::string_view stream, std::size_t maxSize) {
    // Asks for one byte too many to tell a full result from one that is too long: with a limit of
    // 100, 101 bytes are refused. At the largest size_t the sum wraps to 0, and max keeps the
    // limit instead.
    const std::optional<std::string> bytes = DecompressPrefix(stream, std::max(maxSize, maxSize + 1));
    return bytes && bytes->size() <= maxSize ? bytes : std::nullopt;
}

// Stops as soon as size bytes are there, without looking at the rest. Input that breaks off
// earlier ends in an error status from inflate, and so in an empty result.
std::optional<std::string> DecompressPrefix(std::string_view input, std::size_t size) {
    z_stream stream = StreamOver(input);
    if (inflateInit2(&stream, WindowWithGzipHeader) != Z_OK) {
        throw std::bad_alloc();
    }
    const StreamEnd end(&stream, inflateEnd);
    std::string output;
    while (output.size() < size) {
        const int status = RunInto(output, std::min(ChunkSize, size - output.size()), stream, inflate, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            return std::nullopt;
        }
        if (status == Z_STREAM_END) {
            // Gzip data may consist of several members, each starting with these two bytes. The
            // unread rest begins avail_in bytes before the end, and anything else found there is
            // ignored.
            if (!input.substr(input.size() - stream.avail_in).starts_with("\x1f\x8b")) {
                break;
            }
            // Another member follows.
            inflateReset(&stream);
        }
    }
    return output;
}

}
