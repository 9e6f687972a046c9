/*
 * Turns the chosen suppliers into contact cards and writes them to disk. The run first lists ids
 * and names, then reads one supplier at a time in full, tests it against the option bits and
 * builds its card. Depending on the state, a card is written at once to a file of its own or
 * gathered for one file that is written after the loop. Database reads report failure through a
 * `read` flag handed from step to step, and the caller gets failures as one text of number and
 * description.
 */
#include "SupplierContacts.h"

#include "Contact.h"
#include "ExportEnums.h"
#include "ExportPath.h"
#include "ExportSelection.h"
#include "Fields.h"
#include "ImportDatabase.h"
#include "ImportState.h"
#include "KvError.h"
#include "LifeGuard.h"
#include "PackageExporter.h"

#include <QDir>
#include <QSaveFile>

namespace ImpExp {

namespace {

// The Err numbers open the error text and the txt ids pick its wording. Two failures share 3021,
// so their wording is what tells them apart.
constexpr qint32 ErrContactsNotWritten = 75;
constexpr qint32 ErrSuppliersUnreadable = 3021;
constexpr qint32 txtContactsNotWritten = 46614;
constexpr qint32 txtSuppliersUnreadable = 46620;
constexpr qint32 ErrNoContactWritten = 3021; // no current record
constexpr qint32 txtNoContactWritten = 46697;

struct SupplierItem
{
    qint64 id;
    QString name;
};

// The list is complete before the first contact is read, so no query on suppliers stays open while
// the loop serves events. When `read` comes back false, the list may be empty or cut short and
// must not be used.
QList<SupplierItem> selectedSuppliers(bool& read)
{
    const ExportSelection selection =
        ExportSelection::fromState(QStringLiteral("id"), QStringLiteral("create_date"));
    // The condition and the order are joined on as SQL text, so they must come without their own
    // WHERE, AND or ORDER BY.
    QString statement = QStringLiteral("SELECT id, name FROM suppliers WHERE deleted_yn = 0");
    if (!selection.condition.isEmpty())
        statement += QStringLiteral(" AND ") + selection.condition;
    if (!selection.orderBy.isEmpty())
        statement += QStringLiteral(" ORDER BY ") + selection.orderBy;
    QList<SupplierItem> items;
    read = ImportDatabase::forEachRow(statement, {}, [&items](const KvADO::Fields& row) {
        items.append({ImportDatabase::integer(row, QStringLiteral("id")),
                      ImportDatabase::text(row, QStringLiteral("name"))});
    });
    return items;
}

// Built once per export, so the language texts are not looked up again for each supplier.
struct ContactTexts
{
    QString supplier = Contact::text(txtSupplierCategory);
    QString distributor = Contact::text(txtDistributorCategory);
    QString manufacturer = Contact::text(txtManufacturerCategory);
    QString notesHeading = Contact::text(txtNotesHeading);
    QString ingredientsHeading = Contact::text(txtIngredientsHeading);
    QString costLabel = Contact::text(txtCostLabel);
};

// The contact of a supplier, or none when the option bits do not select it.
std::optional<Contact> contactOf(qint64 id, const ContactTexts& texts, bool& read)
{
    // An empty result has two meanings: with `read` true the supplier was not selected or its row
    // is gone, with `read` false the query failed.
    std::optional<Contact> contact;
    read = ImportDatabase::forEachRow(
        QStringLiteral("SELECT * FROM suppliers WHERE id = ?"), {id},
        [&](const KvADO::Fields& row) {
            const auto text = [&row](const char* column) {
                return ImportDatabase::text(row, QString::fromLatin1(column));
            };
            const bool distributor = ImportDatabase::integer(row, QStringLiteral("distributor_yn"));
            const bool manufacturer =
                ImportDatabase::integer(row, QStringLiteral("manufacturer_yn"));
            // This return leaves just the row callback. `contact` stays empty, which also spares
            // the price query below.
            if (!PackageExporter::selectsSupplier(
                    state().ExportCriteria, distributor, manufacturer,
                    ImportDatabase::integer(row, QStringLiteral("favorite_yn"))))
                return;
            Contact card;
            card.CompanyName = text("name");
            // A contact needs a person's name, so a blank contact field falls back to the
            // supplier's name.
            card.FullName = text("contact").trimmed().isEmpty() ? text("name") : text("contact");
            // The supplier category comes first; a supplier with both flags set gets three
            // categories separated by ", ".
            card.Categories = texts.supplier;
            if (distributor)
                card.Categories += QStringLiteral(", ") + texts.distributor;
            if (manufacturer)
                card.Categories += QStringLiteral(", ") + texts.manufacturer;
            card.BusinessAddressStreet = text("address1");
            // The test keeps a blank second address line from leaving a trailing ", " after the
            // street.
            if (!text("address2").trimmed().isEmpty())
                card.BusinessAddressStreet += QStringLiteral(", ") + text("address2");
            card.BusinessAddressCity = text("address3");
            card.BusinessAddressPostalCode = text("postcode");
            card.BusinessAddressCountry = text("country");
            card.BusinessTelephoneNumber = text("telephone");
            card.BusinessFaxNumber = text("fax");
            card.Email1Address = text("email");
            card.WebPage = text("site");
            if (!text("notes").trimmed().isEmpty())
                card.Body = texts.notesHeading + QStringLiteral("\r\n") + text("notes");
            contact = card;
        });
    if (!read || !contact)
        return contact;
    QStringList prices;
    // If this query fails, the card is still returned with the prices read so far; the caller must
    // test `read` before using it.
    read = ImportDatabase::forEachRow(
        QStringLiteral("SELECT * FROM search_supplier_ingredients WHERE supplier_id = ?"), {id},
        [&](const KvADO::Fields& row) {
            prices.append(ImportDatabase::text(row, QStringLiteral("ingredient_name")) +
                          QStringLiteral(" (") + texts.costLabel + QLatin1Char(' ') +
                          ImportDatabase::text(row, QStringLiteral("cost")) + QLatin1Char(')'));
        });
    // Prices go in front of the notes already in the body: heading, one "name (label cost)" line
    // per ingredient, a blank line, then the notes.
    if (!prices.isEmpty())
        contact->Body = texts.ingredientsHeading + QStringLiteral("\r\n") +
                        prices.join(QLatin1Char('\n')) + QStringLiteral("\r\n\r\n") + contact->Body;
    return contact;
}

bool writeFile(const QString& folder, const QString& fileName, const QByteArray& cards,
               bool uniqueName, QString& error)
{
    // The path helper gets copies, so the caller's folder and file name stay as they were.
    QString targetFolder = folder;
    QString name = fileName;
    ExportPath::prepare(twExportFileOutlookContact, targetFolder, name);
    QSaveFile file(uniqueName ? ExportPath::unusedPath(targetFolder, name)
                              : QDir(targetFolder).filePath(name));
    // QSaveFile writes to a temporary file and replaces the target on commit. A short write or a
    // full disk therefore leaves an existing file of that name untouched.
    if (file.open(QIODevice::WriteOnly) && file.write(cards) == cards.size() && file.commit())
        return true;
    error = QString::number(ErrContactsNotWritten) + QStringLiteral(" - ") +
            Contact::text(txtContactsNotWritten)
                .replace(QStringLiteral("%1"), QDir::toNativeSeparators(file.fileName()))
                .replace(QStringLiteral("%2"), file.errorString());
    return false;
}

} // namespace

bool SupplierContacts::exportSelected(const WorkItem& workItem, const Platform::LifeGuard& owner,
                                      QString& error)
{
    try {
        const ContactTexts texts;
        bool read = false;
        const QList<SupplierItem> suppliers = selectedSuppliers(read);
        QByteArray cards;
        int written = 0;
        bool cancelled = false;
        // `read` is tested first, so after a failed read no further name is announced. An empty
        // list skips the loop and is judged by the checks below it.
        for (const SupplierItem& supplier : suppliers) {
            if (!read || (cancelled = workItem(supplier.name)))
                break;
            const std::optional<Contact> contact = contactOf(supplier.id, texts, read);
            written += read && contact ? 1 : 0;
            // A failed write ends the export here; the files of the suppliers before it remain on
            // disk.
            if (read && contact && state().IsMultiple) {
                // A name with nothing left after cleaning gives way to the id: supplier 17 is then
                // saved under "17".
                const QString name = ExportPath::cleanFileName(supplier.name).trimmed();
                if (!writeFile(state().Folder, name.isEmpty() ? QString::number(supplier.id) : name,
                               contact->toVCard(), true, error))
                    return false;
            } else if (read && contact) {
                cards += contact->toVCard();
            }
            if (!owner.yield())
                break;
        }
        // Comes before the single file is written, so a failed read never leaves a file holding
        // part of the cards.
        if (!read) {
            error = QString::number(ErrSuppliersUnreadable) + QStringLiteral(" - ") +
                    Contact::text(txtSuppliersUnreadable);
            return false;
        }
        // Telling of success with no file written would leave the cook looking for one.
        if (written == 0 && !cancelled) {
            error = QString::number(ErrNoContactWritten) + QStringLiteral(" - ") +
                    Contact::text(txtNoContactWritten);
            return false;
        }
        // Nothing is left to write when the cards went to files of their own, or when the user
        // cancelled before the first one.
        if (cards.isEmpty())
            return true;
        ExportPath::prepare(twExportFileOutlookContact, state().Folder, state().FileName);
        // Cancelling keeps what was gathered: stopped at the fourth supplier after three cards,
        // the file holds those three.
        return writeFile(state().Folder, state().FileName, cards, false, error);
    } catch (const KvError& failure) {
        error = QString::number(failure.number()) + QStringLiteral(" - ") + failure.description();
        return false;
    }
}

} // namespace ImpExp
