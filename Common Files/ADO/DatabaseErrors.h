#pragma once

#include <QList>
#include <QString>

class KvError;

namespace KvADO {

// One entry of a connection's error list, as the provider reported it.
struct ProviderError
{
    QString source;
    QString sqlState;
    QString description;
};

// An HRESULT as the signed 32-bit number callers compare with.
constexpr qint32 hresult(quint32 value)
{
    return static_cast<qint32>(value);
}

// The one table that turns SQLite's result codes into the ADO numbers callers test, and the
// ADO errors our own data access objects raise. Numbers are HRESULTs as signed 32-bit values.
class DatabaseErrors
{
public:
    static constexpr qint32 unspecified = hresult(0x80004005);      // E_FAIL
    static constexpr qint32 syntaxError = hresult(0x80040E14);      // DB_E_ERRORSINCOMMAND
    static constexpr qint32 noSuchTable = hresult(0x80040E37);      // DB_E_NOTABLE
    static constexpr qint32 errorsOccurred = hresult(0x80040E21);   // DB_E_ERRORSOCCURRED
    static constexpr qint32 missingParameter = hresult(0x80040E10); // DB_E_PARAMNOTOPTIONAL
    static constexpr qint32 cantConvert = hresult(0x80040E07);      // DB_E_CANTCONVERTVALUE

    // Errors of the data access objects themselves (0x800A0000 + the ADO error code).
    enum class Ado {
        WrongArguments = 3001,  // arguments of the wrong type or out of range
        FileOpen = 3002,        // a stream could not open its file
        FileWrite = 3004,       // a stream could not write its file
        NoCurrentRecord = 3021, // BOF or EOF, or the current record was deleted
        NotUpdatable = 3251,    // the recordset does not allow updating
        ItemNotFound = 3265,    // no such field or collection item
        ObjectClosed = 3704,    // the object is closed
    };

    // The error of a failed SQLite call; `provider` receives the provider's entry.
    static KvError fromSqlite(int resultCode, const QString& message, ProviderError* provider);
    // A provider failure of our own making (a missing file, a value that cannot be stored).
    static KvError provider(qint32 number, const QString& sqlState, const QString& message,
                            ProviderError* provider);
    static KvError ado(Ado code);
    // A value that the column cannot take (a text that is no number, a number out of range).
    static KvError cannotStore();
    // VB's error 91: a member needed an object that is not there (no connection yet).
    static KvError objectNotSet();

    // The provider's error text: for each error its source, " (", its SQL state, ")", a line
    // break, its description and two line breaks.
    static QString providerText(const QList<ProviderError>& errors);

    static const QString& sourceName();
};

} // namespace KvADO
