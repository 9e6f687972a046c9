/*
 * Checks the shared panel helpers against real Qt widgets that are never shown on screen. Form
 * supplies controls in a filled state and ColourProbe records what the colour scheme does to a
 * title. Each test builds its own objects, so the tests can run in any order. The help test is the
 * one that swaps a handler shared beyond the test, and it puts the previous one back before
 * checking its results.
 */
#include "basPanels.h"
#include "Application.h"
#include "HelpViewer.h"
#include "LibraryContext.h"
#include "Options.h"
#include "TestSupport.h"
#include "VbControls.h"
#include "twEnums.h"
#include "vbalGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Panels;

namespace {

// Stands for a title bar: counts how often its drawing is switched off.
class ColourProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor MEMBER backColor)
    Q_PROPERTY(int BackStyle MEMBER backStyle)
    Q_PROPERTY(bool Redraw READ redraw WRITE setRedraw)

public:
    // Reached through the property system by the name BackColor; the helper under test cannot know
    // this class, which lives in an unnamed namespace.
    quint32 backColor = 0;
    int backStyle = 0;
    int freezes = 0;
    // Reports true whatever was set last, so code that saves the state and restores it later ends
    // with drawing on.
    bool redraw() const { return true; }
    void setRedraw(bool on)
    {
        // Switching drawing back on is not counted, so one off-and-on pair adds exactly one.
        if (!on)
            ++freezes;
    }
};

// A window of the controls a panel clears.
struct Form
{
    // Gives the controls values that differ from their cleared state, so that a clearing that did
    // nothing would be noticed.
    Form()
    {
        name->setObjectName(QStringLiteral("txtName"));
        name->setText(QStringLiteral("Stew"));
        // Both boxes get one object name, so a single entry in a list of names to skip has to
        // cover the two.
        for (QLineEdit* quantity : {quantity1, quantity2}) {
            quantity->setObjectName(QStringLiteral("txtQuantity"));
            quantity->setText(QStringLiteral("2"));
        }
        notes->setText(QStringLiteral("Slow"));
        combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        // With index 1 current, the change-tracking test can move to 0 and cause a real change;
        // setting the index that is current already emits no signal.
        combo->setCurrentIndex(1);
        check->setChecked(true);
        label->setText(QStringLiteral("Name"));
        grid->AddColumn(QStringLiteral("Order"));
        grid->setRows(3);
    }
    QList<QObject*> controls() { return VbControls::controls(&window); }

    // Declared before the controls because each of them takes its address as parent; it also owns
    // them and deletes them.
    QWidget window;
    QLineEdit* name = new QLineEdit(&window);
    QLineEdit* quantity1 = new QLineEdit(&window);
    QLineEdit* quantity2 = new QLineEdit(&window);
    QLineEdit* notes = new QLineEdit(&window);
    QComboBox* combo = new QComboBox(&window);
    QCheckBox* check = new QCheckBox(&window);
    QLabel* label = new QLabel(&window);
    vbalGrid* grid = new vbalGrid(&window);
};

} // namespace

TEST(basPanels, ClearPanelControlsEmptiesDataControlsAndSkipsByName)
{
    Form form;
    basPanels::ClearPanelControls(form.controls(), true,
                                  {QStringLiteral("txtName"), QStringLiteral("txtQuantity")});
    EXPECT_EQ(form.name->text(), QStringLiteral("Stew"));
    EXPECT_EQ(form.quantity1->text(), QStringLiteral("2")); // a control array shares its name
    EXPECT_EQ(form.quantity2->text(), QStringLiteral("2"));
    EXPECT_TRUE(form.notes->text().isEmpty());
    // No entry is chosen after clearing, which is not the same as the first entry, index 0.
    EXPECT_EQ(form.combo->currentIndex(), -1);
    EXPECT_FALSE(form.check->isChecked());
    EXPECT_EQ(form.label->text(), QStringLiteral("Name"));
    EXPECT_EQ(form.grid->Rows(), 0);
    // A cleared grid that stayed frozen would still report 0 rows, so the drawing state is checked
    // separately.
    EXPECT_TRUE(form.grid->Redraw());

    // With nothing to skip, the name kept by the first call is now emptied.
    basPanels::ClearPanelControls(form.controls(), false, {});
    EXPECT_TRUE(form.name->text().isEmpty());
}

TEST(basPanels, TheFrameLiesOnePixelOutsideTheControl)
{
    // The control covers x 10 to 109 and y 20 to 69. One pixel further out on each side gives
    // corners 9,19 and 110,70, both part of the frame.
    EXPECT_EQ(basPanels::ControlFrame(false, 10, 20, 100, 50),
              QRect(QPoint(9, 19), QPoint(110, 70)));

    QImage canvas(130, 90, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QWidget control;
    control.setGeometry(10, 20, 100, 50);
    QPainter painter(&canvas);
    // Colours carry red in the lowest byte, so 0x0000FF is red here, not blue.
    basPanels::DrawControlFrame(&painter, 0x0000FF, &control, false, 0, 0, 0, 0);
    painter.end();
    EXPECT_EQ(canvas.pixelColor(9, 19), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(110, 70), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(60, 19), QColor(Qt::red));
    // The pixels just inside one corner and just outside the opposite one stay white, which shows
    // the frame is one pixel thick there.
    EXPECT_EQ(canvas.pixelColor(10, 20), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(111, 71), QColor(Qt::white));
}

TEST(basPanels, TranslateColorResolvesSystemColoursAndRefusesOthers)
{
    EXPECT_EQ(basPanels::TranslateColor(0x00FF8040), 0x00FF8040);
    // Read from the palette at run time, so the expected value follows whatever theme the test
    // runs under.
    const QColor window = QApplication::palette().color(QPalette::Base);
    // Red goes in the lowest byte and blue in the third: red 1, green 2, blue 3 would give
    // 0x030201.
    EXPECT_EQ(basPanels::TranslateColor(0x80000005),
              window.red() | (window.green() << 8) | (window.blue() << 16));
    // -1 also has the high bit set, but it names no system colour; the helper answers -1 for it.
    EXPECT_EQ(basPanels::TranslateColor(-1), -1);
}

TEST(basPanels, DataChangedFollowsEveryWriteUntilReset)
{
    Form form;
    // Tracking starts after Form has filled the controls, so those first writes do not count as
    // changes.
    basPanels::TrackDataChanged(form.notes);
    basPanels::TrackDataChanged(form.combo);
    const QList<QObject*> controls = form.controls();
    EXPECT_FALSE(basPanels::IsDataChanged(controls));
    form.combo->setCurrentIndex(0); // a write by the program counts too
    EXPECT_TRUE(basPanels::IsDataChanged(controls));
    basPanels::ResetDataChanged(controls);
    EXPECT_FALSE(basPanels::IsDataChanged(controls));
    // The label was never tracked, and resetting must not give it the property either.
    EXPECT_FALSE(form.label->property("DataChanged").isValid());
}

TEST(basPanels, NumbersOnlyAndSelectText)
{
    QLineEdit box;
    basPanels::SetNumbersOnly(&box, true);
    // The letter between the digits is dropped, while the digits around it still arrive.
    QTest::keyClicks(&box, QStringLiteral("1a2"));
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    basPanels::SetNumbersOnly(&box, false);
    QTest::keyClicks(&box, QStringLiteral("b"));
    EXPECT_EQ(box.text(), QStringLiteral("12b"));

    basPanels::SelectText(&box);
    EXPECT_EQ(box.selectedText(), QStringLiteral("12b"));
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText(QStringLiteral("abc"));
    basPanels::SelectText(&combo);
    // For a combo box the helper selects nothing, even when the box is editable and holds text.
    EXPECT_TRUE(combo.lineEdit()->selectedText().isEmpty());
}

TEST(basPanels, ColourSchemeFromOptionsOrDefaultsAndUnchangedTheSecondTime)
{
    // Created before the application and therefore destroyed after it, so the temporary settings
    // are in place for the application's whole life.
    TestSupport::TempRegistry registry;
    TW3Lib::Application application;
    LibraryContext library(QStringLiteral("pnlTest"), QStringLiteral("Test"));
    library.setApplication(&application);
    QWidget panel;
    auto* title = new ColourProbe;
    // The panel becomes the owner and deletes the probe, which is why it is made with new.
    title->setParent(&panel);
    title->setObjectName(QStringLiteral("neoTitle"));

    application.Options()->setColorSchemeColor(0, 255);
    application.Options()->setColorSchemeColor(1, 256);
    application.Options()->setColorSchemeColor(2, 257);
    // Scheme type 0 ignores the three colours stored above and takes the ones passed as arguments.
    application.Options()->setColorSchemeType(0);
    basPanels::ApplyColorScheme(library, 1, 2, 3, &panel);
    EXPECT_EQ(library.schemeColors, (std::array<qint32, 3>{1, 2, 3}));
    EXPECT_EQ(title->backColor, 1u);
    EXPECT_EQ(title->backStyle, 1);
    basPanels::ApplyColorScheme(library, 1, 2, 3, &panel);
    // The second call brings the same colours, so the title is not frozen again and the count
    // stays at 1.
    EXPECT_EQ(title->freezes, 1);

    // Type 1 switches to the stored colours 255, 256 and 257; they differ from 1, 2 and 3, so the
    // title is frozen a second time.
    application.Options()->setColorSchemeType(1);
    basPanels::ApplyColorScheme(library, 1, 2, 3, &panel);
    EXPECT_EQ(library.schemeColors, (std::array<qint32, 3>{255, 256, 257}));
    EXPECT_EQ(title->backColor, 255u);
    EXPECT_EQ(title->freezes, 2);
}

TEST(basPanels, IsURLWantsAnAddressWithItsScheme)
{
    // The drive path is the case most easily mistaken, since "C:" has the shape of a one-letter
    // scheme.
    const struct
    {
        const char* text;
        bool url;
    } cases[] = {{"", false},
                 {"https://example.org/recipes?id=3", true},
                 {"mailto:chef@example.org", true},
                 {"www.example.org", false},
                 {"C:\\Recipes\\stew.htm", false},
                 {"stew", false}};
    for (const auto& entry : cases)
        EXPECT_EQ(basPanels::IsURL(QString::fromLatin1(entry.text)), entry.url) << entry.text;
}

TEST(basPanels, ContextHelpOpensTheTopicInTheLibrarysCurrentHelpFile)
{
    TestSupport::TempRegistry registry;
    TestSupport::TempFolder help;
    TW3Lib::Application application;
    application.Options()->setPath(TW3Lib::twPathHelp, help.path());
    LibraryContext library(QStringLiteral("pnlTest"), QStringLiteral("Test"));
    library.setApplication(&application);
    QList<kvcmnfnc::HelpRequest> requests;
    // The handler records each request in the local list instead of opening a viewer, and returns
    // true to report it as handled.
    const auto previous =
        kvcmnfnc::HelpViewer::setHandler([&requests](const kvcmnfnc::HelpRequest& request) {
            requests.append(request);
            return true;
        });

    // No help file has been set on the library yet, so this request must fall back to PT20US.CHM
    // in the help folder.
    basPanels::ShowContextHelp(library, 0, 1262);
    library.helpFile = QStringLiteral("Wizard_RecipeLibrary_US.chm");
    basPanels::ShowContextHelp(library, 0, 5010);
    // Restored before the checks: ASSERT_EQ leaves the test on failure, and the handler would then
    // keep a reference to a list that is gone.
    kvcmnfnc::HelpViewer::setHandler(previous);

    ASSERT_EQ(requests.size(), 2);
    // Both paths are normalised, so doubled or redundant separators cannot make equal paths
    // differ.
    EXPECT_EQ(QDir::cleanPath(requests.at(0).file),
              QDir::cleanPath(help.file(QStringLiteral("PT20US.CHM"))));
    EXPECT_EQ(requests.at(0).windowType, QStringLiteral("Dialog"));
    EXPECT_EQ(requests.at(0).command, 15);
    EXPECT_EQ(requests.at(0).data, 1262);
    EXPECT_TRUE(requests.at(1).file.endsWith(QStringLiteral("/Wizard_RecipeLibrary_US.chm")));
    EXPECT_EQ(requests.at(1).data, 5010);
}

#include "basPanelsTest.moc"
