#include "Component.h"
#include "History.h"
#include "HistoryBag.h"
#include "Neobar.h"
#include "NeobarItem.h"
#include "NeobarItems.h"
#include "PanelEvent.h"
#include "Parameters.h"
#include "Splitter.h"
#include "StandInDialog.h"
#include "StandInPanel.h"
#include "StartedWindow.h"
#include "Toolbar.h"
#include "ToolbarItem.h"
#include "basMain.h"
#include "frmMainMenu.h"
#include "vbalImageList.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

// The route panels' library, in colours of its own.
Panels::LibraryContext& routeLibrary()
{
    // One context serves all route panels. Its first colour is the one the bars are expected to
    // take over once such a panel is shown.
    static Panels::LibraryContext context(QStringLiteral("pnlRoute"), QStringLiteral("Route"));
    context.schemeColors = {0x00C08040, 0, 0x00202020};
    return context;
}

// Stands in for a panel library's panel: it raises the events of the panel contract on
// request and counts what the main window asks of it.
class RoutePanel : public StandInPanel
{
    Q_OBJECT

public:
    RoutePanel() : StandInPanel(routeLibrary()) {}

    // Static, because the window creates the panels, and several of them report into the same
    // list. The names tell which instance was called, and the length tells how often.
    static inline QStringList refreshed; // instance names, one per Refresh
    static inline QStringList resized;   // instance names, one per Resize
    static inline QStringList redrawn;   // instance names, one per Redraw

    void Refresh(Parameters*) override { refreshed << objectName(); }
    void Resize() override { resized << objectName(); }
    void Redraw() override { redrawn << objectName(); }
};

// A dialog library: the form "Cancelled" answers cancelled, any other form not cancelled.
class RouteDialog : public StandInDialog
{
    Q_OBJECT

public:
    // Keeps the mode of the last dialog shown, so a test can read it without holding the dialog
    // object.
    static inline QVariant recordMode;
    // Invokable, so it can be called by name through the meta-object. The form name is written
    // into the caller's bag as "Answer", which proves both that the dialog ran and that the bag is
    // the caller's own.
    Q_INVOKABLE bool Show(const QString& form, QObject* parameters)
    {
        recordMode = m_recordMode;
        if (auto* bag = qobject_cast<Parameters*>(parameters))
            bag->Add(QStringLiteral("Answer"), form);
        return form == QLatin1String("Cancelled");
    }
};

// The date box and picture control as the paste sees them: a type name and their members.
class DateField : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "DateBox")
    Q_PROPERTY(QVariant Value MEMBER m_value)

public:
    // Stays invalid until something is pasted, which lets a test tell a refused value from a
    // written one.
    QVariant m_value;
};

// A real widget rather than a plain object, because the paste result depends on the control's size
// compared with the picture's.
class ImageField : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "Image")
    Q_PROPERTY(bool Stretch MEMBER m_stretch)
    Q_PROPERTY(QPixmap Picture READ picture WRITE setPicture)

public:
    using QWidget::QWidget;
    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap& picture) { m_picture = picture; }
    bool m_stretch = true;
    QPixmap m_picture;
};

// The initializer runs before the tests start, so the names are known by the time a window asks
// for them. Only the factories are stored here; a panel or dialog is made when its name is
// requested. The dialog is registered once as "pnlRoute.Dialog", and the form name that follows in
// a target goes to Show.
const bool routesRegistered = [] {
    for (const char* name : {"pnlRoute.RouteList", "pnlRoute.RouteDetails", "pnlRoute.Third",
                             "pnlIngredients.NutrientList"})
        Platform::Component::registerClass(QLatin1String(name),
                                           []() -> QObject* { return new RoutePanel(); });
    Platform::Component::registerClass(QStringLiteral("pnlRoute.Dialog"),
                                       []() -> QObject* { return new RouteDialog(); });
    return true;
}();

} // namespace

class PanelRoutingTest : public StartedWindow
{
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before start() can bring up the window.
        StartedWindow::SetUp();
        RoutePanel::refreshed.clear();
        RoutePanel::resized.clear();
        RoutePanel::redrawn.clear();
        RouteDialog::recordMode = QVariant();
        ASSERT_TRUE(start());
        // The task map is there only after the start, so the routes have to be added at this
        // point. A failed assertion here also keeps the test body from running.
        ASSERT_TRUE(basMain::Globals().TaskMap);
        auto& map = *basMain::Globals().TaskMap;
        // Add takes the target first and the key second: TaskOpen raised by RouteList leads to
        // RouteDetails. The next line uses the underscore form of a target, so both forms are
        // exercised.
        map.Add(QStringLiteral("pnlRoute.RouteDetails"), QStringLiteral("RouteList.TaskOpen"));
        map.Add(QStringLiteral("pnlRoute_RouteList"), QStringLiteral("RouteDetails.TaskOpen"));
        map.Add(QStringLiteral("pnlRoute.Dialog.Pick"), QStringLiteral("RouteList.FormPick"));
        map.Add(QStringLiteral("pnlRoute.Dialog.Cancelled"), QStringLiteral("RouteList.FormNo"));
        // No component is registered under pnlMissing, so this key is found but its dialog cannot
        // be created.
        map.Add(QStringLiteral("pnlMissing.Dialog.Pick"), QStringLiteral("RouteList.FormGone"));
        // The help pane raises its events under the type name HelpView, so it needs keys of its
        // own.
        map.Add(QStringLiteral("pnlRoute.Third"), QStringLiteral("HelpView.TaskThird"));
        map.Add(QStringLiteral("pnlRoute.Dialog.Pick"), QStringLiteral("HelpView.FormPick"));
        // Last, so that the tests count only messages from their own steps and none from the
        // start.
        m_messages.clear();
    }

    RoutePanel* show(const QString& name) { return StartedWindow::show<RoutePanel>(name); }
    // Names and values pair up by position. Arguments the window must write back, such as Cancel
    // or Success, are passed as pointers inside the variant.
    void helpEvent(const QString& name, const QByteArrayList& names, const QVariantList& values)
    {
        m_window->HelpEventDispatch(PanelEvent(name, names, values));
    }
};

TEST_F(PanelRoutingTest, PanelsAreSharedByBothNameFormsRefreshedAndRecordedOnce)
{
    RoutePanel* list = show(QStringLiteral("pnlRoute.RouteList"));
    ASSERT_TRUE(list);
    // Both spellings must lead to the same object; the child count below shows that no second
    // panel was made.
    EXPECT_EQ(show(QStringLiteral("pnlRoute_RouteList")), list);
    EXPECT_EQ(m_window->contentArea()->findChildren<RoutePanel*>().size(), 1);
    // The cache and the object name use the underscore form, whichever form was asked for.
    EXPECT_EQ(m_window->panelCache().last(), QStringLiteral("pnlRoute_RouteList"));

    // The panel with the focus is not shown again unless forced.
    focus(list);
    ASSERT_EQ(QApplication::focusWidget(), list);
    const int recorded = m_window->history()->Count();
    // Emptied so that the list shows only what the next calls cause.
    RoutePanel::refreshed.clear();
    m_window->ShowPanel(QStringLiteral("pnlRoute.RouteList"));
    EXPECT_TRUE(RoutePanel::refreshed.isEmpty());
    Parameters force;
    force.Add(QStringLiteral("Force"), true);
    m_window->ShowPanel(QStringLiteral("pnlRoute.RouteList"), &force);
    EXPECT_EQ(RoutePanel::refreshed, QStringList{QStringLiteral("pnlRoute_RouteList")});
    // Force brings the refresh back but adds no second history step for the panel already shown.
    EXPECT_EQ(m_window->history()->Count(), recorded);

    // Some panels keep out of the back and forward list.
    const int entries = m_window->history()->Count();
    show(QStringLiteral("pnlIngredients.NutrientList"));
    EXPECT_EQ(m_window->history()->Count(), entries);
    EXPECT_FALSE(m_window->history()->Exists(QStringLiteral("pnlIngredients_NutrientList")));

    // The panel's colours pass to the bars; Redraw reaches every loaded panel.
    EXPECT_EQ(m_window->navigationBar()->BackColor(), 0x00C08040u);
    EXPECT_EQ(m_window->statusBar()->BackColor(), 0x00C08040u);
    EXPECT_EQ(m_window->toolbar()->BackColor(), 0x00C08040u);
    m_window->Redraw();
    // Sorted so the check does not depend on the order in which the window visits its panels. The
    // list was not emptied before, so it also shows that showing the panels had not redrawn them.
    RoutePanel::redrawn.sort();
    EXPECT_EQ(RoutePanel::redrawn, (QStringList{QStringLiteral("pnlIngredients_NutrientList"),
                                                QStringLiteral("pnlRoute_RouteList")}));
}

TEST_F(PanelRoutingTest, TheContentAreaIsLaidOutOnlyWhenWideEnough)
{
    const int screenWidth = m_window->screen()->geometry().width();
    Splitter* splitter = m_window->splitter();
    const double twips = splitter->twipsPerPixelX();
    QWidget* area = m_window->contentArea();

    // Splitter positions are in twips. On a screen 1920 pixels wide at 15 twips per pixel, half
    // the width is 960 * 15 = 14400.
    splitter->setSplitterLeft(static_cast<qint16>(0.5 * screenWidth * twips));
    // Lets pending resize events run, so that the width read next is the new one.
    QCoreApplication::processEvents();
    // Guards the test's own setup: 0.635 of the screen width is the limit between the two layouts.
    // With 1920 pixels that is about 1219, so 960 is narrow and 1536, the 0.8 used below, is wide.
    ASSERT_LT(area->width(), 0.635 * screenWidth);
    RoutePanel* narrow = show(QStringLiteral("pnlRoute.RouteList"));
    ASSERT_TRUE(narrow);
    EXPECT_NE(narrow->width(), area->width() - 1) << "a narrow area keeps the panel's own size";

    splitter->setSplitterLeft(static_cast<qint16>(0.8 * screenWidth * twips));
    QCoreApplication::processEvents();
    ASSERT_GT(area->width(), 0.635 * screenWidth);
    // The panel already on show is fitted when the area grows, without another ShowPanel. It stays
    // one pixel short of the width and leaves room for the status bar.
    EXPECT_EQ(narrow->width(), area->width() - 1);
    EXPECT_EQ(narrow->height(), area->height() - m_window->statusBar()->height());
    RoutePanel* wide = show(QStringLiteral("pnlRoute.RouteDetails"));
    // A panel first shown in a wide area gets the same size, placed at the top left corner.
    EXPECT_EQ(wide->geometry(),
              QRect(0, 0, area->width() - 1, area->height() - m_window->statusBar()->height()));
}

TEST_F(PanelRoutingTest, TasksAndFormsRouteByTheRaisingPanelsTypeName)
{
    RoutePanel* list = show(QStringLiteral("pnlRoute_RouteList"));
    ASSERT_TRUE(list);
    // The key is the raising panel's type name and the task, here "RouteList.TaskOpen". The switch
    // is complete when the signal returns, so the active panel can be read at once.
    Q_EMIT list->Task(QStringLiteral("TaskOpen"), nullptr);
    auto* details = qobject_cast<RoutePanel*>(m_window->ActivePanel());
    ASSERT_TRUE(details);
    EXPECT_EQ(details->objectName(), QStringLiteral("pnlRoute_RouteDetails"));
    // panelName keeps the target as the task map spells it, while the object name has the
    // underscore.
    EXPECT_EQ(m_window->panelName(), QStringLiteral("pnlRoute.RouteDetails"));
    EXPECT_TRUE(list->isHidden());

    // The same task name from the other panel leads elsewhere; the hidden one is not heard.
    Q_EMIT details->Task(QStringLiteral("TaskOpen"), nullptr);
    EXPECT_EQ(m_window->ActivePanel(), list);
    RoutePanel::refreshed.clear();
    // The details panel is hidden by now, so its task must neither switch nor refresh anything,
    // although its key exists.
    Q_EMIT details->Task(QStringLiteral("TaskOpen"), nullptr);
    EXPECT_EQ(m_window->ActivePanel(), list);
    EXPECT_TRUE(RoutePanel::refreshed.isEmpty());

    // A key the task map lacks warns and leaves the panel shown.
    Q_EMIT list->Task(QStringLiteral("TaskNowhere"), nullptr);
    EXPECT_EQ(m_window->ActivePanel(), list);
    ASSERT_EQ(m_messages.messages().size(), 1) << m_messages.messages().first().text.toStdString();
    EXPECT_EQ(m_messages.messages().first().icon, Platform::MessageRequest::Icon::Warning);

    // Each row gives the form, the cancel flag expected afterwards, the number of messages and the
    // answer expected in the bag.
    const struct
    {
        const char* form;
        bool cancelAfter;
        int messages;
        QString answer;
    } forms[] = {
        {"FormPick", false, 0, QStringLiteral("Pick")},
        {"FormNo", true, 0, QStringLiteral("Cancelled")},
        {"FormGone", false, 1, QString()},   // the library is missing: not cancelled, said so
        {"FormNowhere", true, 1, QString()}, // no key: nothing written back
    };
    for (const auto& item : forms) {
        m_messages.clear();
        Parameters bag;
        // Starts as true so that a false afterwards must have been written by the window. For
        // FormNo, where true is also the dialog's reply, the "Cancelled" answer proves that the
        // dialog ran.
        bool cancel = true;
        QVariant mode = 3;
        Q_EMIT list->Form(QLatin1String(item.form), &bag, &cancel, &mode);
        EXPECT_EQ(cancel, item.cancelAfter) << item.form;
        EXPECT_EQ(m_messages.messages().size(), item.messages) << item.form;
        EXPECT_EQ(bag.valueOr(QStringLiteral("Answer")).toString(), item.answer) << item.form;
    }
    // The last two rows reach no dialog, so this is the mode handed over for the first two.
    EXPECT_EQ(RouteDialog::recordMode, QVariant(3));
}

TEST_F(PanelRoutingTest, DoneBackInfoAndStatusFollowTheHistory)
{
    RoutePanel* list = show(QStringLiteral("pnlRoute.RouteList"));
    Parameters bag;
    bag.Add(QStringLiteral("ID"), 7);
    // The bag makes ID 7 part of the history step for RouteDetails, which the checks below follow.
    m_window->ShowPanel(QStringLiteral("pnlRoute.RouteDetails"), &bag);
    auto* details = qobject_cast<RoutePanel*>(m_window->ActivePanel());
    ASSERT_TRUE(list && details && details != list);
    History* history = m_window->history();

    RoutePanel::refreshed.clear();
    Q_EMIT details->Info(0); // saved: the step keeps its record
    // Done returns to the panel before and refreshes it, so that it can show what was saved.
    Q_EMIT details->Done();
    EXPECT_EQ(m_window->ActivePanel(), list);
    EXPECT_EQ(RoutePanel::refreshed, QStringList{QStringLiteral("pnlRoute_RouteList")});
    std::shared_ptr<HistoryBag> stored;
    // Moves the history itself forward without the window, so the list stays the active panel
    // while the current step is RouteDetails.
    EXPECT_EQ(history->NextPanel(stored), QStringLiteral("pnlRoute_RouteDetails"));
    ASSERT_TRUE(stored);
    std::vector<std::unique_ptr<QObject>> read;
    EXPECT_EQ(stored->give({}, read)->valueOr(QStringLiteral("ID")).toInt(), 7);
    // Deleted: going back to the step no longer carries the record.
    Q_EMIT list->Info(1);
    // One step back and one forward again reads the same step anew; the null bag shows that the
    // record is gone.
    history->PrevPanel(stored);
    history->NextPanel(stored);
    EXPECT_FALSE(stored);

    // Back switches without a refresh; to a panel no longer loaded it shows that panel anew.
    RoutePanel::refreshed.clear();
    Q_EMIT list->Back(QStringLiteral("pnlRoute_RouteDetails"));
    EXPECT_EQ(m_window->ActivePanel(), details);
    EXPECT_TRUE(details->isVisible());
    EXPECT_TRUE(RoutePanel::refreshed.isEmpty());
    // Third has not been shown in this test, so the window has to load it first.
    Q_EMIT details->Back(QStringLiteral("pnlRoute_Third"));
    ASSERT_TRUE(m_window->ActivePanel());
    EXPECT_EQ(m_window->ActivePanel()->objectName(), QStringLiteral("pnlRoute_Third"));
    EXPECT_TRUE(qobject_cast<QWidget*>(m_window->ActivePanel())->isVisible());

    auto* third = qobject_cast<RoutePanel*>(m_window->ActivePanel());
    NeobarItem* text = m_window->statusBar()->Items().Item(QStringLiteral("itmStatus"));
    NeobarItem* icon = m_window->statusBar()->Items().Item(QStringLiteral("itmIcon"));
    Q_EMIT third->Stat(QStringLiteral("Saved"), 16006);
    EXPECT_EQ(text->Caption(), QStringLiteral("Saved"));
    // The image list holds just the picture of the current status, so its index is 0.
    EXPECT_EQ(m_window->statusImages()->ImageCount(), 1);
    EXPECT_EQ(icon->IconIndex(), 0);
    // No picture is found for this id: the text still changes, the previous picture is removed and
    // the index becomes -1.
    Q_EMIT third->Stat(QStringLiteral("No picture"), 31999);
    EXPECT_EQ(text->Caption(), QStringLiteral("No picture"));
    EXPECT_EQ(m_window->statusImages()->ImageCount(), 0);
    EXPECT_EQ(icon->IconIndex(), -1);
    // Tool selects a navigation item, "none" clears the selection.
    Q_EMIT third->Tool(QStringLiteral("itmHome"));
    ASSERT_TRUE(m_window->toolbar()->SelectedItem());
    EXPECT_EQ(m_window->toolbar()->SelectedItem()->Key(), QStringLiteral("itmHome"));
    Q_EMIT third->Tool(QStringLiteral("none"));
    EXPECT_FALSE(m_window->toolbar()->SelectedItem());

    // An empty text with -1 clears the status line.
    m_window->SetStatus(QString(), -1);
    EXPECT_TRUE(text->Caption().isEmpty());
    EXPECT_EQ(m_window->statusImages()->ImageCount(), 0);
    EXPECT_TRUE(m_messages.messages().isEmpty());
}

TEST_F(PanelRoutingTest, TheHelpPaneRoutesQuietlyAndShowsItselfForSidePanes)
{
    show(QStringLiteral("pnlRoute.RouteList"));
    // "HelpView.TaskNowhere" is not in the map. From a panel this would warn; from the help pane
    // nothing happens, which the message check further down confirms.
    helpEvent(QStringLiteral("Task"), {"TaskName", "Parameters"},
              {QStringLiteral("TaskNowhere"), QVariant::fromValue<QObject*>(nullptr)});
    EXPECT_EQ(m_window->ActivePanel()->objectName(), QStringLiteral("pnlRoute_RouteList"));
    helpEvent(QStringLiteral("Task"), {"TaskName", "Parameters"},
              {QStringLiteral("TaskThird"), QVariant::fromValue<QObject*>(nullptr)});
    EXPECT_EQ(m_window->ActivePanel()->objectName(), QStringLiteral("pnlRoute_Third"));

    Parameters bag;
    bool cancel = true;
    QVariant mode = 2;
    // Cancel, RecordMode and the bag are passed as pointers, so the dialog's results land in the
    // local variables above.
    helpEvent(QStringLiteral("Form"), {"FormName", "Parameters", "Cancel", "RecordMode"},
              {QStringLiteral("FormPick"), QVariant::fromValue<Parameters*>(&bag),
               QVariant::fromValue<bool*>(&cancel), QVariant::fromValue<QVariant*>(&mode)});
    EXPECT_FALSE(cancel);
    EXPECT_EQ(bag.valueOr(QStringLiteral("Answer")).toString(), QStringLiteral("Pick"));
    EXPECT_EQ(RouteDialog::recordMode, QVariant(2));
    EXPECT_TRUE(m_messages.messages().isEmpty());

    // Hidden: a help topic leaves it hidden, a side pane shows it at the width it had.
    Splitter* splitter = m_window->splitter();
    // Taken while the pane is still visible, since the position expected at the end is worked out
    // from it.
    const int helpWidth =
        m_window->HelpPanel() ? qobject_cast<QWidget*>(m_window->HelpPanel())->width() : 0;
    RoutePanel::resized.clear();
    m_window->ToggleHelpPane();
    EXPECT_EQ(splitter->Style(), Splitter::vbuSinglePaneLeft);
    // RouteList is hidden behind Third but still told about the new size, so it fits when it comes
    // back. Third, the active panel, gets no Resize call.
    EXPECT_TRUE(RoutePanel::resized.contains(QStringLiteral("pnlRoute_RouteList")))
        << "hidden cached panels get the new size";
    EXPECT_FALSE(RoutePanel::resized.contains(QStringLiteral("pnlRoute_Third")));
    // Pane 0 is the help topic case and pane 4 a side pane; only the second brings the pane back.
    helpEvent(QStringLiteral("Pane"), {"HelpPane"}, {0});
    EXPECT_EQ(splitter->Style(), Splitter::vbuSinglePaneLeft);
    helpEvent(QStringLiteral("Pane"), {"HelpPane"}, {4});
    EXPECT_EQ(splitter->Style(), Splitter::vbuDoublePane);
    const double twips = splitter->twipsPerPixelX();
    // The help pane takes the right side, so the splitter stands at the screen width less the
    // pane's width. With 1920 and 400 pixels at 15 twips each, that is 1520 * 15 = 22800. The
    // tolerance is one pixel.
    EXPECT_NEAR(splitter->SplitterLeft(),
                (m_window->screen()->geometry().width() - helpWidth) * twips, twips);
}

TEST_F(PanelRoutingTest, PasteGoesIntoTheFocusedControlByItsType)
{
    RoutePanel* panel = show(QStringLiteral("pnlRoute.RouteList"));
    ASSERT_TRUE(panel);
    // Sets the control the panel reports as active, raises the help pane's Paste event and returns
    // the flag the window wrote. The flag starts as false on each call, so true cannot be left
    // over from an earlier paste.
    auto paste = [&](QObject* control, const QVariant& data) {
        panel->activeControl = control;
        bool success = false;
        helpEvent(QStringLiteral("Paste"), {"Data", "Success"},
                  {data, QVariant::fromValue<bool*>(&success)});
        return success;
    };
    EXPECT_FALSE(paste(nullptr, QStringLiteral("x"))) << "no focused control";

    QLineEdit line(QStringLiteral("old"), panel);
    EXPECT_TRUE(paste(&line, QStringLiteral("new")));
    // A single-line box has its text replaced, unlike the multi-line box below, which adds a new
    // line for each paste.
    EXPECT_EQ(line.text(), QStringLiteral("new"));

    QPlainTextEdit lines(panel);
    EXPECT_TRUE(paste(&lines, QStringLiteral("one")));
    EXPECT_TRUE(paste(&lines, QStringLiteral("two")));
    // QPlainTextEdit gives its text back with "\n" between lines, so the expected text is brought
    // to that form.
    EXPECT_EQ(lines.toPlainText(), QStringLiteral("one\r\ntwo").replace("\r\n", "\n"));
    // The cursor ends behind the pasted text.
    EXPECT_EQ(lines.textCursor().position(), lines.toPlainText().size());

    QComboBox list(panel);
    list.addItems({QStringLiteral("Apple"), QStringLiteral("Pear")});
    list.setCurrentIndex(0);
    EXPECT_TRUE(paste(&list, QStringLiteral("Pear")));
    EXPECT_EQ(list.currentIndex(), 1);
    // Counts as a successful paste even though the list has no such item.
    EXPECT_TRUE(paste(&list, QStringLiteral("Plum")));
    EXPECT_EQ(list.currentIndex(), -1) << "no such item clears the selection";
    QComboBox editable(panel);
    editable.setEditable(true);
    // An editable box takes a text that is not among its items.
    EXPECT_TRUE(paste(&editable, QStringLiteral("Plum")));
    EXPECT_EQ(editable.currentText(), QStringLiteral("Plum"));

    DateField date;
    // Text that is no date is refused, and the old value is left alone.
    EXPECT_FALSE(paste(&date, QStringLiteral("soon")));
    EXPECT_FALSE(date.m_value.isValid());
    EXPECT_TRUE(paste(&date, QStringLiteral("2024-03-01")));
    EXPECT_EQ(date.m_value.toString(), QStringLiteral("2024-03-01"));

    ImageField image(panel);
    image.resize(100, 100);
    // The control is 100 by 100. A 40 by 40 picture fits, so stretching is turned off; 40 by 200
    // is too tall and 200 by 40 too wide, and one side too large is enough to keep it on.
    const struct
    {
        QSize picture;
        bool stretchAfter;
    } pictures[] = {{{40, 40}, false}, {{40, 200}, true}, {{200, 40}, true}};
    for (const auto& item : pictures) {
        // Set again for each picture, because the first one turns it off.
        image.m_stretch = true;
        QPixmap picture(item.picture);
        picture.fill(Qt::red);
        EXPECT_TRUE(paste(&image, picture));
        EXPECT_EQ(image.m_stretch, item.stretchAfter) << item.picture.width();
        // The picture is stored at its own size; only the Stretch property decides how it is
        // fitted.
        EXPECT_EQ(image.m_picture.size(), item.picture);
    }
    EXPECT_FALSE(paste(&line, QPixmap(4, 4))) << "a text box takes no picture";
}

#include "PanelRoutingTest.moc"
