#include "ui/help/HelpContext.h"

#include <QVariant>
#include <QWidget>

namespace kinshade {

namespace {
constexpr const char* kHelpContextProperty = "kinshadeHelpContext";
}

void SetHelpContext(QWidget* widget, int context) {
    widget->setProperty(kHelpContextProperty, context);
}

int OwnHelpContext(const QWidget* widget) {
    return widget->property(kHelpContextProperty).toInt();
}

int FindHelpContext(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (int context = OwnHelpContext(widget); context != 0) {
            return context;
        }
        if (widget->isWindow()) {
            break;
        }
    }
    return 0;
}

}  // namespace kinshade
