#pragma once

#include <string_view>

namespace kinshade {

// What an event or attribute of a person is called in plain words, for "a residence dated 2002":
// "a residence" for RESI (any case), "an entry" for a tag without a name of its own.
std::string_view EventName(std::string_view tag);

}  // namespace kinshade
