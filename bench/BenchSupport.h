#pragma once

#include <cstdint>
#include <string>

namespace kinshade::bench {

// A generated GEDCOM file of the given size in a temporary folder, made once per process and
// removed at exit.
const std::string& GeneratedFile(uint64_t individuals);

}  // namespace kinshade::bench
