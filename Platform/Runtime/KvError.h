#pragma once

#include <QString>
#include <exception>

// A raised error as the components raise it: a number, the source that raised it
// and its description. Members that "fail the call with error N" throw it; members that trap
// catch it at their boundary and turn it into a status code.
class KvError : public std::exception
{
public:
    KvError(long number, QString source, QString description)
        : m_number(number), m_source(std::move(source)), m_description(std::move(description)),
          m_what(m_description.toUtf8())
    {
    }

    long number() const noexcept { return m_number; }
    const QString& source() const noexcept { return m_source; }
    const QString& description() const noexcept { return m_description; }
    const char* what() const noexcept override { return m_what.constData(); }

    // The run-time errors every component can raise, with their standard texts.
    static KvError invalidProcedureCall(const QString& source)
    {
        return {5, source, QStringLiteral("Invalid procedure call or argument")};
    }
    static KvError subscriptOutOfRange(const QString& source)
    {
        return {9, source, QStringLiteral("Subscript out of range")};
    }
    static KvError typeMismatch(const QString& source)
    {
        return {13, source, QStringLiteral("Type mismatch")};
    }
    static KvError invalidUseOfNull(const QString& source)
    {
        return {94, source, QStringLiteral("Invalid use of Null")};
    }
    static KvError duplicateKey(const QString& source)
    {
        return {
            457, source,
            QStringLiteral("This key is already associated with an element of this collection")};
    }

private:
    long m_number;
    QString m_source;
    QString m_description;
    QByteArray m_what;
};
