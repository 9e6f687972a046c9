/*
 * Fills a grid with the suppliers found in a folder of contact files. ContactsImport::read fetches
 * the category and heading texts, sets up the columns, goes through all cards once to find damage,
 * then goes through them again and adds a row for each card in the supplier category. Each
 * supplier is announced to the import object before its row is written, and that call may cancel
 * the run or end the life of the import or the grid. Failures come back as an error number with a
 * text in `error`.
 */
#include "ContactsImport.h"

#include "Component.h"
#include "Contact.h"
#include "ExportEnums.h"
#include "KvError.h"
#include "RecipeImport.h"
#include "VCard.h"
#include "VCardFolder.h"

#include <QPointer>

namespace ImpExp {

namespace {

// Error numbers of a failed contacts import.
constexpr qint32 ErrContactsFile = 75;
constexpr qint32 ErrContactsDamaged = 31037;

// A textId of 0 gives an empty header, as the two hidden columns have.
struct GridColumn
{
    const char* key;
    qint32 textId;
    int width; // -1: the grid's default, alignment and icon too
    bool visible;
};

// addColumns adds these in the order given and fillRow writes cells by ContactsImport's column
// numbers, so the order and those numbers have to agree.
constexpr GridColumn ContactColumns[] = {
    {"Supplier Name", 30173, 197, true}, {"Address", 30174, 100, true},
    {"Street", 30175, 100, true},        {"City", 30176, 100, true},
    {"Post Code", 30177, 50, true},      {"Country", 30178, 100, true},
    {"Contact", 15353, 100, true},       {"Telephone", 15354, 100, true},
    {"Fax", 15355, 100, true},           {"E-Mail", 15356, -1, true},
    {"Website", 30183, -1, true},        {"Notes", 11040, -1, true},
    {"Ingredients", 4173, -1, true},     {"Distributor", 0, 0, false},
    {"Manufacturer", 0, 0, false},
};

void addColumns(QObject* grid)
{
    using Platform::Component;
    // Clearing first lets read call this a second time to take back the rows of a failed run.
    Component::call(grid, QStringLiteral("Clear"), {true});
    for (const GridColumn& column : ContactColumns) {
        const QString key = QString::fromLatin1(column.key);
        const QString header = column.textId ? Contact::text(column.textId) : QString();
        if (column.width < 0)
            Component::call(grid, QStringLiteral("AddColumn"), {key, header});
        else
            Component::call(grid, QStringLiteral("AddColumn"),
                            {key, header, 0, -1, column.width, column.visible});
    }
}

// Hands every card of the folder's contact files to `onCard`, one at a time; false at the first
// file that is damaged, with `error` and `number` saying which and where. `onCard` returns
// false to stop.
bool forEachCard(const QString& folder, const std::function<bool(const VCard&)>& onCard,
                 QString& error, qint32& number)
{
    VCardError damage;
    QString name;
    if (VCardFolder::forEachCard(folder, onCard, damage, name))
        return true;
    // A file that cannot be read has its own number; every other kind of damage shares the second
    // one.
    number = damage.kind == VCardError::Unreadable ? ErrContactsFile : ErrContactsDamaged;
    error = VCardFolder::errorText(damage, name, &Contact::text);
    return false;
}

void fillRow(QObject* grid, const Contact& contact, const QString& notesHeading,
             const QString& ingredientsHeading, const QString& distributor,
             const QString& manufacturer)
{
    using Platform::Component;
    Component::call(grid, QStringLiteral("AddRow"));
    // The row just added is taken as the last one, so the row count is also its number.
    const int row = Component::property(grid, QStringLiteral("Rows")).toInt();
    const auto set = [&](int column, const QString& value) {
        Component::call(grid, QStringLiteral("setCellText"), {row, column, value});
    };
    set(ContactsImport::colName, contact.CompanyName);
    const QString& street = contact.BusinessAddressStreet;
    // Only the first comma splits: "12 High St, Unit 4, Rear" gives the address "12 High St" and
    // the street "Unit 4, Rear". Without a comma the whole text is the address.
    const qsizetype comma = street.indexOf(QLatin1Char(','));
    set(ContactsImport::colAddress, comma < 0 ? street : street.left(comma));
    set(ContactsImport::colStreet, comma < 0 ? QString() : street.mid(comma + 1).trimmed());
    set(ContactsImport::colCity, contact.BusinessAddressCity);
    set(ContactsImport::colPostCode, contact.BusinessAddressPostalCode);
    set(ContactsImport::colCountry, contact.BusinessAddressCountry);
    set(ContactsImport::colContact, contact.FullName);
    set(ContactsImport::colTelephone, contact.BusinessTelephoneNumber);
    set(ContactsImport::colFax, contact.BusinessFaxNumber);
    set(ContactsImport::colEMail, contact.Email1Address);
    set(ContactsImport::colWebsite, contact.WebPage);
    set(ContactsImport::colNotes,
        ContactsImport::section(contact.Body, notesHeading, ingredientsHeading));
    set(ContactsImport::colIngredients,
        ContactsImport::section(contact.Body, ingredientsHeading, notesHeading));
    // Both flags can be set for one supplier; a flag that does not apply leaves its cell
    // untouched.
    if (contact.Categories.contains(distributor))
        set(ContactsImport::colDistributor, QStringLiteral("1"));
    if (contact.Categories.contains(manufacturer))
        set(ContactsImport::colManufacturer, QStringLiteral("1"));
}

} // namespace

QString ContactsImport::section(const QString& body, const QString& heading, const QString& other)
{
    // An empty text is found at position 0 of any body, so without this check a missing heading
    // would claim the body from its start.
    if (heading.isEmpty())
        return {};
    // Only the body is put in capitals, so a heading has to be passed in capitals to be found.
    const QString upper = body.toUpper();
    const qsizetype start = upper.indexOf(heading);
    if (start < 0)
        return {};
    // The search starts at this heading, so the two sections may stand in either order: an `other`
    // that comes earlier is not found and the section runs to the end of the body.
    const qsizetype next = other.isEmpty() ? -1 : upper.indexOf(other, start);
    const qsizetype end = next > start ? next : body.size();
    // With heading "NOTES" and other "INGREDIENTS", the body "NOTES, call first, INGREDIENTS,
    // flour" has start 0 and next 19, which leaves ", call first, ".
    return body.mid(start, end - start).remove(heading);
}

// Without an import the rows are filled unannounced; without a grid the suppliers are announced
// but no row is written.
qint32 ContactsImport::read(RecipeImport* import, QObject* grid, const QString& folder,
                            QString& error)
{
    // The import and the grid may be deleted while WorkItem is handled, so both are watched and
    // checked again after each announcement.
    const QPointer<RecipeImport> alive(import);
    const QPointer<QObject> gridAlive(grid);
    try {
        // The texts are fetched before the grid is cleared, so a missing language throws while the
        // grid still has its old contents.
        const QString notesHeading = Contact::text(txtNotesHeading);
        const QString ingredientsHeading = Contact::text(txtIngredientsHeading);
        const QString supplier = Contact::text(txtSupplierCategory);
        const QString distributor = Contact::text(txtDistributorCategory);
        const QString manufacturer = Contact::text(txtManufacturerCategory);
        if (grid)
            addColumns(grid);
        // A damaged file adds no row at all: every file is read through once before the
        // cards are read again, one at a time, into rows.
        qint32 number = 0;
        if (!forEachCard(
                folder, [](const VCard&) { return true; }, error, number))
            return number;
        const auto addRow = [&](const VCard& card) {
            const Contact contact = Contact::fromVCard(card);
            // Returning true skips this card and goes on with the next one.
            if (!contact.Categories.contains(supplier))
                return true;
            bool cancel = false;
            if (import)
                import->RaiseWorkEvent(QStringLiteral("WorkItem"), contact.CompanyName, &cancel,
                                       twDataSuppliers);
            // Once the import is gone its pointer must not be used for another card, so this ends
            // the run just as a cancel does.
            if (cancel || (import && !alive))
                return false;
            // `grid` is captured by reference, so clearing it here also keeps later cards from
            // reaching a deleted grid, while their suppliers are still announced.
            if (!gridAlive)
                grid = nullptr;
            if (grid)
                fillRow(grid, contact, notesHeading, ingredientsHeading, distributor, manufacturer);
            return true;
        };
        if (!forEachCard(folder, addRow, error, number)) {
            // A file that changed in between: its rows and those before it are taken back.
            if (gridAlive)
                addColumns(gridAlive);
            return number;
        }
    } catch (const KvError& failure) {
        // Turns a thrown KvError into the same kind of result as a damaged file: a text in `error`
        // and a number to return.
        error = failure.description();
        return qint32(failure.number());
    }
    return 0;
}

} // namespace ImpExp
