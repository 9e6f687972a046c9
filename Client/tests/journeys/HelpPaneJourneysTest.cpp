#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <vbalGrid.h>

#include <QApplication>
#include <QDate>
#include <QLineEdit>

using namespace UserInput;

// A cook's ways through the side panes of the help pane, each opened from the pane's title
// menu or from the window that shows it.
class HelpPaneJourneys : public JourneyWindow
{
protected:
    // The help pane's title link, then an entry of the menu it opens.
    void chooseFromHelpTitle(const QString& entry)
    {
        ASSERT_TRUE(click("Pantrio Help", helpPane()) || click(helpTitle(), helpPane()))
            << OnScreen::describe(helpPane()).toStdString();
        ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        ASSERT_TRUE(click(entry, QApplication::activePopupWidget()))
            << OnScreen::describe(QApplication::activePopupWidget()).toStdString();
    }
    // What the help pane's title link reads now.
    QString helpTitle() const
    {
        QWidget* link = helpPane()->findChild<QWidget*>(QStringLiteral("lnkTitle"));
        return link ? link->property("Text").toString() : QString();
    }
    QWidget* favouritesGrid() const
    {
        return helpPane()->findChild<vbalGrid*>(QStringLiteral("grdFavorites"));
    }
    // The names the favourites pane shows, top down.
    QStringList favouritesShown() const
    {
        QStringList names;
        auto* grid = static_cast<vbalGrid*>(favouritesGrid());
        for (int row = 1; grid && row <= grid->Rows(); ++row)
            if (grid->RowVisible(row))
                names << grid->CellText(row, QStringLiteral("Item")).toString();
        return names;
    }
};

// Two plans kept as favourites and one not: the favourites pane lists the two by name, a word
// typed narrows them, and a double click opens the plan in its editor.
TEST_F(HelpPaneJourneys, FavouriteMealPlansOpenFromTheHelpPane)
{
    ASSERT_TRUE(startProgram());
    const QDate today = QDate::currentDate();
    writePlan(QStringLiteral("Sunday lunch"), today.addDays(1), true);
    writePlan(QStringLiteral("Friday supper"), today.addDays(2), true);
    writePlan(QStringLiteral("Weekday dinner"), today.addDays(3), false);

    chooseFromHelpTitle(QStringLiteral("Favourite Meal Plans"));
    ASSERT_TRUE(waitFor([this] { return favouritesShown().size() == 2; }))
        << OnScreen::describe(helpPane()).toStdString();
    EXPECT_EQ(favouritesShown(),
              (QStringList{QStringLiteral("Friday supper"), QStringLiteral("Sunday lunch")}));
    EXPECT_EQ(helpTitle(), QStringLiteral("Favorite Meal Plans"));
    picture(QStringLiteral("help_favourites_meal_plans"), helpPane());

    auto* filter = helpPane()->findChild<QLineEdit*>(QStringLiteral("txtFilter"));
    ASSERT_NE(filter, nullptr);
    OnScreen::Spot inFilter;
    inFilter.widget = filter;
    inFilter.point = QPoint(10, 10);
    click(inFilter);
    type(QStringLiteral("SUN"));
    ASSERT_TRUE(click("Search", helpPane()));
    EXPECT_EQ(favouritesShown(), QStringList{QStringLiteral("Sunday lunch")});
    ASSERT_TRUE(click("Clear", helpPane()));
    EXPECT_EQ(favouritesShown().size(), 2);

    doubleClick(OnScreen::find("Sunday lunch", favouritesGrid()));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Sunday lunch"); }))
        << OnScreen::describe().toStdString();
}
