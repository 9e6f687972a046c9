// Posting packages to the online recipe service, against a stub service on this machine, and
// the wizard's learn mode setting.
#include "DataExport.h"
#include "ExportEnums.h"
#include "ImportFixture.h"
#include "LibraryState.h"
#include "Options.h"
#include "PackageDocument.h"
#include "PackagePublisher.h"
#include "Registry.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Answers every request with `reply` once its body arrived, or never when `reply` is empty;
// keeps the last request it was sent.
class StubService : public QObject
{
public:
    explicit StubService(QByteArray reply) : m_reply(std::move(reply))
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                m_request += socket->readAll();
                const qsizetype headerEnd = m_request.indexOf("\r\n\r\n");
                if (headerEnd < 0 || m_reply.isEmpty() ||
                    m_request.size() - headerEnd - 4 < contentLength())
                    return;
                socket->write(m_reply);
                socket->disconnectFromHost();
            });
        });
    }

    QString address() const
    {
        return QStringLiteral("http://127.0.0.1:%1/online/").arg(m_server.serverPort());
    }
    const QByteArray& request() const { return m_request; }

    static QByteArray answer(const QByteArray& status, const QByteArray& body,
                             const QByteArray& headers = {})
    {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n" + headers + "\r\n" + body;
    }

private:
    qsizetype contentLength() const
    {
        const qsizetype at = m_request.toLower().indexOf("content-length:");
        return at < 0 ? 0 : m_request.mid(at + 15, 12).trimmed().split('\r').first().toLongLong();
    }

    QTcpServer m_server;
    QByteArray m_reply;
    QByteArray m_request;
};

class PublishTest : public ImportFixture
{
protected:
    // The address of the online service, a machine setting.
    static void setServiceAddress(const QString& address)
    {
        ASSERT_TRUE(Platform::Registry::write(
            TW3Lib::Options::HKLM, TW3Lib::library().SettingsKey + QStringLiteral("\\Online"),
            QStringLiteral("URL"), address));
    }
};

} // namespace

TEST_F(PublishTest, TheServiceAnswerReadsAsYesOrNo)
{
    const struct
    {
        const char* body;
        bool yes;
    } answers[] = {{"True", true},   {" true\r\n", true}, {"FALSE", false}, {"1", true},
                   {"-1", true},     {"0", false},        {"2.5", true},    {"", false},
                   {"maybe", false}, {"<html>", false}};
    for (const auto& answer : answers)
        EXPECT_EQ(ImpExp::PackagePublisher::answerIsYes(answer.body), answer.yes) << answer.body;
}

TEST_F(PublishTest, OnlyHttpsAddressesOrThisMachineArePostedTo)
{
    using ImpExp::PackagePublisher;
    EXPECT_EQ(PackagePublisher::publishAddress(QStringLiteral("https://recipes.example/online/"))
                  .toString(),
              QStringLiteral("https://recipes.example/online/recipe_publish_add"));
    EXPECT_TRUE(
        PackagePublisher::publishAddress(QStringLiteral("http://127.0.0.1:8080/")).isValid());
    EXPECT_TRUE(PackagePublisher::publishAddress(QStringLiteral("http://localhost/")).isValid());
    for (const char* refused :
         {"", "   ", "http://recipes.example/online/", "ftp://127.0.0.1/",
          "https://user:secret@recipes.example/", "file:///etc/", "not an address"})
        EXPECT_FALSE(PackagePublisher::publishAddress(QLatin1String(refused)).isValid()) << refused;
}

TEST_F(PublishTest, APackageIsPostedAndTheAnswerDecides)
{
    StubService service(StubService::answer("200 OK", "True"));
    ImpExp::PackageDocument package;
    QString error;
    ASSERT_TRUE(ImpExp::PackagePublisher::publish(package, service.address(), error))
        << error.toStdString();
    EXPECT_TRUE(service.request().startsWith("POST /online/recipe_publish_add "));
    // Empty sections are removed before the post.
    EXPECT_TRUE(service.request().contains("<root"));
    EXPECT_FALSE(service.request().contains("<MyRecipes"));

    for (const QByteArray& reply :
         {StubService::answer("200 OK", "False"), StubService::answer("500 Oops", "True"),
          StubService::answer("302 Found", "True", "Location: http://127.0.0.1:1/elsewhere\r\n")}) {
        StubService refusing(reply);
        error.clear();
        EXPECT_FALSE(ImpExp::PackagePublisher::publish(package, refusing.address(), error))
            << reply.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST_F(PublishTest, ASilentServiceEndsThePostAtTheTimeout)
{
    StubService silent({});
    ImpExp::PackageDocument package;
    QString error;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(ImpExp::PackagePublisher::publish(package, silent.address(), error, 300));
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(PublishTest, TheOnlineTargetPostsTheSelectedRecipesOrSaysWhyNot)
{
    ASSERT_TRUE(ImpExp::ImportDatabase::execute(
        QStringLiteral("INSERT INTO recipes (name) VALUES ('Posted Soup')"), {}));
    StubService service(StubService::answer("200 OK", "true"));
    setServiceAddress(service.address());
    ImpExp::DataExport exporter;
    exporter.setApplication(&m_session.application());
    exporter.setCriteriaType(ImpExp::twTypeAll);
    EXPECT_TRUE(exporter.Export(ImpExp::twDataRecipes, ImpExp::twExportFileOnline))
        << exporter.Error().toStdString();
    EXPECT_TRUE(service.request().contains("<MyRecipes>"));

    // A refused post is a failed export, not a silent success.
    StubService refusing(StubService::answer("200 OK", "0"));
    setServiceAddress(refusing.address());
    EXPECT_FALSE(exporter.Export(ImpExp::twDataRecipes, ImpExp::twExportFileOnline));
    EXPECT_FALSE(exporter.Error().isEmpty());

    setServiceAddress(QStringLiteral("http://recipes.example/"));
    EXPECT_FALSE(exporter.Export(ImpExp::twDataRecipes, ImpExp::twExportFileOnline));
    EXPECT_TRUE(exporter.Error().contains(QStringLiteral("https")));
}

TEST_F(PublishTest, LearnModeIsAWholeNumberOfTheWizardsKeyAndATextLeavesItAsItWas)
{
    const QString key = QStringLiteral("Software\\") + TW3Lib::companyName() +
                        QStringLiteral("\\Import and Export Wizard");
    const struct
    {
        const char* value;
        bool before;
        bool after;
    } cases[] = {{"", true, false},   {" 1 ", false, true}, {"0", true, false},
                 {"-1", false, true}, {"abc", true, true},  {"abc", false, false}};
    for (const auto& test : cases) {
        ASSERT_TRUE(Platform::Registry::write(Platform::Registry::CurrentUser, key,
                                              QStringLiteral("LearnMode"),
                                              QLatin1String(test.value)));
        ImpExp::state().LearnMode = test.before;
        ImpExp::RecipeImport import;
        EXPECT_EQ(import.IsLearnMode(), test.after) << '"' << test.value << '"';
    }
}
