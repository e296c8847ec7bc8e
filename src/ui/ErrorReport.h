#pragma once

#include <exception>

#include "ui/Dialogs.h"
#include "ui/DisplayText.h"

namespace kinshade {

// The help topic of a failure that has one of its own, else 0.
int ErrorHelpContext(const std::exception& error);

// The help topic F1 shows in an error report that came without one: the topic of the failure the
// shown text reports ("FILE: not a GEDCOM file...", "FILE: cannot create the file: ...", "FILE:
// the output file must not be the input file"), else the topic on failures in general.
int ReportedErrorHelpContext(const QString& shown);

// Runs the work of an event handler. A failure ends the work and its message goes to the
// application's error report; the caller goes on as after any handler. False when it failed.
template <class Work>
bool RunReportingErrors(Dialogs& dialogs, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        dialogs.ReportError(DisplayText(error.what()), ErrorHelpContext(error));
        return false;
    }
}

}  // namespace kinshade
