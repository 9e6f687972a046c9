/*
 * Builds the KvError values that stand for failures, with numbers callers can compare. A failed
 * SQLite call goes through fromSqlite, which settles the text, has mapSqlite choose a number and
 * SQL state from it, and passes them to provider, which also fills the caller's ProviderError
 * entry. Errors that do not come from SQLite (ado, cannotStore, objectNotSet) fill no such entry.
 * The functions return the error and leave throwing it to the caller.
 */
#include "DatabaseErrors.h"

#include "KvError.h"

#include <sqlite3.h>

namespace KvADO {

namespace {

struct Mapping
{
    qint32 number;
    const char* sqlState;
};

// The message decides before the result code: SQLite reports a missing table and a syntax
// error both as SQLITE_ERROR.
Mapping mapSqlite(int resultCode, const QString& message)
{
    if (message.startsWith(QLatin1String("no such table")))
        return {DatabaseErrors::noSuchTable, "42S02"};
    if (message.startsWith(QLatin1String("no such column")))
        return {DatabaseErrors::missingParameter, "42S22"};
    // SQLite puts the offending word first, as in: near "FROM": syntax error. That text is
    // therefore searched for anywhere in the message, while the other two are tested at its start.
    if (message.contains(QLatin1String("syntax error")) ||
        message.startsWith(QLatin1String("incomplete input")) ||
        message.startsWith(QLatin1String("unrecognized token")))
        return {DatabaseErrors::syntaxError, "42000"};
    // The low byte is the primary result code, so extended codes take the same branch: a unique
    // violation, 2067, is 8 * 256 + 19, and 19 is SQLITE_CONSTRAINT.
    switch (resultCode & 0xff) {
    case SQLITE_CONSTRAINT:
        return {DatabaseErrors::errorsOccurred, "23000"};
    case SQLITE_MISMATCH:
        return {DatabaseErrors::cantConvert, "22018"};
    default:
        return {DatabaseErrors::unspecified, "HY000"};
    }
}

QString adoText(DatabaseErrors::Ado code)
{
    switch (code) {
    case DatabaseErrors::Ado::WrongArguments:
        return QStringLiteral("Arguments are of the wrong type, are out of acceptable range, or "
                              "are in conflict with one another.");
    case DatabaseErrors::Ado::FileOpen:
        return QStringLiteral("File could not be opened.");
    case DatabaseErrors::Ado::FileWrite:
        return QStringLiteral("Write to file failed.");
    case DatabaseErrors::Ado::NoCurrentRecord:
        return QStringLiteral("Either BOF or EOF is True, or the current record has been "
                              "deleted. Requested operation requires a current record.");
    case DatabaseErrors::Ado::NotUpdatable:
        return QStringLiteral("Current Recordset does not support updating. This may be a "
                              "limitation of the provider, or of the selected locktype.");
    case DatabaseErrors::Ado::ItemNotFound:
        return QStringLiteral("Item cannot be found in the collection corresponding to the "
                              "requested name or ordinal.");
    case DatabaseErrors::Ado::ObjectClosed:
        return QStringLiteral("Operation is not allowed when the object is closed.");
    }
    // Reached only by a value outside the enumeration; the error then has a number and no text.
    return QString();
}

} // namespace

const QString& DatabaseErrors::sourceName()
{
    static const QString name = QStringLiteral("SQLite");
    return name;
}

KvError DatabaseErrors::fromSqlite(int resultCode, const QString& message, ProviderError* provider)
{
    // The fallback is chosen before the mapping, so the number, the provider's entry and the error
    // all rest on the same text.
    const QString text =
        message.isEmpty() ? QString::fromUtf8(sqlite3_errstr(resultCode)) : message;
    const Mapping mapping = mapSqlite(resultCode, text);
    return DatabaseErrors::provider(mapping.number, QString::fromLatin1(mapping.sqlState), text,
                                    provider);
}

KvError DatabaseErrors::provider(qint32 number, const QString& sqlState, const QString& message,
                                 ProviderError* provider)
{
    if (provider)
        *provider = ProviderError{sourceName(), sqlState, message};
    return KvError(number, sourceName(), message);
}

KvError DatabaseErrors::ado(Ado code)
{
    // NoCurrentRecord is 3021, or 0x0BCD, which gives 0x800A0BCD and, as a signed number,
    // -2146825267.
    const qint32 number = hresult(0x800A0000u + static_cast<quint32>(code));
    return KvError(number, QStringLiteral("ADODB"), adoText(code));
}

KvError DatabaseErrors::cannotStore()
{
    return KvError(errorsOccurred, sourceName(),
                   QStringLiteral("Multiple-step operation generated errors. Check each status "
                                  "value."));
}

KvError DatabaseErrors::objectNotSet()
{
    // The number stays a plain 91, without the 0x800A0000 that ado adds.
    return KvError(91, QStringLiteral("KvADO"),
                   QStringLiteral("Object variable or With block variable not set"));
}

QString DatabaseErrors::providerText(const QList<ProviderError>& errors)
{
    // An empty list gives an empty text; otherwise the text also ends with a blank line after the
    // last error.
    QString text;
    for (const ProviderError& error : errors) {
        text += error.source + QStringLiteral(" (") + error.sqlState + QStringLiteral(")\r\n") +
                error.description + QStringLiteral("\r\n\r\n");
    }
    return text;
}

} // namespace KvADO
