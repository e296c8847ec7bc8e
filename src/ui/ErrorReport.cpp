#include "ui/ErrorReport.h"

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

}  // namespace kinshade
