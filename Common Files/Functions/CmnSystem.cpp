// System questions, dates, e-mail addresses and the text scrambler of Cmn.
#include "Cmn.h"

#include "Ansi.h"
#include "ErrorBox.h"
#include "KvError.h"

#include <QLocale>
#include <QUuid>

namespace kvcmnfnc {

namespace {

constexpr int kFirstYear = 1601;
constexpr int kLastYear = 9999;

bool isAddressCharacter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('@') ||
           c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_');
}

// The suffix is read from the last four characters, dropping a leading "." step by step.
QString addressSuffix(const QString& address)
{
    QString tail = address.right(4);
    if (!tail.contains(QLatin1Char('.')))
        return tail;
    if (tail.startsWith(QLatin1Char('.')))
        tail = tail.right(3);
    if (tail.right(3).startsWith(QLatin1Char('.')))
        tail = tail.right(2);
    if (tail.right(2).startsWith(QLatin1Char('.')))
        tail = tail.right(1);
    return tail;
}

// The reason a text is no e-mail address, or an empty text when it is one.
QString addressRefusal(const QString& address)
{
    if (address.size() <= 7)
        return QStringLiteral("Email address is too short. Please enter a valid email address.");
    const int at = address.indexOf(QLatin1Char('@'));
    if (at < 0)
        return QStringLiteral(
            "Email address is missing the '@'. An email addrees should always have a '@'.");
    if (address.indexOf(QLatin1Char('@'), at + 1) >= 0)
        return QStringLiteral(
            "There are too many '@'. In an email address, there should be only one '@'.");
    const int period = address.indexOf(QLatin1Char('.'));
    if (period < 0)
        return QStringLiteral("Email address is missing the period ('.'). In an email address "
                              "the sould always be at least one period ('.').");
    const int last = address.size() - 1;
    if (period == 0 || period == last || at == 0 || at == last)
        return QStringLiteral(
            "The format of this email address is invalid. Please enter a valid email address.");
    for (const QChar c : address) {
        if (!isAddressCharacter(c))
            return QStringLiteral("Email address includes an invalid character. Please enter a "
                                  "valid email address.");
    }
    const qsizetype suffix = addressSuffix(address).size();
    if (suffix < 2)
        return QStringLiteral("The suffix of the email address is too short. Please enter a "
                              "valid email address.");
    if (suffix > 3)
        return QStringLiteral("The suffix if the email address is too long. Please enter a valid "
                              "email address.");
    return QString();
}

} // namespace

bool Cmn::IsWinNT()
{
    return true; // the system is of the family that the members of this library expect
}

QString Cmn::GetCurrency()
{
    return QLocale::system().currencySymbol();
}

QString Cmn::GetGUID()
{
    const QUuid guid = QUuid::createUuid();
    return guid.isNull() ? QString() : guid.toString(QUuid::WithoutBraces).toUpper();
}

QDateTime Cmn::GetDate(int iDay, int iMonth, int iYear)
{
    // The date is built directly: a trip through the short date text would lose the century
    // under a format with two-digit years.
    const QDate date(iYear, iMonth, iDay);
    if (!date.isValid() || iYear < kFirstYear || iYear > kLastYear)
        return QDate::currentDate().startOfDay();
    return date.startOfDay();
}

bool Cmn::IsEMailAddress(const QString& sEmail)
{
    QString reason;
    return IsEMailAddress(sEmail, reason);
}

bool Cmn::IsEMailAddress(const QString& sEmail, QString& sReason)
{
    QString address = sEmail;
    while (address.startsWith(QLatin1Char(' ')))
        address.remove(0, 1);
    while (address.endsWith(QLatin1Char(' ')))
        address.chop(1);
    sReason = addressRefusal(address);
    return sReason.isEmpty();
}

QString Cmn::PassEnDecrypt(const QString& pass)
{
    QString result;
    result.reserve(pass.size());
    for (int position = 1; position <= pass.size(); ++position) {
        const int code = Ansi::code(pass.at(position - 1));
        const int combined = (code < 0 ? '?' : code) ^ position;
        if (combined > 255) {
            showErrorBox(KvError::invalidProcedureCall(QStringLiteral("kvcmnfnc")).description());
            return QString();
        }
        result.append(Ansi::character(combined));
    }
    return result;
}

} // namespace kvcmnfnc
