/*
 * Asks for the name, value and notes of a link, either new or existing, and passes them through
 * the parameter bag. readInputs fills the fields from the bag, and storeValues replaces the bag's
 * content with the answers. The value lives in two places: m_fullValue holds the whole text, while
 * the field shows a shortened form when the focus is elsewhere. Code that puts a whole value into
 * the field must call valueLeft afterwards, and code that wants the stored value must read
 * m_fullValue, not the field.
 */
#include "frmAddLink.h"

#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "VbControls.h"
#include "basPanels.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <stdexcept>

namespace {

constexpr int kLinkHelp = 1243;
constexpr int kAddCaption = 7306;
constexpr int kAddTitle = 7307;
constexpr int kEditCaption = 7308;
constexpr int kEditTitle = 7309;
constexpr int kTitleTail = 7314;
constexpr int kAddText = 1029;
constexpr int kChangeText = 1037;
constexpr int kChooseFile = 7027;
// Pixels kept free when the value is shortened: a field 345 wide gives the text 335.
constexpr int kValueMargin = 10;

// The filter pairs of the open-file dialog: a description and its patterns.
constexpr std::pair<int, const char*> kFilters[] = {
    {9436, "*.bmp;*.dib;*.gif;*.jpg;*.wmf;*.emf;*.mpeg;*.mpg;*.m1v;*.mp2;*.mpa;*.mpe;*.avi;*.wmv;"
           "*.wav;*.wnd;*.au;*.aif;*.aifc;*.aiff;*.wma;*.mp3;*.asf;*.wm;*.wma;*.wmv;*.wmd"},
    {9535, "*.bmp;*.dib;*.gif;*.jpg;*.wmf;*.emf"},
    {9430, "*.mpeg;*.mpg;*.m1v;*.mp2;*.mpa;*.mpe;*.avi;*.wmv"},
    {9431, "*.wav;*.wnd;*.au;*.aif;*.aifc;*.aiff;*.wma;*.mp3"},
    {9437, "*.asf;*.wm;*.wma;*.wmv;*.wmd"},
    {9541, "*.*"}};

} // namespace

frmAddLink::frmAddLink(QWidget* parent) : CommonDialogFrame(kLinkHelp, parent)
{
    VbControls::setTag(this, QStringLiteral("5055"));
    const auto label = [this](const char* name, int textId, QRect place) {
        auto* made = new QLabel(this);
        made->setObjectName(QLatin1String(name));
        VbControls::setTag(made, QString::number(textId));
        made->setGeometry(place);
        return made;
    };
    m_lblTitle = label("lblTitle", 8120, QRect(8, 8, 497, 37));
    m_lblTitle->setWordWrap(true);
    label("Label1", 11029, QRect(8, 56, 61, 13));
    label("lblName", 7310, QRect(8, 84, 61, 13));
    label("Label2", 15261, QRect(8, 112, 65, 13));
    m_txtName = new QLineEdit(this);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setMaxLength(100);
    m_txtName->setGeometry(76, 52, 429, 21);
    m_txtValue = new QLineEdit(this);
    m_txtValue->setObjectName(QStringLiteral("txtValue"));
    m_txtValue->setMaxLength(255);
    m_txtValue->setGeometry(76, 80, 345, 21);
    // The filter sees the field gain and lose the focus, the moments when whole and shortened text
    // change places.
    m_txtValue->installEventFilter(this);
    m_cmdSelect = new kvcmctl1::FlatButton(this);
    m_cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    VbControls::setTag(m_cmdSelect, QStringLiteral("5045"));
    m_cmdSelect->setGeometry(428, 80, 77, 21);
    m_txtNotes = new QPlainTextEdit(this);
    m_txtNotes->setObjectName(QStringLiteral("txtNotes"));
    m_txtNotes->setGeometry(76, 108, 429, 89);
    helpButton()->setGeometry(8, 208, 77, 21);
    okButton()->setGeometry(344, 208, 77, 21);
    cancelButton()->setGeometry(428, 208, 77, 21);
    okButton()->setEnabledProperty(false);
    fixSize(512, 236);
    connect(m_txtName, &QLineEdit::textChanged, this, &frmAddLink::updateOkButton);
    // textEdited fires for the cook's typing but not for setText, so showing a shortened text
    // never touches m_fullValue here. Emptying the field drops the held value at once, which lets
    // the OK button go grey before the field is left.
    connect(m_txtValue, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.trimmed().isEmpty())
            m_fullValue.clear();
        updateOkButton();
    });
    connect(m_cmdSelect, &kvcmctl1::FlatButton::Click, this, &frmAddLink::selectFile);
}

void frmAddLink::activated()
{
    // Only the first time: back from a file dialog the focus stays where the cook left it.
    if (m_nameFocused)
        return;
    m_nameFocused = true;
    m_txtName->setFocus();
}

void frmAddLink::readInputs()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag");
    // Mode 1 edits the entry in the bag; with any other mode the dialog adds one and the fields
    // are not filled.
    const bool editing = RecordMode() == 1;
    setWindowTitle(services().text(editing ? kEditCaption : kAddCaption));
    m_lblTitle->setText(services().text(editing ? kEditTitle : kAddTitle) + QStringLiteral("\r\n") +
                        services().text(kTitleTail));
    okButton()->setCaption(services().text(editing ? kChangeText : kAddText));
    if (editing) {
        m_txtNotes->setPlainText(bag->valueOr(QStringLiteral("Notes")).toString());
        m_txtValue->setText(bag->valueOr(QStringLiteral("Value")).toString());
        // Takes the value just set as the whole one and shortens the display; without this call
        // m_fullValue would stay empty until the field had been visited.
        valueLeft();
        m_txtName->setText(bag->valueOr(QStringLiteral("Name")).toString());
    }
    updateOkButton();
}

// Needs a name and a value, blanks not counting. Typing does not update m_fullValue, so with no
// value held yet, typed text counts immediately only if IsURL accepts it; other text counts once
// the field is left.
void frmAddLink::updateOkButton()
{
    okButton()->setEnabledProperty(!m_txtName->text().trimmed().isEmpty() &&
                                   (!m_fullValue.trimmed().isEmpty() ||
                                    Panels::basPanels::IsURL(m_txtValue->text().trimmed())));
}

// The field's text becomes the whole value; the field then shows it shortened to fit.
void frmAddLink::valueLeft()
{
    // The field must hold the whole text at this point. A second call without restoring it first
    // would store the shortened text, with its ellipsis, as the value.
    m_fullValue = m_txtValue->text();
    m_txtValue->setText(m_txtValue->fontMetrics().elidedText(m_fullValue, Qt::ElideMiddle,
                                                             m_txtValue->width() - kValueMargin));
    // Shows the start of the text, since setText leaves the cursor at the end.
    m_txtValue->setCursorPosition(0);
    updateOkButton();
}

bool frmAddLink::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtValue && event->type() == QEvent::FocusIn) {
        // Puts the whole value back before the cook edits, so that leaving the field reads a
        // complete text again.
        m_txtValue->setText(m_fullValue);
        m_txtValue->selectAll();
    } else if (watched == m_txtValue && event->type() == QEvent::FocusOut) {
        valueLeft();
    }
    // The event is passed on in both cases, so the field still does its own focus handling.
    return CommonDialogFrame::eventFilter(watched, event);
}

QString frmAddLink::fileFilter() const
{
    QStringList filters;
    // Qt wants the patterns separated by spaces in brackets and the filters joined by two
    // semicolons: "*.bmp;*.dib" becomes "(*.bmp *.dib)" after its description.
    for (const auto& [textId, patterns] : kFilters)
        filters << services().text(textId) + QStringLiteral(" (") +
                       QString::fromLatin1(patterns).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                       QLatin1Char(')');
    return filters.join(QStringLiteral(";;"));
}

void frmAddLink::selectFile()
{
    if (m_lastFolder.isEmpty())
        m_lastFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getOpenFileName(this, services().text(kChooseFile),
                                                      m_lastFolder, fileFilter());
    // A cancelled dialog returns an empty path; then both the value and the remembered folder stay
    // as they were.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    m_lastFolder = QFileInfo(path).absolutePath();
    m_txtValue->setText(path);
    valueLeft();
}

// Enter in the value field confirms what it shows, so a typed value is never lost.
bool frmAddLink::readyToConfirm()
{
    // Enter does not move the focus, so no focus-out event has copied the typed text yet.
    if (m_txtValue->hasFocus())
        m_fullValue = m_txtValue->text();
    return !m_txtName->text().trimmed().isEmpty();
}

void frmAddLink::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag");
    // Clearing removes the values the dialog was opened with, so the bag ends up holding just
    // these three entries.
    bag->Clear();
    bag->Add(QStringLiteral("Name"), m_txtName->text().trimmed());
    // Stores the held value, because the field may be showing the shortened one.
    bag->Add(QStringLiteral("Value"), m_fullValue.trimmed());
    bag->Add(QStringLiteral("Notes"), m_txtNotes->toPlainText().trimmed());
}
