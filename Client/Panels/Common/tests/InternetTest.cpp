/*
 * Feeds the web panel bags of entries and checks what ends up in its browser, on the desktop and
 * in the list of completed addresses. The fixture writes its own small language folder, hands it
 * to the panel and collects every NavigateComplete2 address in `completed`. A test fills a bag,
 * calls Refresh and reads the page through shown(). Web addresses go to the desktop recorder
 * instead of the browser. The folder has to exist with its pages before the panel is pointed at it
 * and refreshed.
 */
#include "Internet.h"
#include "Parameters.h"

#include <DesktopRecorder.h>
#include <TestSupport.h>

#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// The web panel over a language folder of its own, with a page and a web archive in it.
struct InternetTest : ::testing::Test
{
    InternetTest()
    {
        // QFile creates no folders, so US has to be there before the two pages are written into
        // it.
        folder.mkpath(QStringLiteral("US"));
        write(QStringLiteral("US/_filenotfound.htm"), "<p>Not found here</p>");
        write(QStringLiteral("US/home.htm"), "<p>Home page</p>");
        // The part is quoted-printable UTF-8: =E2=82=AC are the three bytes of U+20AC, so the text
        // reads "Menu € 5" only when both layers are decoded.
        write(QStringLiteral("menu.mht"),
              "MIME-Version: 1.0\r\nContent-Type: multipart/related; boundary=\"b\"\r\n\r\n"
              "--b\r\nContent-Type: text/html; charset=utf-8\r\n"
              "Content-Transfer-Encoding: quoted-printable\r\n\r\n"
              "<p>Menu =E2=82=AC 5</p>\r\n--b--\r\n");
        panel.setInterfaceFolder(folder.path());
        QObject::connect(&panel, &Internet::NavigateComplete2,
                         [this](const QVariant& url) { completed << url.toString(); });
    }
    void write(const QString& name, const QByteArray& bytes)
    {
        // ASSERT_TRUE returns from this function alone, which is why it must be void. The file is
        // flushed and closed when `file` goes out of scope.
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString shown() const { return panel.browser()->toPlainText().trimmed(); }

    QTemporaryDir temporary;
    // Initialised from `temporary`, so it has to stay declared after it.
    QDir folder{temporary.path()};
    TestSupport::DesktopRecorder desktop{{QStringLiteral("https"), QStringLiteral("http")}};
    Internet panel;
    Parameters bag;
    QStringList completed;
};

} // namespace

TEST_F(InternetTest, theFirstEntryOfTheBagChoosesTheAddress)
{
    bag.Add(QStringLiteral("Link"), QStringLiteral("home.htm"));
    bag.Add(QStringLiteral("URL"), QStringLiteral("https://example.org/"));
    panel.Refresh(&bag);
    EXPECT_EQ(shown(), QStringLiteral("Home page"));

    Parameters other;
    other.Add(QStringLiteral("Previous"), QStringLiteral("pnlRecipes_RecipeList"));
    other.Add(QStringLiteral("URL"), QStringLiteral("https://example.org/"));
    panel.Refresh(&other); // an unlisted first entry keeps the page
    EXPECT_EQ(shown(), QStringLiteral("Home page"));
    EXPECT_TRUE(desktop.opened.isEmpty());

    Parameters empty;
    panel.Refresh(&empty);
    EXPECT_EQ(shown(), QStringLiteral("Not found here"));
    // The page and the not-found page each completed once; the refresh with the unlisted first
    // entry added nothing.
    EXPECT_EQ(completed.size(), 2);
}

TEST_F(InternetTest, aWebAddressOpensOnTheDesktopAndAnArchiveHere)
{
    bag.Add(QStringLiteral("URL"), QStringLiteral("https://example.org/recipes"));
    panel.Refresh(&bag);
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first().toString(), QStringLiteral("https://example.org/recipes"));

    Parameters archive;
    // toNativeSeparators leaves slashes alone on Linux, so the replace forces a path with
    // backslashes on any platform.
    archive.Add(QStringLiteral("MHT"), QDir::toNativeSeparators(folder.filePath("menu.mht"))
                                           .replace(QLatin1Char('/'), QLatin1Char('\\')));
    panel.Refresh(&archive);
    EXPECT_EQ(shown(), QStringLiteral("Menu \u20AC 5"));
    // The backslashes have become slashes again in the address.
    EXPECT_EQ(panel.address(), QStringLiteral("file://") + folder.filePath("menu.mht"));
}

TEST_F(InternetTest, progressIsAShareOfAHundred)
{
    // The cases cover the edges: 1 of 8 is 12.5 and gives 12%, a negative progress gives 0%, 300
    // of 100 stops at 100%, and a maximum of 0 gives an empty text instead of a division.
    const std::tuple<qint64, qint64, const char*> cases[] = {
        {50, 200, "25%"}, {1, 8, "12%"}, {-1, 100, "0%"}, {300, 100, "100%"}, {5, 0, ""}};
    for (const auto& [progress, maximum, text] : cases)
        EXPECT_EQ(Internet::progressText(progress, maximum), QLatin1String(text))
            << progress << "/" << maximum;
}
