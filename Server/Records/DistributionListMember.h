#pragma once

#include "ChildRecord.h"

namespace TW3Lib {

// One recipient of a distribution list: a row of "distributionlists_members". Every write
// marks the member changed, and only changed members are stored at the list's save.
class DistributionListMember : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(QString EMail READ EMail WRITE setEMail)
    Q_PROPERTY(bool IsSuspended READ IsSuspended WRITE setIsSuspended)

public:
    explicit DistributionListMember(QObject* parent = nullptr);

    int Class() const override { return twDistributionListMember; }

    void setName(const QString& name) override;
    QString EMail() const;
    void setEMail(const QString& email);
    bool IsSuspended() const;
    void setIsSuspended(bool suspended);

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
