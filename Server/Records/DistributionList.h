#pragma once

#include "HeldRecord.h"
#include "MainRecord.h"

namespace TW3Lib {

class Category;
class DistributionListMembers;

namespace DistributionListColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"notes", "Notes", Text, After},
    {"favorite_yn", "IsFavorite", Boolean, After},
    {"categories", "Categories", Text, After},
    {"category_id", "CategoryID", Long, Silent},
};
} // namespace DistributionListColumns

// A distribution list of mail recipients. A row of the table "distributionlists" with its
// members, which are saved in the list's transaction.
class DistributionList : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::DistributionListMembers* Members READ Members STORED false)
    Q_PROPERTY(bool IsFavorite READ IsFavorite WRITE setIsFavorite)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(QString Categories READ Categories WRITE setCategories)
    Q_PROPERTY(TW3Lib::Category* Category READ Category WRITE setCategory STORED false)
    Q_MOC_INCLUDE("Category.h")
    Q_MOC_INCLUDE("DistributionListMembers.h")

public:
    RECORD_COLUMNS(DistributionListColumns::table)

    explicit DistributionList(QObject* parent = nullptr);
    ~DistributionList() override;

    // Library-internal: true when the row was found.
    bool Load(qint32 ID);
    int Class() const override { return twDistributionList; }

    // The list of that name, deleted lists included (names compare without regard to case),
    // read into a new list the caller owns; none when there is none or after an error.
    Q_INVOKABLE TW3Lib::DistributionList* GetByName(const QString& sName);
    // A copy under a new name with copies of all members; the object then stands for the copy.
    qint32 SaveAs(const QString& NewName) override;
    // The members, made on first read and read from the database while no read succeeded;
    // none (after a trace line) when they cannot be made, and none when the list was deleted
    // while they were read (a read serves the event loop).
    TW3Lib::DistributionListMembers* Members();
    // The addresses of the members not suspended, in order, joined by ";".
    Q_INVOKABLE QString GetRecipients();
    // The names of the listed categories, in the order of the category list, each once, joined
    // with ", "; ids the list does not hold are skipped.
    Q_INVOKABLE QString GetCategoryNames();
    // The id of the list of that name that is not deleted (names compare without regard to
    // case), 0 when there is none or no open database.
    static qint32 IdNamed(TW3Lib::Application* application, const QString& name);

    RECORD_COLUMN(bool, IsFavorite, setIsFavorite)
    RECORD_COLUMN(QString, Notes, setNotes)
    // Category ids separated by ",".
    RECORD_COLUMN(QString, Categories, setCategories)
    // Made on first read and loaded by the list's category id; a let keeps the given category
    // (the caller's) and stores its id.
    TW3Lib::Category* Category();
    void setCategory(TW3Lib::Category* category);

    // Library-internal.
    RECORD_COLUMN(qint32, CategoryID, setCategoryID)

protected:
    QString tableName() const override { return QStringLiteral("distributionlists"); }
    QString listView() const override { return QStringLiteral("search_distributionlists"); }
    bool validate() override;
    // The category of another row is read afresh.
    void rowLoaded() override;

private:
    static qint32 firstIdNamed(TW3Lib::Application* application, const QString& name,
                               bool withDeleted);

    TW3Lib::DistributionListMembers* m_members = nullptr;
    bool m_membersLoaded = false;
    HeldRecord<TW3Lib::Category> m_category;
};

} // namespace TW3Lib
