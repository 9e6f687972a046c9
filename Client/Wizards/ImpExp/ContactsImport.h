#pragma once

#include <QString>

class QObject;

namespace ImpExp {

class RecipeImport;

// Reads the suppliers kept as contacts (the contact files, ".vcf", of the import folder) into
// the caller's grid, fifteen columns per contact, for the caller to review before Save writes
// them. Only contacts in the supplier category are taken.
class ContactsImport
{
public:
    // The grid's column numbers.
    enum Column {
        colName = 1,
        colAddress,
        colStreet,
        colCity,
        colPostCode,
        colCountry,
        colContact,
        colTelephone,
        colFax,
        colEMail,
        colWebsite,
        colNotes,
        colIngredients,
        colDistributor,
        colManufacturer,
    };

    // 0 when the contacts were read (also when a WorkItem handler cancelled); otherwise an
    // error number, with `error` saying which file is damaged and where. A damaged file adds
    // no row at all.
    static qint32 read(RecipeImport* import, QObject* grid, const QString& folder, QString& error);

    // The section of a contact's notes that starts at `heading`, up to the other heading when
    // it follows; empty when the heading does not occur.
    static QString section(const QString& body, const QString& heading, const QString& other);
};

} // namespace ImpExp
