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

namespace {

// The number of the one page the window shows: a child, not a window of its own, that has a
// number and is not hidden; 0 when it shows none or several.
int PageOnShow(const QWidget& window) {
    int shown = 0;
    for (const QObject* child : window.children()) {
        const auto* page = qobject_cast<const QWidget*>(child);
        if (page == nullptr || page->isWindow() || !page->isVisibleTo(&window)) {
            continue;
        }
        if (int context = OwnHelpContext(page); context != 0) {
            if (shown != 0) {
                return 0;
            }
            shown = context;
        }
    }
    return shown;
}

}  // namespace

int FindHelpContext(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget->isWindow()) {
            // Reached from outside every page: the page the user is looking at is the topic.
            const int page = PageOnShow(*widget);
            return page != 0 ? page : OwnHelpContext(widget);
        }
        if (int context = OwnHelpContext(widget); context != 0) {
            return context;
        }
    }
    return 0;
}

}  // namespace kinshade
