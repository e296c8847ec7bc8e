#include "ui/YearBox.h"
#include "ui/Translate.h"

namespace kinshade {

namespace {

// As many digits as a year of the range has: fewer may still become a year in it.
int YearDigits(int lastYear) {
    return static_cast<int>(QString::number(lastYear).size());
}

}  // namespace

YearBox::YearBox(int firstYear, int lastYear, QWidget* parent) : QSpinBox(parent) {
    setRange(firstYear, lastYear);
    setSingleStep(1);
}

QString YearBox::RangeText() const {
    return Kinshade::tr("Years from %1 to %2").arg(minimum()).arg(maximum());
}

QValidator::State YearBox::validate(QString& input, int& pos) const {
    const QValidator::State state = QSpinBox::validate(input, pos);
    bool number = false;
    const QString digits = input.trimmed();
    const int year = digits.toInt(&number);
    if (state == QValidator::Acceptable) {
        emit RangeChecked(false);
    } else if (number && (state == QValidator::Invalid || digits.size() >= YearDigits(maximum())) &&
               (year < minimum() || year > maximum())) {
        // Too large to become a year of the range (the key is refused), or whole and too small.
        emit RangeChecked(true);
    }
    return state;
}

}  // namespace kinshade
