#include "ui/ErrorReport.h"

#include <QLatin1String>

#include "platform/Error.h"

#include "ui/help/HelpContext.h"

namespace kinshade {

int ErrorHelpContext(const std::exception& error) {
    const auto* own = dynamic_cast<const Error*>(&error);
    if (own == nullptr) {
        return kHelpNone;
    }
    switch (own->Which()) {
        case Error::Kind::InputLocked:
            return kHelpInputLocked;
        case Error::Kind::InputChanged:
            return kHelpInputChanged;
        case Error::Kind::General:
        case Error::Kind::Cancelled:
            break;
    }
    return kHelpNone;
}

int ReportedErrorHelpContext(const QString& shown) {
    // Each message as the failure words it. The text shown puts the file before it ("FILE: " or
    // "FILE:LINE: "): the words count at the start or after ": ", not inside a file's name.
    static const struct {
        const char* message;
        int context;
    } kMessages[] = {
        {"not a GEDCOM file", kHelpNotGedcom},
        {"is a folder, not a GEDCOM file", kHelpNotGedcom},
        {"cannot create the file", kHelpCannotCreate},
        {"the output file must not be the input file", kHelpOutputIsInput},
    };
    for (const auto& [message, context] : kMessages) {
        const QLatin1String words(message);
        if (shown.startsWith(words) || shown.contains(QStringLiteral(": ") + words)) {
            return context;
        }
    }
    return kHelpFileError;
}

}  // namespace kinshade
