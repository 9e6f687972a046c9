/*
 * Ties a quiz to its user and its answers, both fetched on first request, and prints it through
 * the shared report code. The user's id is kept in the quiz's row, while the user object is a
 * guarded pointer that may refer to a caller's object or to one made here. Validation goes through
 * the same lazy user, so it can read the database.
 */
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
    return read<QString>(column("Name"));
}

void Test::setName(const QString& name)
{
    write(column("Name"), name);
}

TW3Lib::User* Test::User()
{
    // The pointer also turns null when a caller's user is destroyed; a new one is then loaded from
    // the stored id.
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
    // Passing back the quiz's own user must not free it, or the next line would keep a dangling
    // pointer.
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
    // After setUser(nullptr) this sees a fresh, empty user, whose blank name fails the check.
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
