#include "HelpView.h"
#include "Intranet.h"
#include "Parameters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBrowser>
#include <gtest/gtest.h>

// The help topics and the program's own pages that ship in the data folder.
namespace {

QString sourceFolder(const char* relative)
{
    return QDir(qEnvironmentVariable("PANTRIO_SOURCE_DIR")).filePath(QLatin1String(relative));
}

QStringList internalLinks(const QString& file)
{
    QFile page(file);
    if (!page.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression link(QStringLiteral(R"(href="(tarnwick:[^"]*)\")"));
    QStringList links;
    auto it = link.globalMatch(QString::fromUtf8(page.readAll()));
    while (it.hasNext())
        links.append(it.next().captured(1));
    return links;
}

} // namespace

TEST(ShippedPages, everyInternalLinkOfTheHomePagesNamesAKnownCommand)
{
    const QString folder = sourceFolder("Data/UI");
    for (const char* name : {"taskbased_home_pt.htm", "gettingstarted_home_pt.htm",
                             "_filenotfound.htm", "_itemnotfound.htm"}) {
        Intranet panel;
        panel.setInterfaceFolder(folder);
        panel.resize(700, 500);
        Parameters bag;
        bag.Add(QStringLiteral("Link"), QLatin1String(name));
        panel.Refresh(&bag);
        EXPECT_FALSE(panel.title().isEmpty()) << name;
        const QStringList links = internalLinks(folder + QStringLiteral("/EN_US/") + name);
        EXPECT_FALSE(links.isEmpty()) << name;
        for (const QString& link : links) {
            const QString command = link.split(QLatin1Char('/')).value(2);
            if (command == QLatin1String("wizards"))
                continue; // the wizards may not be installed: their page says so
            bag.Clear();
            bag.Add(QStringLiteral("Link"), QLatin1String(name));
            panel.Refresh(&bag);
            panel.BeforeNavigate2(link);
            EXPECT_FALSE(panel.browser()->toPlainText().contains(QLatin1String("not installed")))
                << name << " " << link.toStdString();
        }
    }
    Intranet panel;
    panel.setInterfaceFolder(folder);
    panel.resize(700, 500);
    Parameters bag;
    bag.Add(QStringLiteral("Link"), QStringLiteral("taskbased_home_pt.htm"));
    panel.Refresh(&bag);
    panel.show();
    EXPECT_TRUE(panel.grab().save(QCoreApplication::applicationDirPath() +
                                  QStringLiteral("/Intranet.png")));
}

TEST(ShippedPages, theHelpContentsShowThisEditionsBlocks)
{
    HelpView view;
    view.setHelpFolder(sourceFolder("Data/Help"));
    view.resize(300, 500);
    view.ShowHelp(QStringLiteral("PT20US.CHM"), 1000, QString());
    const QString shown = view.viewer()->toPlainText();
    EXPECT_TRUE(shown.contains(QLatin1String("Pantrio Help")));
    EXPECT_TRUE(shown.contains(QLatin1String("This edition")));
    EXPECT_FALSE(shown.contains(QLatin1String("The help pane:")));
    for (const char* topic : {"1100.htm", "1200.htm", "1300.htm"})
        EXPECT_TRUE(QFile::exists(sourceFolder("Data/Help/PT20US/") + QLatin1String(topic)));
    view.show();
    EXPECT_TRUE(
        view.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/HelpView.png")));
}
