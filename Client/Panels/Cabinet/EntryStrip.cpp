/*
 * Runs the strip under a pantry list, which switches between a display of the selected row and a
 * dialog shown in place. A derived strip passes a new dialog to showForm; accepting or rejecting
 * it brings the display back and then signals the panel. The dialog's visibility is what counts as
 * editing, so no separate flag has to be kept in step. Each resize lays out the buttons, the
 * title, the display and the current dialog again.
 */
#include "EntryStrip.h"

#include "DesignedControls.h"
#include "DialogFrame.h"
#include "PanelServices.h"
#include "StripRows.h"

#include <FlatButton.h>

#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace {

using Panels::DesignedControls::place;

constexpr int kButtonsLeft = 6;
constexpr int kButtonsPitch = 82;
constexpr int kTitleWidth = 300;
constexpr int kTitleHeight = 28;
// The strip's back colour (&HEFF7F7) and its frame in the workspace colour.
const QColor kStripColour(0xF7, 0xF7, 0xEF);
const QColor kFrameColour(0xAB, 0xAB, 0xAB);

} // namespace

namespace pnlCabinet {

EntryStrip::EntryStrip(Panels::LibraryContext& library, qint32 titleId, int stripHeight,
                       QWidget* parent)
    : QFrame(parent), m_library(library), m_titleId(titleId), m_height(stripHeight),
      m_cmdFormNew(place<kvcmctl1::FlatButton>(this, "cmdFormNew", QRect(), 11022)),
      m_cmdFormEdit(place<kvcmctl1::FlatButton>(this, "cmdFormEdit", QRect(), 11023)),
      m_cmdFormDelete(place<kvcmctl1::FlatButton>(this, "cmdFormDelete", QRect(), 7011)),
      m_display(new QWidget(this)),
      m_lblFormTitle(place<QLabel>(m_display, "lblFormTitle", QRect(0, 2, kTitleWidth, 24)))
{
    setObjectName(QStringLiteral("pbxForm"));
    setAutoFillBackground(true);
    QPalette strip = palette();
    strip.setColor(QPalette::Window, kStripColour);
    setPalette(strip);
    m_display->setObjectName(QStringLiteral("pbxFormDisplay"));
    QFont title = m_lblFormTitle->font();
    title.setPointSizeF(15.75);
    title.setBold(true);
    m_lblFormTitle->setFont(title);
    m_lblFormTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblFormTitle->setStyleSheet(QStringLiteral("color: #c0c0c0"));
    const Panels::PanelServices services(library, this);
    for (kvcmctl1::FlatButton* button : {m_cmdFormNew, m_cmdFormEdit, m_cmdFormDelete})
        button->setCaption(services.text(VbControls::tag(button).toInt()));
    // No row is shown yet, so Edit and Remove start disabled.
    setRowShown(false);
    // The display was created after the buttons and so lies above them; without raising them it
    // would cover them and take their clicks.
    for (kvcmctl1::FlatButton* button : {m_cmdFormNew, m_cmdFormEdit, m_cmdFormDelete})
        button->raise();
    connect(m_cmdFormNew, &kvcmctl1::FlatButton::Click, this, &EntryStrip::newClicked);
    connect(m_cmdFormEdit, &kvcmctl1::FlatButton::Click, this, &EntryStrip::editClicked);
    connect(m_cmdFormDelete, &kvcmctl1::FlatButton::Click, this, &EntryStrip::deleteClicked);
}

EntryStrip::~EntryStrip() = default;

bool EntryStrip::IsEditing() const
{
    return m_form && m_form->isVisible();
}

void EntryStrip::close()
{
    if (IsEditing())
        m_form->cancel();
}

void EntryStrip::setRowShown(bool shown)
{
    // Edit follows the row even during an entry, while Remove also needs the entry to be over.
    // Edit's state thereby remembers whether a row is shown, and showEntry reads it back when the
    // entry ends.
    m_cmdFormEdit->setEnabledProperty(shown);
    m_cmdFormDelete->setEnabledProperty(shown && !IsEditing());
}

// A fresh form per entry: a dialog keeps what it read for one answer only.
void EntryStrip::showFormIn(Panels::DialogFrame* form, std::function<void(const QSize&)> layOutForm)
{
    // Deletion is deferred because the old form may still be sending the very signal that led to
    // this call.
    if (m_form)
        m_form->deleteLater();
    m_form = form;
    m_layOutForm = std::move(layOutForm);
    // The display is back before the panel hears of the answer, so a handler finds the strip in
    // its display state.
    connect(form, &QDialog::accepted, this, [this] {
        showEntry(false);
        Q_EMIT answered();
    });
    connect(form, &QDialog::rejected, this, [this] {
        showEntry(false);
        Q_EMIT cancelled();
    });
    form->setGeometry(room());
    m_layOutForm(room().size());
    form->ShowInPlace();
    // The strip's buttons stand over the form's empty corner.
    for (kvcmctl1::FlatButton* button : {m_cmdFormNew, m_cmdFormEdit, m_cmdFormDelete})
        button->raise();
    // Visibility is asked again rather than assumed: a form that is already closed when
    // ShowInPlace returns must not leave the display hidden.
    showEntry(m_form && m_form->isVisible());
}

void EntryStrip::showEntry(bool editing)
{
    m_display->setVisible(!editing);
    // Removing waits for the entry under way.
    m_cmdFormDelete->setEnabledProperty(!editing && m_cmdFormEdit->Enabled());
    Q_EMIT editingChanged();
}

QRect EntryStrip::room() const
{
    return rect();
}

// The title is read here: the language file is set after the panel is built.
void EntryStrip::layOutRoom()
{
    const QRect place = room();
    // The buttons share the bottom line with OK and Cancel.
    QRect button = StripRows::cancelButton(place.size());
    // Only the left edge changes; height and line come from the Cancel button. The three buttons
    // then start at 6, 88 and 170.
    button.moveLeft(kButtonsLeft);
    for (kvcmctl1::FlatButton* command : {m_cmdFormNew, m_cmdFormEdit, m_cmdFormDelete}) {
        command->setGeometry(button);
        button.translate(kButtonsPitch, 0);
    }
    m_display->setGeometry(place);
    m_lblFormTitle->setText(Panels::PanelServices(m_library, this).text(m_titleId));
    // The title takes its text width plus 4, up to 300: a text of 120 gives 124, one of 400 is cut
    // to 300. The left edge is counted back from the right, so the title keeps its right margin.
    const int titleWidth = std::min(kTitleWidth, m_lblFormTitle->sizeHint().width() + 4);
    m_lblFormTitle->setGeometry(place.width() - StripRows::kEdge - titleWidth, 2, titleWidth,
                                kTitleHeight);
    layOutDisplay(place.size());
    // The layout function holds a bare pointer to the form, so it may run only while the guarded
    // pointer shows that the form still exists.
    if (m_form) {
        m_form->setGeometry(place);
        m_layOutForm(place.size());
    }
}

void EntryStrip::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    layOutRoom();
}

// A one-pixel frame on the strip's outermost pixels.
void EntryStrip::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(kFrameColour);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height. Without the
    // reduction the right and bottom lines would fall outside the strip and be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace pnlCabinet
