// The wizard window: its layout, start-up, pages and the moves between them.
#include "frmWizard.h"

#include "Animation.h"
#include "ExportEnums.h"
#include "FlatButton.h"
#include "FlatControl.h"
#include "Helper.h"
#include "ImportEnums.h"
#include "ImportReport.h"
#include "ImportState.h"
#include "LifeGuard.h"
#include "MessageSink.h"
#include "PopupKeys.h"
#include "Swallowed.h"
#include "TabControl.h"
#include "TabControlTabs.h"
#include "VbControls.h"
#include "Wizard.h"
#include "vbalGrid.h"
#include "vbalImageList.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>

namespace ImpExp {

namespace {

// The window in pixels; the title band, the page area and the button bar below it.
constexpr int kWizardWidth = 520;
constexpr int kWizardHeight = 380;
constexpr int kWizardBand = 68;
// With the 68-pixel band this is 72, so the page area spans 72 to 318. buildButtons puts the
// cancel note at 319, which leaves one pixel between them; a change to the band or the page height
// has to keep that room.
constexpr int kWizardPageTop = kWizardBand + 4;
constexpr int kWizardPageHeight = 246;
constexpr int kWizardButtonWidth = 80;
constexpr int kWizardButtonHeight = 23;
constexpr int kWizardMargin = 8;
constexpr int kWizardIcon = 32;

// Texts of the window.
constexpr int kTextTitle = 30001;
constexpr int kTextCancelNote = 30008;
constexpr int kTextSelection = 46100;
constexpr int kTextQuit = 31106;
constexpr int kTextFinishHint = 46108;
constexpr int kTextExportTally = 46109;
// The recipes and files that failed, listed on the last page of an import.
constexpr int kListedProblems = 4;

// The texts of one page, as ids for text(). A description of 0 leaves that line blank; the finish
// row has 0 in both places because ShowPageTexts puts the id of the run's outcome there instead.
struct PageTexts
{
    int exportTitle;
    int importTitle;
    int exportDescription;
    int importDescription;
};

// Title and description of each page, in an export and in an import.
constexpr std::array<PageTexts, 8> kPageTexts{{{30015, 30015, 30017, 30017},
                                               {30025, 30031, 30027, 30033},
                                               {30029, 30102, 30030, 30103},
                                               {30028, 30135, 30016, 30111},
                                               {30034, 30232, 30036, 30233},
                                               {3072, 3072, 30040, 30041},
                                               {31006, 31006, 31007, 31007},
                                               {30045, 30045, 0, 0}}};

} // namespace

// The order of the steps matters. The pages come first, because the build steps fetch them from
// m_pages by number; the texts and pictures come after the controls, because translate hands over
// the whole form and loadPictures gives its image list to m_types.
frmWizard::frmWizard(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWizard"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Import and Export Wizard"));
    setFixedSize(kWizardWidth, kWizardHeight);
    buildHeader();
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pbxSteps"));
    m_pages->setGeometry(kWizardMargin, kWizardPageTop, kWizardWidth - 2 * kWizardMargin,
                         kWizardPageHeight);
    // The pages go into an empty stack in the order of the Page enum, so a Page value is also the
    // stack index. ShowPage and the build steps rely on that, so a new page needs its enum value,
    // its place here and its row in kPageTexts to agree.
    for (int page = 0; page <= PageFinish; ++page)
        makePage(page);
    buildDirectionPage();
    buildGrids();
    buildOptionPages();
    buildDestinationPage();
    buildProgressPage();
    buildFinishPage();
    buildButtons();
    Platform::guardLoadStep("wizard texts and pictures",
                            "a window without its texts or pictures still works", [this] {
                                translate();
                                loadPictures();
                            });
    FillExportFormats();
    m_isExport = true;
    // makePage leaves each page disabled, so the first one has to be enabled here by hand;
    // afterwards ShowPage moves the enabled state along with the current page.
    m_pages->setCurrentIndex(PageDirection);
    m_pages->currentWidget()->setEnabled(true);
}

frmWizard::~frmWizard() = default;

// Looks the language object up at each call instead of keeping it. The cast gives null when none
// is set or the object is of another class, so callers have to test the result.
Resource::Helper* frmWizard::helper() const
{
    return qobject_cast<Resource::Helper*>(state().Language);
}

// Without a language helper the result is an empty string, so labels filled through it go blank
// and nothing fails.
QString frmWizard::text(int id) const
{
    Resource::Helper* language = helper();
    return language ? language->Translate(id) : QString();
}

// Makes an empty, disabled page owned by the stack. Being disabled keeps the controls of a page
// that is not showing out of reach of the keyboard until ShowPage enables it.
QWidget* frmWizard::makePage(int page)
{
    auto* widget = new QWidget(m_pages);
    widget->setObjectName(QStringLiteral("pbxStep%1").arg(page));
    widget->resize(m_pages->size()); // the pages' controls are placed by this size
    widget->setEnabled(false);
    m_pages->addWidget(widget);
    return widget;
}

void frmWizard::buildHeader()
{
    auto* band = new QFrame(this);
    band->setGeometry(0, 0, kWizardWidth, kWizardBand);
    band->setAutoFillBackground(true);
    band->setBackgroundRole(QPalette::Base);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(0, kWizardBand - 1, kWizardWidth, 2);
    m_title = new QLabel(band);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setGeometry(12, 8, kWizardWidth - 70, 18);
    m_titleDesc = new QLabel(band);
    m_titleDesc->setObjectName(QStringLiteral("lblTitleDesc"));
    m_titleDesc->setGeometry(24, 27, kWizardWidth - 82, 38);
    m_titleDesc->setWordWrap(true);
    m_titleDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_icon = new QLabel(band);
    m_icon->setObjectName(QStringLiteral("imgIcon"));
    // The icon starts at 520 - 32 - 14 = 474, while the title and the description both end at 462,
    // so long texts wrap or stop before they reach it. It stays empty until loadPictures finds a
    // picture.
    m_icon->setGeometry(kWizardWidth - kWizardIcon - 14, 16, kWizardIcon, kWizardIcon);
}

// Makes the navigation bar. The position in the buttons table is the NavButton value, used both as
// the index into m_nav and as the number pressNav receives, so the rows must keep the order of
// that enum.
void frmWizard::buildButtons()
{
    const int barTop = kWizardHeight - kWizardButtonHeight - 2 * kWizardMargin;
    m_cancelNote = new QLabel(this);
    m_cancelNote->setObjectName(QStringLiteral("lblCancel"));
    // The tag carries the text id as a number and no caption is set here; the wording is left to
    // translate, which passes the whole form to the language helper.
    VbControls::setTag(m_cancelNote, QString::number(kTextCancelNote));
    m_cancelNote->setGeometry(kWizardMargin + 4, barTop - 22, kWizardWidth - 24, 18);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(0, barTop, kWizardWidth, 2);

    struct NavLayout
    {
        const char* name;
        int text;
        int slot; // from the right edge
    };
    const std::array<NavLayout, 5> buttons{{{"cmdNav0", 30010, 5},
                                            {"cmdNav1", 5005, 4},
                                            {"cmdNav2", 30012, 3},
                                            {"cmdNav3", 30013, 2},
                                            {"cmdNav4", 30014, 1}}};
    const int top = kWizardHeight - kWizardButtonHeight - kWizardMargin;
    for (int index = 0; index < 5; ++index) {
        auto* button = new kvcmctl1::FlatButton(this);
        button->setObjectName(QString::fromLatin1(buttons[index].name));
        VbControls::setTag(button, QString::number(buttons[index].text));
        // Counts from the right edge in steps of 86, a button and its gap of 6; the last + 6 drops
        // the gap behind the outermost button. Slot 1 gives 520 - 8 - 86 + 6 = 432, so Finish ends
        // at 512, exactly the margin away from the edge. Slot 2 gives 346.
        int x = kWizardWidth - kWizardMargin - buttons[index].slot * (kWizardButtonWidth + 6) + 6;
        if (index == NavCancel)
            x -= 10; // Cancel stands apart from the moves
        button->setGeometry(x, top, kWizardButtonWidth, kWizardButtonHeight);
        connect(button, &kvcmctl1::FlatButton::Click, this, [this, index] { pressNav(index); });
        m_nav[index] = button;
    }
    m_nav[NavBack]->setArrowDirection(kvcmctl1::FlatButton::DirectionLeft);
    m_nav[NavBack]->setArrowPosition(kvcmctl1::FlatButton::PositionLeft);
    m_nav[NavNext]->setArrowDirection(kvcmctl1::FlatButton::DirectionRight);
    // Help has no page to open, so it stays hidden.
    m_nav[NavHelp]->setVisible(false);
    m_nav[NavHelp]->setEnabledProperty(false);
    // These start disabled, so a press before the first page is shown does nothing; ShowPage then
    // sets their state for each page. Cancel keeps its initial state.
    for (int index : {NavBack, NavNext, NavFinish})
        m_nav[index]->setEnabledProperty(false);
}

void frmWizard::buildDirectionPage()
{
    // The page already has its final size, 504 by 246, because makePage resized it before any
    // layout took place; the controls below are placed from that width and height.
    QWidget* page = m_pages->widget(PageDirection);
    m_selection = new QGroupBox(page);
    m_selection->setObjectName(QStringLiteral("fraSelection"));
    VbControls::setTag(m_selection, QString::number(kTextSelection));
    m_selection->setGeometry(8, 8, page->width() - 16, page->height() - 20);
    const std::array<int, 2> optionTexts{30019, 30020};
    const std::array<int, 2> explanationTexts{30022, 30024};
    const std::array<const char*, 2> explanationNames{"lblStep13", "lblStep12"};
    // Index 0 is export and index 1 is import, the same numbers activate and directionClicked use.
    // Each pair takes 96 pixels: the second option is at 28 + 96 = 124 and its explanation ends at
    // 204, inside the group's height of 226.
    for (int index = 0; index < 2; ++index) {
        auto* option = new QRadioButton(m_selection);
        option->setObjectName(QStringLiteral("optOption%1").arg(index));
        VbControls::setTag(option, QString::number(optionTexts[index]));
        option->setGeometry(16, 28 + index * 96, m_selection->width() - 32, 22);
        auto* explanation = new QLabel(m_selection);
        explanation->setObjectName(QString::fromLatin1(explanationNames[index]));
        VbControls::setTag(explanation, QString::number(explanationTexts[index]));
        explanation->setGeometry(38, 52 + index * 96, m_selection->width() - 56, 56);
        explanation->setWordWrap(true);
        explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The clicked signal comes from a press by the user and not from setChecked, so checking
        // an option in code does not run directionClicked; activate calls it itself for that
        // reason.
        connect(option, &QRadioButton::clicked, this, [this, index] { directionClicked(index); });
        m_direction[index] = option;
    }
    m_direction[0]->setChecked(true);
}

// Fills two pages: the animation and the two status lines of the progress page, and the grid of
// the results page.
void frmWizard::buildProgressPage()
{
    QWidget* page = m_pages->widget(PageProgress);
    m_animation = new Animation(page);
    m_animation->setObjectName(QStringLiteral("anmProgress"));
    m_animation->setGeometry(16, 16, page->width() - 32, 80);
    m_animation->setAlignment(Qt::AlignCenter);
    m_progressFile = new QLabel(page);
    m_progressFile->setObjectName(QStringLiteral("lblProgressFile"));
    m_progressFile->setGeometry(16, 112, page->width() - 32, 20);
    m_progress = new QLabel(page);
    m_progress->setObjectName(QStringLiteral("lblProgress"));
    m_progress->setGeometry(16, 140, page->width() - 32, 20);
    for (QLabel* label : {m_progressFile, m_progress})
        VbControls::setTag(label, QStringLiteral("4306"));

    QWidget* results = m_pages->widget(PageResults);
    m_results = new vbalGrid(results);
    m_results->setObjectName(QStringLiteral("grdResults"));
    m_results->setGeometry(8, 8, results->width() - 16, results->height() - 16);
    m_results->setRowMode(true);
    m_results->setGridLines(true);
    m_results->setVerticalGridLines(false);
}

void frmWizard::buildFinishPage()
{
    QWidget* page = m_pages->widget(PageFinish);
    m_finishDesc = new QLabel(page);
    m_finishDesc->setObjectName(QStringLiteral("lblFinishDesc"));
    // Tall enough for the tally, a few failed recipes and the hint below them.
    m_finishDesc->setGeometry(16, 16, page->width() - 32, 150);
    m_finishDesc->setWordWrap(true);
    m_finishDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Both lines share one rectangle, from 172 to 232, below the description that ends at 166.
    // Showing the two at once would draw one over the other.
    for (int index = 0; index < 2; ++index) {
        auto* warning = new QLabel(page);
        warning->setObjectName(QStringLiteral("lblWarning%1").arg(index));
        // The bold line stays hidden, so the free line takes the place below the description.
        warning->setGeometry(16, 172, page->width() - 32, 60);
        warning->setWordWrap(true);
        warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_warning[index] = warning;
    }
    QFont bold = m_warning[0]->font();
    bold.setBold(true);
    m_warning[0]->setFont(bold);
    m_warning[0]->setVisible(false);
}

void frmWizard::translate()
{
    // Without a helper the English title set in the constructor stays, and the tagged controls
    // keep the captions they have.
    if (Resource::Helper* language = helper()) {
        language->TranslateForm(this);
        setWindowTitle(language->Translate(kTextTitle));
    }
}

// Sets the header icon and fills the 16 by 16 list of tick pictures. The grid refers to a picture
// by its index, so each of the four entries has to add exactly one picture, in this order, whether
// or not it can be loaded.
void frmWizard::loadPictures()
{
    m_images = new vbalImageList(this);
    m_images->setImageWidth(16);
    m_images->setImageHeight(16);
    Resource::Helper* language = helper();
    if (language) {
        const QVariant icon = language->LoadPictureFromDLL(48156, Resource::Helper::resIcon);
        if (icon.canConvert<QIcon>())
            m_icon->setPixmap(icon.value<QIcon>().pixmap(kWizardIcon, kWizardIcon));
    }
    // Indexes 0 to 3: the header box, not ticked, ticked, and the plain mark.
    const std::array<std::pair<int, const char*>, 4> ticks{
        {{106, "checkboxhdr"}, {108, "checkboxoff"}, {107, "checkboxon"}, {110, "checkoff"}}};
    for (const auto& [id, key] : ticks) {
        QVariant picture;
        if (language)
            picture = language->LoadPictureFromDLL(id, Resource::Helper::resIcon);
        // With no helper the picture is an empty value; when adding it fails, a transparent
        // picture is stored under the same key. If the second entry were just skipped, the ticked
        // box would move from index 2 to 1 and the grid would show wrong marks.
        if (!m_images->AddFromHandle(picture, 1, QString::fromLatin1(key))) {
            // A missing picture keeps its place, so the indexes stay.
            QPixmap empty(16, 16);
            empty.fill(Qt::transparent);
            m_images->AddPixmap(empty, QString::fromLatin1(key));
        }
    }
    m_types->setImageList(m_images);
}

void frmWizard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The start-up work belongs to the first show alone. Hiding and showing the window again must
    // not move it, install the filters anew or throw the user back to the first page.
    if (m_activated)
        return;
    m_activated = true;
    // Keys go to the control that has the focus, so the window watches its children to catch F1
    // and Escape wherever the focus is. The search covers nested children, but just those that
    // exist at this moment.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame size includes the title bar and borders and is reliable once the window has
        // been shown, so the centring happens here and not in the constructor.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    activate();
}

// Chooses the opening page from the action the caller set. A preset direction is applied as if the
// user had clicked it and the wizard opens on the formats; with other values, such as 0, it opens
// on the direction page.
void frmWizard::activate()
{
    const qint32 action = state().WizardAction;
    if (action == twActionExport || action == twActionImport) {
        const int index = action == twActionExport ? 0 : 1;
        m_direction[index]->setChecked(true);
        directionClicked(index);
        ShowPage(PageFormat);
    } else {
        ShowPage(PageDirection);
    }
    UpdateNextButton(m_currentPage);
}

// Switches to a page and brings the window in line with it. The page is enabled before
// ShowPageTexts runs, since a control on a disabled page cannot take the focus. UpdateNavButtons
// must come before UpdateNextButton: it gives Next its general state, which the latter then
// narrows for the pages that need input.
void frmWizard::ShowPage(int page)
{
    // UpdateNavButtons reads this flag on every page, so Finish stays available when the user goes
    // back from the last page while it is set.
    if (page == PageFinish)
        m_finishReached = true;
    m_pages->currentWidget()->setEnabled(false);
    m_pages->setCurrentIndex(page);
    m_pages->currentWidget()->setEnabled(true);
    ShowPageTexts(page);
    UpdateNavButtons(page);
    UpdateNextButton(page);
}

void frmWizard::UpdateNavButtons(int page)
{
    // The moves, the checks and closeEvent decide by this value, so it has to change together with
    // the page on show. ShowPage gets here after ShowPageTexts, which is why that method works
    // from its argument.
    m_currentPage = page;
    m_nav[NavBack]->setEnabledProperty(page != PageDirection);
    m_nav[NavNext]->setEnabledProperty(page != PageFinish);
    m_nav[NavFinish]->setEnabledProperty(m_finishReached);
}

// Enables Next once the page holds what the next step needs. The input handlers can call it at
// each change; pages without required input return early and keep the state UpdateNavButtons gave
// them.
void frmWizard::UpdateNextButton(int page)
{
    bool enabled = m_nav[NavNext]->Enabled();
    switch (page) {
    case PageFormat:
        // Row 0 means that nothing is selected; the grid's rows count from 1.
        enabled = m_files->SelectedRow() > 0;
        break;
    case PageTypes:
        enabled = CountTickedTypes() > 0;
        break;
    case PageDestination:
        // An import, or an export to several files, needs just a folder. An export to one file
        // needs a name as well: with a folder filled in and the file box empty, Next stays off.
        if (!m_isExport || m_multiple->isChecked())
            enabled = !m_folder->text().isEmpty();
        else
            enabled = !m_file->text().isEmpty() && !m_folder->text().isEmpty();
        break;
    default:
        return;
    }
    m_nav[NavNext]->setEnabledProperty(enabled);
}

// Sets the title, the description and the focus for a page, and on the last page the report of the
// run. It reads m_isExport and m_runSucceeded, so both must be settled before the page is shown.
void frmWizard::ShowPageTexts(int page)
{
    // The checked access throws for a number outside 0 to 7 instead of reading past the table.
    const PageTexts& texts = kPageTexts.at(page);
    const int titleId = m_isExport ? texts.exportTitle : texts.importTitle;
    int descriptionId = m_isExport ? texts.exportDescription : texts.importDescription;
    switch (page) {
    case PageFormat:
        // Drawing is held back while the header changes, so the grid repaints once; it has to be
        // switched on again before the page is used.
        m_files->setRedraw(false);
        m_files->setColumnHeader(1, text(m_isExport ? 30026 : 30032));
        m_files->setRedraw(true);
        m_files->setFocus();
        break;
    case PageTypes:
        m_types->setFocus();
        break;
    case PageOptions:
        m_tabs->setFocus();
        break;
    case PageDestination:
        m_fileButton->setVisible(!m_isExport);
        m_pathLabel->setText(text(destinationLabel()));
        m_folder->setFocus();
        break;
    case PageFinish: {
        // The outcome decides the texts; the bold warning gets its text but stays hidden.
        struct Outcome
        {
            int description;
            int finish;
            int warning;
        };
        // A 0 in finish selects the general hint and a 0 in warning leaves that line empty. A
        // failed export gives 30125 as both description and body, with 30126 as the warning; a
        // successful import gives 30228 as description and the hint as body.
        const Outcome outcome =
            m_isExport ? (m_runSucceeded ? Outcome{30120, 0, 0} : Outcome{30125, 30125, 30126})
                       : (m_runSucceeded ? Outcome{30228, 0, 0} : Outcome{30115, 30117, 30119});
        descriptionId = outcome.description;
        // A run that went well says how to go on, rather than leaving the page blank; an
        // import says what it did with the recipes it read.
        QString finish = text(outcome.finish ? outcome.finish : kTextFinishHint);
        // An import puts its tally first even after a failure, as some recipes may have been
        // stored by then; an export does so after success alone. The item count is filled in
        // before the folder, so a folder whose name contains "%1" is shown unchanged.
        if (!m_isExport)
            finish = recipeTallyText() + QStringLiteral("\n\n") + finish;
        else if (m_runSucceeded)
            finish = text(kTextExportTally)
                         .replace(QStringLiteral("%1"), QString::number(m_exportedItems))
                         .replace(QStringLiteral("%2"), m_exportedFolder) +
                     QStringLiteral("\n\n") + finish;
        m_finishDesc->setText(finish);
        m_warning[0]->setText(outcome.warning ? text(outcome.warning) : QString());
        m_nav[NavFinish]->setFocus();
        break;
    }
    case PageDirection:
    case PageResults:
        m_nav[NavNext]->setFocus();
        break;
    default:
        break;
    }
    const QString title = text(titleId);
    setWindowTitle(text(kTextTitle) + QStringLiteral(" - ") + title);
    m_title->setText(title);
    m_titleDesc->setText(descriptionId ? text(descriptionId) : QString());
    m_cancelNote->setVisible(page != PageFinish);
}

QString frmWizard::recipeTallyText() const
{
    // The page lists the first few problems; the log holds them all.
    return ImportReport::summary(kListedProblems);
}

// The common entry for clicks and keys. It ignores numbers outside the bar and disabled buttons,
// so a key cannot do what a click could not. The guard keeps a failing move from leaving the
// handler, and the life check prevents touching the window if the move destroyed it.
void frmWizard::pressNav(int button)
{
    if (button < NavHelp || button > NavFinish || !m_nav[button]->Enabled())
        return;
    const Platform::LifeGuard self(this);
    const bool moved = Platform::guardCommand("wizard button", "the move stops where it failed",
                                              [this, button] { navigate(button); });
    // A move that went through leaves the cursor as its page set it.
    if (!moved && self.alive())
        unsetCursor();
}

void frmWizard::navigate(int button)
{
    const Platform::LifeGuard self(this);
    switch (button) {
    case NavCancel:
        // During a run Cancel just leaves a request for the run to see, and the window stays open;
        // closing here would take the window away from under the code still working inside Next.
        if (m_currentPage == PageProgress) {
            m_stopRequested = true;
            return;
        }
        state().WizardCanceled = true;
        // On the first page there is nothing to lose, so closeEvent is told to skip its question;
        // on later pages it asks, and the user may still stay.
        m_closeWithoutAsking = m_currentPage == PageDirection;
        close();
        return;
    case NavBack:
        ShowPage(backTarget());
        return;
    case NavNext: {
        if (!nextCheck())
            return;
        // Finding the target can build the option tabs, so it comes after the check has passed and
        // is done once per move. The window might be gone afterwards, hence the test before
        // ShowPage.
        const int target = nextTarget();
        if (!self.alive())
            return;
        ShowPage(target);
        // The progress page is shown before the run starts, so that the user sees it and
        // m_currentPage already makes Cancel mean "stop the run" rather than "close".
        if (target == PageProgress)
            RunWizard();
        return;
    }
    case NavFinish:
        state().WizardCanceled = false;
        m_closeWithoutAsking = true;
        close();
        return;
    default:
        return;
    }
}

// The second comparison takes in the calendar format and everything with a higher number, so it
// depends on the order of the format values: a new one placed after it counts as Outlook too.
bool frmWizard::isOnlineOrOutlook() const
{
    return m_exportFormat == twExportFileOnline || m_exportFormat >= twExportFileOutlookCalendar;
}

bool frmWizard::writesNoFile() const
{
    // Calendar entries, tasks and contacts are files here, saved in the folder chosen.
    return m_exportFormat == twExportFileOnline;
}

// Undoes the path nextTarget took, working from the same conditions instead of a history. A preset
// data type skipped the types page on the way forward, so it is skipped here as well; an export
// with a preset type and no option tabs goes from the destination straight back to the formats.
int frmWizard::backTarget() const
{
    const bool preset = state().WizardDataType != 0;
    // The tabs made by the last option build show whether the options page has anything on it;
    // with none, Back passes over it.
    const bool hasTabs = m_tabs->Tabs()->Count() > 0;
    switch (m_currentPage) {
    case PageOptions:
        return m_isExport && !preset ? PageTypes : PageFormat;
    case PageDestination:
        if (hasTabs)
            return PageOptions;
        return m_isExport && !preset ? PageTypes : PageFormat;
    case PageProgress:
        return PageFormat;
    case PageResults:
        return PageDestination;
    case PageFinish:
        if (m_isExport || m_importFormat == twImportFileMasterCook5xCuisine)
            return PageDestination;
        // Cuisines need no folder options; other imports go back to the format.
        return PageFormat;
    default:
        return std::max(0, m_currentPage - 1);
    }
}

void frmWizard::warn(int textId, bool exclamation)
{
    Platform::MessageSink::show({text(textId), text(kTextTitle),
                                 exclamation ? Platform::MessageRequest::Icon::Warning
                                             : Platform::MessageRequest::Icon::Information,
                                 Platform::MessageRequest::Buttons::Ok, true});
}

// Decides whether Next may leave the page, with a message when it may not. The options of an
// export are accepted as they are, while those of an import go through importOptionsComplete.
bool frmWizard::nextCheck()
{
    switch (m_currentPage) {
    case PageFormat:
        if (m_files->SelectedRow() > 0)
            return true;
        warn(m_isExport ? 30104 : 30110, false);
        return false;
    case PageTypes:
        if (CountTickedTypes() > 0)
            return true;
        warn(m_isExport ? 30105 : 30231, false);
        return false;
    case PageOptions:
        return m_isExport || importOptionsComplete();
    case PageDestination:
        // Stricter than UpdateNextButton, which accepts text of any kind: a folder of three spaces
        // enables Next but is turned down here.
        if (!m_folder->text().trimmed().isEmpty())
            return true;
        warn(30112, true);
        return false;
    default:
        return true;
    }
}

// Works out the page after the current one. It is more than a query: leaving the formats or the
// types can rebuild the option tabs, and their number decides whether the options page is shown or
// passed over.
int frmWizard::nextTarget()
{
    const bool preset = state().WizardDataType != 0;
    switch (m_currentPage) {
    case PageDirection:
        return PageFormat;
    case PageFormat:
        if (m_isExport) {
            if (!preset)
                return PageTypes;
            // With the type preset, these formats go straight to the destination and no option
            // tabs are built for them.
            if (isOnlineOrOutlook())
                return PageDestination;
            return BuildExportOptionPages() > 0 ? PageOptions : PageDestination;
        }
        if (BuildImportOptionPages() > 0)
            return PageOptions;
        return m_importFormat == twImportFileMasterCook5xCuisine ? PageDestination : PageProgress;
    case PageTypes:
        if (!m_isExport)
            return PageOptions;
        if (BuildExportOptionPages() > 0)
            return PageOptions;
        // An online export saves nothing to disk, so from here it has no folder to ask for and
        // starts the run at once; the options page below makes the same choice.
        return writesNoFile() ? PageProgress : PageDestination;
    case PageOptions:
        return m_isExport && writesNoFile() ? PageProgress : PageDestination;
    case PageDestination:
        return PageProgress;
    default:
        return m_currentPage + 1;
    }
}

bool frmWizard::eventFilter(QObject* watched, QEvent* event)
{
    // Keys that belong to an open popup pass through, so Escape in a drop-down list closes the
    // list and does not cancel the wizard.
    if (event->type() == QEvent::KeyPress && !PopupKeys::isForPopup(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // buildButtons leaves Help disabled, and while it is so F1 falls through to normal
        // handling.
        if (key->key() == Qt::Key_F1 && m_nav[NavHelp]->Enabled()) {
            pressNav(NavHelp);
            return true;
        }
        if (key->key() == Qt::Key_Escape && m_nav[NavCancel]->Enabled()) {
            pressNav(NavCancel);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmWizard::keyPressEvent(QKeyEvent* event)
{
    // The filter sits on the children, so keys sent to the window itself are handed to it here,
    // and F1 and Escape act the same in both cases.
    if (eventFilter(this, event))
        return;
    // Enter moves nothing on its own (no default button), and Escape only through Cancel.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

// Closing by the title bar and by Cancel both end up here. The question is skipped on the last
// page and when navigate has set the flag; otherwise the window closes after a clear Yes.
void frmWizard::closeEvent(QCloseEvent* event)
{
    if (m_closeWithoutAsking || m_currentPage == PageFinish) {
        QDialog::closeEvent(event);
        return;
    }
    const Platform::MessageAnswer answer = Platform::MessageSink::show(
        {helper() ? helper()->Translate(kTextQuit, nullptr, QString(), false, text(kTextTitle))
                  : QString(),
         text(kTextTitle), Platform::MessageRequest::Icon::Question,
         Platform::MessageRequest::Buttons::YesNo, true});
    // Any answer other than Yes keeps the window open, with its page and input unchanged.
    if (answer != Platform::MessageAnswer::Yes) {
        event->ignore();
        return;
    }
    // A run in progress is asked to stop; the window closes once it has.
    m_stopRequested = true;
    QDialog::closeEvent(event);
}

} // namespace ImpExp
