/*
 * Turns a contact card into the supplier fields of a Contact and back, and fetches the language
 * texts its callers need. fromVCard picks one property for each field through pick, except that it
 * gathers the categories of all CATEGORIES properties, and takes structured values apart by
 * component position. toVCard writes the same fields at the same positions, each value escaped, so
 * both have to change together. A property the card lacks leaves its field empty.
 */
#include "Contact.h"

#include "Component.h"
#include "ImportState.h"
#include "KvError.h"
#include "VCard.h"

#include <QStringList>

namespace ImpExp {

namespace {

constexpr qint32 ErrNoLanguage = 91;

// A component that lists several values becomes one text joined by ", ". A null property or a card
// with fewer components gives an empty text, so callers need not check either.
QString firstComponent(const VCardProperty* property, int index)
{
    if (!property)
        return {};
    const QList<QStringList> parts = property->components();
    return index < parts.size() ? parts[index].join(QStringLiteral(", ")).trimmed() : QString();
}

// The first property of a name that passes `accept`, preferring one typed "work".
const VCardProperty* pick(const VCard& card, const QString& name,
                          const std::function<bool(const VCardProperty&)>& accept)
{
    // Holds the first accepted property that is not typed "work"; it is returned only when the
    // loop meets no "work" one, and stays null when none is accepted.
    const VCardProperty* fallback = nullptr;
    for (const VCardProperty* property : card.all(name)) {
        if (!accept(*property))
            continue;
        if (property->hasType(QStringLiteral("WORK")))
            return property;
        if (!fallback)
            fallback = property;
    }
    return fallback;
}

QString telephoneText(const VCardProperty* property)
{
    if (!property)
        return {};
    // The number may be written as a URI: "tel:+1-555-0100" gives "+1-555-0100".
    QString number = property->text().trimmed();
    if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
        number = number.mid(4);
    return number;
}

QString withWindowsBreaks(QString text)
{
    // All breaks become a single LF before any becomes CR LF. Without this first step a CR LF
    // would turn into two breaks, as its CR is replaced on its own.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// A street of several lines is one text with its lines joined by ", ", as the import splits
// it at the first comma into the two address lines.
QString streetOf(const VCardProperty* address)
{
    QStringList lines;
    // In an ADR value component 2 is the street and component 1 the extended address. The street
    // goes first to come before the first comma: "12 High St" and "Unit 4" give "12 High St, Unit
    // 4".
    for (const QString& line :
         (firstComponent(address, 2) + QLatin1Char('\n') + firstComponent(address, 1))
             .split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    return lines.join(QStringLiteral(", "));
}

} // namespace

QString Contact::text(qint32 id)
{
    // Callers have to be ready for the KvError; ContactsImport::read fetches its texts inside a
    // try block and returns the error's number.
    QObject* language = state().Language;
    if (!language)
        throw KvError(ErrNoLanguage, QStringLiteral("kvtwwiex"),
                      QStringLiteral("No language texts"));
    return Platform::Component::call(language, QStringLiteral("Translate"), {id}).toString();
}

QString Contact::fullNameOf(const VCard& card)
{
    const auto any = [](const VCardProperty&) { return true; };
    QString fullName;
    if (const VCardProperty* formatted = pick(card, QStringLiteral("FN"), any))
        fullName = formatted->text().trimmed();
    // A blank FN counts as missing. N holds the family name at 0 and the given name at 1, so
    // "Family;Given" gives "Given Family"; the trim removes the space when one of them is empty.
    if (fullName.isEmpty()) {
        const VCardProperty* name = pick(card, QStringLiteral("N"), any);
        fullName = (firstComponent(name, 1) + QLatin1Char(' ') + firstComponent(name, 0)).trimmed();
    }
    return fullName;
}

Contact Contact::fromVCard(const VCard& card)
{
    Contact contact;
    QStringList categories;
    for (const VCardProperty* property : card.all(QStringLiteral("CATEGORIES")))
        for (const QStringList& component : property->components())
            for (const QString& category : component)
                if (!category.trimmed().isEmpty())
                    categories.append(category.trimmed());
    contact.Categories = categories.join(QStringLiteral(", "));

    const auto any = [](const VCardProperty&) { return true; };
    const auto isFax = [](const VCardProperty& p) { return p.hasType(QStringLiteral("FAX")); };
    // A number without a type counts as voice, and one typed both voice and fax counts as fax
    // only, so one property never fills both fields.
    const auto isVoice = [](const VCardProperty& p) { return !p.hasType(QStringLiteral("FAX")); };
    // Component 0 of ORG is the organisation; the units that may follow are left out.
    contact.CompanyName = firstComponent(pick(card, QStringLiteral("ORG"), any), 0);
    // All address fields come from this one property, so parts of two addresses are never mixed.
    const VCardProperty* address = pick(card, QStringLiteral("ADR"), any);
    contact.BusinessAddressStreet = streetOf(address);
    contact.BusinessAddressCity = firstComponent(address, 3);
    contact.BusinessAddressPostalCode = firstComponent(address, 5);
    contact.BusinessAddressCountry = firstComponent(address, 6);

    contact.FullName = fullNameOf(card);
    contact.BusinessTelephoneNumber = telephoneText(pick(card, QStringLiteral("TEL"), isVoice));
    contact.BusinessFaxNumber = telephoneText(pick(card, QStringLiteral("TEL"), isFax));
    if (const VCardProperty* mail = pick(card, QStringLiteral("EMAIL"), any))
        contact.Email1Address = mail->text().trimmed();
    if (const VCardProperty* site = pick(card, QStringLiteral("URL"), any))
        contact.WebPage = site->text().trimmed();
    if (const VCardProperty* note = pick(card, QStringLiteral("NOTE"), any))
        contact.Body = withWindowsBreaks(note->text());
    return contact;
}

QByteArray Contact::toVCard() const
{
    QList<QPair<QString, QString>> lines;
    const auto add = [&lines](const QString& head, const QString& value) {
        if (!value.isEmpty())
            lines.append({head, value});
    };
    // FN and N are added directly, not through `add`, so both lines are written even when FullName
    // is empty; vCard 3.0 requires them.
    lines.append({QStringLiteral("FN"), VCardFile::escape(FullName)});
    // The name components stay empty: the card stands for a company.
    lines.append({QStringLiteral("N"), QStringLiteral(";;;;")});
    add(QStringLiteral("ORG"), VCardFile::escape(CompanyName));
    QStringList categories;
    // Each category is escaped alone and then joined with a bare comma, which keeps that comma a
    // separator between values.
    for (const QString& category : Categories.split(QLatin1Char(','), Qt::SkipEmptyParts))
        categories.append(VCardFile::escape(category.trimmed()));
    add(QStringLiteral("CATEGORIES"), categories.join(QLatin1Char(',')));
    // One filled part is enough to write the address, and empty parts keep their semicolons so
    // that the others stay at positions 2, 3, 5 and 6. The single arg call with four values leaves
    // a "%1" inside a value alone, where chained calls would replace it.
    if (!(BusinessAddressStreet + BusinessAddressCity + BusinessAddressPostalCode +
          BusinessAddressCountry)
             .isEmpty())
        lines.append(
            {QStringLiteral("ADR;TYPE=work"), QStringLiteral(";;%1;%2;;%3;%4")
                                                  .arg(VCardFile::escape(BusinessAddressStreet),
                                                       VCardFile::escape(BusinessAddressCity),
                                                       VCardFile::escape(BusinessAddressPostalCode),
                                                       VCardFile::escape(BusinessAddressCountry))});
    // fromVCard tells the two numbers apart by the fax type alone.
    add(QStringLiteral("TEL;TYPE=work,voice"), VCardFile::escape(BusinessTelephoneNumber));
    add(QStringLiteral("TEL;TYPE=work,fax"), VCardFile::escape(BusinessFaxNumber));
    add(QStringLiteral("EMAIL;TYPE=internet"), VCardFile::escape(Email1Address));
    add(QStringLiteral("URL"), VCardFile::escape(WebPage));
    add(QStringLiteral("NOTE"), VCardFile::escape(Body));
    return VCardFile::write(lines);
}

} // namespace ImpExp
