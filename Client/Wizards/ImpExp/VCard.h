#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

namespace ImpExp {

// One line of a contact card: "group.NAME;PARAM=a,b:value". The name and parameter names are
// in upper case; the value is decoded (transfer encoding and character set) but still escaped.
struct VCardProperty
{
    QString group;
    QString name;
    QList<QPair<QString, QString>> parameters;
    QString value;

    // True when a TYPE parameter (or a bare parameter of the old form, "WORK") names `type`.
    bool hasType(const QString& type) const;
    // The value's components at unescaped ";", each a list split at unescaped ",", unescaped.
    QList<QStringList> components() const;
    // The whole value unescaped, as one text.
    QString text() const;
};

struct VCard
{
    QString version;
    QList<VCardProperty> properties;

    // The properties of a name, in file order.
    QList<const VCardProperty*> all(const QString& name) const;
};

// Why a contacts file cannot be read, and where.
struct VCardError
{
    enum Kind {
        None,
        Unreadable,
        TooLarge,
        NestedBegin,
        MissingEnd,
        LineTooLong,
        InvalidUtf8,
        UnknownCharset,
        UnknownEncoding,
        BadQuotedPrintable,
        BadBase64,
        NotAProperty,
        UnsupportedVersion,
        EndWithoutBegin,
        TextOutsideCard,
    };
    Kind kind = None;
    qint64 line = 0;
    QString detail;
};

// Contact cards (vCard 2.1, 3.0 and 4.0) read from a file's bytes, and written as 3.0.
class VCardFile
{
public:
    static constexpr qint64 MaximumFileSize = 64 * 1024 * 1024;
    static constexpr qint64 MaximumLineLength = 4 * 1024 * 1024;

    // Every card of a file; false on the first damage, with nothing in `cards`.
    static bool parse(const QByteArray& bytes, QList<VCard>& cards, VCardError& error);
    // Hands the cards of a file to `onCard` one at a time, each as soon as it ends, so that
    // no more than one card is held; `onCard` returns false to stop the reading. False on the
    // first damage, after the cards before it were handed on.
    static bool forEachCard(const QByteArray& bytes,
                            const std::function<bool(const VCard&)>& onCard, VCardError& error);

    // A text value with "\\", "," and ";" escaped and line breaks written "\\n" (also the
    // rule of calendar files).
    static QString escape(const QString& text);
    // One content line folded at 75 bytes, never inside a character, each piece ended by
    // CR LF (also the rule of calendar files).
    static QByteArray foldLine(const QByteArray& line);
    // A card's text: "BEGIN:VCARD", "VERSION:3.0", the lines, "END:VCARD", each line folded at
    // 75 bytes and ended by CR LF.
    static QByteArray write(const QList<QPair<QString, QString>>& lines);
};

} // namespace ImpExp
