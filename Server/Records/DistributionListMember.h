#pragma once

#include "ChildRecord.h"

namespace TW3Lib {

namespace DistributionListMemberColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"email", "EMail", Text, Silent},
    {"suspend_yn", "IsSuspended", Boolean, Silent},
    {"name", "Name", Variant, Silent},
};
} // namespace DistributionListMemberColumns

// One recipient of a distribution list: a row of "distributionlists_members". Every write
// marks the member changed, and only changed members are stored at the list's save.
class DistributionListMember : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName STORED false)
    Q_PROPERTY(QString EMail READ EMail WRITE setEMail)
    Q_PROPERTY(bool IsSuspended READ IsSuspended WRITE setIsSuspended)

public:
    RECORD_COLUMNS(DistributionListMemberColumns::table)

    explicit DistributionListMember(QObject* parent = nullptr);

    int Class() const override { return twDistributionListMember; }

    void setName(const QString& name) override;
    RECORD_COLUMN(QString, EMail, setEMail)
    RECORD_COLUMN(bool, IsSuspended, setIsSuspended)

    // Library-internal: the owning list's id (0 when empty); a write marks the member changed.
    qint32 ListID() const { return ParentID(); }
    void setListID(qint32 listId) { setParentID(listId); }
    // Reads the row by id (Null columns arrive as 0, false or empty text) and clears the
    // changed mark; an error reaches the caller.
    bool Load(qint32 ID) override;

protected:
    QString tableName() const override { return QStringLiteral("distributionlists_members"); }
    QString parentColumn() const override { return QStringLiteral("list_id"); }
};

} // namespace TW3Lib
