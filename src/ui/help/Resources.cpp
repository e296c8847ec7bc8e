#include "ui/help/Resources.h"

#include <QtGlobal>

// Resources of a static library are registered by hand; the macro must stand outside a namespace.
static void RegisterKinshadeQrc() {
    Q_INIT_RESOURCE(kinshade);
    Q_INIT_RESOURCE(WritingHelp);
}

namespace kinshade {

void RegisterResources() {
    static const bool registered = [] {
        RegisterKinshadeQrc();
        return true;
    }();
    (void)registered;
}

}  // namespace kinshade
