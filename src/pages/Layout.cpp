#include "pages/Layout.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

namespace kinshade {

void Place(QWidget* control, QRect geometry) {
    if (auto* box = qobject_cast<QGroupBox*>(control->parentWidget())) {
        box->ensurePolished();
        geometry.translate(box->contentsRect().topLeft());
    }
    control->setGeometry(geometry);
}

int CaptionWidth(const QWidget* control) {
    const_cast<QWidget*>(control)->ensurePolished();
    if (auto* button = qobject_cast<const QPushButton*>(control)) {
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        const QStyle* style = button->style();
        return button->fontMetrics().horizontalAdvance(text) +
               style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    }
    if (qobject_cast<const QGroupBox*>(control) != nullptr) {
        return control->minimumSizeHint().width();
    }
    return control->sizeHint().width();
}

void FitCaption(QWidget* control) {
    int needed = CaptionWidth(control);
    if (needed > control->width()) {
        control->resize(needed, control->height());
    }
}

}  // namespace kinshade
