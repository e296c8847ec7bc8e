#pragma once

#include <string>
#include <string_view>

namespace kinshade::test {

// A test name made of a case's text, so that a failure and --gtest_list_tests say which case it
// is: letters and digits kept, every run of anything else one "_", and the index after them, which
// keeps names unique.
inline std::string CaseName(std::string_view text, size_t index) {
    std::string name;
    for (char c : text) {
        bool word = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (word) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    if (!name.empty() && name.back() != '_') {
        name += '_';
    }
    return name + std::to_string(index);
}

}  // namespace kinshade::test
