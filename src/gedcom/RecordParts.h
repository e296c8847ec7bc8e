#pragma once

#include <cstdint>
#include <vector>

#include "platform/InputSource.h"

namespace kinshade {

// Where a file can be cut into parts that are read at the same time: the offsets of record header
// lines (a line that begins with "0 ") near each of parts equal shares of the file, with 0 first
// and the file's size last. Every part is at least minPartBytes long; a file without such places
// (or too small) gives one part, {0, size}. A part that begins at a record header begins a line
// in any reading of the whole file, so each part can be read on its own.
std::vector<uint64_t> RecordBoundaries(const PartedInput& input, int parts, uint64_t minPartBytes);

}  // namespace kinshade
