/*
 * Rejects an edit at its first character outside ASCII 0 to 9.
 */
#include "DigitsValidator.h"

namespace kvcmnfnc {

DigitsValidator::DigitsValidator(const QValidator* previous, QObject* parent)
    : QValidator(parent), m_previous(previous)
{
}

QValidator::State DigitsValidator::validate(QString& input, int& position) const
{
    Q_UNUSED(position);
    for (const QChar c : input) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
    }
    // An empty text is acceptable too, so the box can be cleared.
    return Acceptable;
}

} // namespace kvcmnfnc
