/*
 * Lays out a fixed-size form for a property's name and its multi-line value, and exchanges both
 * with the dialog's parameter bag. readInputs chooses the texts for adding or editing and fills
 * the boxes when editing; storeValues replaces the bag's content with the trimmed answers. The
 * name alone decides whether OK is enabled and whether the dialog may confirm, while a handler on
 * the value box keeps its length within the limit.
 */
#include "frmAddProperty.h"

#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "VbControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <stdexcept>

namespace {

constexpr int kPropertyHelp = 1242;
constexpr int kLongestValue = 255;

} // namespace

frmAddProperty::frmAddProperty(QWidget* parent) : CommonDialogFrame(kPropertyHelp, parent)
{
    VbControls::setTag(this, QStringLiteral("5055"));
    m_lblTitle = new QLabel(this);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    VbControls::setTag(m_lblTitle, QStringLiteral("8120"));
    m_lblTitle->setGeometry(8, 8, 397, 37);
    m_lblTitle->setWordWrap(true);
    auto* nameLabel = new QLabel(this);
    nameLabel->setObjectName(QStringLiteral("Label1"));
    VbControls::setTag(nameLabel, QStringLiteral("11029"));
    nameLabel->setGeometry(8, 56, 61, 13);
    auto* valueLabel = new QLabel(this);
    valueLabel->setObjectName(QStringLiteral("lblName"));
    VbControls::setTag(valueLabel, QStringLiteral("7310"));
    valueLabel->setGeometry(8, 84, 61, 13);
    m_txtName = new QLineEdit(this);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setMaxLength(100);
    m_txtName->setGeometry(76, 52, 329, 21);
    m_txtValue = new QPlainTextEdit(this);
    m_txtValue->setObjectName(QStringLiteral("txtValue"));
    m_txtValue->setGeometry(76, 80, 329, 89);
    helpButton()->setGeometry(8, 180, 77, 21);
    okButton()->setGeometry(244, 180, 77, 21);
    cancelButton()->setGeometry(328, 180, 77, 21);
    fixSize(412, 208);
    connect(m_txtName, &QLineEdit::textChanged, this, &frmAddProperty::updateOkButton);
    // The value holds at most 255 characters, as its column does.
    connect(m_txtValue, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = m_txtValue->toPlainText();
        // QPlainTextEdit has no length limit of its own, so a longer text is cut after it arrives:
        // 300 pasted characters become the first 255. setPlainText raises textChanged again, but
        // that second run finds 255 characters and stops. It also puts the cursor at the start,
        // hence the move to the end.
        if (text.size() > kLongestValue) {
            m_txtValue->setPlainText(text.left(kLongestValue));
            m_txtValue->moveCursor(QTextCursor::End);
        }
    });
}

void frmAddProperty::activated()
{
    // Only the first time: back from a file dialog the focus stays where the cook left it.
    if (m_nameFocused)
        return;
    m_nameFocused = true;
    m_txtName->setFocus();
}

void frmAddProperty::readInputs()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag");
    // Here every mode other than 1 counts as adding.
    const bool editing = RecordMode() == 1;
    setWindowTitle(services().text(editing ? 7303 : 7301));
    m_lblTitle->setText(services().text(editing ? 7304 : 7302));
    okButton()->setCaption(services().text(editing ? 1037 : 1029));
    if (editing) {
        // This passes through the length handler as well, so a longer value from the bag is shown
        // cut.
        m_txtValue->setPlainText(bag->valueOr(QStringLiteral("Value")).toString());
        m_txtName->setText(bag->valueOr(QStringLiteral("Name")).toString());
    }
    // Sets the button from the name box even when adding, where no text was set.
    updateOkButton();
}

void frmAddProperty::updateOkButton()
{
    okButton()->setEnabledProperty(!m_txtName->text().trimmed().isEmpty());
}

bool frmAddProperty::readyToConfirm()
{
    return !m_txtName->text().trimmed().isEmpty();
}

void frmAddProperty::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag");
    bag->Clear();
    bag->Add(QStringLiteral("Name"), m_txtName->text().trimmed());
    // Trimming happens after the limit was applied, so spaces at the ends count towards the 255
    // while typing.
    bag->Add(QStringLiteral("Value"), m_txtValue->toPlainText().trimmed());
}
