/*
 * Shows the selected pantry item as labels, or the stock dialog in their place. open() builds a
 * new dialog inside the strip and connects both ways it can end; each brings the labels back
 * before the strip emits answered() or cancelled(). Whether an entry is running is read from the
 * dialog's visibility, so preferredHeight() and IsEditing() need no flag of their own.
 */
#include "CabinetEntryStrip.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "PanelServices.h"
#include "Parameters.h"
#include "frmAddIngredient.h"

#include <CabinetItem.h>
#include <Ingredient.h>
#include <Location.h>
#include <Variant.h>

#include <QDateTime>
#include <QLabel>
#include <QLocale>

namespace {

using Panels::DesignedControls::place;

constexpr int kStripTitleHeight = 28;
// The lower label row ends at y = 46 + 14 = 60, so 64 holds the whole display state.
constexpr int kStripDisplayHeight = 64;
constexpr int kStripFormWidth = 324;
constexpr int kStripFormHeight = 307;

// Drops the time of day. A null or unreadable value gives an empty string, which blanks the label.
QString shortDate(const QVariant& value)
{
    const QDateTime date = value.toDateTime();
    return date.isValid() ? QLocale::system().toString(date.date(), QLocale::ShortFormat)
                          : QString();
}

} // namespace

namespace pnlCabinet {

CabinetEntryStrip::CabinetEntryStrip(Panels::LibraryContext& library, QWidget* parent)
    : QFrame(parent), m_library(library),
      m_lblFormTitle(place<QLabel>(this, "lblFormTitle", QRect(8, 2, 300, 24))),
      m_lnkIngredient(place<QLabel>(this, "lnkIngredient", QRect(8, kStripTitleHeight, 300, 16))),
      m_lblLocation(place<QLabel>(this, "lblLocation", QRect(8, 46, 200, 14))),
      m_lblPurDate(place<QLabel>(this, "lblPurDate", QRect(216, 46, 120, 14))),
      m_lblExpDate(place<QLabel>(this, "lblExpDate", QRect(344, 46, 120, 14)))
{
    setObjectName(QStringLiteral("pbxForm"));
    setFrameShape(QFrame::Box);
    // A child widget paints its palette's Window colour only with this set.
    setAutoFillBackground(true);
    QPalette strip = palette();
    strip.setColor(QPalette::Window, QColor(0xF7, 0xF7, 0xEF));
    setPalette(strip);
    const Panels::PanelServices services(library, this);
    m_lblFormTitle->setText(services.text(4168));
    QFont title = m_lblFormTitle->font();
    title.setPointSizeF(15.75);
    title.setBold(true);
    m_lblFormTitle->setFont(title);
    m_lblFormTitle->setStyleSheet(QStringLiteral("color: grey"));
    m_lnkIngredient->setTextFormat(Qt::RichText);
    connect(m_lnkIngredient, &QLabel::linkActivated, this, &CabinetEntryStrip::goToClicked);
}

CabinetEntryStrip::~CabinetEntryStrip() = default;

// A fresh form per entry: the dialog keeps what it read for one answer only.
void CabinetEntryStrip::open(Parameters* bag, int recordMode)
{
    // Deletion waits for the event loop, so open() may run from a slot that the old form's own
    // signal called.
    if (m_form)
        m_form->deleteLater();
    m_form = new frmAddIngredient(this);
    m_form->setRecordMode(recordMode);
    m_form->setParameters(bag);
    m_form->move(0, kStripTitleHeight);
    // The labels return first, so whoever handles answered() finds the strip in its display state.
    connect(m_form, &QDialog::accepted, this, [this] {
        showEntry(false);
        Q_EMIT answered();
    });
    connect(m_form, &QDialog::rejected, this, [this] {
        showEntry(false);
        Q_EMIT cancelled();
    });
    // Visibility is read again after this call, so a form that did not stay open leaves the labels
    // showing.
    m_form->ShowInPlace();
    // The strip grows to the form once it shows.
    showEntry(m_form && m_form->isVisible());
}

void CabinetEntryStrip::close()
{
    if (m_form && m_form->isVisible())
        m_form->cancel();
}

bool CabinetEntryStrip::IsEditing() const
{
    return m_form && m_form->isVisible();
}

// Switches the labels only, never the form, and the title stays in both states. The signal goes
// out on each call, as preferredHeight() may have changed.
void CabinetEntryStrip::showEntry(bool editing)
{
    for (QLabel* label : {m_lnkIngredient, m_lblLocation, m_lblPurDate, m_lblExpDate})
        label->setVisible(!editing);
    Q_EMIT editingChanged();
}

void CabinetEntryStrip::showItem(TW3Lib::CabinetItem* item)
{
    TW3Lib::Ingredient* ingredient = item ? item->Ingredient() : nullptr;
    TW3Lib::Location* location = item ? item->Location() : nullptr;
    // The label renders rich text, so a name holding "<" or "&" must be escaped to appear as
    // written.
    m_lnkIngredient->setText(ingredient ? QStringLiteral("<a href=\"goto\">%1</a>")
                                              .arg(ingredient->PurchaseAs().toHtmlEscaped())
                                        : QString());
    m_lblLocation->setText(location ? location->Name() : QString());
    m_lblPurDate->setText(item ? shortDate(item->DatePurchased()) : QString());
    m_lblExpDate->setText(item ? shortDate(item->DateExpires()) : QString());
}

int CabinetEntryStrip::preferredHeight() const
{
    // While editing this is 28 + 307 = 335, otherwise 64.
    return IsEditing() ? kStripTitleHeight + kStripFormHeight : kStripDisplayHeight;
}

} // namespace pnlCabinet
