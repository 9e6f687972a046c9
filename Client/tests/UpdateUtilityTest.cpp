/*
 * Runs the update launcher against a shell script that plays the updater and an opener that only
 * collects addresses, so no browser starts. The fixture sets the two codes and swaps the opener
 * before each test, then puts the old one back. The tests place the script in a temporary folder,
 * point UpdateUtilityPath at it, and compare what the script recorded with the argument text;
 * without an executable script, they look at the collected addresses instead.
 */
#include "UpdateUtility.h"
#include "ProgramFixture.h"
#include "Registry.h"
#include "basMain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// A stand-in for the utility: records how many arguments it got and the first one, then
// stays open for `seconds`.
void writeUtility(const QString& folder, const QString& record, int seconds)
{
    const QString path = folder + QStringLiteral("/kvupdate");
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The shell's %s marks pass through arg() untouched; only %1, the record's path, and %2, the
    // seconds, are filled in. For one argument "abc" the record reads "1", then "abc".
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$1\" > '%1'\nsleep %2\n")
                     .arg(record)
                     .arg(seconds)
                     .toUtf8());
    script.close();
    // Without the execute permission the launcher treats the script as missing and would open the
    // update page.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The utility writes from its own process, so the record is polled for up to ten seconds. A file
// that does not exist yet leaves the list empty and the wait goes on; running out of time gives an
// empty list.
QStringList waitForRecord(const QString& record)
{
    QStringList lines;
    const bool written = QTest::qWaitFor(
        [&] {
            QFile file(record);
            if (file.open(QIODevice::ReadOnly))
                lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            return lines.size() >= 2;
        },
        10000);
    return written ? lines : QStringList();
}

} // namespace

using Platform::Registry;

class UpdateUtilityTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        createApplication();
        basMain::ProgramValues& values = basMain::Globals();
        values.PackageCode = QStringLiteral("{PKG-1}");
        values.UpgradeCode = QStringLiteral("{UPG-2}");
        // The opener captures this fixture, so it must not outlive the test; returning true
        // reports the address as opened.
        m_previousOpener = UpdateUtility::setUrlOpener([this](const QUrl& url) {
            m_opened.append(url);
            return true;
        });
    }
    void TearDown() override
    {
        UpdateUtility::setUrlOpener(m_previousOpener);
        ProgramFixture::TearDown();
    }
    // Uses the AppKey held in the globals, so it can be called only once the application has been
    // created.
    void setUpdatePage(const QString& address)
    {
        Registry::write(Registry::LocalMachine,
                        basMain::Globals().AppKey + QStringLiteral("\\Update"),
                        QStringLiteral("URL"), address);
    }

    QList<QUrl> m_opened;
    UpdateUtility::UrlOpener m_previousOpener;
    TestSupport::TempFolder m_utility;
};

TEST_F(UpdateUtilityTest, TheArgumentHoldsEightFieldsInOrder)
{
    // The number passed in comes back as the last field: 1 here, and "|0" at the end for 0.
    const QStringList fields = UpdateUtility::UpdaterCommandLine(1).split(QLatin1Char('|'));
    ASSERT_EQ(fields.size(), 8);
    EXPECT_EQ(fields, (QStringList{QStringLiteral("Pantrio"), QStringLiteral("300"),
                                   QStringLiteral("{PKG-1}"), QStringLiteral("{UPG-2}"),
                                   QStringLiteral("4"), QStringLiteral("3.0"),
                                   basMain::ExecutablePath(), QStringLiteral("1")}));
    EXPECT_TRUE(UpdateUtility::UpdaterCommandLine(0).endsWith(QStringLiteral("|0")));
}

TEST_F(UpdateUtilityTest, TheUtilityGetsTheWholeArgumentAsOneItemWithoutAShell)
{
    const QString record = m_utility.file(QStringLiteral("record.txt"));
    writeUtility(m_utility.path(), record, 0);
    basMain::Globals().UpdateUtilityPath = m_utility.path() + QLatin1Char('/');
    // A shell would split this code at its spaces, run touch and expand $(id). Started directly,
    // the utility counts one argument and receives the text unchanged.
    basMain::Globals().UpgradeCode = QStringLiteral("{UPG-2}; touch '") +
                                     m_utility.file(QStringLiteral("injected")) +
                                     QStringLiteral("' $(id)");

    UpdateUtility::RunUpdateUtility(0);

    const QStringList lines = waitForRecord(record);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.at(0), QStringLiteral("1"));
    EXPECT_EQ(lines.at(1), UpdateUtility::UpdaterCommandLine(0));
    EXPECT_FALSE(QFile::exists(m_utility.file(QStringLiteral("injected"))));
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST_F(UpdateUtilityTest, AtStartUpTheCallWaitsUntilTheUtilityHasEnded)
{
    const QString record = m_utility.file(QStringLiteral("record.txt"));
    // The script stays open for two seconds; the lower bound of 1500 ms below leaves room for
    // timing differences while still showing that the call waited.
    writeUtility(m_utility.path(), record, 2);
    basMain::Globals().UpdateUtilityPath = m_utility.path() + QLatin1Char('/');

    int ticks = 0;
    QTimer ticking;
    // At one tick every 100 ms about twenty fit into the wait, but they arrive only if the event
    // loop runs meanwhile.
    QObject::connect(&ticking, &QTimer::timeout, [&ticks] { ++ticks; });
    ticking.start(100);
    QElapsedTimer clock;
    clock.start();
    UpdateUtility::RunUpdateUtility(1);
    const qint64 waited = clock.elapsed();

    EXPECT_GE(waited, 1500);
    EXPECT_LT(waited, 10000);
    EXPECT_GT(ticks, 5) << "the event loop is served while waiting";
    EXPECT_EQ(waitForRecord(record).value(1), UpdateUtility::UpdaterCommandLine(1));
}

TEST_F(UpdateUtilityTest, WithoutTheUtilityTheUpdatePageOpensButOnlyAWebAddress)
{
    setUpdatePage(QStringLiteral("https://updates.example.com/pantrio"));
    UpdateUtility::RunUpdateUtility(1);
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened.first(), QUrl(QStringLiteral("https://updates.example.com/pantrio")));

    // A folder without the program, and a file there that is not executable, count as missing.
    basMain::Globals().UpdateUtilityPath = m_utility.path() + QLatin1Char('/');
    QFile plain(m_utility.file(QStringLiteral("kvupdate")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    plain.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(UpdateUtility::UtilityProgram().isEmpty());
    UpdateUtility::RunUpdateUtility(0);
    // The same address opened again, which brings the count from one to two.
    EXPECT_EQ(m_opened.size(), 2);

    // A file address must not reach the opener, so the count stays at two.
    setUpdatePage(QStringLiteral("file:///bin/sh"));
    UpdateUtility::RunUpdateUtility(0);
    EXPECT_EQ(m_opened.size(), 2);
}
