/*
 * Reads the contact files of one folder card by card through VCardFile, words the damage that
 * stopped a reading, and draws the mail addresses out of a card. forEachCard() passes the caller's
 * `onCard` on to each file in turn and stops the whole run at the first damaged file; its `damage`
 * and `file` are what errorText() needs for the message. addressesOf() stands apart and works on
 * any single card.
 */
#include "VCardFolder.h"

#include "Contact.h"
#include "ImportFile.h"
#include "VCard.h"

#include <QFile>
#include <QHash>
#include <algorithm>

namespace ImpExp {

bool VCardFolder::forEachCard(const QString& folder,
                              const std::function<bool(const VCard&)>& onCard, VCardError& damage,
                              QString& file)
{
    for (const auto& [name, path] : ImportFile::list(folder, QStringLiteral("*.*"))) {
        if (!name.endsWith(QLatin1String(".vcf"), Qt::CaseInsensitive) &&
            !name.endsWith(QLatin1String(".vcard"), Qt::CaseInsensitive))
            continue;
        QFile contacts(path);
        // VCardFile::forEachCard() returns true both at the end of a file and when told to stop,
        // so this flag tells the two apart.
        bool stopped = false;
        const auto take = [&](const VCard& card) {
            stopped = !onCard(card);
            return !stopped;
        };
        damage = {};
        // Checked on the file's size before readAll(), so that an oversized file is not loaded
        // into memory.
        if (contacts.size() > VCardFile::MaximumFileSize) {
            damage = {VCardError::TooLarge, 0,
                      QString::number(VCardFile::MaximumFileSize / (1024 * 1024))};
        } else if (!contacts.open(QIODevice::ReadOnly)) {
            damage = {VCardError::Unreadable, 0, {}};
        } else if (VCardFile::forEachCard(contacts.readAll(), take, damage)) {
            if (stopped)
                return true;
            continue;
        }
        // By now the cards of earlier files, and those ahead of the damage in this one, have
        // already gone to `onCard`.
        file = name;
        return false;
    }
    return true;
}

QString VCardFolder::errorText(const VCardError& error, const QString& file,
                               const std::function<QString(qint32)>& text)
{
    static const QHash<VCardError::Kind, qint32> ids{
        {VCardError::Unreadable, 46600},         {VCardError::TooLarge, 46601},
        {VCardError::NestedBegin, 46602},        {VCardError::MissingEnd, 46603},
        {VCardError::LineTooLong, 46604},        {VCardError::InvalidUtf8, 46605},
        {VCardError::UnknownCharset, 46606},     {VCardError::UnknownEncoding, 46607},
        {VCardError::BadQuotedPrintable, 46608}, {VCardError::BadBase64, 46609},
        {VCardError::NotAProperty, 46610},       {VCardError::UnsupportedVersion, 46611},
        {VCardError::EndWithoutBegin, 46612},    {VCardError::TextOutsideCard, 46613},
    };
    // A kind without a text of its own, such as None, gets the text for an unreadable file.
    QString message = text(ids.value(error.kind, 46600));
    message.replace(QStringLiteral("%1"), file);
    if (error.kind == VCardError::TooLarge) {
        message.replace(QStringLiteral("%2"), error.detail);
    } else {
        message.replace(QStringLiteral("%2"), QString::number(error.line));
        message.replace(QStringLiteral("%3"), error.detail);
    }
    return message;
}

namespace {

bool holdsControlCharacter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// The text on one line, each control character shown as a blank.
QString oneLine(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

QList<QPair<QString, QString>> VCardFolder::addressesOf(const VCard& card, QStringList* refused)
{
    QList<QPair<QString, QString>> addresses;
    const QList<const VCardProperty*> mails = card.all(QStringLiteral("EMAIL"));
    if (mails.isEmpty())
        return addresses;
    const QString fullName = Contact::fullNameOf(card);
    for (const VCardProperty* mail : mails) {
        // text() has turned escaped line breaks into real ones, so the control character check
        // below sees them; those at the ends are trimmed off here and do not count.
        QString email = mail->text().trimmed();
        if (email.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            email = email.mid(7).trimmed();
        if (email.isEmpty())
            continue;
        if (holdsControlCharacter(email)) {
            if (refused)
                refused->append(oneLine(email));
            continue;
        }
        // With the full name "Ann" and the address a@b, "Ann (a@b)" becomes "Ann ()" and then
        // "Ann". A full name that is itself the address leaves an empty name.
        QString name = fullName + QStringLiteral(" (") + email + QLatin1Char(')');
        name.remove(email);
        name.remove(QStringLiteral("()"));
        addresses.append({email, name.trimmed()});
    }
    return addresses;
}

} // namespace ImpExp
