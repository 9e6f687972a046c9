#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <QStringList>
#include <cstdio>

using namespace UserInput;

class SettingsJourneys : public JourneyWindow
{
protected:
    // Clicks a text that opens a settings window; gives the window's title, after leaving it
    // by Cancel as a person would. Empty when no window showed.
    static QString openAndCancel(const QString& text)
    {
        auto title = std::make_shared<QString>();
        whenWindowShows(QString(), [title, text](QWidget* window) {
            *title = window->windowTitle();
            picture(QStringLiteral("settings_") +
                        QString(text).replace(QLatin1Char(' '), QLatin1Char('_')),
                    window);
            // Leaves by Cancel, or by OK where the window has nothing to cancel.
            const bool cancels = OnScreen::find("Cancel", window).isValid();
            EXPECT_TRUE(click(cancels ? "Cancel" : "OK", window)) << text.toStdString();
        });
        EXPECT_TRUE(click(text)) << text.toStdString();
        // The window may show after the click has returned.
        waitFor([title] { return !title->isEmpty(); });
        return *title;
    }
};

TEST_F(SettingsJourneys, EverySettingsLinkOfTheOptionsPageOpensItsWindow)
{
    ASSERT_TRUE(startProgram());
    const QStringList links{
        "Program options",        "Recipe options",        "Ingredient options",
        "Meal plan find options", "Shopping list options", "Wine options",
        "Template options",       "Backup options",        "Database maintenance"};
    for (const QString& link : links) {
        ASSERT_TRUE(choose({"Tools", "Options"}));
        ASSERT_TRUE(waitForText(link));
        const QString title = openAndCancel(link);
        EXPECT_FALSE(title.isEmpty()) << link.toStdString() << " opened no window";
    }
}

// The help pane shows its topic again after the program started anew.
TEST_F(SettingsJourneys, TheHelpPaneShowsItsTopicAfterARestart)
{
    ASSERT_TRUE(startProgram());
    QWidget* help = helpPane();
    ASSERT_TRUE(waitForText("Pantrio Help", help));
    // The recipe list is what the program shows first next time.
    openRecipeList();
    const QString shown = OnScreen::describe(help);
    quitProgram();
    ASSERT_TRUE(startProgram());
    help = helpPane();
    ASSERT_TRUE(waitForText("Go to Recipe"));
    EXPECT_TRUE(waitFor([&] { return OnScreen::describe(help) == shown; }))
        << shown.toStdString() << "\n"
        << OnScreen::describe(help).toStdString();
}
