#include "Test.h"

#include "Application.h"
#include "ItemFactory.h"
#include "ReportPrint.h"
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
    if (!m_answersLoaded && ID() > 0 && !loadRows(m_answers, m_answersLoaded))
        return nullptr;
    return m_answers;
}

bool Test::validate()
{
    return basServer::ValidateField(basServer::valNotBlank, User()->Name(), twErrTestNoUser,
                                    m_status);
}

qint32 Test::PrintTo(int ToWhere)
{
    const QString ownRows = QStringLiteral(" WHERE TestID = ") + QString::number(ID());
    return ReportPrint(m_application, ToWhere)
        .run(kQuizReport, ownRows,
             [this](const std::exception& error) { traceError(QStringLiteral("PrintTo"), error); });
}

} // namespace TW3Lib
