/*
 * Runs zlib's streaming deflate and inflate over whole in-memory buffers with the gzip wrapper.
 * Both functions keep their own counts of bytes consumed and produced and aim zlib's pointers
 * afresh on each pass, so the output string may be reallocated between calls. The string is cut to
 * the produced length at the end.
 */
#include "engine/codec/gzip.h"

#include <zlib.h>

#include <climits>

namespace engine {
namespace {
constexpr int kGzipWindow = 15 + 16;  // gzip wrapper, 32 KiB window
// zlib counts in uInt; feed huge inputs in slices.
constexpr size_t kSlice = size_t(1) << 30;
}  // namespace

std::optional<std::string> GzipCompress(std::string_view data, int level) {
    if (level < -1 || level > 9) return std::nullopt;
    z_stream zs{};
    if (deflateInit2(&zs, level, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) return std::nullopt;
    std::string out;
    // The bound covers the first slice only; longer inputs rely on the doubling in the loop.
    out.resize(deflateBound(&zs, static_cast<uLong>(data.size() < kSlice ? data.size() : kSlice)) + 64);
    size_t produced = 0;
    size_t consumed = 0;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        size_t chunk = data.size() - consumed;
        if (chunk > kSlice) chunk = kSlice;
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + consumed));
        zs.avail_in = static_cast<uInt>(chunk);
        // Once the rest fits in one slice this stays true on each later pass. zlib needs that:
        // after the first Z_FINISH, deflate must get Z_FINISH until the stream ends. Empty input
        // is `last` at once and still yields a complete stream.
        bool last = consumed + chunk == data.size();
        if (produced == out.size()) out.resize(out.size() * 2);
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        size_t room = out.size() - produced;
        zs.avail_out = static_cast<uInt>(room < kSlice ? room : kSlice);
        uInt outBefore = zs.avail_out;
        rc = deflate(&zs, last ? Z_FINISH : Z_NO_FLUSH);
        if (rc == Z_STREAM_ERROR) {
            deflateEnd(&zs);
            return std::nullopt;
        }
        // deflate may stop with input unread when the output fills up; avail_in is that leftover,
        // and the next pass starts from it.
        consumed += chunk - zs.avail_in;
        produced += outBefore - zs.avail_out;
    }
    deflateEnd(&zs);
    out.resize(produced);
    return out;
}

std::optional<std::string> GzipDecompress(std::string_view data, size_t maxOutput) {
    if (data.size() < 18) return std::nullopt;  // header (10) + trailer (8) at the least
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindow) != Z_OK) return std::nullopt;
    std::string out;
    // Archive data compresses text well; start near the likely size and grow geometrically.
    size_t guess = data.size() * 4;
    out.resize(guess < maxOutput ? guess : maxOutput);
    size_t produced = 0;
    size_t consumed = 0;
    bool ok = false;
    for (;;) {
        size_t chunk = data.size() - consumed;
        if (chunk > kSlice) chunk = kSlice;
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + consumed));
        zs.avail_in = static_cast<uInt>(chunk);
        if (produced == out.size()) {
            if (out.size() >= maxOutput) break;
            size_t grow = out.size() < 4096 ? 4096 : out.size();
            // Growth doubles with a floor of 4096 and stops at the cap: 1000 becomes 5096, 10000
            // becomes 20000. At the cap with the stream not ended, the break above leaves `ok`
            // false.
            out.resize(out.size() + grow < maxOutput ? out.size() + grow : maxOutput);
        }
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        size_t room = out.size() - produced;
        zs.avail_out = static_cast<uInt>(room < kSlice ? room : kSlice);
        uInt outBefore = zs.avail_out;
        int rc = inflate(&zs, Z_NO_FLUSH);
        consumed += chunk - zs.avail_in;
        produced += outBefore - zs.avail_out;
        if (rc == Z_STREAM_END) {
            // Success needs both the end of a member, whose CRC and length zlib has checked by
            // then, and no input left over.
            if (consumed == data.size()) {
                ok = true;
                break;
            }
            // Another member follows (concatenated gzip files are one stream).
            if (inflateReset(&zs) != Z_OK) break;
            // `produced` is not reset, so the next member's text is appended to the previous
            // one's.
            continue;
        }
        if (rc == Z_BUF_ERROR) {
            // No progress possible: either the output is full (grow) or the input ran out early.
            if (zs.avail_out == 0) continue;
            break;
        }
        if (rc != Z_OK) break;  // Z_DATA_ERROR (bad data, CRC, length), Z_MEM_ERROR, Z_NEED_DICT
        // Room left in the output means inflate had nothing more to give. With a full output it
        // may still hold pending bytes, so the loop goes round again even though the input is used
        // up.
        if (consumed == data.size() && zs.avail_out != 0) break;  // truncated
    }
    inflateEnd(&zs);
    if (!ok) return std::nullopt;
    out.resize(produced);
    return out;
}

}  // namespace engine
