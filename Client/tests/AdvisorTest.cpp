/*
 * Tests the advisors that speak up from the main window's timers: when an update check is due, how
 * the query addresses are built, how the rows of an answer are counted, and what each timer's
 * handler does. SupportSite plays the support server on a local port, and AdvisorDialog stands in
 * for the advisor dialog and records what it was shown with. AdvisorWindowTest joins them to a
 * started window with replaced checks and a recording address opener. Its tests fire the timers by
 * hand and then look at the requests, the dialog, the opened addresses and the timers that are
 * left.
 */
#include "AdvisorChecks.h"
#include "AdvisorSchedule.h"
#include "Application.h"
#include "Component.h"
#include "Options.h"
#include "Parameters.h"
#include "Registry.h"
#include "StartedWindow.h"
#include "Ticker.h"
#include "UpdateQuery.h"
#include "UpdateUtility.h"
#include "basMain.h"
#include "frmMainMenu.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <functional>

using AdvisorSchedule::IsCheckDue;
using Platform::Registry;

namespace {

// Builds a recordset in its persisted XML form with the given number of rows. The versions only
// number the rows, 400 and 401 for two of them; the tests go by how many rows there are.
QByteArray rowset(int rows)
{
    QByteArray document =
        "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
        "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' "
        "xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>\n"
        "<s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly'>"
        "<s:AttributeType name='version' rs:number='1'><s:datatype dt:type='string'/>"
        "</s:AttributeType></s:ElementType></s:Schema>\n<rs:data>\n";
    for (int row = 0; row < rows; ++row)
        document += "<z:row version='40" + QByteArray::number(row) + "'/>\n";
    return document + "</rs:data>\n</xml>\n";
}

// The support site on a local port: answers every GET with what `answer` gives for its
// target and keeps the targets asked for.
class SupportSite : public QObject
{
public:
    // The site lives in the test's own thread, so it answers only while the code under test keeps
    // the event loop running.
    SupportSite()
    {
        // No port is given, so the system picks a free one and host() can name it as soon as the
        // constructor is done.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        });
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }

    QStringList targets;
    std::function<QByteArray(const QString& target)> answer = [](const QString&) {
        return rowset(0);
    };
    // When set, the whole response as it goes on the wire, head included.
    std::function<QByteArray(const QString& target)> response;
    // Targets whose connection stays open after the response, as a slow sender's does.
    QString heldOpen;

private:
    // A request may arrive in several pieces, each with its own readyRead, so the bytes are
    // gathered per socket until the blank line that ends the head.
    void serve(QTcpSocket* socket)
    {
        QByteArray& request = m_pending[socket];
        // The check below compares only as many bytes as have come: "GE" may still become "GET "
        // and waits for more, while the first byte of a TLS greeting already differs.
        request += socket->readAll();
        // Anything but plain HTTP (a TLS greeting) is refused as a web server does.
        if (!request.startsWith(QByteArray("GET ").left(request.size()))) {
            socket->write("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            m_pending.remove(socket);
            return;
        }
        if (!request.contains("\r\n\r\n"))
            return;
        // For "GET /rows HTTP/1.1" this is "/rows", with the percent encoding still as it was
        // sent.
        const QString target = QString::fromLatin1(request.split(' ').value(1));
        targets << target;
        if (response) {
            socket->write(response(target));
        } else {
            const QByteArray body = answer(target);
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n"
                          "Content-Length: " +
                          QByteArray::number(body.size()) + "\r\n\r\n" + body);
        }
        if (heldOpen.isEmpty() || !target.contains(heldOpen))
            socket->disconnectFromHost();
        // `request` refers into this map and is dead from here on, so the entry goes last.
        m_pending.remove(socket);
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_pending;
};

// The advisor library's dialog: records what it was shown with and answers as told.
class AdvisorDialog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant RecordMode MEMBER m_recordMode)

public:
    // The dialog is created by the factory registered in SetUp, so a test holds no instance and
    // reads these static members instead. SetUp resets shows, answerCancel and bag; form and
    // recordMode keep their last values, so they mean something only after a Show in the same
    // test.
    static inline int shows = 0;
    static inline bool answerCancel = false;
    static inline QString form;
    static inline QVariant recordMode;
    static inline QVariantMap bag;

    // Returns true when the dialog is cancelled, which is what makes an advisor stop.
    Q_INVOKABLE bool Show(const QString& formName, QObject* parameters)
    {
        ++shows;
        form = formName;
        recordMode = m_recordMode;
        // Emptied first, so that entries of an earlier Show cannot pass for entries of this one.
        bag.clear();
        if (auto* values = qobject_cast<Parameters*>(parameters))
            for (const Parameter& entry : *values)
                bag.insert(entry.Name(), entry.Value());
        return answerCancel;
    }

private:
    // Starts as a text so that a record mode that was never set can be told from one set to an
    // empty value, which the coupon test expects.
    QVariant m_recordMode = QStringLiteral("not given");
};

} // namespace

// The schedule goes by calendar dates, not by elapsed hours. From noon on 1 March a weekly check
// is due at midnight on 8 March, after six and a half days, and a daily one is due two minutes
// later if midnight lies between. A monthly one needs only a new month, even if one minute has
// passed.
TEST(AdvisorScheduleTest, ACheckIsDueByTheUpdateFrequency)
{
    const auto at = [](const char* text) {
        return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    };
    struct Case
    {
        int frequency;
        const char* last;
        const char* now;
        bool due;
    };
    // The last two rows use the bare numbers 7 and -1 as frequency and expect a check to be due
    // even though both times are the same.
    const Case cases[] = {
        {AdvisorSchedule::twRecursWeekly, "2026-03-01T12:00:00", "2026-03-07T23:59:00", false},
        {AdvisorSchedule::twRecursWeekly, "2026-03-01T12:00:00", "2026-03-08T00:00:00", true},
        {AdvisorSchedule::twRecursDaily, "2026-03-01T23:59:00", "2026-03-02T00:01:00", true},
        {AdvisorSchedule::twRecursDaily, "2026-03-02T00:01:00", "2026-03-02T23:59:00", false},
        {AdvisorSchedule::twRecursMonthly, "2026-01-31T23:59:00", "2026-02-01T00:00:00", true},
        {AdvisorSchedule::twRecursMonthly, "2026-02-01T00:00:00", "2026-02-28T23:59:00", false},
        {AdvisorSchedule::twRecursMonthly, "2025-12-31T10:00:00", "2026-01-01T10:00:00", true},
        // A last check in the future is no reason to check.
        {AdvisorSchedule::twRecursDaily, "2026-03-05T00:00:00", "2026-03-02T00:00:00", false},
        {7, "2026-03-02T00:00:00", "2026-03-02T00:00:00", true},
        {-1, "2026-03-02T00:00:00", "2026-03-02T00:00:00", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsCheckDue(c.frequency, at(c.last), at(c.now)), c.due)
            << c.frequency << " " << c.last << " -> " << c.now;
}

TEST(AdvisorScheduleTest, QueryAddressesCarryTheirValuesEncoded)
{
    // The parts are joined without separator or padding, so 3, 10 and 2 give "3102", one digit
    // more than 3, 1 and 5.
    EXPECT_EQ(AdvisorSchedule::VersionDigits(3, 1, 5), QStringLiteral("315"));
    EXPECT_EQ(AdvisorSchedule::VersionDigits(3, 10, 2), QStringLiteral("3102"));
    // Kind 5 still has a name, while the number after it gives an empty one.
    EXPECT_EQ(AdvisorSchedule::DatabaseKindName(5), QStringLiteral("Empty"));
    EXPECT_TRUE(AdvisorSchedule::DatabaseKindName(6).isEmpty());

    EXPECT_EQ(AdvisorSchedule::DatabaseUpdateUrl("support.pantrio.example", "Standard", "400")
                  .toEncoded(),
              "http://support.pantrio.example/support/latestdbupdate.asp?database=Standard"
              "&version=400");
    // The product holds "&version=9 " itself. Encoded as %26 and %3D it stays part of the
    // product's value and cannot pass for a second version parameter. The port in the host setting
    // is kept.
    EXPECT_EQ(
        AdvisorSchedule::ProgramUpdateUrl("127.0.0.1:8080", "{AB&version=9 #}", "300").toEncoded(),
        "http://127.0.0.1:8080/support/latestupdate.asp?product=%7BAB%26version%3D9%20%23%7D"
        "&version=300");
    // The host setting cannot bring in a path, a user or another scheme.
    for (const char* host :
         {"", "evil.example/x?", "user@evil.example", "host:99999", "file:///etc", "a b"})
        EXPECT_FALSE(AdvisorSchedule::ProgramUpdateUrl(host, "p", "300").isValid()) << host;
}

// Zero and -1 are different answers: zero means a proper recordset without rows, -1 means the
// document could not be read as a recordset at all.
TEST(UpdateQueryTest, OnlyAPersistedRecordsetCountsItsRows)
{
    EXPECT_EQ(UpdateQuery::CountRows(rowset(0)), 0);
    EXPECT_EQ(UpdateQuery::CountRows(rowset(2)), 2);
    // Rows outside the data section, or without their namespace, are no rows.
    EXPECT_EQ(UpdateQuery::CountRows("<xml xmlns:rs='urn:schemas-microsoft-com:rowset' "
                                     "xmlns:z='#RowsetSchema'><z:row/><rs:data/></xml>"),
              0);
    // The fourth document opens its data section correctly but breaks off there, and even that
    // gives -1 instead of the rows found so far.
    for (const char* answer :
         {"", "<html><body>Not found</body></html>", "<xml><data/></xml>",
          "<xml xmlns:rs='urn:schemas-microsoft-com:rowset'><rs:data>", "version=401"})
        EXPECT_EQ(UpdateQuery::CountRows(answer), -1) << answer;
    // Only http and https are spoken.
    for (const char* address : {"file:///etc/hostname", "ftp://127.0.0.1/rows", "data:,x"})
        EXPECT_EQ(UpdateQuery::OpenRowCount(QUrl(QString::fromLatin1(address))), -1) << address;
}

TEST(UpdateQueryTest, HostileDocumentsAreRefusedWithoutExhaustingStackOrTime)
{
    // Nested far deeper than any recordset, closed or not.
    const int deep = 300000;
    QByteArray unclosed = "<xml xmlns:rs='urn:schemas-microsoft-com:rowset'>";
    unclosed += QByteArray("<a>").repeated(deep);
    EXPECT_EQ(UpdateQuery::CountRows(unclosed), -1);
    const int justTooDeep = UpdateQuery::kMaximumDepth + 1;
    // This document closes all its elements, so the -1 expected for it cannot come from a missing
    // end, as it could for the one above.
    const QByteArray closed =
        QByteArray("<a>").repeated(justTooDeep - 1) + QByteArray("</a>").repeated(justTooDeep - 1);
    EXPECT_EQ(UpdateQuery::CountRows("<xml xmlns:rs='urn:schemas-microsoft-com:rowset'>"
                                     "<rs:data>" +
                                     closed + "</rs:data></xml>"),
              -1);
    // A document read past its deadline counts nothing.
    EXPECT_EQ(UpdateQuery::CountRows(rowset(5000), QDeadlineTimer(0)), -1);
    // The same document without a deadline gives its full count, so the -1 before it is due to the
    // deadline and not to its size.
    EXPECT_EQ(UpdateQuery::CountRows(rowset(5000)), 5000);
}

TEST(UpdateQueryTest, AnAnswerAboveTheLimitIsRefusedAsItArrives)
{
    SupportSite site;
    const QByteArray big(3 * UpdateQuery::kMaximumAnswerBytes, ' ');
    // The padding is white space before the closing tag, so the document stays well formed with
    // one row. Without a limit on the size it would count as 1.
    const QByteArray filler = rowset(1).replace("</xml>", big + "</xml>");
    site.response = [&](const QString& target) -> QByteArray {
        const QByteArray body = target.contains(QLatin1String("small")) ? rowset(2) : filler;
        if (target.contains(QLatin1String("announced")))
            // A length over the limit, then only a little of it.
            return "HTTP/1.1 200 OK\r\nContent-Length: 3145728\r\n\r\n" + rowset(1);
        if (target.contains(QLatin1String("unannounced")) ||
            target.contains(QLatin1String("small")))
            return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body;
        return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\n\r\n" + body;
    };
    // Such a connection stays open although less was sent than announced, so a reader that waited
    // for the rest would run into its time limit.
    site.heldOpen = QStringLiteral("announced");
    const QString base = QStringLiteral("http://") + site.host();
    // Each request below may take 5000 ms by itself. All of them together staying under that shows
    // that none used up its limit.
    QElapsedTimer clock;
    clock.start();
    for (const char* target : {"/whole", "/unannounced", "/announced"})
        EXPECT_EQ(UpdateQuery::OpenRowCount(QUrl(base + QLatin1String(target)), 5000), -1)
            << target;
    // Refused, not waited out.
    EXPECT_LT(clock.elapsed(), 5000);
    // This answer announces no length and ends with the connection. Being small, it is counted as
    // usual.
    EXPECT_EQ(UpdateQuery::OpenRowCount(QUrl(base + QStringLiteral("/small"))), 2);
}

TEST(UpdateQueryTest, OpensARecordsetFromTheSiteAndFailsOnAnythingElse)
{
    SupportSite site;
    // The broken answer still arrives with status 200, so it is the content that fails it, not the
    // transfer.
    site.answer = [](const QString& target) {
        return target.contains(QLatin1String("broken")) ? QByteArray("<html/>") : rowset(3);
    };
    const QString base = QStringLiteral("http://") + site.host();
    EXPECT_EQ(UpdateQuery::OpenRowCount(QUrl(base + QStringLiteral("/rows"))), 3);
    EXPECT_EQ(UpdateQuery::OpenRowCount(QUrl(base + QStringLiteral("/broken"))), -1);
    // Asked over https first: a site that speaks no TLS is then asked as given.
    site.targets.clear();
    EXPECT_EQ(UpdateQuery::OpenRowCountSecureFirst(QUrl(base + QStringLiteral("/rows"))), 3);
    // The site keeps a target only for a request that starts as plain HTTP. The refused TLS
    // greeting leaves no entry, and the single one here is the second attempt.
    EXPECT_EQ(site.targets, QStringList{QStringLiteral("/rows")});

    QTcpServer silent; // accepts and never answers
    silent.listen(QHostAddress::LocalHost);
    const QUrl nowhere(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()));
    // The connection itself succeeds, so only the limit of 300 ms ends the wait.
    EXPECT_EQ(UpdateQuery::OpenRowCount(nowhere, 300), -1);
}

// Prepares everything the advisors ask or call before a window exists; each test then starts its
// window through startArmed. The replaced checks and the opener capture this fixture, so they must
// not outlive it.
class AdvisorWindowTest : public StartedWindow
{
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        // Present, so the advisors module counts as installed.
        Platform::Component::registerClass(QStringLiteral("pnlAdvisors.Dialog"),
                                           []() -> QObject* { return new AdvisorDialog(); });
        AdvisorDialog::shows = 0;
        AdvisorDialog::answerCancel = false;
        AdvisorDialog::bag.clear();
        // The checks read the members each time they are called, so a test can change m_coupons,
        // m_lowLevels or m_online after the window has started.
        m_previousChecks =
            AdvisorChecks::replace({[this](int type) { return m_coupons.contains(type); },
                                    [this] { return m_lowLevels; }, [this] { return m_online; }});
        // Keeps the addresses instead of opening them and reports success.
        m_previousOpener = UpdateUtility::setUrlOpener([this](const QUrl& url) {
            m_opened << url;
            return true;
        });
        const QString appKey = basMain::AppKeyFor(QStringLiteral("3.0"));
        // These are the numbers the dialog later receives as "Advisor": 1 for coupons, 5 for
        // downloads and 6 for the inventory.
        for (const char* advisor : {"1", "5", "6"})
            Registry::write(Registry::CurrentUser, appKey + QStringLiteral("\\Advisors"),
                            QLatin1String(advisor), QStringLiteral("-1"));
        // The update utility's folder is known (without the utility in it).
        Registry::write(Registry::LocalMachine,
                        QStringLiteral("Software\\") + basMain::CompanyName() +
                            QStringLiteral("\\Update Utility"),
                        QStringLiteral("Path"), m_utility.path());
        // Sends the window's update queries to the local site; startArmed checks that the settings
        // give this host back.
        Registry::write(Registry::LocalMachine, appKey + QStringLiteral("\\Update"),
                        QStringLiteral("SupportHost"), m_site.host());
    }
    void TearDown() override
    {
        // The window goes first, while the replaced checks and the opener it may call are still in
        // place.
        deleteWindow();
        UpdateUtility::setUrlOpener(m_previousOpener);
        AdvisorChecks::replace(m_previousChecks);
        StartedWindow::TearDown();
    }

    TW3Lib::Options* settings() const { return basMain::Globals().Application->Options(); }
    // Lists the timers the window still holds. A released timer is missing from the list, not
    // shown as zero, so the tests tell which advisor has ended by the intervals that remain.
    QList<qint32> intervals() const
    {
        QList<qint32> result;
        for (Ticker* timer : m_window->advisorTimers())
            result << timer->Interval();
        return result;
    }
    // Starts the window with every advisor armed and the last update check `daysAgo` days ago
    // under a weekly frequency.
    frmMainMenu* startArmed(int daysAgo)
    {
        frmMainMenu* window = start();
        if (!window)
            return nullptr;
        // The order is coupons, inventory, downloads: five minutes, ten minutes and one minute in
        // milliseconds.
        EXPECT_EQ(intervals(), (QList<qint32>{300000, 600000, 60000}));
        EXPECT_EQ(settings()->SupportHost(), m_site.host());
        settings()->setUpdateFrequency(AdvisorSchedule::twRecursWeekly);
        settings()->setUpdateLastChecked(
            m_lastChecked = QDateTime::currentDateTime().addDays(-daysAgo).addSecs(-60));
        // The offline test compares this copy for equality with the time read back from the
        // settings, which comes in whole seconds. A time of 10:15:30.457 is therefore kept as
        // 10:15:30.000.
        m_lastChecked.setTime(m_lastChecked.time().addMSecs(-m_lastChecked.time().msec()));
        return window;
    }
    // Takes one value from a request target with its encoding fully undone, so that it can be
    // compared with the text that was put in.
    static QString query(const QString& target, const char* key)
    {
        return QUrlQuery(QUrl(target).query())
            .queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    }
    SupportSite m_site;
    TestSupport::TempFolder m_utility;
    QList<int> m_coupons;
    bool m_lowLevels = false;
    bool m_online = true;
    QList<QUrl> m_opened;
    QDateTime m_lastChecked;
    AdvisorChecks m_previousChecks;
    UpdateUtility::UrlOpener m_previousOpener;
};

TEST_F(AdvisorWindowTest, TheCouponAdvisorSpeaksOnlyOfFlaggedUsedOrExpiredCoupons)
{
    frmMainMenu* window = startArmed(0);
    ASSERT_TRUE(window);

    m_coupons = {4}; // only coupons not reconciled
    window->moTimerCoupons_ThatTime();
    EXPECT_EQ(AdvisorDialog::shows, 0);
    // A tick with nothing to say leaves the timer running at its interval.
    EXPECT_EQ(intervals().value(0), 300000);

    // Type 1 is flagged, 3 is expired and 4 is not reconciled. Type 2, used, is left out, so the
    // bag must hold one false value among the true ones.
    m_coupons = {1, 3, 4};
    Q_EMIT window->advisorTimers().at(0)->ThatTime(); // the timer's tick reaches the advisor
    ASSERT_EQ(AdvisorDialog::shows, 1);
    EXPECT_EQ(AdvisorDialog::form, QStringLiteral("Advisor"));
    EXPECT_FALSE(AdvisorDialog::recordMode.isValid()) << "an empty record mode is given";
    EXPECT_EQ(AdvisorDialog::bag, (QVariantMap{{"Advisor", qint32(1)},
                                               {"Flagged", true},
                                               {"Used", false},
                                               {"Expired", true},
                                               {"NotReconciled", true}}));
    // Comparing the maps is not enough for this: QVariant treats equal numbers of different
    // integer types as equal.
    EXPECT_EQ(AdvisorDialog::bag.value("Advisor").typeId(), QMetaType::Int);
    EXPECT_EQ(intervals().size(), 3) << "closed without cancel: the advisor goes on";

    AdvisorDialog::answerCancel = true;
    window->moTimerCoupons_ThatTime();
    EXPECT_EQ(AdvisorDialog::shows, 2);
    EXPECT_EQ(intervals(), (QList<qint32>{600000, 60000})) << "cancelled: the timer is released";
    // A call after the release must do nothing, so the count of shows stays at 2.
    window->moTimerCoupons_ThatTime();
    EXPECT_EQ(AdvisorDialog::shows, 2);
}

TEST_F(AdvisorWindowTest, TheInventoryAdvisorSpeaksOfLowStockUntilCancelled)
{
    frmMainMenu* window = startArmed(0);
    ASSERT_TRUE(window);

    window->moTimerInventory_ThatTime();
    EXPECT_EQ(AdvisorDialog::shows, 0);

    m_lowLevels = true;
    window->moTimerInventory_ThatTime();
    ASSERT_EQ(AdvisorDialog::shows, 1);
    // Unlike the coupon advisor, this one passes nothing but its number.
    EXPECT_EQ(AdvisorDialog::bag, (QVariantMap{{"Advisor", qint32(6)}}));
    EXPECT_EQ(intervals().size(), 3);

    AdvisorDialog::answerCancel = true;
    window->moTimerInventory_ThatTime();
    EXPECT_EQ(intervals(), (QList<qint32>{300000, 60000}));
}

TEST_F(AdvisorWindowTest, OfflineTheDownloadAdvisorOnlyEnds)
{
    // Thirty days are well past the weekly frequency, so only the missing connection holds the
    // check back.
    frmMainMenu* window = startArmed(30);
    ASSERT_TRUE(window);
    m_online = false;

    window->moTimerDownload_ThatTime();
    EXPECT_TRUE(m_site.targets.isEmpty());
    EXPECT_EQ(AdvisorDialog::shows, 0);
    // The recorded time stays as it was, so the check is still due the next time it is considered.
    EXPECT_EQ(settings()->UpdateLastChecked(), m_lastChecked);
    // The download timer is released after this single tick, although no dialog was shown or
    // cancelled.
    EXPECT_EQ(intervals(), (QList<qint32>{300000, 600000}));
}

TEST_F(AdvisorWindowTest, ACheckNotYetDueAsksNothingButIsStillRecorded)
{
    // Six days under a weekly frequency are one short of a due check.
    frmMainMenu* window = startArmed(6);
    ASSERT_TRUE(window);
    // The second of slack covers the dropped fraction: a check recorded at 10:00:00.900 may read
    // back as 10:00:00, which is still later than 09:59:59.900.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

    window->moTimerDownload_ThatTime();
    EXPECT_TRUE(m_site.targets.isEmpty());
    EXPECT_GE(settings()->UpdateLastChecked(), before);
    EXPECT_EQ(intervals(), (QList<qint32>{300000, 600000}));
}

TEST_F(AdvisorWindowTest, AnUpdateOfTheStandardDatabaseEndsTheQueriesAndStartsTheUpdate)
{
    frmMainMenu* window = startArmed(7);
    ASSERT_TRUE(window);
    // Every query would report an update here, so the single request shows that the first hit ends
    // the round.
    m_site.answer = [](const QString&) { return rowset(1); };

    window->moTimerDownload_ThatTime();
    ASSERT_EQ(m_site.targets.size(), 1);
    EXPECT_EQ(query(m_site.targets.at(0), "database"), QStringLiteral("Standard"));
    ASSERT_EQ(AdvisorDialog::shows, 1);
    EXPECT_EQ(AdvisorDialog::bag, (QVariantMap{{"Advisor", qint32(5)}}));
    // Not cancelled: the update utility starts; without it, the update page opens.
    EXPECT_EQ(m_opened, (QList<QUrl>{QUrl(settings()->UpdateURL())}));
    EXPECT_GT(settings()->UpdateLastChecked(), m_lastChecked);
    EXPECT_EQ(intervals(), (QList<qint32>{300000, 600000}));
}

TEST_F(AdvisorWindowTest, AFailedQueryCountsAsNoUpdateAndACancelStartsNothing)
{
    frmMainMenu* window = startArmed(7);
    ASSERT_TRUE(window);
    // The page for Standard counts as -1 and the recordset for Common has one row. The round
    // therefore passes over the failure and stops at the second kind.
    m_site.answer = [](const QString& target) {
        if (target.contains(QLatin1String("database=Standard")))
            return QByteArray("<html>busy</html>");
        return rowset(target.contains(QLatin1String("database=Common")) ? 1 : 0);
    };
    AdvisorDialog::answerCancel = true;

    window->moTimerDownload_ThatTime();
    ASSERT_EQ(m_site.targets.size(), 2);
    EXPECT_EQ(query(m_site.targets.at(1), "database"), QStringLiteral("Common"));
    EXPECT_EQ(AdvisorDialog::shows, 1);
    // The dialog was shown but cancelled, so neither the utility nor the update page is started.
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_EQ(intervals(), (QList<qint32>{300000, 600000}));
}

TEST_F(AdvisorWindowTest, WithoutDatabaseUpdatesTheProgramIsAskedFor)
{
    frmMainMenu* window = startArmed(8);
    ASSERT_TRUE(window);
    // The ampersand checks that the code is encoded on its way: unencoded it would end the product
    // value after "{PKG".
    basMain::Globals().PackageCode = QStringLiteral("{PKG&1}");
    // Only the program's page has a row. The database page is named latestdbupdate.asp, which does
    // not contain this text, so all its answers are empty.
    m_site.answer = [](const QString& target) {
        return rowset(target.contains(QLatin1String("latestupdate.asp")) ? 1 : 0);
    };

    window->moTimerDownload_ThatTime();
    // Five database kinds without an update, then one query for the program.
    ASSERT_EQ(m_site.targets.size(), 6);
    QStringList kinds;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(m_site.targets.at(i).startsWith("/support/latestdbupdate.asp?"));
        kinds << query(m_site.targets.at(i), "database");
    }
    EXPECT_EQ(kinds, (QStringList{"Standard", "Common", "Glossary", "Resource", "Empty"}));
    EXPECT_EQ(query(m_site.targets.at(2), "version"), QStringLiteral("-1"))
        << "no glossary is installed here";
    const QString program = m_site.targets.at(5);
    EXPECT_TRUE(program.startsWith("/support/latestupdate.asp?"));
    EXPECT_EQ(query(program, "product"), QStringLiteral("{PKG&1}"));
    EXPECT_EQ(query(program, "version"),
              AdvisorSchedule::VersionDigits(basMain::VersionMajor(), basMain::VersionMinor(),
                                             basMain::VersionRevision()));
    // A program update takes the same way as a database update: one dialog, then one opened
    // address when it is not cancelled.
    EXPECT_EQ(AdvisorDialog::shows, 1);
    EXPECT_EQ(m_opened.size(), 1);
    EXPECT_EQ(intervals(), (QList<qint32>{300000, 600000}));
}

#include "AdvisorTest.moc"
