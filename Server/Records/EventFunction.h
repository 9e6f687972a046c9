#pragma once

#include "MainRecord.h"

#include <QPointer>

namespace TW3Lib {

class Category;
class EventAttendees;
class EventItems;
class Supplier;

namespace EventFunctionColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"favorite_yn", "IsFavorite", Boolean, After},
    {"freq_setup_yn", "IsRecurring", Boolean, After},
    {"event_date", "DatePlanned", Variant, After},
    {"template", "Template", Text, After},
    {"notes", "Notes", Text, After},
    {"occasion", "Occasion", Text, After},
    {"theme", "Theme", Text, After},
    {"email", "EMail", Text, Silent},
    {"telephone", "Telephone", Text, After},
    {"country", "Country", Text, After},
    {"postcode", "PostCode", Text, After},
    {"address3", "City", Text, After},
    {"address2", "Street", Text, After},
    {"address1", "Number", Text, After},
    {"category_id", "Category", Long, After},
    {"category_id", "CategoryID", Long, Silent},
    {"supp_id", "Supplier", Long, After},
    {"supp_id", "SupplierID", Long, Silent},
};
} // namespace EventFunctionColumns

// A planned event or function (a party, a reception, a catered occasion): a row of the table
// "events" with its guests, its menu and an optional repetition, whose occurrences are rows of
// the calendar. Saved only with a name, at least one guest and at least one menu line.
class EventFunction : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::EventAttendees* Attendees READ Attendees STORED false)
    Q_PROPERTY(TW3Lib::EventItems* Items READ Items STORED false)
    Q_PROPERTY(TW3Lib::Category* Category READ Category WRITE setCategory STORED false)
    Q_PROPERTY(TW3Lib::Supplier* Supplier READ Supplier WRITE setSupplier STORED false)
    Q_PROPERTY(bool IsFavorite READ IsFavorite WRITE setIsFavorite)
    Q_PROPERTY(bool IsRecurring READ IsRecurring WRITE setIsRecurring)
    Q_PROPERTY(QVariant DatePlanned READ DatePlanned WRITE setDatePlanned)
    Q_PROPERTY(QString Template READ Template WRITE setTemplate)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(QString Occasion READ Occasion WRITE setOccasion)
    Q_PROPERTY(QString Theme READ Theme WRITE setTheme)
    Q_PROPERTY(QString EMail READ EMail WRITE setEMail STORED false)
    Q_PROPERTY(QString Telephone READ Telephone WRITE setTelephone)
    Q_PROPERTY(QString Country READ Country WRITE setCountry)
    Q_PROPERTY(QString PostCode READ PostCode WRITE setPostCode)
    Q_PROPERTY(QString City READ City WRITE setCity)
    Q_PROPERTY(QString Street READ Street WRITE setStreet)
    Q_PROPERTY(QString Number READ Number WRITE setNumber)
    Q_MOC_INCLUDE("Category.h")
    Q_MOC_INCLUDE("EventAttendees.h")
    Q_MOC_INCLUDE("EventItems.h")
    Q_MOC_INCLUDE("Supplier.h")

public:
    RECORD_COLUMNS(EventFunctionColumns::table)

    explicit EventFunction(QObject* parent = nullptr);
    ~EventFunction() override;

    int Class() const override { return twEvent; }

    // Events print nothing: 0 for every target.
    Q_INVOKABLE qint32 PrintTo(int ToWhere);
    // -7020 (no name), -7021 (no guest), -7022 (no menu line), else as MainRecord::Save. A
    // deleted event marks its calendar rows deleted instead of saving its guests and menu.
    Q_INVOKABLE qint32 Save() override;
    // A copy with copies of the guests and menu lines; see MainRecord::SaveAs.
    Q_INVOKABLE qint32 SaveAs(const QString& NewName) override;

    // The guests and the menu, loaded on first read (a failed load is tried again at the next
    // read); always the same collection.
    TW3Lib::EventAttendees* Attendees();
    TW3Lib::EventItems* Items();
    // The category and supplier the ids name, made and loaded on first read; a write keeps
    // the caller's object and stores its id (0 for none).
    TW3Lib::Category* Category();
    void setCategory(TW3Lib::Category* category);
    TW3Lib::Supplier* Supplier();
    void setSupplier(TW3Lib::Supplier* supplier);

    RECORD_COLUMN(bool, IsFavorite, setIsFavorite)
    RECORD_COLUMN(bool, IsRecurring, setIsRecurring)
    RECORD_COLUMN(QVariant, DatePlanned, setDatePlanned)
    RECORD_COLUMN(QString, Template, setTemplate)
    RECORD_COLUMN(QString, Notes, setNotes)
    RECORD_COLUMN(QString, Occasion, setOccasion)
    RECORD_COLUMN(QString, Theme, setTheme)
    RECORD_COLUMN_READ(QString, EMail)
    // Announced as "Email".
    void setEMail(const QString& email);
    RECORD_COLUMN(QString, Telephone, setTelephone)
    RECORD_COLUMN(QString, Country, setCountry)
    RECORD_COLUMN(QString, PostCode, setPostCode)
    RECORD_COLUMN(QString, City, setCity)
    RECORD_COLUMN(QString, Street, setStreet)
    RECORD_COLUMN(QString, Number, setNumber)

    // Library-internal: the ids, without touching the cached objects or raising events.
    RECORD_COLUMN_READ(qint32, CategoryID)
    void setCategoryID(qint32 id) { store(column("CategoryID"), id); }
    RECORD_COLUMN_READ(qint32, SupplierID)
    void setSupplierID(qint32 id) { store(column("SupplierID"), id); }

protected:
    QString tableName() const override { return QStringLiteral("events"); }
    QString listView() const override { return QStringLiteral("search_events"); }
    int templateItemKind() const override { return twItemType::EventFunction; }
    QString templateColumn() const override { return QStringLiteral("template"); }
    bool validate() override;
    // The deleted event's calendar rows are marked deleted too.
    void saveDeletion(qint32 id) override;
    // A changed pattern replaces the open occurrences of the earlier one.
    bool fillOccurrences(TW3Lib::Scheduler* scheduler) override;

private:
    // Makes both collections on first use, the guests first: they are saved in that order.
    void makeChildren();

    TW3Lib::EventAttendees* m_attendees = nullptr;
    TW3Lib::EventItems* m_items = nullptr;
    bool m_attendeesLoaded = false;
    bool m_itemsLoaded = false;
    QPointer<TW3Lib::Category> m_category;
    QPointer<TW3Lib::Supplier> m_supplier;
};

} // namespace TW3Lib
