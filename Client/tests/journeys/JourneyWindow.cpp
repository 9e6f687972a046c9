/*
 * Drives the whole program through its own windows, as a person would, and gives the journeys
 * their shared steps. SetUp fills the program folder, installs the window services and the message
 * boxes and starts a watchdog; a journey then calls startProgram before it uses the steps, and
 * TearDown undoes the setup. The steps click, type and choose through UserInput, read the screen
 * through OnScreen, and wait for the result to show before they go on. Saved work is checked by
 * counting rows in the open session's database. Dialogs are answered by handlers that are armed
 * before the click that opens them.
 */
#include "JourneyWindow.h"

#include "PlanSteps.h"

#include "MessageBoxes.h"
#include "OnScreen.h"
#include "UserInput.h"
#include "WidgetWindowServices.h"
#include "WindowServices.h"
#include "basMain.h"
#include "frmMainMenu.h"

#include <Application.h>
#include <Database.h>
#include <DayItem.h>
#include <DayItems.h>
#include <Field.h>
#include <Fields.h>
#include <MonthView.h>
#include <Namespace.h>
#include <OpenRows.h>
#include <Toolbar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

// What the program folder holds besides the programs and libraries, which load from the
// build's folder, and besides the databases, which come pristine.
bool isProgramData(const QFileInfo& file)
{
    // The test looks at the end of the file name alone, so a library named like libx.so.1 counts
    // as data and is copied.
    const QString name = file.fileName();
    return !name.endsWith(QLatin1String(".so")) && name != QLatin1String("Pantrio") &&
           !name.endsWith(QLatin1String(".box"));
}

} // namespace

JourneyWindow::JourneyWindow() = default;
// Defined here, where WidgetWindowServices.h is included, because a unique_ptr needs the complete
// type to destroy what it owns.
JourneyWindow::~JourneyWindow() = default;

// The folder must be complete before startProgram runs, so the copying is done here and not on
// demand.
void JourneyWindow::SetUp()
{
    StartedWindow::SetUp();
    const QString built = builtProgramFolder();
    QDirIterator files(built, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        // Cuts the built folder off the front and keeps the rest: with /b/bin as the built folder,
        // /b/bin/data/x.txt leaves /data/x.txt. The cut counts characters, so builtProgramFolder
        // must give an absolute path, written as the files' own paths are.
        const QString target = programFolder() + file.absoluteFilePath().mid(built.size());
        // A file already in place stays as it is. QFile::copy does not overwrite, so without this
        // check the assertion below would fail on it.
        if (!isProgramData(file) || QFileInfo::exists(target))
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        ASSERT_TRUE(QFile::copy(file.absoluteFilePath(), target)) << qPrintable(target);
        // A copy takes over the permissions of its source, so a file that is read-only in the
        // build would be read-only here too.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
    // The fixture owns the services and install gets a bare pointer, so they must live until
    // TearDown has installed null.
    m_windowServices = std::make_unique<Platform::WidgetWindowServices>();
    Platform::WindowServices::install(m_windowServices.get());
    // setHandler hands back the handler it replaces; it is kept so that TearDown can put it back.
    m_recorder = Platform::MessageSink::setHandler(MessageBoxes::show);
    watchModalWindows();
}

// Keeps a journey from hanging on a modal window. The timer still fires inside the window's own
// event loop, where the test's code is stuck until the window closes.
void JourneyWindow::watchModalWindows()
{
    constexpr int kTick = 250;
    constexpr int kPatience = 15000;
    // Both values are shared with the lambda because they must outlive this function. The QPointer
    // turns null when its window is destroyed, so a new window at the same address is not taken
    // for the old one.
    auto watched = std::make_shared<QPointer<QWidget>>();
    auto openFor = std::make_shared<int>(0);
    m_watchdog.setInterval(kTick);
    QObject::connect(&m_watchdog, &QTimer::timeout, [watched, openFor] {
        // Only an unbroken stay on top counts. The first sight of a window sets the count to 0 and
        // each further tick adds 250, so the limit of 15000 is reached 60 ticks later. Another
        // modal window on top, or none, starts the count again.
        QWidget* modal = QApplication::activeModalWidget();
        *openFor = modal && modal == watched->data() ? *openFor + kTick : 0;
        *watched = modal;
        if (!modal || *openFor < kPatience)
            return;
        const auto* box = qobject_cast<QMessageBox*>(modal);
        // Records the failure without leaving the function, so the window is still closed below
        // and the journey can end. If it stays open, the next tick reports and closes it again.
        ADD_FAILURE() << "a window nobody answered: \"" << modal->windowTitle().toStdString()
                      << "\" " << (box ? box->text().toStdString() : std::string());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    m_watchdog.start();
}

void JourneyWindow::TearDown()
{
    // Stopped first, so that it neither reports nor closes windows while the program is being
    // taken down.
    m_watchdog.stop();
    // A wait for a window that never showed belongs to this journey, not to the next one.
    const QStringList waiting = UserInput::forgetArmedWaits();
    // An expectation and not an assertion: the rest of the teardown has to run even when a wait is
    // left over.
    EXPECT_TRUE(waiting.isEmpty()) << "armed for windows that never showed: "
                                   << waiting.join(QStringLiteral(", ")).toStdString();
    Platform::MessageSink::setHandler(m_recorder);
    // The services stay installed while the base class tears down, and are uninstalled before they
    // are destroyed, so the installed pointer never points at a dead object.
    StartedWindow::TearDown();
    Platform::WindowServices::install(nullptr);
    m_windowServices.reset();
}

// Returns null when the program did not start; callers check this before any other step. A default
// QSize is not valid and leaves the window at its own size.
frmMainMenu* JourneyWindow::startProgram(QSize size)
{
    frmMainMenu* window = start();
    if (!window)
        return nullptr;
    if (size.isValid())
        window->resize(size);
    window->activateWindow();
    // Keys go to the active window, so typing must not begin earlier. ASSERT cannot be used in a
    // function that returns a value, so the window is returned even when this expectation fails.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return window;
}

void JourneyWindow::quitProgram()
{
    UserInput::choose({QStringLiteral("File"), QStringLiteral("Exit")});
    // The result is not looked at: stop runs whether the window has gone or the wait has run out.
    UserInput::waitFor([this] { return !m_window || !m_window->isVisible(); });
    stop();
}

// Looks through all levels of children by object name. Null means that there is no window or no
// child of that name.
QWidget* JourneyWindow::part(const char* name) const
{
    return m_window ? m_window->findChild<QWidget*>(QLatin1String(name)) : nullptr;
}

// An assertion that fails in a step like this one leaves only the step, not the journey. A caller
// that must not go on wraps the call in ASSERT_NO_FATAL_FAILURE, as writePlan does.
void JourneyWindow::openIngredient(const QString& name)
{
    using namespace UserInput;
    ASSERT_TRUE(click("Recipes", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(click("Ingredients", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(waitForText("Go to Ingredient")) << OnScreen::describe().toStdString();
    // After a restart the quick find shows as the last session left it.
    if (!OnScreen::find("Look for:").isValid())
        key(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(waitForText("Look for:")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Look for:", name));
    key(Qt::Key_Return);
    ASSERT_TRUE(waitFor([name] { return listRow(name).isValid(); }))
        << OnScreen::describe().toStdString();
    doubleClick(listRow(name));
    // The editor counts as open only when its Name field holds exactly this name, so the name must
    // be written as the catalogue has it.
    ASSERT_TRUE(waitFor([name] { return fieldText("Name:") == name; }))
        << OnScreen::describe().toStdString();
}

void JourneyWindow::openRecipeList()
{
    ASSERT_TRUE(UserInput::click("Recipes", OnScreen::first<Toolbar>()));
    // With the tab open the toolbar shows the word twice, and a click by text could not tell the
    // two apart. The last one found is the item.
    const QList<OnScreen::Spot> shown = OnScreen::findAll("Recipes", OnScreen::first<Toolbar>());
    ASSERT_EQ(shown.size(), 2) << "the tab and its item";
    UserInput::click(shown.last());
    ASSERT_TRUE(UserInput::waitForText("Go to Recipe")) << OnScreen::describe().toStdString();
}

// Leaves the program in the recipe list. The system is given by its caption in the menu, such as
// "US".
void JourneyWindow::chooseMeasureSystem(const QString& system)
{
    openRecipeList();
    ASSERT_TRUE(UserInput::click("Measurement System", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(UserInput::waitForText(system));
    ASSERT_TRUE(UserInput::click(system));
}

void JourneyWindow::showMyRecipes(const QString& list)
{
    // The toolbar says "Recipes" too, so the spot is looked for on the hyperlink, which is the
    // list's title and opens the menu.
    const OnScreen::Spot title = OnScreen::findOn("Recipes", "kvcmctl1::Hyperlink");
    ASSERT_TRUE(title.isValid()) << OnScreen::describe().toStdString();
    UserInput::click(title);
    ASSERT_TRUE(UserInput::choose({"My Recipes", list}));
}

// Leaves the new recipe open in the editor and not yet stored; the caller adds to it and clicks
// Done.
void JourneyWindow::startRecipe(const QString& name, const QString& category)
{
    ASSERT_TRUE(UserInput::choose({"File", "New", "Recipe", "Standard Recipe"}));
    ASSERT_TRUE(UserInput::waitForText("New Recipe"));
    ASSERT_TRUE(UserInput::fill("Name:", name));
    ASSERT_TRUE(UserInput::pick("Category:", category));
}

void JourneyWindow::writeRecipe(const QString& name, const QString& ingredient,
                                const QString& quantity, const QString& unit)
{
    startRecipe(name, QStringLiteral("Breakfast"));
    ASSERT_TRUE(UserInput::click("Ingredients", OnScreen::first<vbalExplorerBarCtl>()));
    addIngredient(ingredient, quantity, unit, false);
    // The line has to be in the grid before Done, or the recipe could be stored without it.
    ASSERT_TRUE(UserInput::waitFor([] {
        auto* lines = qobject_cast<vbalGrid*>(OnScreen::first<vbalGrid>());
        return lines && lines->Rows() > 0;
    })) << OnScreen::describe().toStdString();
    ASSERT_TRUE(UserInput::click("Done"));
    // Waits for exactly one recipe, so the name must not be in use: with one stored already, the
    // count would be 1 before the save and 2 after it.
    ASSERT_TRUE(UserInput::waitFor([name] { return storedRecipes(name) == 1; }))
        << name.toStdString() << OnScreen::describe().toStdString();
}

// Needs a recipe open on its Ingredients page. The handler is armed between the two clicks because
// the second one opens the dialog. An empty unit leaves the unit box as it is.
void JourneyWindow::addIngredient(const QString& name, const QString& quantity, const QString& unit,
                                  bool newIngredient)
{
    using namespace UserInput;
    ASSERT_TRUE(click("Add..."));
    whenWindowShows("Add Ingredient", [=](QWidget* dialog) {
        EXPECT_TRUE(fill("Ingredient:", name));
        // Text still selected after typing was not typed, such as the tail of a completed name,
        // and Backspace removes it. With nothing selected, Backspace would eat the last letter
        // typed, hence the check.
        auto* typed = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (typed && typed->hasSelectedText())
            key(Qt::Key_Backspace);
        // Armed before the Tab that leaves the name field. If the dialog never shows, the wait
        // stays armed and TearDown reports it.
        if (newIngredient) {
            whenWindowShows("New Ingredient", [](QWidget* added) {
                picture("new_ingredient", added);
                EXPECT_TRUE(click("Add", added));
            });
        }
        key(Qt::Key_Tab);
        EXPECT_TRUE(fill("Quantity:", quantity));
        if (!unit.isEmpty()) {
            // The unit has no label of its own: it is reached through the Quantity label, with 1
            // for the field after the quantity.
            EXPECT_TRUE(pick("Quantity:", unit, 1));
        }
        picture("add_ingredient_" + name, dialog);
        EXPECT_TRUE(dialog->windowTitle().endsWith(" - Add Ingredient"))
            << dialog->windowTitle().toStdString();
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("Ingredient..."));
}

// Goes to the home page first, so a journey can call this from wherever the main bar shows.
void JourneyWindow::openFromHome(const char* link, const char* title)
{
    UserInput::click(OnScreen::find("Home", part("barMain")));
    ASSERT_TRUE(UserInput::waitForText("Pantrio Home")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(UserInput::click(QLatin1String(link)));
    ASSERT_TRUE(UserInput::waitForText(QLatin1String(title))) << OnScreen::describe().toStdString();
}

void JourneyWindow::addRecipeFound(const QString& word, const QString& choice)
{
    UserInput::whenWindowShows(QString(), [word, choice](QWidget* find) {
        EXPECT_TRUE(UserInput::fill("Look for:", word));
        EXPECT_TRUE(UserInput::click("Next", find));
        // OK becomes enabled once the search has an answer; only then is there a result to choose.
        EXPECT_TRUE(UserInput::waitFor([find] { return OnScreen::find("OK", find).enabled; }))
            << OnScreen::describe(find).toStdString();
        EXPECT_TRUE(UserInput::click(choice, find));
        EXPECT_TRUE(UserInput::click("OK", find));
    });
    ASSERT_TRUE(UserInput::click("Add..."));
    ASSERT_TRUE(UserInput::click("Other Recipe..."));
}

// Needs an open plan in which the meal has at least one line. That line is clicked first, so that
// the additions go to this meal.
void JourneyWindow::planRecipe(const QString& meal, const QString& word, const QString& recipe)
{
    using namespace UserInput;
    click(firstLineSpot(meal));
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Course"));
    ASSERT_TRUE(click("Main Course"));
    // Adding the course changes the rows, so the place of the first line is worked out again and
    // not reused.
    ASSERT_TRUE(waitFor([meal] { return firstLineSpot(meal).isValid(); }));
    click(firstLineSpot(meal));
    addRecipeFound(word, recipe);
    ASSERT_TRUE(waitForText(recipe, planLines())) << OnScreen::describe().toStdString();
}

// Leaves a recipe for 4 with four ingredient lines open in the editor, not stored, so a journey
// can go on from there.
void JourneyWindow::writePancakeLines()
{
    using namespace UserInput;
    // Looked up at each use, because the steps below move from the list to the editor and a
    // pointer kept from one screen could be wrong on the next.
    const auto tasks = [] { return OnScreen::first<vbalExplorerBarCtl>(); };
    chooseMeasureSystem("US");
    startRecipe("Pancakes", "Breakfast");
    ASSERT_TRUE(click("Extra Details", tasks()));
    ASSERT_TRUE(fill("Serves:", "4"));
    ASSERT_TRUE(click("Ingredients", tasks()));
    addIngredient("flour", "1 1/2", "cups", false);
    addIngredient("eggs", "2", "each", false); // the dialog takes no quantity without a unit
    addIngredient("milk", "1 1/4", "cups", false);
    addIngredient("butter", "2", "tablespoons", false);
}

void JourneyWindow::addDinnerHeader(const QString& header)
{
    using namespace UserInput;
    click(firstLineSpot(QStringLiteral("Dinner")));
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Course"));
    ASSERT_TRUE(click("Main Course"));
    ASSERT_TRUE(waitFor([] { return firstLineSpot(QStringLiteral("Dinner")).isValid(); }));
    click(firstLineSpot(QStringLiteral("Dinner")));
    // Armed before "Header..." is clicked, and after the course is in place, since the header goes
    // under it.
    whenWindowShows(QString(), [header](QWidget* dialog) {
        EXPECT_TRUE(fill("Header:", header));
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Header..."));
    ASSERT_TRUE(waitForText(header, planLines())) << OnScreen::describe().toStdString();
}

// Takes a name that no undeleted plan has, since the save is recognised by a count of exactly 1.
// The callback, which may be empty, runs in the open editor after the dinner header and before
// Done.
void JourneyWindow::writePlan(const QString& name, const QDate& day, bool favourite,
                              const std::function<void()>& further)
{
    using namespace UserInput;
    ASSERT_TRUE(choose({"File", "New", "Meal Plan"}));
    ASSERT_TRUE(waitForText("(empty)", planLines())) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Name:", name));
    PlanSteps::pickDay("Date:", day);
    ASSERT_NO_FATAL_FAILURE(addDinnerHeader(QStringLiteral("Dinner")));
    if (further)
        further();
    auto* tasks = OnScreen::first<vbalExplorerBarCtl>();
    if (favourite) {
        ASSERT_TRUE(click("Extra Details", tasks));
        ASSERT_TRUE(waitForText("Favorite")) << OnScreen::describe().toStdString();
        ASSERT_TRUE(click("Favorite"));
    }
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([name] { return storedPlans(name) == 1; }))
        << name.toStdString() << OnScreen::describe().toStdString();
    // Done has taken once the editor has gone.
    ASSERT_TRUE(waitFor([] { return planLines() == nullptr; }))
        << OnScreen::describe().toStdString();
}

// Tells the plan's grid from others by its third column, "Item". Columns count from 1, so the
// check for more than two comes before that header is read. Null means no plan is showing, which
// writePlan uses to see that the editor has closed.
QWidget* JourneyWindow::planLines()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* grid = qobject_cast<vbalGrid*>(widget);
        if (grid && grid->isVisible() && grid->ColumnCount() > 2 &&
            grid->ColumnHeader(3) == QLatin1String("Item"))
            return grid;
    }
    return nullptr;
}

// Rows count from 1, so 0 can stand for no line. Only groups of level 1 name a meal; deeper groups
// are passed over. With Breakfast in row 1, Dinner in row 4, a deeper group in row 5 and a line in
// row 6, "Dinner" gives 6. A meal without lines gives 0, because the next meal's row ends the
// search.
int JourneyWindow::firstLineOf(const QString& mealType)
{
    auto* grid = qobject_cast<vbalGrid*>(planLines());
    bool under = false;
    for (int row = 1; grid && row <= grid->Rows(); ++row) {
        if (grid->RowIsGroup(row) && grid->RowGroupingLevel(row) == 1)
            under = grid->CellText(row, QStringLiteral("MealType")).toString() == mealType;
        else if (under && !grid->RowIsGroup(row))
            return row;
    }
    return 0;
}

OnScreen::Spot JourneyWindow::firstLineSpot(const QString& mealType)
{
    auto* grid = qobject_cast<vbalGrid*>(planLines());
    const int row = firstLineOf(mealType);
    int left = 0, top = 0, width = 0, height = 0;
    if (!grid || row == 0 || !grid->CellBoundary(row, "Item", left, top, width, height))
        return {};
    // A point just inside the left edge at half the height, in the viewport's coordinates: a cell
    // at left 100, top 40, height 20 gives (105, 50).
    return OnScreen::Spot{grid->viewport(), QPoint(left + 5, top + height / 2),
                          grid->CellText(row, QStringLiteral("Item")).toString(), true};
}

// The day is a number within the month that the view's value lies in; entries of other months are
// not reached.
OnScreen::Spot JourneyWindow::planEntry(int day, const QString& caption)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* month = qobject_cast<MonthView*>(widget);
        if (!month || !month->isVisible() || month->objectName() != QLatin1String("mvwMonth"))
            continue;
        const QDate shown = month->Value().date();
        DayItems* items =
            month->DateItems(QDateTime(QDate(shown.year(), shown.month(), day), QTime()));
        // An entry without width has no place on the screen to click, so it is passed over. Of
        // several with the same caption the first is taken.
        for (DayItem* item : items ? items->NewEnum() : QList<DayItem*>())
            if (item->Caption() == caption && item->Rect().width() > 0) {
                const WinRect box = item->Rect();
                return OnScreen::Spot{
                    month, QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2), caption,
                    true};
            }
    }
    return {};
}

// Returns what the wizard showed at its end, or an empty string if it never got that far. The text
// is read as soon as choose returns, so this relies on the wizard running within that call.
QString JourneyWindow::importFolder(const QString& format, const QString& folder)
{
    using namespace UserInput;
    auto said = std::make_shared<QString>();
    whenWindowShows(QString(), [format, folder, said](QWidget* wizard) {
        EXPECT_TRUE(click(format, wizard));
        EXPECT_TRUE(click("Next", wizard)); // options
        EXPECT_TRUE(click("Next", wizard)); // source folder
        // The folder dialog opens on top of the wizard, so its handler is armed inside the
        // wizard's, just before "Select..." is clicked.
        whenWindowShows(QString(), [folder](QWidget*) {
            EXPECT_TRUE(fill("Directory:", folder));
            key(Qt::Key_Return);
        });
        EXPECT_TRUE(click("Select...", wizard));
        EXPECT_TRUE(click("Next", wizard));
        // OK becomes enabled when the import is over, for which up to 30 seconds are allowed. The
        // text is taken before OK closes the wizard.
        EXPECT_TRUE(waitFor([wizard] { return OnScreen::find("OK", wizard).enabled; }, 30000));
        picture("import_finished", wizard);
        *said = OnScreen::describe(wizard);
        EXPECT_TRUE(click("OK", wizard));
    });
    EXPECT_TRUE(choose({"File", "Import..."}));
    return *said;
}

// Plans marked as deleted are not counted. A result of -1 means that the query gave no row, which
// keeps a failed query apart from a count of 0.
int JourneyWindow::storedPlans(const QString& name)
{
    KvADO::Database* db = basMain::Globals().Application->Session()->Database();
    TW3Lib::OpenRows rows(
        db, db->OpenRecordset(
                QStringLiteral("SELECT COUNT(*) FROM mealplans WHERE name = ? AND deleted_yn = 0"),
                {name}));
    return rows && !rows->isEOF() ? rows->Fields()->Item(1)->Value().toInt() : -1;
}

int JourneyWindow::storedRecipes(const QString& name)
{
    KvADO::Database* db = basMain::Globals().Application->Session()->Database();
    TW3Lib::OpenRows rows(
        db,
        db->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = ?"), {name}));
    // Fields count from 1, so item 1 is the count itself.
    return rows && !rows->isEOF() ? rows->Fields()->Item(1)->Value().toInt() : -1;
}

OnScreen::Spot JourneyWindow::listRow(const QString& name)
{
    return OnScreen::find(name, OnScreen::first<QTableView>());
}

// Opens the menu as a person does: rest on the row, follow it to the arrow, press. False means
// that a step did not come about; a selector that hides on the way is also recorded as a failure.
bool JourneyWindow::openRowMenu(const QString& row, QWidget* pane)
{
    auto* selector = pane ? pane->findChild<QWidget*>(QStringLiteral("PaneSelector")) : nullptr;
    if (!selector)
        return false;
    // The selector lies over the list beside it, in the same box.
    const OnScreen::Spot text = OnScreen::find(row, selector->parentWidget());
    if (!text.isValid())
        return false;
    UserInput::hover(text);
    if (!UserInput::waitFor([selector] { return selector->isVisible(); }))
        return false;
    // Measured only now that the selector shows. The arrow is taken to be 8 pixels from the right
    // edge: a selector 200 wide and 20 high gives (192, 10).
    const OnScreen::Spot arrow{selector, QPoint(selector->width() - 8, selector->height() / 2),
                               QString(), true};
    // A selector that goes while the pointer is on its way leaves a person nothing to press.
    int hiddenOnTheWay = 0;
    UserInput::moveAlong(text, arrow, [&] {
        // Lets the program react to each step of the pointer before the selector is looked at;
        // otherwise a hide would go unnoticed.
        QCoreApplication::processEvents();
        hiddenOnTheWay += selector->isVisible() ? 0 : 1;
    });
    if (hiddenOnTheWay > 0) {
        ADD_FAILURE() << "the row selector hid " << hiddenOnTheWay
                      << " times while the pointer went along the row to its arrow";
        return false;
    }
    UserInput::click(arrow);
    return UserInput::waitFor([] { return QApplication::activePopupWidget() != nullptr; });
}

// Waits for the row to appear, where listRow looks just once.
bool JourneyWindow::listShows(const QString& name)
{
    return UserInput::waitFor([name] { return listRow(name).isValid(); });
}

// Reads line edits and plain text edits. An empty result can mean an empty field, another kind of
// field or no field at all.
QString JourneyWindow::fieldText(const QString& label)
{
    QWidget* field = OnScreen::fieldBeside(OnScreen::find(label));
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return line->text();
    if (auto* lines = qobject_cast<QPlainTextEdit*>(field))
        return lines->toPlainText();
    return QString();
}

double JourneyWindow::shownNutrient(const QString& nutrient)
{
    auto* grid = OnScreen::first<vbalGrid>();
    const OnScreen::Spot name = OnScreen::find(nutrient, grid);
    if (!name.isValid())
        return -1;
    QList<OnScreen::Spot> row;
    // Texts at the same height as the name form its row; sorting them from left to right makes the
    // position below dependable.
    for (const OnScreen::Spot& spot : OnScreen::spots(grid))
        if (spot.point.y() == name.point.y())
            row.append(spot);
    std::sort(row.begin(), row.end(), [](const OnScreen::Spot& a, const OnScreen::Spot& b) {
        return a.point.x() < b.point.x();
    });
    bool read = false;
    // The third text of the row is the value. A shorter row gives an empty text, which is no
    // number and so ends in -1. The number is read by the default locale's rules.
    const double value = QLocale().toDouble(row.value(2).text, &read);
    return read ? value : -1;
}

double JourneyWindow::shownCalories()
{
    for (const OnScreen::Spot& spot : OnScreen::spots(OnScreen::windows().value(0)))
        if (spot.text.startsWith(QLatin1String("Calories: ")))
            return QLocale().toDouble(spot.text.mid(10));
    return -1;
}

void JourneyWindow::showsTheServing(const CatalogueFacts::Serving& expected, const char* when)
{
    // The values may come late: -1 for a missing row and 0 both keep the wait going.
    ASSERT_TRUE(UserInput::waitFor([] { return shownNutrient("Energy") > 0; }))
        << when << OnScreen::describe().toStdString();
    // Allows 2 percent either way, so 250 expected accepts 245 to 255. An expected 0 allows no
    // difference.
    EXPECT_NEAR(shownNutrient("Energy"), expected.kcal, expected.kcal * 0.02) << when;
    EXPECT_NEAR(shownCalories(), expected.kcal, expected.kcal * 0.02) << when;
    EXPECT_NEAR(shownNutrient("Total Fat"), expected.fat, expected.fat * 0.02) << when;
    EXPECT_NEAR(shownNutrient("Total Carbohydrate"), expected.carbohydrate,
                expected.carbohydrate * 0.02)
        << when;
    EXPECT_NEAR(shownNutrient("Protein"), expected.protein, expected.protein * 0.02) << when;
}

QString JourneyWindow::calculateRecipeNutrients()
{
    using namespace UserInput;
    auto points = std::make_shared<QString>();
    // Two levels are needed: the outer pointer is shared with the handler at once, while the inner
    // one is null until the box has shown and answer has been armed.
    auto saveAsked = std::make_shared<std::shared_ptr<QString>>();
    whenWindowShows(QString(), [points, saveAsked](QWidget* box) {
        *points = box->windowTitle() + QLatin1Char('\n') + OnScreen::describe(box);
        *saveAsked = answer("Yes");
        EXPECT_TRUE(click("OK", box));
    });
    EXPECT_TRUE(click("Calculate Nutrients"));
    // Done only when the box has shown and the question after it has been answered. If not, the
    // failure is recorded and whatever was read so far is returned.
    EXPECT_TRUE(waitFor([saveAsked] { return *saveAsked && !(*saveAsked)->isEmpty(); }))
        << OnScreen::describe().toStdString();
    return *points;
}
