#pragma once

#include "MainRecord.h"

namespace TW3Lib {

class DistributionListMembers;

// A distribution list of mail recipients. A row of the table "distributionlists" with its
// members, which are saved in the list's transaction.
class DistributionList : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::DistributionListMembers* Members READ Members STORED false)
    Q_MOC_INCLUDE("DistributionListMembers.h")

public:
    explicit DistributionList(QObject* parent = nullptr);

    // Library-internal: true when the row was found.
    bool Load(qint32 ID);
    int Class() const override { return twDistributionList; }

    // The members, made on first read and read from the database while no read succeeded;
    // none (after a trace line) when they cannot be made, and none when the list was deleted
    // while they were read (a read serves the event loop).
    TW3Lib::DistributionListMembers* Members();
    // The addresses of the members not suspended, in order, joined by ";".
    Q_INVOKABLE QString GetRecipients();
    // The id of the list of that name that is not deleted (names compare without regard to
    // case), 0 when there is none or no open database.
    static qint32 IdNamed(TW3Lib::Application* application, const QString& name);

protected:
    QString tableName() const override { return QStringLiteral("distributionlists"); }
    QString listView() const override { return QStringLiteral("search_distributionlists"); }
    bool validate() override;

private:
    TW3Lib::DistributionListMembers* m_members = nullptr;
    bool m_membersLoaded = false;
};

} // namespace TW3Lib
