#include "Test.h"

#include "ActiveReport.h"
#include "Application.h"
#include "Connection.h"
#include "Database.h"
#include "DatabaseReportSource.h"
#include "ItemFactory.h"
#include "KvError.h"
#include "Namespace.h"
#include "Options.h"
#include "PrintDispatch.h"
#include "Report.h"
#include "ReportSection.h"
#include "TestResults.h"
#include "User.h"
#include "basServer.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Test, TW3Lib::Test);

namespace TW3Lib {

namespace {

constexpr qint32 kQuizReport = 23;

} // namespace

Test::Test(QObject* parent) : MainRecord(parent) {}

Test::~Test() = default;

QString Test::Name() const
{
    return textValue(QStringLiteral("test_name"));
}

void Test::setName(const QString& name)
{
    writeProperty(QStringLiteral("test_name"), name, QStringLiteral("Name"));
}

int Test::Result() const
{
    return longValue(QStringLiteral("test_result"));
}

void Test::setResult(int result)
{
    writeProperty(QStringLiteral("test_result"), result, QStringLiteral("Result"));
}

QVariant Test::DateTested() const
{
    return value(QStringLiteral("test_date"));
}

void Test::setDateTested(const QVariant& date)
{
    writeProperty(QStringLiteral("test_date"), date, QStringLiteral("DateTested"));
}

int Test::TestType() const
{
    return longValue(QStringLiteral("test_type"));
}

void Test::setTestType(int type)
{
    writeProperty(QStringLiteral("test_type"), type, QStringLiteral("TestType"));
}

qint32 Test::UserID() const
{
    return longValue(QStringLiteral("user_id"));
}

void Test::setUserID(qint32 id)
{
    storeValue(QStringLiteral("user_id"), id);
}

TW3Lib::User* Test::User()
{
    if (!m_user) {
        m_ownUser = std::make_unique<TW3Lib::User>();
        m_ownUser->Init(m_application);
        m_user = m_ownUser.get();
    }
    if (m_user->ID() == 0 && UserID() > 0)
        m_user->Load(UserID());
    return m_user;
}

void Test::setUser(TW3Lib::User* user)
{
    if (user != m_ownUser.get())
        m_ownUser.reset();
    m_user = user;
    setUserID(user ? user->ID() : 0);
    Q_EMIT PropertyChange(QStringLiteral("User"));
}

TestResults* Test::Results()
{
    if (!m_answers) {
        auto* answers = new TestResults();
        answers->Init(m_application);
        answers->setParentObject(this);
        adoptChildren(answers);
        m_answers = answers;
        // Answers given before the first save are the only ones.
        m_answersLoaded = ID() <= 0;
    }
    if (!m_answersLoaded && ID() > 0)
        m_answersLoaded = m_answers->Load(ID());
    return m_answers;
}

bool Test::validate()
{
    return basServer::ValidateField(basServer::valNotBlank, User()->Name(), twErrTestNoUser,
                                    m_status);
}

bool Test::raisePrintEvent(const QString& name, QVariantList& arguments, int cancelAt)
{
    if (m_application)
        m_application->EventRaise(name, arguments);
    return cancelAt >= 0 && arguments.value(cancelAt).toBool();
}

qint32 Test::PrintTo(int ToWhere)
{
    qint32 status = twErrSuccess;
    qint32 reportId = 0;
    QString path;
    try {
        QString sendTo;
        QString subject;
        QString message;
        if ((ToWhere & twPrintToMail) == ToWhere) {
            QVariantList ask{ToWhere, sendTo, subject, message, false};
            if (raisePrintEvent(QStringLiteral("AskRecipient"), ask, 4))
                return twErrSuccess;
            sendTo = ask.value(1).toString();
            subject = ask.value(2).toString();
            message = ask.value(3).toString();
        }
        QVariantList before{ToWhere, QString(), 3, false};
        bool cancelled = raisePrintEvent(QStringLiteral("BeforePrint"), before, 3);
        const QString name = before.value(1).toString();
        std::unique_ptr<QObject> made;
        TW3Lib::Report* report = nullptr;
        if (!cancelled) {
            made.reset(m_application->GetItem(twItemType::Report, kQuizReport));
            report = qobject_cast<TW3Lib::Report*>(made.get());
            if (report && report->ID() > 0)
                reportId = report->ID();
        }
        QVariantList progress{1, false};
        if (reportId > 0 && !raisePrintEvent(QStringLiteral("PrintProgress"), progress, 1)) {
            KvADO::Database* db = database();
            Reports::ActiveReport engine;
            engine.setDataSource(std::make_shared<DatabaseReportSource>(db));
            const QString layout = m_application->Options()->Path(twPathTemplates) +
                                   QStringLiteral("Standard/") + report->TemplateFilename();
            if (!engine.LoadLayout(layout))
                throw KvError(twErrPrintFailed, className(), engine.LastError());
            progress = {2, false};
            cancelled = raisePrintEvent(QStringLiteral("PrintProgress"), progress, 1);
            if (!cancelled) {
                // The report reads the session's open database: the connection text names the
                // file and carries no credentials.
                auto* detail = qobject_cast<Reports::ReportSection*>(
                    engine.Sections(QStringLiteral("Detail")));
                if (QObject* control =
                        detail ? detail->Controls(QStringLiteral("DataCtl")) : nullptr) {
                    control->setProperty(
                        "Provider",
                        KvADO::Connection::valueOf(
                            db->Connection() ? db->Connection()->ConnectionString() : QString(),
                            QStringLiteral("Provider")));
                    control->setProperty("ConnectionString", QStringLiteral("Data Source=") +
                                                                 db->ServerDB() + QLatin1Char(';'));
                    control->setProperty("Source", report->SQL() +
                                                       QStringLiteral(" WHERE TestID = ") +
                                                       QString::number(ID()));
                }
                progress = {3, false};
                cancelled = raisePrintEvent(QStringLiteral("PrintProgress"), progress, 1);
            }
            if (!cancelled) {
                // The printer runs the report itself when it prints.
                if (ToWhere != twPrintToPrinter && !engine.Run(false))
                    throw KvError(twErrPrintFailed, className(), engine.LastError());
                status = basServer::DispatchPrint(&engine, ToWhere, name, path, sendTo, subject,
                                                  message);
            }
        }
    } catch (const std::exception& error) {
        traceError(QStringLiteral("PrintTo"), error);
        status = twErrPrintFailed;
    }
    QVariantList after{ToWhere, path, reportId, status};
    raisePrintEvent(QStringLiteral("AfterPrint"), after, -1);
    return status;
}

} // namespace TW3Lib
