#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <exception>
#include <functional>

namespace KvADO {
class Database;
}

namespace Reports {
class ActiveReport;
}

namespace TW3Lib {

class Application;
class Report;

// One printout of a stored report through the report engine: asks for the recipient when
// every target needs one, raises BeforePrint, loads the report's layout, points its data at
// the session's open database, runs and dispatches it between PrintProgress events and
// raises AfterPrint with the report's id and the outcome, all through the application's
// events. The record only names the report and the rows it prints.
class ReportPrint
{
public:
    ReportPrint(TW3Lib::Application* application, int toWhere);

    // Prints report `reportNumber` from its SQL followed by `filter` (empty, or a clause that
    // narrows the rows). 0 (also for a cancel), or the code of dispatching; -999901 when the
    // report could not be loaded, run or dispatched, after `failed` has seen the error.
    qint32 run(qint32 reportNumber, const QString& filter = QString(),
               const std::function<void(const std::exception&)>& failed = {});

private:
    qint32 print(qint32 reportNumber, const QString& filter, qint32& reportId, QString& path);
    qint32 printReport(TW3Lib::Report* report, const QString& filter, const QString& name,
                       QString& path);
    KvADO::Database* database() const;
    static void pointAt(Reports::ActiveReport& engine, KvADO::Database* database,
                        const QString& source);
    // Raises the event; true when the caller set the argument at `cancelAt` (-1: none).
    bool raise(const QString& event, QVariantList& arguments, int cancelAt);

    QPointer<TW3Lib::Application> m_application;
    int m_toWhere = 0;
    QString m_sendTo;
    QString m_subject;
    QString m_message;
};

} // namespace TW3Lib
