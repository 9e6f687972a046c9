#pragma once

#include <QByteArray>
#include <QString>

namespace ImpExp {

struct VCard;

// A supplier as a desktop contact: the business fields that the supplier export writes and
// the contacts import reads, kept in contact files (vCard) in the chosen folder.
struct Contact
{
    QString Categories; // texts joined by ", "
    QString FullName;
    QString CompanyName;
    QString BusinessAddressStreet;
    QString BusinessAddressCity;
    QString BusinessAddressPostalCode;
    QString BusinessAddressCountry;
    QString BusinessTelephoneNumber;
    QString BusinessFaxNumber;
    QString Email1Address;
    QString WebPage;
    QString Body; // line breaks as CR LF

    static Contact fromVCard(const VCard& card);
    // The card's formatted name, else its given and family names.
    static QString fullNameOf(const VCard& card);
    QByteArray toVCard() const;

    // A language text by id; throws KvError when the import or export was given no language.
    static QString text(qint32 id);
};

// Text ids shared by the supplier export and the contacts import.
enum ContactTextIds {
    txtSupplierCategory = 4048,
    txtDistributorCategory = 11027,
    txtManufacturerCategory = 11028,
    txtNotesHeading = 30206,
    txtIngredientsHeading = 30209,
    txtCostLabel = 7061,
};

} // namespace ImpExp
