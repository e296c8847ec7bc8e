#pragma once

#include <stdexcept>
#include <string>

namespace kinshade {

// The one error type of the program. Its message is meant for the user; the file and the line it
// concerns, when known, are fields of their own, and what() is the located text made from them:
// "FILE:LINE: MESSAGE", "FILE: MESSAGE" or "MESSAGE".
class Error : public std::runtime_error {
public:
    // The failures that a front end explains in a help topic of their own.
    enum class Kind { General, InputLocked, InputChanged, Cancelled };

    explicit Error(std::string message) : Error(std::string(), 0, std::move(message)) {}
    Error(Kind kind, std::string message) : Error(std::move(message)) { kind_ = kind; }
    Error(std::string file, std::string message) : Error(std::move(file), 0, std::move(message)) {}
    Error(std::string file, long line, std::string message);

    // The same error placed in a file (and at a line, when given): an error raised by a step that
    // did not know where it was working.
    Error LocatedIn(const std::string& file, long line = 0) const;

    const std::string& File() const { return file_; }
    long Line() const { return line_; }  // from 1; 0 when the error concerns no single line
    const std::string& Message() const { return message_; }
    Kind Which() const { return kind_; }

private:
    Kind kind_ = Kind::General;
    std::string file_;
    long line_;
    std::string message_;
};

// The system's reason for the last failed call, as text.
std::string SystemReason(int errnum);

}  // namespace kinshade
