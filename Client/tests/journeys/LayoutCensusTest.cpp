#include "JourneyWindow.h"
#include "OnScreen.h"
#include "SeparateRun.h"
#include "UserInput.h"

#include <Splitter.h>
#include <vbalExplorerBarCtl.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <functional>

using namespace UserInput;

// Every enabled control of the built panels lies inside the window, from a small laptop's
// screen to a large one: nothing a person needs is cut off at the edge.
class LayoutCensus : public JourneyWindow
{
protected:
    // The enabled controls of the content area that reach past it, by name.
    QStringList cutOff() const
    {
        QStringList faults;
        QWidget* area = contentArea();
        if (!area)
            return {QStringLiteral("no content area")};
        const QRect shown(QPoint(0, 0), area->size());
        for (QWidget* control : area->findChildren<QWidget*>()) {
            const bool interesting =
                qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
                qobject_cast<QComboBox*>(control) || qobject_cast<QTextEdit*>(control) ||
                qobject_cast<QPlainTextEdit*>(control) ||
                control->inherits("kvcmctl1::FlatButton") ||
                control->inherits("kvcmctl1::Hyperlink");
            if (!interesting || !control->isVisibleTo(area) || !control->isEnabled() ||
                control->objectName().isEmpty())
                continue;
            // Inner parts of a combo box or spin box go with their box.
            if (qobject_cast<QComboBox*>(control->parentWidget()))
                continue;
            const QRect place(control->mapTo(area, QPoint(0, 0)), control->size());
            if (!shown.contains(place))
                faults << QStringLiteral("%1 at %2,%3 %4x%5")
                              .arg(control->objectName())
                              .arg(place.x())
                              .arg(place.y())
                              .arg(place.width())
                              .arg(place.height());
        }
        return faults;
    }

    void check(const char* screen, const QString& name, const std::function<void()>& reach)
    {
        ASSERT_TRUE(startProgram());
        reach();
        const QStringList faults = cutOff();
        EXPECT_TRUE(faults.isEmpty()) << screen << " " << name.toStdString() << ":\n"
                                      << faults.join('\n').toStdString();
        picture(QStringLiteral("layout_%1_%2").arg(QLatin1String(screen), name));
        stop();
    }

    void census(const char* screen)
    {
        const auto section = [](const QString& task) {
            return [task] {
                choose({"File", "New", "Recipe", "Standard Recipe"});
                waitForText("New Recipe");
                if (!task.isEmpty()) // the general section shows first
                    click(task, OnScreen::first<vbalExplorerBarCtl>());
            };
        };
        check(screen, "home", [] {});
        check(screen, "recipe_list", [] {
            openRecipeList();
            click("Show recipe details");
        });
        for (const char* task :
             {"Extra Details", "Meal", "Ingredients", "Procedures", "Techniques"})
            check(screen, QString::fromLatin1(task).replace(' ', '_'),
                  section(QString::fromLatin1(task)));
        check(screen, "recipe_editor", section(QString()));
        check(screen, "simple_recipe", [] {
            choose({"File", "New", "Recipe", "Simple Recipe"});
            waitForText("New Recipe");
        });
        check(screen, "scanned_recipe_details", [] {
            choose({"File", "New", "Recipe", "Scanned Recipe"});
            waitForText("New Recipe");
            click("Extra Details", OnScreen::first<vbalExplorerBarCtl>());
        });
        check(screen, "ingredient_editor", [] {
            choose({"File", "New", "Ingredient"});
            waitForText("New Ingredient");
        });
    }
};

TEST(LayoutCensusScreens, EveryControlLiesInsideTheWindowOnASmallScreen)
{
    EXPECT_TRUE(
        SeparateRun::test(QStringLiteral("LayoutCensus.DISABLED_OnTheScreen"),
                          {{QStringLiteral("PANTRIO_TEST_SCREEN"), QStringLiteral("1024x700")}}));
}

TEST(LayoutCensusScreens, EveryControlLiesInsideTheWindowOnALargeScreen)
{
    EXPECT_TRUE(
        SeparateRun::test(QStringLiteral("LayoutCensus.DISABLED_OnTheScreen"),
                          {{QStringLiteral("PANTRIO_TEST_SCREEN"), QStringLiteral("1920x1200")}}));
}

TEST(LayoutCensusScreens, TheHelpPaneStaysReadableOnASmallScreenAfterALargeOne)
{
    EXPECT_TRUE(
        SeparateRun::test(QStringLiteral("LayoutCensus.DISABLED_AfterALargerScreen"),
                          {{QStringLiteral("PANTRIO_TEST_SCREEN"), QStringLiteral("1024x700")}}));
}

// Run by the tests above, each on a screen of its own size.
TEST_F(LayoutCensus, DISABLED_OnTheScreen)
{
    census(qgetenv("PANTRIO_TEST_SCREEN").constData());
}

// A window smaller than the screen keeps a help pane one can read beside the content.
TEST_F(LayoutCensus, TheHelpPaneStaysReadableInAWindowSmallerThanTheScreen)
{
    ASSERT_TRUE(startProgram(QSize(1000, 680)));
    QWidget* help = helpPane();
    ASSERT_TRUE(help);
    ASSERT_TRUE(waitForText("Pantrio Help", help));
    EXPECT_TRUE(waitFor([&] { return help->width() >= 240; })) << help->width();
    EXPECT_GE(contentArea()->width(), 600);
    picture(QStringLiteral("layout_small_window"));
}

// Run on a 1024x700 screen: the cook ran the program at 1280x800 before, with the bar where a
// first start on that screen puts it, and exited. Started again here with the same settings,
// the help pane is wide enough to read and the editors' controls lie inside the content area.
TEST_F(LayoutCensus, DISABLED_AfterALargerScreen)
{
    ASSERT_TRUE(startProgram(QSize(1280, 800)));
    auto* splitter = qobject_cast<Splitter*>(part("vbuMain"));
    ASSERT_TRUE(splitter);
    QWidget* band = splitter->hitBand();
    const int largeScreensContent = qRound(0.725 * 1280);
    drag(OnScreen::Spot{band, band->rect().center(), QString(), true},
         QPoint(largeScreensContent - contentArea()->width(), 0));
    ASSERT_TRUE(waitFor([&] { return qAbs(contentArea()->width() - largeScreensContent) < 8; }))
        << contentArea()->width();
    quitProgram();

    ASSERT_TRUE(startProgram());
    QWidget* help = helpPane();
    ASSERT_TRUE(waitForText("Pantrio Help", help));
    EXPECT_TRUE(waitFor([&] { return help->width() >= 240; })) << help->width();
    EXPECT_TRUE(cutOff().isEmpty()) << cutOff().join('\n').toStdString();
    picture(QStringLiteral("layout_after_a_larger_screen_home"));
    choose({"File", "New", "Recipe", "Standard Recipe"});
    ASSERT_TRUE(waitForText("New Recipe"));
    EXPECT_GE(help->width(), 240);
    EXPECT_TRUE(cutOff().isEmpty()) << cutOff().join('\n').toStdString();
    picture(QStringLiteral("layout_after_a_larger_screen_recipe"));
    click("Ingredients", OnScreen::first<vbalExplorerBarCtl>());
    EXPECT_TRUE(cutOff().isEmpty()) << cutOff().join('\n').toStdString();
    picture(QStringLiteral("layout_after_a_larger_screen_recipe_lines"));
}
