/*
 * Lets the user write one step on a first page and gather its media files in a grid on a second,
 * both pages sharing one area of the window. readInputs resolves the technique and, in edit mode,
 * the step, and fills both pages from it. From then on the text box and the grid hold the working
 * state, and evaluateButtons sets the buttons from them after a change. Nothing reaches the
 * technique or the step until storeValues copies text and links across and puts the step in the
 * bag.
 */
#include "frmAddTechniqueStep.h"

#include "basMealPlans.h"

#include <DesignedControls.h>
#include <Dialogs.h>
#include <FlatButton.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <RecordMode.h>
#include <Technique.h>
#include <TechniqueItems.h>
#include <VbControls.h>
#include <basPanels.h>
#include <vbalGrid.h>

#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <stdexcept>

using kvcmctl1::FlatButton;
using Panels::DesignedControls::place;

namespace {

constexpr qint32 kStepCaptionText = 9432;
constexpr qint32 kStepDetailsHelp = 2056;
constexpr qint32 kStepLinksHelp = 2057;
constexpr int kStepPathEllipsis = 0x4000;
const QRect kStepPageArea(8, 64, 424, 206);

// The six entries of the media filter; the formats Qt opens join the Windows ones.
struct StepFilterEntry
{
    qint32 textId;
    const char* patterns;
};

// mediaFilter emits the entries in this order. A new format usually belongs in two of them: the
// first, which gathers the patterns of the four media entries after it, and the entry of its own
// kind.
const StepFilterEntry kStepFilterEntries[] = {
    {9436, "*.bmp;*.dib;*.gif;*.jpg;*.wmf;*.emf;*.mpeg;*.mpg;*.m1v;*.mp2;*.mpa;*.mpe;*.avi;*.wmv;"
           "*.wav;*.wnd;*.au;*.aif;*.aifc;*.aiff;*.wma;*.mp3;*.asf;*.wm;*.wma;*.wmv;*.wmd;*.png;"
           "*.jpeg;*.webp;*.mp4;*.mkv;*.webm;*.ogg;*.flac"},
    {9535, "*.bmp;*.dib;*.gif;*.jpg;*.wmf;*.emf;*.png;*.jpeg;*.webp"},
    {9430, "*.mpeg;*.mpg;*.m1v;*.mp2;*.mpa;*.mpe;*.avi;*.wmv;*.mp4;*.mkv;*.webm"},
    {9431, "*.wav;*.wnd;*.au;*.aif;*.aifc;*.aiff;*.wma;*.mp3;*.ogg;*.flac"},
    {9437, "*.asf;*.wm;*.wma;*.wmv;*.wmd"},
    {9541, "*.*"},
};

} // namespace

frmAddTechniqueStep::frmAddTechniqueStep(QWidget* parent)
    : Panels::DialogFrame(basMealPlans::Library(), kStepDetailsHelp, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(12, 8, 416, 17), 9433)),
      m_lblTitleDesc(place<QLabel>(this, "lblTitleDesc", QRect(24, 28, 404, 30), 9426))
{
    VbControls::setTag(this, QStringLiteral("2700"));
    QFont bold = m_lblTitle->font();
    bold.setBold(true);
    m_lblTitle->setFont(bold);
    m_lblTitleDesc->setWordWrap(true);
    // buildPages creates m_txtNotes, so it has to run before the last connection in this
    // constructor uses that box.
    buildPages();
    helpButton()->setGeometry(8, 284, 77, 21);
    cancelButton()->setGeometry(96, 284, 77, 21);
    m_cmdPrevious = place<FlatButton>(this, "cmdPrevious", QRect(184, 284, 77, 21), 30012);
    m_cmdNext = place<FlatButton>(this, "cmdNext", QRect(266, 284, 77, 21), 30013);
    okButton()->setGeometry(355, 284, 77, 21);
    okButton()->setCaption(services().text(1029));
    m_cmdPrevious->setEnabledProperty(false);
    okButton()->setEnabledProperty(false);
    fixSize(440, 313);
    connect(m_cmdNext, &FlatButton::Click, this, &frmAddTechniqueStep::showLinksPage);
    connect(m_cmdPrevious, &FlatButton::Click, this, &frmAddTechniqueStep::showDetailsPage);
    connect(m_txtNotes, &QPlainTextEdit::textChanged, this, &frmAddTechniqueStep::evaluateButtons);
}

// The controls are children of their page widget, so hiding or showing a page carries them along.
// The links page lies on the same rectangle as the details page and starts hidden.
void frmAddTechniqueStep::buildPages()
{
    m_pbxDetails = place<QWidget>(this, "pbxDetails", kStepPageArea);
    place<QLabel>(m_pbxDetails, "lblNotes", QRect(0, 0, 200, 15), 15261);
    m_txtNotes = place<QPlainTextEdit>(m_pbxDetails, "txtNotes", QRect(0, 20, 424, 186));
    m_txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_pbxLinks = place<QWidget>(this, "pbxLinks", kStepPageArea);
    m_pbxLinks->hide();
    place<QLabel>(m_pbxLinks, "lblMedia", QRect(0, 0, 200, 15), 9435);
    m_grdLinks = place<vbalGrid>(m_pbxLinks, "grdLinks", QRect(1, 21, 332, 184));
    Panels::basPanels::ApplyLineGridLook(m_grdLinks, 17);
    m_grdLinks->setHeader(false);
    m_grdLinks->setStretchLastColumnToFit(true);
    m_cmdAdd = place<FlatButton>(m_pbxLinks, "cmdAdd", QRect(344, 20, 80, 21), 1029);
    m_cmdRemove = place<FlatButton>(m_pbxLinks, "cmdRemove", QRect(344, 48, 80, 21), 1032);
    m_cmdRemoveAll = place<FlatButton>(m_pbxLinks, "cmdRemoveAll", QRect(344, 76, 80, 21), 1033);
    m_cmdRemove->setEnabledProperty(false);
    m_cmdRemoveAll->setEnabledProperty(false);
    // Links change only through the buttons.
    connect(m_grdLinks, &vbalGrid::RequestEdit, this,
            [](int, int, int, bool* cancel) { *cancel = true; });
    connect(m_grdLinks, &vbalGrid::SelectionChange, this, [this](int, int) { evaluateButtons(); });
    connect(m_cmdAdd, &FlatButton::Click, this, &frmAddTechniqueStep::chooseLink);
    connect(m_cmdRemove, &FlatButton::Click, this, &frmAddTechniqueStep::removeSelectedLinks);
    connect(m_cmdRemoveAll, &FlatButton::Click, this, &frmAddTechniqueStep::removeAllLinks);
}

// "Technique" is needed in both modes and "Text" (the step) in edit mode; without them the
// window ends unseen, as cancelled.
void frmAddTechniqueStep::readInputs()
{
    m_grdLinks->setRedraw(false);
    m_grdLinks->Clear(true);
    m_grdLinks->AddColumn(QStringLiteral("Link"), services().text(9424));
    m_grdLinks->setRedraw(true);
    ::Parameters* bag = parameters();
    // A null object and an object of another class both come out of the cast as null, so the one
    // test below covers them.
    m_technique = bag ? qobject_cast<TW3Lib::Technique*>(
                            bag->valueOr(QStringLiteral("Technique")).value<QObject*>())
                      : nullptr;
    if (!m_technique)
        throw std::runtime_error("the step dialog needs \"Technique\"");
    setWindowTitle(services().text(kStepCaptionText));
    if (RecordMode() == Panels::RecordEdit) {
        okButton()->setCaption(services().text(1037));
        m_step = qobject_cast<TW3Lib::TechniqueItem*>(
            bag->valueOr(QStringLiteral("Text")).value<QObject*>());
        if (!m_step)
            throw std::runtime_error("the step dialog needs \"Text\" to edit");
        m_txtNotes->setPlainText(m_step->Text());
        // Stored links go in without the file check addLink makes, so a link whose file is gone
        // stays listed and is kept on OK.
        for (const QString& link : m_step->Links())
            m_grdLinks->CellDetails(m_grdLinks->AddRow(), 1, link, kStepPathEllipsis);
    } else {
        okButton()->setCaption(services().text(1029));
    }
    // Filling the text box already ran evaluateButtons through textChanged, but before the links
    // were added; this call takes them into account.
    evaluateButtons();
}

void frmAddTechniqueStep::activated()
{
    // The text box takes the focus only while its page is showing, so an activation on the links
    // page leaves the focus where it is.
    if (m_pbxDetails->isVisible())
        m_txtNotes->setFocus();
    evaluateButtons();
}

void frmAddTechniqueStep::showLinksPage()
{
    m_pbxDetails->hide();
    m_pbxLinks->show();
    m_pbxLinks->raise();
    m_cmdNext->setEnabledProperty(false);
    m_cmdPrevious->setEnabledProperty(true);
    m_lblTitle->setText(services().text(9434));
    m_lblTitleDesc->setText(services().text(9427));
    // The window title is built from the label, so the label must get its new text first.
    setWindowTitle(services().text(kStepCaptionText) + QStringLiteral(" - ") + m_lblTitle->text());
    setHelpContextId(kStepLinksHelp);
    m_cmdAdd->setFocus();
}

void frmAddTechniqueStep::showDetailsPage()
{
    m_pbxLinks->hide();
    m_pbxDetails->show();
    m_pbxDetails->raise();
    m_cmdPrevious->setEnabledProperty(false);
    m_cmdNext->setEnabledProperty(true);
    m_lblTitle->setText(services().text(9433));
    m_lblTitleDesc->setText(services().text(9426));
    setWindowTitle(services().text(kStepCaptionText) + QStringLiteral(" - ") + m_lblTitle->text());
    setHelpContextId(kStepDetailsHelp);
    m_txtNotes->setFocus();
}

// Each entry gives its label, a NUL, its patterns and another NUL, so the last one adds its label,
// NUL, "*.*" and NUL. The labels come through a callback because a static method has no dialog
// whose services() it could ask.
QString frmAddTechniqueStep::mediaFilter(const std::function<QString(qint32)>& text)
{
    const QChar nul(0);
    QString filter;
    for (const StepFilterEntry& entry : kStepFilterEntries)
        filter += text(entry.textId) + nul + QLatin1String(entry.patterns) + nul;
    return filter;
}

// The first pick starts in the documents folder, each later one where the last file was.
void frmAddTechniqueStep::chooseLink()
{
    if (m_startFolder.isEmpty())
        m_startFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    kvcmnfnc::Dialogs dialogs;
    dialogs.setTitle(services().text(11082));
    dialogs.setInitialDir(m_startFolder);
    dialogs.setFilter(mediaFilter([this](qint32 id) { return services().text(id); }));
    // The window can be destroyed while the file dialog is open, so after ShowOpen no member may
    // be touched until the guard says the window is still alive.
    const Platform::LifeGuard guard(this);
    const QString chosen = dialogs.ShowOpen(QVariant::fromValue<QObject*>(this));
    if (!guard.alive() || chosen.isEmpty())
        return;
    addLink(chosen);
}

void frmAddTechniqueStep::addLink(const QString& path)
{
    const QFileInfo file(path);
    if (file.isFile()) {
        QString folder = file.absolutePath();
        // absolutePath gives "/media/steps" for a file in that folder but "/" for one in the root,
        // so the slash is added only where it is missing.
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        m_startFolder = folder;
        m_grdLinks->CellDetails(m_grdLinks->AddRow(), 1, file.absoluteFilePath(),
                                kStepPathEllipsis);
    }
    evaluateButtons();
}

void frmAddTechniqueStep::removeSelectedLinks()
{
    m_grdLinks->setRedraw(false);
    // Rows are removed from the last to the first, since a removal moves the later rows up one
    // place. Counting upward, removing row 2 of 3 would turn row 3 into row 2, and the loop would
    // skip it.
    for (int row = m_grdLinks->Rows(); row >= 1; --row) {
        if (m_grdLinks->CellSelected(row, 1))
            m_grdLinks->RemoveRow(row);
    }
    m_grdLinks->setRedraw(true);
    evaluateButtons();
}

void frmAddTechniqueStep::removeAllLinks()
{
    m_grdLinks->setRedraw(false);
    m_grdLinks->Clear();
    m_grdLinks->setRedraw(true);
    evaluateButtons();
}

void frmAddTechniqueStep::evaluateButtons()
{
    m_cmdRemove->setEnabledProperty(m_grdLinks->SelectedRow() > 0);
    m_cmdRemoveAll->setEnabledProperty(m_grdLinks->Rows() > 0);
    // OK depends on the text alone: a step without links is complete, one whose text is only
    // blanks is not.
    okButton()->setEnabledProperty(!m_txtNotes->toPlainText().trimmed().isEmpty());
}

void frmAddTechniqueStep::storeValues()
{
    ::Parameters* bag = parameters();
    // m_technique is a QPointer and turns null if the technique is destroyed while the dialog is
    // open.
    if (!bag || !m_technique)
        throw std::runtime_error("no technique or no bag for the answer");
    const QString text = m_txtNotes->toPlainText().trimmed();
    if (RecordMode() == Panels::RecordEdit) {
        if (!m_step)
            throw std::runtime_error("the step went away");
        // The old links are dropped before the text changes; the full list from the grid is set
        // further down, in both modes.
        m_step->setLinks({});
        m_step->setText(text);
    } else {
        TW3Lib::TechniqueItems* steps = m_technique->Items();
        m_step = steps ? steps->Add(text) : nullptr;
        if (!m_step)
            throw std::runtime_error("the step could not be added");
    }
    QStringList links;
    for (int row = 1; row <= m_grdLinks->Rows(); ++row)
        links << m_grdLinks->CellText(row, 1).toString();
    m_step->setLinks(links);
    // The answer goes in last, so a throw above leaves the bag as it was.
    bag->ClearAndAdd(QStringLiteral("Text"), QVariant::fromValue<QObject*>(m_step.data()));
}
