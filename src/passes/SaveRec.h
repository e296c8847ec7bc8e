#pragma once

#include <cstdint>
#include <string_view>

namespace kinshade {

// One buffered sub-line of a family record, written once the record has been read whole: views of
// the reader's buffer, or of copies made of them when the reader is about to reuse it.
struct TSaveRec {
    int32_t Level = 0;
    std::string_view Tag;
    std::string_view Value;
};

}  // namespace kinshade
