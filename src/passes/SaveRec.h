#pragma once

#include <cstdint>
#include <string>

namespace kinshade {

// One buffered sub-line of a family record, written once the record has been read whole.
class TSaveRec {
public:
    TSaveRec(int32_t level, std::string tag, std::string value)
        : Level(level), Tag(std::move(tag)), Value(std::move(value)) {}

    int32_t Level;
    std::string Tag;
    std::string Value;
};

}  // namespace kinshade
