/*
 * Takes one coupon through a dialog with supplier, code, expiry date, link, notes and comments.
 * readInputs finds the coupon in the parameters and then either fills the supplier box for a new
 * coupon or shows the values of an existing one. Changes to the supplier, code or date lead to
 * updateOkButton, which decides whether the dialog can be confirmed. The chosen supplier is loaded
 * at once and held in m_chosenSupplier until storeValues hands it to the coupon along with the
 * fields.
 */
#include "frmAddCoupon.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "Swallowed.h"
#include "Variant.h"
#include "VbControls.h"
#include "basCombos.h"
#include "basPanels.h"
#include "basSuppliers.h"

#include <Application.h>
#include <Coupon.h>
#include <DateBox.h>
#include <Options.h>
#include <Search.h>
#include <Supplier.h>
#include <basServer.h>
#include <twEnums.h>

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kCouponHelpContext = 1266;
constexpr qint32 kSupplierNamesStatement = 40551;
constexpr int kCodeMaxLength = 50;
constexpr int kLinkMaxLength = 255;

QRect couponField(int top, int height)
{
    return QRect(112, top, 237, height);
}

QRect couponLabel(int top)
{
    return QRect(8, top, 97, 13);
}

// Null and empty values are ruled out first; what remains must also convert to a valid date and
// time.
bool holdsDate(const QVariant& value)
{
    return !Vb::isNull(value) && !Vb::isEmpty(value) &&
           TW3Lib::basServer::toDateTime(value).isValid();
}

} // namespace

namespace pnlSuppliers {

frmAddCoupon::frmAddCoupon(QWidget* parent)
    : Panels::DialogFrame(basSuppliers::Library(), kCouponHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 341, 37), 11053)),
      m_cboSuppliers(place<QComboBox>(this, "cboSuppliers", couponField(52, 21))),
      m_txtCode(place<QLineEdit>(this, "txtCode", couponField(80, 21))),
      m_dbxExpires(place<kvcmctl1::DateBox>(this, "dbxExpires", couponField(108, 21))),
      m_txtLink(place<QLineEdit>(this, "txtLink", couponField(136, 21))),
      m_txtNotes(place<QPlainTextEdit>(this, "txtNotes", couponField(164, 73))),
      m_txtComments(place<QPlainTextEdit>(this, "txtComments", couponField(244, 77)))
{
    VbControls::setTag(this, QStringLiteral("11015"));
    placeControls();
    connect(m_txtCode, &QLineEdit::textChanged, this, &frmAddCoupon::updateOkButton);
    connect(m_txtLink, &QLineEdit::textChanged, this, &frmAddCoupon::showLinkKind);
    connect(m_cboSuppliers, &QComboBox::currentIndexChanged, this, &frmAddCoupon::supplierChosen);
    connect(m_dbxExpires, &kvcmctl1::DateBox::DateChange, this, &frmAddCoupon::updateOkButton);
    connect(m_dbxExpires, &kvcmctl1::DateBox::InvalidInput, this, &frmAddCoupon::tellInvalidDate);
}

frmAddCoupon::~frmAddCoupon() = default;

void frmAddCoupon::placeControls()
{
    m_lblTitle->setWordWrap(true);
    place<QLabel>(this, "lblSupplier", couponLabel(56), 2567);
    place<QLabel>(this, "lblCode", couponLabel(84), 11207);
    place<QLabel>(this, "lblExpires", couponLabel(112), 1045);
    place<QLabel>(this, "lblLink", couponLabel(140), 11039);
    place<QLabel>(this, "lblNotes", couponLabel(168), 15261);
    place<QLabel>(this, "lblComments", couponLabel(248), 11208);
    m_txtCode->setMaxLength(kCodeMaxLength);
    m_txtLink->setMaxLength(kLinkMaxLength);
    for (QPlainTextEdit* box : {m_txtNotes, m_txtComments})
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The filter lets eventFilter select a box's text when it gets the focus.
    for (QWidget* box :
         std::initializer_list<QWidget*>{m_txtCode, m_txtLink, m_txtNotes, m_txtComments})
        box->installEventFilter(this);
    // Reading the option is guarded, so a failure here does not stop the dialog from being built.
    Platform::guardLoadStep("first day of the week", "the calendar starts on its own day", [&] {
        if (TW3Lib::Application* application = library().application())
            m_dbxExpires->setFirstDayOfWeek(application->Options()->CalendarFirstDayofWeek());
    });
    helpButton()->setGeometry(8, 332, 77, 21);
    okButton()->setGeometry(188, 332, 77, 21);
    cancelButton()->setGeometry(272, 332, 77, 21);
    okButton()->setEnabledProperty(false);
    fixSize(355, 359);
}

// A bag without a coupon first ends the show unseen, as cancelled.
void frmAddCoupon::readInputs()
{
    ::Parameters* bag = parameters();
    // A missing bag, a missing entry and an object of another class all end as null here, and the
    // check below then throws.
    m_coupon = bag ? qobject_cast<TW3Lib::Coupon*>(
                         bag->valueOr(QStringLiteral("Coupon")).value<QObject*>())
                   : nullptr;
    if (!m_coupon)
        throw std::runtime_error("the coupon dialog needs \"Coupon\"");
    if (RecordMode() == Panels::RecordAdd) {
        setWindowTitle(services().text(11203));
        m_lblTitle->setText(services().text(11204));
        okButton()->setCaption(services().text(1029));
        fillSuppliers(bag->valueOr(QStringLiteral("Supplier")));
    } else if (RecordMode() == Panels::RecordEdit) {
        setWindowTitle(services().text(11205));
        m_lblTitle->setText(services().text(11206));
        okButton()->setCaption(services().text(1037));
        showCoupon();
    }
    // Needed after both branches, since filling the boxes with their signals blocked does not lead
    // to a check by itself.
    updateOkButton();
}

// Every supplier by name; the one the caller names is chosen.
void frmAddCoupon::fillSuppliers(const QVariant& chosen)
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    std::unique_ptr<TW3Lib::Search> search(application->NewSearch(
        TW3Lib::twSearchCustom, services().text(kSupplierNamesStatement), false));
    if (!search)
        return;
    search->StartSearch(true, false);
    // Filling the box would otherwise raise index changes, and each one would make supplierChosen
    // load a supplier. The block lasts to the end of the method, so supplierChosen is called by
    // hand below.
    const QSignalBlocker quiet(m_cboSuppliers);
    Panels::basCombos::FillCombo(m_cboSuppliers, search->Results());
    // A combo box selects its first entry when it is filled from empty; this clears that, so a new
    // coupon starts without a supplier unless the caller names one.
    m_cboSuppliers->setCurrentIndex(-1);
    if (auto* supplier = qobject_cast<TW3Lib::Supplier*>(chosen.value<QObject*>()))
        m_cboSuppliers->setCurrentIndex(
            Panels::basCombos::FindComboItem(m_cboSuppliers, supplier->ID(), true));
    supplierChosen();
}

// The coupon's own supplier is the one entry: it cannot change.
void frmAddCoupon::showCoupon()
{
    {
        const QSignalBlocker quiet(m_cboSuppliers);
        m_cboSuppliers->clear();
        TW3Lib::Supplier* supplier = m_coupon->Supplier();
        // A coupon without a supplier still gets one entry, with an empty name and the id 0. Its
        // index of 0 satisfies the OK button, supplierChosen loads nothing for it, and storeValues
        // then writes the supplier id 0.
        m_cboSuppliers->addItem(supplier ? supplier->Name() : QString(),
                                supplier ? supplier->ID() : 0);
        m_cboSuppliers->setCurrentIndex(0);
    }
    supplierChosen();
    m_txtCode->setText(m_coupon->Code());
    m_dbxExpires->setValue(m_coupon->DateExpires());
    m_txtLink->setText(m_coupon->Link());
    m_txtNotes->setPlainText(m_coupon->Notes());
    m_txtComments->setPlainText(m_coupon->Comments());
}

// Keeps m_chosenSupplier in step with the box. The earlier supplier is dropped first, so no
// choice, an id of 0 or an item of another class leaves it null.
void frmAddCoupon::supplierChosen()
{
    m_chosenSupplier.reset();
    TW3Lib::Application* application = library().application();
    const qint32 id =
        m_cboSuppliers->currentIndex() < 0 ? 0 : m_cboSuppliers->currentData().toInt();
    if (application && id > 0)
        m_chosenSupplier.reset(qobject_cast<TW3Lib::Supplier*>(
            application->GetItem(TW3Lib::twItemType::Supplier, id)));
    updateOkButton();
}

void frmAddCoupon::updateOkButton()
{
    // The code is trimmed, so spaces alone do not count; storeValues trims it in the same way.
    // Link, notes and comments may stay empty.
    okButton()->setEnabledProperty(!m_txtCode->text().trimmed().isEmpty() &&
                                   m_cboSuppliers->currentIndex() >= 0 &&
                                   holdsDate(m_dbxExpires->Value()));
}

void frmAddCoupon::activated()
{
    (RecordMode() == Panels::RecordEdit ? static_cast<QWidget*>(m_txtCode) : m_cboSuppliers)
        ->setFocus();
}

// Enter in the notes and comments starts a new line; elsewhere it confirms only while OK is on.
bool frmAddCoupon::readyToConfirm()
{
    return okButton()->Enabled();
}

void frmAddCoupon::storeValues()
{
    // Checked before anything is written, so a failure here leaves the coupon unchanged.
    if (!m_coupon || m_cboSuppliers->currentIndex() < 0)
        throw std::runtime_error("no coupon or no supplier chosen");
    if (m_chosenSupplier) {
        // Ownership moves from the smart pointer to the coupon, which becomes the parent. Without
        // the release, the dialog would later delete a supplier the coupon still refers to.
        TW3Lib::Supplier* supplier = m_chosenSupplier.release();
        supplier->setParent(m_coupon);
        m_coupon->setSupplier(supplier);
    } else {
        m_coupon->setSupplierID(0);
    }
    m_coupon->setCode(m_txtCode->text().trimmed());
    m_coupon->setDateExpires(m_dbxExpires->Value());
    m_coupon->setLink(m_txtLink->text().trimmed());
    m_coupon->setNotes(m_txtNotes->toPlainText().trimmed());
    m_coupon->setComments(m_txtComments->toPlainText().trimmed());
}

// Runs at each change of the link and only alters the look: an address is shown underlined and
// blue, and nothing is refused.
void frmAddCoupon::showLinkKind()
{
    const bool address = Panels::basPanels::IsURL(m_txtLink->text());
    QFont font = m_txtLink->font();
    font.setUnderline(address);
    m_txtLink->setFont(font);
    QPalette colours = m_txtLink->palette();
    // The normal colour comes from the dialog's palette, because the box's own palette may still
    // hold the blue from an earlier text.
    colours.setColor(QPalette::Text, address ? QColor(0, 0, 255) : palette().color(QPalette::Text));
    m_txtLink->setPalette(colours);
}

void frmAddCoupon::tellInvalidDate(const QString& typed)
{
    services()
        .titled(windowTitle())
        .tellText(services().text(17103, typed) + QStringLiteral("\r\n\r\n") +
                      services().text(17104),
                  Platform::MessageRequest::Icon::Information);
    // The date counts towards the OK button, so the button is worked out again after the invalid
    // input.
    updateOkButton();
}

// Selects the text on focus but still passes the event to the base class, whose own handling goes
// on as usual.
bool frmAddCoupon::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched != m_cboSuppliers)
        Panels::basPanels::SelectText(watched);
    return Panels::DialogFrame::eventFilter(watched, event);
}

} // namespace pnlSuppliers
