/*
 * Gives each test its own copy of the program folder and points PANTRIO_PROGRAM_DIR at it, so the
 * program code under test works on the copy. TearDown releases the components, resets the global
 * values and puts the variable back.
 */
#include "ProgramFixture.h"

#include "Application.h"
#include "basMain.h"

#include <QDir>
#include <QFile>
#include <QStringList>

void ProgramFixture::SetUp()
{
    const QString built = qEnvironmentVariable("PANTRIO_PROGRAM_DIR");
    ASSERT_FALSE(built.isEmpty()) << "PANTRIO_PROGRAM_DIR names the built program folder";
    m_previousProgramFolder = qgetenv("PANTRIO_PROGRAM_DIR");
    // QFile::copy does not create folders, so Data must exist first.
    QDir().mkpath(m_program.file(QStringLiteral("Data")));
    // The databases come from the pristine folder: the program changes its own when it runs.
    const QList<QPair<QString, QString>> copies = {
        {built + QStringLiteral("/PantrioUS.dll"), QStringLiteral("PantrioUS.dll")},
        {built + QStringLiteral("/GUIRes.dll"), QStringLiteral("GUIRes.dll")},
        {built + QStringLiteral("/LINKWORK.HUI"), QStringLiteral("LINKWORK.HUI")},
        {TestSupport::pristineFile(QStringLiteral("Resource.box")),
         QStringLiteral("Data/Resource.box")},
        {TestSupport::pristineFile(QStringLiteral("Standard.abz")),
         QStringLiteral("Data/Standard.abz")},
        {TestSupport::pristineFile(QStringLiteral("Common.abz")),
         QStringLiteral("Data/Common.abz")}};
    for (const auto& [source, relative] : copies) {
        ASSERT_TRUE(QFile::copy(source, m_program.file(relative))) << relative.toStdString();
        // A copy takes over the permissions of its source, and the program has to write to its
        // databases.
        QFile::setPermissions(m_program.file(relative), QFile::ReadOwner | QFile::WriteOwner);
    }
    qputenv("PANTRIO_PROGRAM_DIR", m_program.path().toLocal8Bit());
}

void ProgramFixture::TearDown()
{
    basMain::ReleaseAll();
    // Only after ReleaseAll, so the components are released before their globals are replaced.
    basMain::Globals() = basMain::ProgramValues();
    qputenv("PANTRIO_PROGRAM_DIR", m_previousProgramFolder);
}

void ProgramFixture::createApplication()
{
    basMain::ProgramValues& values = basMain::Globals();
    values.VersionText = QStringLiteral("3.0");
    // Derived from the version text, which therefore has to be set first.
    values.AppKey = basMain::AppKeyFor(values.VersionText);
    values.Application = new TW3Lib::Application();
    values.Application->setTitle(basMain::ProgramTitle());
    values.Application->setVersion(values.VersionText);
    values.Application->setEdition(values.Edition);
}

std::string ProgramFixture::shownMessages() const
{
    QStringList texts;
    for (const auto& message : m_messages.messages())
        texts << message.text;
    return texts.join(QLatin1Char('\n')).toStdString();
}
