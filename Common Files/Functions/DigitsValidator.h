#pragma once

#include <QPointer>
#include <QValidator>

namespace kvcmnfnc {

// Lets a text box take the digits 0 to 9 only. It remembers the validator the box had before,
// so that taking it off gives the box back what it had.
class DigitsValidator : public QValidator
{
    Q_OBJECT

public:
    DigitsValidator(const QValidator* previous, QObject* parent);

    State validate(QString& input, int& position) const override;
    const QValidator* previous() const { return m_previous; }

private:
    QPointer<const QValidator> m_previous;
};

} // namespace kvcmnfnc
