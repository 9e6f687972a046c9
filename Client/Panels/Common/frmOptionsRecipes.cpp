/*
 * Runs the recipe settings dialog, whose five pages sit in one tab control. The constructor builds
 * the pages, while the tabs are added at the first readInputs, since their captions come from the
 * library's helper. Loading copies the options into the pages, and storeValues writes them back in
 * a fixed order once OK has passed the coefficient check. The event filter guards the coefficient
 * boxes: it refuses typed characters that are no digits, brings the focus back to a box reading 0
 * and holds Enter to the same check as OK. The case and recipe kinds live in m_caseType and
 * m_recipeType, which the option buttons only update.
 */
#include "frmOptionsRecipes.h"

#include "FindPanelsPage.h"
#include "FlatButton.h"
#include "Helper.h"
#include "LibraryContext.h"
#include "NameListPage.h"
#include "Options.h"
#include "TabControl.h"
#include "TabControlTab.h"
#include "TabControlTabs.h"
#include "Variant.h"
#include "VbControls.h"
#include "basPanels.h"
#include "basSettings.h"
#include <QListWidget>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int kRecipesCaption = 14023;
constexpr int kRecipeKind = 3;
constexpr QSize kRecipesWindow(536, 364);
constexpr QRect kTabs(8, 8, 520, 318);
constexpr int kRecipesButtonTop = 335;
constexpr int kNameHeader = 4273;

const QString kRecipesSource = QStringLiteral("frmOptionsRecipes");

// What a tab needs: the key it is added and selected by, the number of its caption text, and the
// help context that applies while it is in front.
struct PageInfo
{
    const char* key;
    int caption;
    int helpContext;
};

// The position matters: addTabs pairs these entries with its page list, pageSelected with its list
// of first controls, and coefficientsValid takes entry 3 as the points page. A new or moved page
// has to be changed in all of them.
constexpr PageInfo kPages[] = {{"itmProperties", 7312, 1237},
                               {"itmLinks", 7313, 1238},
                               {"itmCapture", 7418, 1235},
                               {"itmPoints", 14027, 1236},
                               {"itmPanels", 3000, 1310}};

// Top to bottom: the case options by their stored values, then the recipe kinds.
constexpr int kCaseOrder[] = {4, 0, 1, 2, 3};
// Indexed by stored value, not by row. The top row, for example, has kCaseOrder[0] = 4 and so
// shows text 7437.
constexpr int kCaseTexts[] = {7413, 7414, 7415, 7416, 7437}; // by value 0 to 4
// The second row, for example, stands for value 3 and shows kKindTexts[3], text 7139.
constexpr int kKindOrder[] = {1, 3, 2};
// Entry 0 is only a filler that lets the stored values 1 to 3 serve as indexes.
constexpr int kKindTexts[] = {0, 7137, 7138, 7139}; // by value 1 to 3

QLabel* fixedLabel(QWidget* page, const QString& text, const QRect& place, Qt::Alignment align)
{
    auto* label = new QLabel(text, page);
    label->setGeometry(place);
    label->setAlignment(align);
    return label;
}

} // namespace

frmOptionsRecipes::frmOptionsRecipes(QWidget* parent)
    : CommonDialogFrame(kPages[0].helpContext, parent), m_tabRecipes(new TabControl(this)),
      m_properties(new NameListPage(QStringLiteral("pbxProperties"), QStringLiteral("Property"),
                                    QStringLiteral("Properties"), 7168, this)),
      m_links(new NameListPage(QStringLiteral("pbxLinks"), QStringLiteral("Link"),
                               QStringLiteral("Links"), 7169, this)),
      m_capture(makePage("pbxCapture")), m_points(makePage("pbxPoints")),
      m_panels(new FindPanelsPage(FindPanelsPage::Kind::Recipes, this))
{
    setObjectName(QStringLiteral("frmOptionsRecipes"));
    VbControls::setTag(this, QString::number(kRecipesCaption));
    m_tabRecipes->setObjectName(QStringLiteral("tabRecipes"));
    m_tabRecipes->setGeometry(kTabs);
    // The two pages are filled here and not in the initializer list, because the null initializers
    // of members such as m_chkCreate run after m_capture is set up and would wipe pointers stored
    // that early.
    makeCapturePage(m_capture);
    makePointsPage(m_points);
    for (QWidget* page : {static_cast<QWidget*>(m_properties), static_cast<QWidget*>(m_links),
                          m_capture, m_points, static_cast<QWidget*>(m_panels)})
        page->hide();
    connect(m_tabRecipes, &TabControl::TabSelected, this, &frmOptionsRecipes::pageSelected);
    // OK first checks the coefficients, as leaving their boxes does.
    disconnect(okButton(), &kvcmctl1::FlatButton::Click, this, &CommonDialogFrame::confirm);
    // The inherited connection has to be gone by now, otherwise a click would confirm even when a
    // coefficient reads 0.
    connect(okButton(), &kvcmctl1::FlatButton::Click, this, [this] {
        if (coefficientsValid())
            confirm();
    });
    okButton()->setGeometry(285, kRecipesButtonTop, 77, 21);
    cancelButton()->setGeometry(368, kRecipesButtonTop, 77, 21);
    helpButton()->setGeometry(451, kRecipesButtonTop, 77, 21);
    fixSize(kRecipesWindow.width(), kRecipesWindow.height());
}

QWidget* frmOptionsRecipes::makePage(const char* name)
{
    auto* page = new QWidget(this);
    page->setObjectName(QString::fromLatin1(name));
    return page;
}

QCheckBox* frmOptionsRecipes::makeCheckBox(QWidget* page, const char* name, int textId,
                                           const QRect& place)
{
    auto* box = new QCheckBox(page);
    box->setObjectName(QString::fromLatin1(name));
    VbControls::setTag(box, QString::number(textId));
    box->setGeometry(place);
    return box;
}

QRadioButton* frmOptionsRecipes::makeOption(QWidget* page, const QString& name, int textId,
                                            const QRect& place)
{
    auto* option = new QRadioButton(page);
    option->setObjectName(name);
    VbControls::setTag(option, QString::number(textId));
    option->setGeometry(place);
    return option;
}

void frmOptionsRecipes::makeCapturePage(QWidget* page)
{
    auto* title = new QLabel(page);
    title->setObjectName(QStringLiteral("lblCaptureTitle"));
    VbControls::setTag(title, QStringLiteral("14025"));
    title->setWordWrap(true);
    title->setGeometry(8, 8, 480, 30);
    m_chkCreate = makeCheckBox(page, "chkCreate", 7407, QRect(8, 44, 400, 20));
    m_chkCase = makeCheckBox(page, "chkCase", 7410, QRect(8, 72, 236, 20));
    // The case options and the kind options are two groups of their own.
    auto* caseGroup = new QWidget(page);
    // Radio buttons exclude each other within one parent, so without a separate parent choosing a
    // recipe kind would clear the chosen case option.
    caseGroup->setGeometry(28, 96, 216, 112);
    for (int i = 0; i < 5; ++i) {
        const int value = kCaseOrder[i];
        QRadioButton* option = makeOption(caseGroup, QStringLiteral("optCase_%1").arg(value),
                                          kCaseTexts[value], QRect(0, i * 22, 216, 20));
        // Matches the case box, which starts unticked. From then on the connection at the end of
        // this method follows its ticks.
        option->setEnabled(false);
        // toggled also fires for the button that loses its mark, so only the one switched on may
        // write its value.
        connect(option, &QRadioButton::toggled, this, [this, value](bool on) {
            if (on)
                m_caseType = value;
        });
        // Filed under the stored value, so loadCapture can go straight from the option to its
        // button.
        m_optCase.at(value) = option;
    }
    auto* heading = new QLabel(page);
    heading->setObjectName(QStringLiteral("lblSave"));
    VbControls::setTag(heading, QStringLiteral("14026"));
    heading->setGeometry(260, 74, 228, 16);
    auto* kindGroup = new QWidget(page);
    kindGroup->setGeometry(268, 96, 220, 68);
    for (int i = 0; i < 3; ++i) {
        const int value = kKindOrder[i];
        QRadioButton* option = makeOption(kindGroup, QStringLiteral("optSave_%1").arg(value),
                                          kKindTexts[value], QRect(0, i * 22, 220, 20));
        connect(option, &QRadioButton::toggled, this, [this, value](bool on) {
            if (on)
                m_recipeType = value;
        });
        // Only slots 1 to 3 are filled. Slot 0 stays null, and a loop over the whole array would
        // have to skip it.
        m_optSave.at(value) = option;
    }
    m_chkLive = makeCheckBox(page, "chkLive", 7429, QRect(8, 222, 400, 20));
    connect(m_chkCase, &QCheckBox::toggled, this, [this](bool ticked) {
        for (QRadioButton* option : m_optCase)
            option->setEnabled(ticked);
    });
}

// The coefficients are numbered 1 to 3, as Options numbers them, which leaves slot 0 of m_txtCoeff
// null.
void frmOptionsRecipes::makePointsPage(QWidget* page)
{
    auto* title = new QLabel(page);
    title->setObjectName(QStringLiteral("lblPointsTitle"));
    VbControls::setTag(title, QStringLiteral("14028"));
    title->setWordWrap(true);
    title->setGeometry(8, 8, 480, 30);
    fixedLabel(page, QStringLiteral("Points ="), QRect(8, 66, 64, 18), Qt::AlignLeft);
    const QString nutrients[] = {QStringLiteral("Calories (kcal)"), QStringLiteral("Fat (g)"),
                                 QStringLiteral("Fiber (g)")};
    for (int n = 1; n <= 3; ++n) {
        // The columns start at 76, 212 and 348. Each is 112 wide, which leaves a gap of 24 for the
        // plus sign that follows the first two.
        const int left = 76 + (n - 1) * 136;
        fixedLabel(page, nutrients[n - 1], QRect(left, 46, 112, 16), Qt::AlignHCenter);
        auto* line = new QFrame(page);
        line->setFrameShape(QFrame::HLine);
        line->setGeometry(left, 64, 112, 2);
        auto* box = new QLineEdit(page);
        box->setObjectName(QStringLiteral("txtCoeff_%1").arg(n));
        box->setGeometry(left + 20, 70, 72, 21);
        box->setAlignment(Qt::AlignRight);
        Panels::basPanels::SetNumbersOnly(box, true);
        // Lets eventFilter see the box's key presses and loss of focus before the box itself does.
        box->installEventFilter(this);
        m_txtCoeff.at(n) = box;
        if (n < 3)
            fixedLabel(page, QStringLiteral("+"), QRect(left + 116, 66, 16, 18), Qt::AlignCenter);
    }
    for (int i = 0; i < 3; ++i) {
        auto* explanation = new QLabel(page);
        explanation->setObjectName(QStringLiteral("lblPoints_%1").arg(i));
        // The three explanations use the consecutive texts 14029 to 14031.
        VbControls::setTag(explanation, QString::number(14029 + i));
        explanation->setWordWrap(true);
        explanation->setGeometry(8, 110 + i * 28, 480, 26);
    }
}

// readInputs may run again for the same dialog, and the flag keeps the five tabs from being added
// twice.
void frmOptionsRecipes::addTabs()
{
    if (m_tabsAdded)
        return;
    m_tabsAdded = true;
    Resource::Helper* helper = library().helper();
    QWidget* pages[] = {m_properties, m_links, m_capture, m_points, m_panels};
    for (int i = 0; i < 5; ++i) {
        // Without a helper the tabs are still added, with empty captions, so the pages remain
        // reachable.
        const QString caption = helper ? helper->Translate(kPages[i].caption) : QString();
        m_tabRecipes->Tabs()->Add(QString::fromLatin1(kPages[i].key), caption, -1, pages[i]);
    }
}

void frmOptionsRecipes::pageSelected(TabControlTab* tab)
{
    if (!tab)
        return;
    // The collection counts from 1 and kPages from 0: the points tab at 4 becomes position 3. A
    // result of 0 becomes -1 and is turned away below.
    const int position = m_tabRecipes->Tabs()->IndexOf(tab) - 1;
    if (position < 0 || position >= 5)
        return;
    setHelpContextId(kPages[position].helpContext);
    // One control per page in the order of kPages. The coefficient box is number 1, because slot 0
    // is null.
    QWidget* firstControls[] = {m_properties->nameBox(), m_links->nameBox(), m_chkCreate,
                                m_txtCoeff.at(1), m_panels->panelList()};
    firstControls[position]->setFocus();
}

// The tabs come first, so the pages are already in place when their contents are loaded.
void frmOptionsRecipes::readInputs()
{
    addTabs();
    loadNames();
    loadCapture();
    loadCoefficients();
    m_panels->fill(library(), basSettings::ProgramOptions(library(), kRecipesSource));
}

void frmOptionsRecipes::loadNames()
{
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kRecipesSource);
    Resource::Helper* helper = library().helper();
    const QString header = helper ? helper->Translate(kNameHeader) : QString();
    // The same translated header serves both name lists, and stays empty without a helper.
    m_properties->load(options.UserProperties(kRecipeKind), header);
    m_links->load(options.UserLinks(kRecipeKind), header);
    m_properties->EnableListButtons();
    m_links->EnableListButtons();
}

void frmOptionsRecipes::loadCapture()
{
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kRecipesSource);
    m_chkCreate->setChecked(options.CaptureNew());
    m_chkCase->setChecked(options.CaptureCase());
    m_chkLive->setChecked(options.CaptureLive());
    // A stored value without an option chooses none and is stored again as it was.
    m_caseType = options.CaptureCaseType();
    m_recipeType = options.CaptureNewAs();
    // at() throws on an index outside the array, so the range is checked first. A stored 7, for
    // example, marks no button, stays in m_caseType and goes back as 7 unless the user picks an
    // option.
    if (m_caseType >= 0 && m_caseType < static_cast<int>(m_optCase.size()))
        m_optCase.at(m_caseType)->setChecked(true);
    // The lower limit is 1 because slot 0 holds no button: a stored 0 would otherwise be a call
    // through a null pointer.
    if (m_recipeType >= 1 && m_recipeType < static_cast<int>(m_optSave.size()))
        m_optSave.at(m_recipeType)->setChecked(true);
    // setChecked gives no signal when the box already had that state, so the options are enabled
    // or disabled here directly.
    for (QRadioButton* option : m_optCase)
        option->setEnabled(m_chkCase->isChecked());
}

void frmOptionsRecipes::loadCoefficients()
{
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kRecipesSource);
    for (int n = 1; n <= 3; ++n)
        m_txtCoeff.at(n)->setText(Vb::CStr(options.PointsCoefficient(n)));
}

// The find panels come last. If a coefficient cannot be converted, the exception leaves before
// they are stored.
void frmOptionsRecipes::storeValues()
{
    storeNames();
    storeCapture();
    storeCoefficients();
    m_panels->store(basSettings::ProgramOptions(library(), kRecipesSource));
}

// One filled list is enough for both to be written. With two properties and no links, the stored
// links become an empty text.
void frmOptionsRecipes::storeNames()
{
    // With both lists empty the stored names stay as they are.
    if (m_properties->rowCount() == 0 && m_links->rowCount() == 0)
        return;
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kRecipesSource);
    // Names "A" and "B" are stored as "A;B". Trimming works on the joined text, so only blanks at
    // its two ends are dropped, not those beside a semicolon.
    options.setUserProperties(kRecipeKind, m_properties->names().join(QLatin1Char(';')).trimmed());
    options.setUserLinks(kRecipeKind, m_links->names().join(QLatin1Char(';')).trimmed());
}

void frmOptionsRecipes::storeCapture()
{
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kRecipesSource);
    options.setCaptureNew(m_chkCreate->isChecked());
    options.setCaptureNewAs(m_recipeType);
    options.setCaptureCase(m_chkCase->isChecked());
    // Taken from the member and not from the buttons, since a stored value without a button could
    // not be read back from them.
    options.setCaptureCaseType(m_caseType);
    options.setCaptureLive(m_chkLive->isChecked());
}

void frmOptionsRecipes::storeCoefficients()
{
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kRecipesSource);
    // A text that is no number (pasted) ends OK here, after the names and capture settings.
    for (int n = 1; n <= 3; ++n)
        options.setPointsCoefficient(n, Vb::CDbl(m_txtCoeff.at(n)->text()));
}

// Checks the boxes from left to right and stops at the first that reads 0, so the user is led to
// one box at a time.
bool frmOptionsRecipes::coefficientsValid()
{
    for (int n = 1; n <= 3; ++n) {
        QLineEdit* box = m_txtCoeff.at(n);
        if (Vb::Val(box->text()) == 0) {
            // The points page has to be in front before its box can take the focus, as OK may be
            // clicked from another page.
            m_tabRecipes->setSelectedTab(QString::fromLatin1(kPages[3].key));
            box->setFocus();
            return false;
        }
    }
    return true;
}

// Called while the box is losing the focus, so the application's focus widget tells where it is
// going. No widget at all, or one in another window, also lets the box go.
void frmOptionsRecipes::coefficientLeft(QLineEdit* box)
{
    // Cancel and Help may take the focus from a box that holds 0; nothing else may.
    QWidget* next = QApplication::focusWidget();
    if (next == cancelButton() || next == helpButton() || !next || next->window() != this)
        return;
    // The focus change is still under way, so setting it back waits for the event loop. Naming the
    // box as context drops the call if the box is destroyed first. A box hidden by a change of tab
    // is left alone.
    if (box->isVisible() && Vb::Val(box->text()) == 0)
        QTimer::singleShot(0, box, [box] { box->setFocus(); });
}

// The search starts at slot 1 because slot 0 is null and would match a null argument.
bool frmOptionsRecipes::isCoefficientBox(const QObject* box) const
{
    return std::find(m_txtCoeff.begin() + 1, m_txtCoeff.end(), box) != m_txtCoeff.end();
}

// Editing keys pass: arrows carry no text, and Backspace carries a control character that is not
// printable. A typed "7" passes, while "-", "." and letters are refused.
bool frmOptionsRecipes::typesNoDigit(const QKeyEvent* event)
{
    // Only typed characters are refused, as the digits-only style does: a stored "-5" stays.
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isDigit();
}

// The digit check comes first and does not catch Enter, whose text is not printable. Enter on a
// FlatButton is passed on; elsewhere it is used up only in a name box or when a coefficient reads
// 0.
bool frmOptionsRecipes::keyPressed(QObject* target, const QKeyEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(target);
    if (box && isCoefficientBox(box) && typesNoDigit(event))
        return true;
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // In a name box Enter belongs to its page and must not go on to confirm the dialog.
    for (NameListPage* page : {m_properties, m_links}) {
        if (target == page->nameBox()) {
            page->enterPressed();
            return true;
        }
    }
    // Enter confirms only as OK does.
    return !qobject_cast<kvcmctl1::FlatButton*>(target) && !coefficientsValid();
}

// A loss of focus is only watched and still reaches the box, whereas a key used up by keyPressed
// ends here and reaches neither the base class nor the control.
bool frmOptionsRecipes::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* box = qobject_cast<QLineEdit*>(watched);
        // Switching to another window or opening a popup such as the context menu does not count
        // as leaving the box.
        if (box && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            isCoefficientBox(box))
            coefficientLeft(box);
    }
    if (event->type() == QEvent::KeyPress && keyPressed(watched, static_cast<QKeyEvent*>(event)))
        return true;
    return CommonDialogFrame::eventFilter(watched, event);
}
