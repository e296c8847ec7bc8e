#include "gedcom/RecordParts.h"

#include <algorithm>

namespace kinshade {

namespace {

constexpr size_t kScanBytes = size_t{1} << 16;

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The first offset from from on (before limit) where a line "0 ..." begins, or 0 for none.
uint64_t NextRecordHeader(const PartedInput& input, uint64_t from, uint64_t limit) {
    std::vector<char> bytes(kScanBytes);
    // Each piece starts a byte early (the line end before a header) and holds a byte more.
    for (uint64_t start = from - 1; start + 1 < limit; start += kScanBytes - 2) {
        const size_t got = input.ReadAt(start, bytes.data(), bytes.size());
        for (size_t i = 1; i + 1 < got && start + i < limit; ++i) {
            if (bytes[i] == '0' && bytes[i + 1] == ' ' && IsLineEnd(bytes[i - 1])) {
                return start + i;
            }
        }
        if (got < bytes.size()) {
            break;
        }
    }
    return 0;
}

}  // namespace

std::vector<uint64_t> RecordBoundaries(const PartedInput& input, int parts, uint64_t minPartBytes) {
    const uint64_t size = input.Size();
    minPartBytes = std::max<uint64_t>(minPartBytes, 1);
    std::vector<uint64_t> bounds{0};
    for (int part = 1; part < parts; ++part) {
        const uint64_t share = size / static_cast<uint64_t>(parts) * static_cast<uint64_t>(part);
        const uint64_t from = std::max(share, bounds.back() + minPartBytes);
        if (size < minPartBytes || from > size - minPartBytes) {
            break;
        }
        const uint64_t header = NextRecordHeader(input, from, size - minPartBytes + 1);
        if (header == 0) {
            break;
        }
        bounds.push_back(header);
    }
    bounds.push_back(size);
    return bounds;
}

}  // namespace kinshade
