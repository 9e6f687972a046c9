#pragma once

#include "DistributionListMember.h"
#include "RecordCollection.h"

#include <QList>
#include <QPair>

namespace TW3Lib {

// The members of one distribution list, each under a text key (its own GUID text unless the
// caller gave one) by which the list panel finds it again. Saved inside the list's transaction.
class DistributionListMembers : public RecordCollection<DistributionListMember>
{
    Q_OBJECT

public:
    explicit DistributionListMembers(QObject* parent = nullptr);

    int Class() const override { return twDistributionListMembers; }

    // The member with exactly that address (case counts), taken back when it was removed, or a
    // new one; the address and the name are written in either case. A new member is filed under
    // *Key when the caller gives one, else under its own key, which then goes back in *Key.
    // None (after a trace line) when the key is taken.
    Q_INVOKABLE TW3Lib::DistributionListMember*
    Add(const QString& EMail, const QString& Name = QString(), QString* Key = nullptr);
    // Many members at once, as Add takes each (address, name) in turn, with the addresses
    // looked up once: the work grows with the members, not with their square. The number of
    // entries taken; -1 when one could not be added (those before it stay).
    qint32 AddAll(const QList<QPair<QString, QString>>& members);
    // 1-based position of the first member with exactly that address; 0 when none.
    Q_INVOKABLE qint32 Exists(const QString& EMail) const;

    // Library-internal. Load appends the list's stored members, each under a new key.
    bool Save(qint32 ListID) override;
    // Deletes the members flagged for removal.
    bool Delete();

protected:
    QString loadStatement() const override;
    // Lets the window breathe between rows (the user's input waits).
    bool yieldsWhileLoading() const override { return true; }

private:
    DistributionListMember* addNew(const QString& EMail, const QString& Name, QString* Key);
    void trace(const QString& member, const std::exception& error) const;
};

} // namespace TW3Lib
