#pragma once

// The main window started as the program starts it, with stand-ins for the panel, dialog,
// help pane and clip player libraries that the main menu's commands reach.

#include "CommandBarButton.h"
#include "CommandBarButtons.h"
#include "Component.h"
#include "KvError.h"
#include "LibraryContext.h"
#include "MainMenu.h"
#include "PanelBinding.h"
#include "Parameters.h"
#include "StandInDialog.h"
#include "StandInPanel.h"
#include "StartedWindow.h"
#include "basMain.h"
#include "frmMainMenu.h"

#include <QCoreApplication>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace MenuTest {

// What the stand-ins were asked, in order: "Name(arguments)" texts and the bags they got.
struct Calls
{
    static inline QStringList log;
    static inline QList<QVariantMap> bags;
    static void clear()
    {
        log.clear();
        bags.clear();
    }
};

inline QVariantMap contentsOf(QObject* parameters)
{
    QVariantMap contents;
    if (auto* bag = qobject_cast<Parameters*>(parameters))
        for (int i = 1; i <= bag->Count(); ++i)
            contents.insert(bag->Item(i).Name(), bag->Item(i).Value());
    return contents;
}

// A panel of any library: the members every panel has. The members only some panels offer
// (IsPrintable, ActiveListItem...) are given per test as dynamic properties.
class Panel : public StandInPanel
{
    Q_OBJECT

public:
    void Refresh(Parameters* parameters) override
    {
        Calls::log << QStringLiteral("Refresh(%1)").arg(objectName());
        Calls::bags << contentsOf(parameters);
    }
    void Redraw() override { Calls::log << QStringLiteral("Redraw(%1)").arg(objectName()); }
};

// A panel that also offers the quick find.
class QuickFindPanel : public Panel
{
    Q_OBJECT
public:
    Q_INVOKABLE void ShowQuickFind() { Calls::log << QStringLiteral("ShowQuickFind"); }
};

// The record selected in a list.
class ListItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsFavorite MEMBER m_isFavorite)
    Q_PROPERTY(int Class READ itemClass)

public:
    int itemClass() const
    {
        Calls::log << QStringLiteral("Class");
        return m_class;
    }
    Q_INVOKABLE int Save()
    {
        Calls::log << QStringLiteral("Save");
        return m_saveAnswer;
    }

    bool m_isFavorite = false;
    int m_class = 14;
    int m_saveAnswer = 0;
};

// A list grid as the panels' code names its type.
class Grid : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "vbalGrid")
};

// The dialogs of a library: each form answers as `cancelForms` says; the find dialogs name
// the records found. `during` runs while a dialog is open; `failing` raises instead.
class Dialog : public StandInDialog
{
    Q_OBJECT

public:
    static inline QStringList cancelForms;
    static inline std::function<void()> during;
    static inline bool failing = false;

    // As the panel libraries' dialogs declare it, so that a call the window makes with the
    // wrong types fails here as it fails there.
    Q_INVOKABLE bool Show(const QString& form, ::Parameters* parameters)
    {
        Calls::log << QStringLiteral("Dialog(%1,%2)")
                          .arg(form, m_recordMode.isValid() ? m_recordMode.toString()
                                                            : QStringLiteral("empty"));
        Calls::bags << contentsOf(parameters);
        if (during)
            during();
        if (failing)
            throw KvError(5, QStringLiteral("Dialog"), QStringLiteral("Invalid call"));
        const bool cancel = cancelForms.contains(form);
        if (auto* bag = qobject_cast<Parameters*>(parameters); bag && !cancel) {
            bag->Clear();
            if (form.startsWith(QLatin1String("Find")))
                bag->Add(QStringLiteral("SearchResultsIDs"), QStringLiteral("3,5,8"));
        }
        return cancel;
    }
};

// The help pane's library, apart from the panels' one.
inline Panels::LibraryContext& helpLibrary()
{
    static Panels::LibraryContext context(QStringLiteral("pnlHelpStandIn"), QStringLiteral("Help"));
    return context;
}

// The help pane, bound as the help view is: records the members the menu commands call.
class HelpPane : public Panels::PanelBinding
{
    Q_OBJECT
public:
    HelpPane() : PanelBinding(helpLibrary()) {}
    // Typed as the help view's own member, so a number given for the information type shows.
    Q_INVOKABLE void ShowHelp(const QString& HelpFile, int TopicID, const QString& InformationType)
    {
        Calls::log
            << QStringLiteral("ShowHelp(%1,%2,%3)").arg(HelpFile).arg(TopicID).arg(InformationType);
    }
    Q_INVOKABLE void ShowFavorites(int ItemType, QObject* Callback = nullptr)
    {
        Calls::log << QStringLiteral("ShowFavorites(%1,%2)")
                          .arg(ItemType)
                          .arg(Callback ? Callback->objectName() : QStringLiteral("none"));
    }
    Q_INVOKABLE void GotoFavoriteItem(int ItemType, qint32 ItemID)
    {
        Calls::log << QStringLiteral("GotoFavoriteItem(%1,%2)").arg(ItemType).arg(ItemID);
    }
    Q_INVOKABLE void ShowRecipeCapture() { Calls::log << QStringLiteral("ShowRecipeCapture"); }
};

// The tutorial clip player: counts the players made and what each was told.
class ClipPlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Version MEMBER m_version)
    Q_PROPERTY(int Edition MEMBER m_edition)
    Q_PROPERTY(QString Movie MEMBER m_movie)

public:
    static inline int created = 0;
    ClipPlayer() { ++created; }
    Q_INVOKABLE void Show()
    {
        Calls::log << QStringLiteral("Play(%1,%2,%3)").arg(m_movie, m_version).arg(m_edition);
    }

Q_SIGNALS:
    void Quit();

private:
    QString m_version;
    int m_edition = 0;
    QString m_movie;
};

// Only while a test of this kind runs do the stand-ins answer; otherwise their libraries
// count as missing, as they are in the other tests of the program.
inline bool& installed()
{
    static bool on = false;
    return on;
}

inline void registerStandIns()
{
    static const bool once = [] {
        const auto panel = []() -> QObject* { return installed() ? new Panel() : nullptr; };
        for (const char* name :
             {"pnlRecipes.RecipeList", "pnlRecipes.RecipeDetails", "pnlMealPlans.MealPlanList",
              "pnlCalendar.CalendarList", "pnlCommon.TutorialList"})
            Platform::Component::registerClass(QLatin1String(name), panel);
        Platform::Component::registerClass(QStringLiteral("pnlMealPlans.MealPlanDetails"), [] {
            return installed() ? static_cast<QObject*>(new QuickFindPanel()) : nullptr;
        });
        // The common library's dialogs are not built yet; outside these tests they stay missing.
        const auto dialog = []() -> QObject* { return installed() ? new Dialog() : nullptr; };
        for (const char* name :
             {"pnlRecipes.Dialog", "pnlMealPlans.Dialog", "pnlCalendar.Dialog", "pnlCommon.Dialog"})
            Platform::Component::registerClass(QLatin1String(name), dialog);
        Platform::Component::registerClass(QStringLiteral("kvavplay.Application"), [] {
            return installed() ? static_cast<QObject*>(new ClipPlayer()) : nullptr;
        });
        return true;
    }();
    (void)once;
    // The page panel of the common library, or a stand-in when another test left it missing;
    // a page panel that can be made is left as it is.
    std::unique_ptr<QObject> page(
        Platform::Component::create(QStringLiteral("pnlCommon.Intranet")));
    if (!page)
        Platform::Component::registerClass(QStringLiteral("pnlCommon.Intranet"),
                                           []() -> QObject* { return new Panel(); });
    // The help pane stays the plain stand-in for the other tests of the program.
    Platform::Component::registerClass(QStringLiteral("pnlCommon.HelpView"), []() -> QObject* {
        return installed() ? new HelpPane() : nullptr;
    });
}

} // namespace MenuTest

// Compares the calls made with the ones expected, shown as text when they differ.
#define EXPECT_CALLS(...)                                                                          \
    EXPECT_EQ(MenuTest::Calls::log.join(QStringLiteral(" | ")).toStdString(),                      \
              QStringList(__VA_ARGS__).join(QStringLiteral(" | ")).toStdString())

class MenuWindowFixture : public StartedWindow
{
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        copyProgramFolder(QStringLiteral("Media/Help"));
        MenuTest::installed() = true;
        MenuTest::registerStandIns();
        MenuTest::Dialog::cancelForms.clear();
        MenuTest::Dialog::during = nullptr;
        MenuTest::Dialog::failing = false;
        MenuTest::ClipPlayer::created = 0;
        ASSERT_TRUE(start());
        MenuTest::Calls::clear();
    }
    void TearDown() override
    {
        deleteWindow();
        MenuTest::installed() = false;
        MenuTest::Dialog::during = nullptr;
        StartedWindow::TearDown();
    }
};
