/*
 * Finds pictures in the libraries, lists them in a grid and returns the selected one through the
 * parameter bag. Next shows the search step and runs searchFile, which sends one file after
 * another through addPictureRows and then shows the list. The search runs on the window's own
 * thread and handles events after each row, so clicks, keys and even the window's destruction can
 * arrive in the middle of it. For that reason m_searching and m_stop carry a cancel request into
 * the loop, and a LifeGuard is asked before members are used again. Each grid row carries the
 * picture's id, file and folder, from which the preview and the answer are made.
 */
#include "frmLibrary.h"

#include "Animation.h"
#include "Application.h"
#include "Cmn.h"
#include "File.h"
#include "FlatButton.h"
#include "Helper.h"
#include "KvError.h"
#include "Libraries.h"
#include "Library.h"
#include "LibraryContext.h"
#include "LibraryPictures.h"
#include "LifeGuard.h"
#include "MessageSink.h"
#include "Parameters.h"
#include "PopupKeys.h"
#include "Variant.h"
#include "VbControls.h"
#include "basPanels.h"
#include "vbalGrid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <Swallowed.h>
#include <exception>

namespace {

constexpr int kLibraryIcon = 30004;
constexpr int kLongestKeywords = 50;
constexpr int kComboMargin = 10;
// Indexed by the current step, so there must be one entry for each step.
constexpr std::array<qint32, 3> kLibraryHelpContexts{5010, 5011, 5012};
// The selected row: pale yellow, in the window text colour, outlined in the workspace colour.
constexpr qint32 kLibrarySelectionBack = 0xC6F3FF;
// The high bit marks a system colour and the low part is its index, here 8. The cast is needed
// because the value does not fit a positive qint32.
constexpr qint32 kSystemWindowText = qint32(0x80000008);
constexpr qint32 kSystemWorkspace = qint32(0x8000000C);

const QString kLibraryPictureColumn = QStringLiteral("Picture");
const QString kLibraryFileColumn = QStringLiteral("File");
const QString kLibraryFolderColumn = QStringLiteral("Library");

QLabel* libraryLabel(QWidget* parent, const char* name, int textId, const QRect& place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    VbControls::setTag(label, QString::number(textId));
    label->setGeometry(place);
    return label;
}

// Returns null when there is no application, so callers check the result before they use it.
TW3Lib::Libraries* pictureLibraries(Panels::LibraryContext& library)
{
    TW3Lib::Application* application = library.application();
    return application ? application->Libraries() : nullptr;
}

// Entries that are null or of another type are left out, so callers can use each pointer
// unchecked. The result is a list of its own, which the search can walk while events are being
// handled.
template <typename T> QList<T*> libraryObjectsOf(const QVariantList& list)
{
    QList<T*> objects;
    for (const QVariant& entry : list) {
        if (T* object = qobject_cast<T*>(entry.value<QObject*>()))
            objects << object;
    }
    return objects;
}

} // namespace

frmLibrary::frmLibrary(QWidget* parent) : RecipeWizardFrame(3, parent)
{
    // The buttons have to exist before connectControls, which connects every entry of the array.
    m_buttons = addSearchButtons();
    buildChoiceStep();
    buildSearchStep();
    buildListStep();
    connectControls();

    useOwnHelpFile(QStringLiteral("Wizard_RecipeLibrary_"));
}

frmLibrary::~frmLibrary() = default;

void frmLibrary::buildChoiceStep()
{
    QWidget* step = stepPanel(0);
    m_browse = new QRadioButton(step);
    m_browse->setObjectName(QStringLiteral("optFind0"));
    VbControls::setTag(m_browse, QStringLiteral("21003"));
    m_browse->setGeometry(16, 6, 460, 20);
    m_browse->setChecked(true);
    libraryLabel(step, "lblBrowse", 21004, {34, 26, 446, 18});
    m_libraryLabel = libraryLabel(step, "lblLibrary", 21009, {34, 52, 92, 20});
    m_libraryBox = new QComboBox(step);
    m_libraryBox->setObjectName(QStringLiteral("cboLibrary"));
    m_libraryBox->setGeometry(130, 50, 346, 22);
    m_collectionLabel = libraryLabel(step, "lblCollection", 21005, {34, 80, 92, 20});
    m_collectionBox = new QComboBox(step);
    m_collectionBox->setObjectName(QStringLiteral("cboFile"));
    m_collectionBox->setGeometry(130, 78, 346, 22);
    m_libraryLabel->setBuddy(m_libraryBox);
    m_collectionLabel->setBuddy(m_collectionBox);

    m_search = new QRadioButton(step);
    m_search->setObjectName(QStringLiteral("optFind1"));
    VbControls::setTag(m_search, QStringLiteral("21006"));
    m_search->setGeometry(16, 118, 460, 20);
    libraryLabel(step, "lblSearchDesc", 21007, {34, 138, 446, 18});
    m_searchLabel = libraryLabel(step, "lblSearch", 2804, {34, 164, 92, 20});
    m_keywords = new QLineEdit(step);
    m_keywords->setObjectName(QStringLiteral("txtKeywords"));
    m_keywords->setGeometry(130, 162, 346, 22);
    // The limit holds for typed and pasted text alike.
    m_keywords->setMaxLength(kLongestKeywords);
    m_searchLabel->setBuddy(m_keywords);
    libraryLabel(step, "lblExample", 21008, {130, 188, 346, 18});
}

void frmLibrary::buildSearchStep()
{
    QWidget* step = stepPanel(1);
    libraryLabel(step, "lblFind", 21014, {16, 16, 460, 20});
    m_animation = new Animation(step);
    m_animation->setObjectName(QStringLiteral("anmFind"));
    m_animation->setGeometry(16, 48, 460, 120);
    m_animation->setAlignment(Qt::AlignCenter);
}

void frmLibrary::buildListStep()
{
    QWidget* step = stepPanel(2);
    m_grid = new vbalGrid(step);
    m_grid->setObjectName(QStringLiteral("grdList"));
    m_grid->setGeometry(12, 8, 284, 246);
    m_grid->setRowMode(true);
    m_grid->setVerticalGridLines(false);
    m_grid->setHeaderFlat(true);
    m_grid->setHeaderHeight(18);
    m_grid->setHeaderButtons(false);
    m_grid->setDefaultRowHeight(17);
    m_grid->setStretchLastColumnToFit(true);
    m_grid->setDisableIcons(true);
    m_grid->setDrawFocusRectangle(false);
    m_grid->setHighlightBackColor(kLibrarySelectionBack);
    m_grid->setHighlightForeColor(kSystemWindowText);
    m_grid->setSelectionOutline(true);
    m_grid->setSelectionOutlineColor(kSystemWorkspace);
    m_preview = new QLabel(step);
    m_preview->setObjectName(QStringLiteral("imgPicture"));
    m_preview->setGeometry(308, 8, 172, 172);
    m_preview->setFrameShape(QFrame::Box);
    // The pixmap is stretched to fill the square label, so a picture that is not square does not
    // keep its proportions.
    m_preview->setScaledContents(true);
}

void frmLibrary::connectControls()
{
    // Button values serve as indexes into m_buttons, so the enum must stay in the order in which
    // addSearchButtons returns the buttons, with Help first and OK last.
    for (int which = Help; which <= OK; ++which)
        connect(m_buttons.at(which), &kvcmctl1::FlatButton::Click, this,
                [this, which] { clicked(Button(which)); });
    // clicked is not emitted by setChecked, so the option preset in buildChoiceStep does not run
    // chooseFind. That happens when showStep(0) reaches setNavButtons.
    connect(m_browse, &QRadioButton::clicked, this, [this] { chooseFind(true); });
    connect(m_search, &QRadioButton::clicked, this, [this] { chooseFind(false); });
    // activated reports only a choice by the user, so filling the box or setting its index to -1
    // in code does not call libraryChosen.
    connect(m_libraryBox, &QComboBox::activated, this, &frmLibrary::libraryChosen);
    connect(m_collectionBox, &QComboBox::activated, m_preview, &QLabel::clear);
    connect(m_keywords, &QLineEdit::textChanged, this, &frmLibrary::keywordsChanged);
    connect(m_grid, &vbalGrid::SelectionChange, this, [this](int row, int) { rowSelected(row); });
    // Rows count from 1, and a double click that hits none of them is ignored. Without the test,
    // confirm could clear the bag and close the window.
    connect(m_grid, &vbalGrid::DblClick, this, [this](int row, int) {
        if (row > 0)
            confirm();
    });
    // Setting the flag refuses each attempt to change a width, which keeps the columns fixed.
    connect(m_grid, &vbalGrid::ColumnWidthChanging, this,
            [](int, int*, bool* cancel) { *cancel = true; });
}

void frmLibrary::readInputs()
{
    const Panels::basPanels::BusyPointer wait;
    Platform::guardLoadStep(
        "prepare the library window", "the window opens with what was loaded", [&] {
            showIcon(kLibraryIcon);
            flattenCombos({m_libraryBox, m_collectionBox});
            fillLibraries();
            m_collectionBox->clear();
            m_grid->AddColumn(kLibraryPictureColumn, text(7008));
            // This column and the next have no heading. They store where a row's picture comes
            // from, and rowSelected and confirm read them back.
            m_grid->AddColumn(kLibraryFileColumn, QString(), 0, -1, -1, false);
            m_grid->AddColumn(kLibraryFolderColumn, QString(), 0, -1, -1, false);
        });
    m_okAllowed = false;
    // All steps stay hidden until the first showEvent shows step 0.
    for (int step = 0; step < 3; ++step)
        stepPanel(step)->hide();
}

void frmLibrary::fillLibraries()
{
    m_libraryBox->clear();
    m_libraryPaths.clear();
    const QString all = text(21010);
    m_libraryBox->addItem(all);
    m_libraryPaths << all;
    kvcmnfnc::Cmn cmn;
    const int width = m_libraryBox->width() - kComboMargin;
    if (TW3Lib::Libraries* libraries = pictureLibraries(library())) {
        for (TW3Lib::Library* folder : libraryObjectsOf<TW3Lib::Library>(libraries->NewEnum())) {
            m_libraryBox->addItem(cmn.CompactPath(
                folder->Path(), QVariant::fromValue<QObject*>(m_libraryBox), width));
            m_libraryPaths << folder->Path();
        }
    }
    m_libraryBox->setCurrentIndex(-1); // Next waits for a choice
}

void frmLibrary::showEvent(QShowEvent* event)
{
    RecipeWizardFrame::showEvent(event);
    // A window can be shown more than once. Later shows keep the step the user had reached.
    if (m_shown)
        return;
    m_shown = true;
    centreAndWatchKeys();
    showStep(0);
}

void frmLibrary::showStep(int step)
{
    // This is worked out first because setNavButtons passes it on to the OK button. It is true
    // only on the list step with a row selected.
    m_okAllowed = step == 2 && m_grid->SelectedRow() > 0;
    showStepPanel(step);
    setStepTitles(step);
    setNavButtons(step);
}

void frmLibrary::setStepTitles(int step)
{
    static const std::array<std::pair<int, int>, 3> titles{
        {{21001, 21002}, {3072, 21012}, {30046, 21013}}};
    // The titles come before the window title, which is put together from the title label's new
    // text.
    setTitles(titles.at(step).first, titles.at(step).second);
    if (step == 0 && m_buttons[Next]->Enabled())
        m_buttons[Next]->setFocus();
    if (step == 2 && m_buttons[OK]->Enabled())
        m_buttons[OK]->setFocus();
    setWindowTitle(titleLabel()->text() + QStringLiteral(" - ") + text(21000));
}

void frmLibrary::setNavButtons(int step)
{
    m_buttons[Back]->setEnabledProperty(step != 0);
    m_buttons[Next]->setEnabledProperty(step != 2);
    m_buttons[OK]->setEnabledProperty(m_okAllowed);
    // On the first step the Next state set above is only provisional. chooseFind sets it again
    // from the library choice or the keywords. With browsing it also refills the collection box,
    // so a collection chosen earlier is lost on coming back to this step.
    if (step == 0)
        chooseFind(m_browse->isChecked());
}

void frmLibrary::chooseFind(bool browse)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_libraryLabel, m_libraryBox,
                                                            m_collectionLabel, m_collectionBox})
        control->setEnabled(browse);
    m_searchLabel->setEnabled(!browse);
    m_keywords->setEnabled(!browse);
    QPalette colours = m_keywords->palette();
    // The keyword box takes the button colour while browsing, so that it looks as inactive as it
    // is.
    colours.setColor(QPalette::Base, palette().color(browse ? QPalette::Button : QPalette::Base));
    m_keywords->setPalette(colours);
    if (browse) {
        m_libraryBox->setFocus();
        libraryChosen();
    } else {
        m_keywords->setFocus();
        keywordsChanged();
    }
}

void frmLibrary::libraryChosen()
{
    Platform::guardCommand("libraryChosen", "the command ends where it failed", [&] {
        m_collectionBox->clear();
        m_fileNames.clear();
        const QString all = text(21011);
        m_collectionBox->addItem(all);
        m_fileNames << all;
        const int line = m_libraryBox->currentIndex();
        TW3Lib::Libraries* libraries = pictureLibraries(library());
        if (line > 0 && libraries) {
            kvcmnfnc::Cmn cmn;
            const int width = m_collectionBox->width() - kComboMargin;
            TW3Lib::Library* folder = libraries->Item(m_libraryPaths.at(line));
            for (TW3Lib::File* file : libraryObjectsOf<TW3Lib::File>(folder->NewEnum())) {
                m_collectionBox->addItem(cmn.CompactPath(
                    file->Filename(), QVariant::fromValue<QObject*>(m_collectionBox), width));
                m_fileNames << file->Filename();
            }
        }
        m_collectionBox->setCurrentIndex(-1);
        m_preview->clear();
        m_buttons[Next]->setEnabledProperty(line >= 0);
    });
}

void frmLibrary::keywordsChanged()
{
    // Blanks alone do not count as keywords.
    m_buttons[Next]->setEnabledProperty(!m_keywords->text().trimmed().isEmpty());
}

void frmLibrary::clicked(Button which)
{
    try {
        switch (which) {
        case Help:
            showHelp(kLibraryHelpContexts.at(currentStep()));
            break;
        case Cancel:
            cancelOrStop();
            break;
        case Back:
            // Back leads from the list straight to the choices, because the search step has
            // nothing to enter.
            showStep(0);
            break;
        case Next:
            // The search step is shown first, so that it is visible while searchFile runs.
            // searchFile returns only when the search is over.
            showStep(1);
            searchFile();
            break;
        case OK:
            confirm();
            break;
        }
    } catch (const std::exception& failure) {
        // A KvError carries its own description as a QString. Other exceptions offer only what(),
        // which is read in the local 8-bit encoding.
        const auto* error = dynamic_cast<const KvError*>(&failure);
        services()
            .titled(windowTitle())
            .tellText(error ? error->description() : QString::fromLocal8Bit(failure.what()),
                      Panels::PanelServices::Icon::Critical);
    }
}

void frmLibrary::cancelOrStop()
{
    // During a search this call comes from inside searchFile's own loop, so it only leaves a
    // request. Cancel on the list that follows then closes the window.
    if (m_searching)
        m_stop = true; // the search ends after its current row and the list shows
    else
        reject();
}

void frmLibrary::confirm()
{
    ::Parameters* bag = parameters();
    // The bag is emptied before the row is checked, so a cancelled confirm leaves neither the
    // inputs nor an old answer in it.
    if (bag)
        bag->Clear();
    const int row = m_grid->SelectedRow();
    if (!bag || row <= 0) {
        reject();
        return;
    }
    // "Index" is the picture's id, which addPictureRows stored as item data, and not the row
    // number in the grid.
    bag->Add(QStringLiteral("Index"), m_grid->CellItemData(row, kLibraryPictureColumn));
    bag->Add(QStringLiteral("File"), Vb::CStr(m_grid->CellText(row, kLibraryFileColumn)));
    bag->Add(QStringLiteral("Library"), Vb::CStr(m_grid->CellText(row, kLibraryFolderColumn)));
    bag->Add(QStringLiteral("Name"), Vb::CStr(m_grid->CellText(row, kLibraryPictureColumn)));
    accept();
}

void frmLibrary::searchFile()
{
    const Platform::LifeGuard guard(this);
    // Pending events run here, which lets the search step be painted. They may also destroy the
    // window, and then nothing of it may be touched.
    if (!guard.yield())
        return;
    const Panels::basPanels::BusyPointer wait;
    const bool playing = playSearchClip(m_animation);
    // Events are handled during the search, so an enabled Next could start a second search inside
    // this one, by click or by Enter.
    m_buttons[Back]->setEnabledProperty(false);
    m_buttons[Next]->setEnabledProperty(false);
    m_stop = false;
    m_searching = true;
    // The grid is not redrawn while it fills. Redraw is switched on again below, after a failed or
    // stopped search too.
    m_grid->setRedraw(false);
    m_grid->Clear();
    try {
        const int line = m_libraryBox->currentIndex();
        TW3Lib::Libraries* libraries = pictureLibraries(library());
        if (m_browse->isChecked() && line > 0 && libraries) {
            const QString path = m_libraryPaths.at(line);
            TW3Lib::Library* folder = libraries->Item(path);
            const int collection = m_collectionBox->currentIndex();
            // Both 0 and -1 stand for all collections of the library.
            if (collection <= 0) {
                for (TW3Lib::File* file : libraryObjectsOf<TW3Lib::File>(folder->NewEnum())) {
                    // False means that the search was stopped or the window is gone, so no further
                    // file is tried.
                    if (!addPictureRows(path, file, true))
                        break;
                }
            } else {
                TW3Lib::File* file = folder->File(m_fileNames.at(collection));
                addPictureRows(path, file, true);
            }
        } else {
            searchEveryLibrary(m_browse->isChecked());
        }
    } catch (const std::exception& failure) {
        const auto* error = dynamic_cast<const KvError*>(&failure);
        services()
            .titled(windowTitle())
            .tellText(QStringLiteral("SearchFile(): ") +
                          (error ? error->description() : QString::fromLocal8Bit(failure.what())),
                      Panels::PanelServices::Icon::None);
    }
    // The window may have been destroyed during the search, so this test comes before the members
    // below are used.
    if (!guard.alive())
        return;
    if (playing)
        m_animation->Stop();
    m_grid->setRedraw(true);
    m_searching = false;
    // The list appears after a stop or an error as well, with the rows found up to then.
    showStep(2);
}

void frmLibrary::searchEveryLibrary(bool browsing)
{
    TW3Lib::Libraries* libraries = pictureLibraries(library());
    if (!libraries)
        return;
    // Taken once, so all files are searched with the same words.
    const QString keywords = m_keywords->text();
    for (TW3Lib::Library* folder : libraryObjectsOf<TW3Lib::Library>(libraries->NewEnum())) {
        for (TW3Lib::File* file : libraryObjectsOf<TW3Lib::File>(folder->NewEnum())) {
            // Returning leaves both loops at once, where a break would go on with the next
            // library.
            if (!addPictureRows(folder->Path(), file, browsing, keywords))
                return;
        }
    }
}

bool frmLibrary::addPictureRows(const QString& folder, TW3Lib::File* file, bool browsing,
                                const QString& keywords)
{
    const Platform::LifeGuard guard(this);
    const QString fileName = file->Filename();
    // Called for each picture found. A false result asks for the end of the walk, either because a
    // stop was requested before this row or because the window went away while events were
    // handled.
    const auto addRow = [&](qint32 id, const QVariant& name) {
        if (m_stop)
            return false;
        const int row = m_grid->AddRow();
        m_grid->setCellText(row, kLibraryPictureColumn, name);
        m_grid->setCellItemData(row, kLibraryPictureColumn, id);
        m_grid->setCellText(row, kLibraryFileColumn, fileName);
        m_grid->setCellText(row, kLibraryFolderColumn, folder);
        return guard.yield(); // Cancel and Esc are seen here
    };
    TW3Lib::forEachPicture(file, browsing, keywords, addRow);
    // The guard is asked first because m_stop is a member and must not be read once the window is
    // gone.
    return guard.alive() && !m_stop;
}

void frmLibrary::rowSelected(int row)
{
    if (row <= 0)
        return;
    Platform::guardCommand("preview the chosen picture", "the previous preview stays", [&] {
        TW3Lib::Libraries* libraries = pictureLibraries(library());
        if (!libraries)
            return;
        TW3Lib::Library* folder =
            libraries->Item(Vb::CStr(m_grid->CellText(row, kLibraryFolderColumn)));
        TW3Lib::File* file = folder->File(Vb::CStr(m_grid->CellText(row, kLibraryFileColumn)));
        const QVariant picture =
            file->GetPicture(m_grid->CellItemData(row, kLibraryPictureColumn), true);
        // If the result is not a pixmap, the earlier preview stays, but the row can still be
        // confirmed.
        if (picture.canConvert<QPixmap>())
            m_preview->setPixmap(picture.value<QPixmap>());
        // This is reached only if the lookups above did not throw.
        m_okAllowed = true;
        m_buttons[OK]->setEnabledProperty(true);
    });
}

// Returns true for keys it has dealt with, even when nothing happened, so that they do not reach
// the focused control or the dialog's own handling of Esc and Enter.
bool frmLibrary::handleKey(int key)
{
    if (key == Qt::Key_Escape) {
        if (m_searching)
            m_stop = true;
        else if (m_buttons[Cancel]->Enabled())
            reject();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Next is disabled during a search and on the list, where Enter is taken without effect.
        if (m_buttons[Next]->Enabled())
            clicked(Next);
        return true; // one Enter starts one search, also in the keyword box
    }
    return false;
}

bool frmLibrary::eventFilter(QObject* watched, QEvent* event)
{
    // An open popup, such as the list of a combo box, needs Enter and Esc for itself, so its keys
    // are passed on.
    if (event->type() == QEvent::KeyPress && !PopupKeys::isForPopup(watched) &&
        handleKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return RecipeWizardFrame::eventFilter(watched, event);
}

void frmLibrary::closeEvent(QCloseEvent* event)
{
    if (m_searching && m_buttons[Cancel]->Enabled())
        m_stop = true; // the search ends before the window goes
    RecipeWizardFrame::closeEvent(event);
}
