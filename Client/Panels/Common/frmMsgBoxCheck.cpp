/*
 * Shows a message with an icon and one check box, using the parameter bag for both input and
 * output. The constructor fixes the layout; readInputs then takes the texts and the box state in
 * one go, and only when that has worked does it look at the button choice and the icon. Without
 * usable texts the window is skipped and the bag stays as the caller filled it. Both ways out,
 * storeValues and cancelling, end in answer, which replaces the contents of the bag by the box
 * state.
 */
#include "frmMsgBoxCheck.h"

#include "Application.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "Variant.h"
#include "VbControls.h"
#include "basCommon.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <exception>
#include <stdexcept>

namespace {

// The layout in pixels (the design's twips divided by 15).
constexpr QRect kIconBox(8, 8, 48, 48);
constexpr QRect kTextBox(60, 5, 301, 113);
constexpr QRect kTitle(4, 2, 293, 65);
constexpr QRect kReturn(4, 76, 293, 33);
constexpr QRect kOkButton(196, 128, 77, 21);
constexpr QRect kCancelButton(280, 128, 77, 21);
constexpr QSize kWindow(365, 156);
constexpr int kTextGap = 10;

constexpr int kMessageCaption = 5055;
constexpr int kMessageText = 8120;
constexpr int kBeep = 0;

// Accepts 0, 1 and 2, the same numbers stateValue gives back. The throw for other numbers is
// caught in readTexts, so a bad "Value" keeps the window from being shown.
Qt::CheckState checkState(qint16 value)
{
    switch (value) {
    case 0:
        return Qt::Unchecked;
    case 1:
        return Qt::Checked;
    case 2:
        return Qt::PartiallyChecked;
    default:
        throw std::invalid_argument("not a check box state");
    }
}

qint16 stateValue(Qt::CheckState state)
{
    return state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
}

// The standard icons by their system ids; none for any other id.
QStyle::StandardPixmap standardIcon(int iconId, bool& known)
{
    known = true;
    switch (iconId) {
    case 32513:
        return QStyle::SP_MessageBoxCritical;
    case 32514:
        return QStyle::SP_MessageBoxQuestion;
    case 32515:
        return QStyle::SP_MessageBoxWarning;
    case 32516:
        return QStyle::SP_MessageBoxInformation;
    case 32512:
    case 32517:
        return QStyle::SP_DesktopIcon;
    default:
        // SP_CustomBase is only there to return something; the caller must look at known before it
        // uses the result.
        known = false;
        return QStyle::SP_CustomBase;
    }
}

} // namespace

frmMsgBoxCheck::frmMsgBoxCheck(QWidget* parent)
    : CommonDialogFrame(0, parent), m_icon(new QLabel(this)), m_text(new QWidget(this)),
      m_title(new QLabel(m_text)), m_return(new QCheckBox(m_text))
{
    VbControls::setTag(this, QString::number(kMessageCaption));
    m_icon->setObjectName(QStringLiteral("pbxIcon"));
    m_icon->setGeometry(kIconBox);
    m_text->setObjectName(QStringLiteral("pbxText"));
    m_text->setGeometry(kTextBox);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    VbControls::setTag(m_title, QString::number(kMessageText));
    m_title->setGeometry(kTitle);
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_return->setObjectName(QStringLiteral("chkReturn"));
    m_return->setGeometry(kReturn);
    okButton()->setGeometry(kOkButton);
    okButton()->setDefaultButton(false); // Enter is the window's key rule
    cancelButton()->setGeometry(kCancelButton);
    fixSize(kWindow.width(), kWindow.height());
}

void frmMsgBoxCheck::readInputs()
{
    if (!readTexts()) {
        skipShowing(); // the caller reads its own "Value"
        return;
    }
    // The bag exists from here on, because readTexts returns false without one. These reads are
    // outside its try block, so a failed conversion goes on to the caller.
    if (Vb::CBool(parameters()->valueOr(QStringLiteral("HideCancel"), false)))
        hideCancel();
    drawIcon(Vb::CLng(parameters()->Item(QStringLiteral("Icon")).Value()));
    // Needs the icon size drawIcon has just set: an icon 32 pixels wide gives 8 + 32 + 10 = 50 in
    // place of the designed 60. The message and the check box are children of m_text and move with
    // it.
    m_text->move(m_icon->x() + m_icon->width() + kTextGap, m_text->y());
}

bool frmMsgBoxCheck::readTexts()
{
    ::Parameters* bag = parameters();
    if (!bag)
        return false;
    try {
        // The four values are read and converted before the first control is changed, so a failure
        // in one of them leaves the controls as the constructor made them.
        const QString caption = Vb::CStr(bag->Item(QStringLiteral("Caption")).Value());
        const QString title = Vb::CStr(bag->Item(QStringLiteral("Title")).Value());
        const QString returnText = Vb::CStr(bag->Item(QStringLiteral("Return")).Value());
        const Qt::CheckState state =
            checkState(Vb::CInt(bag->Item(QStringLiteral("Value")).Value()));
        setWindowTitle(caption);
        m_title->setText(title);
        m_return->setText(returnText);
        // State 2 turns the box into a three-state one in Qt, so answer can report 2 again.
        m_return->setCheckState(state);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void frmMsgBoxCheck::hideCancel()
{
    cancelButton()->hide();
    // OK takes the place of the hidden button, moving from x 196 to 280.
    okButton()->move(cancelButton()->x(), okButton()->y());
}

void frmMsgBoxCheck::drawIcon(int iconId)
{
    const QSize size = basCommon::IconSize();
    m_icon->resize(size);
    bool known = false;
    const QStyle::StandardPixmap which = standardIcon(iconId, known);
    QPixmap picture(size);
    // An unknown id leaves this empty picture, which still takes up the icon's size beside the
    // text.
    picture.fill(Qt::transparent);
    if (known) {
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, style()->standardIcon(which, nullptr, this).pixmap(size));
    }
    m_icon->setPixmap(picture);
}

void frmMsgBoxCheck::answer()
{
    if (::Parameters* bag = parameters()) {
        bag->Clear();
        bag->Add(QStringLiteral("Value"), QVariant::fromValue(stateValue(m_return->checkState())));
    }
}

void frmMsgBoxCheck::storeValues()
{
    answer();
}

// Cancelling reports the box as well, so a tick made before it still reaches the caller.
void frmMsgBoxCheck::cancelling()
{
    answer();
}

void frmMsgBoxCheck::activated()
{
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(kBeep);
}
