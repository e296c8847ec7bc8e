#pragma once

#include <QSpinBox>

namespace kinshade {

// A box for a year within a range. A spin box quietly refuses a year outside its range, or puts
// its last year back; this one also tells, so that the page can say why.
class YearBox : public QSpinBox {
    Q_OBJECT
public:
    YearBox(int firstYear, int lastYear, QWidget* parent);

    // "Years from 1700 to 2000".
    QString RangeText() const;

    QValidator::State validate(QString& input, int& pos) const override;

signals:
    // The text typed last was a whole year outside the range (true), or one inside it (false).
    void RangeChecked(bool outOfRange) const;
};

}  // namespace kinshade
