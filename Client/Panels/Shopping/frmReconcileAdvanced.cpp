/*
 * Lets the user edit one shopping line in an embedded ReconcileForm, next to the pantry stock
 * before and after the purchase. readInputs() takes the line from the parameter bag and prepares
 * the form, which stays in its loading state until activated() releases it. From then on the
 * form's signals drive the estimate labels and the state of the buttons. Both ways out go through
 * RaiseOK() on the form and then answer(), which replaces the bag's contents; only reconcileNow()
 * also books the line.
 */
#include "frmReconcileAdvanced.h"

#include "ReconcileForm.h"
#include "basShopping.h"

#include <Application.h>
#include <Cabinet.h>
#include <CabinetItem.h>
#include <DesignedControls.h>
#include <FlatButton.h>
#include <Ingredient.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <LocaleAmounts.h>
#include <Parameters.h>
#include <ShoppingListIngredient.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kAdvancedReconcileHelp = 1264;
// Fifteen twips make one pixel at 96 dpi: 8415 / 15 = 561 and 4305 / 15 = 287.
constexpr int kAdvancedWidth = 561;  // 8415 twips
constexpr int kAdvancedHeight = 287; // 4305 twips
constexpr qint32 kNotInPantryText = 30164;

// Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter, so both
// are tested.
bool isEnterKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

namespace pnlShopping {

frmReconcileAdvanced::frmReconcileAdvanced(QWidget* parent)
    : Panels::DialogFrame(basShopping::Library(), kAdvancedReconcileHelp, parent),
      m_recForm(place<ReconcileForm>(this, "recForm", QRect(4, 48, 553, 157))),
      m_cmdReconcile(
          place<kvcmctl1::FlatButton>(this, "cmdReconcile", QRect(296, 260, 93, 21), 8214)),
      m_lblCabinetOld(place<QLabel>(this, "lblCabinetOld", QRect(356, 212, 118, 13))),
      m_lblTotalOld(place<QLabel>(this, "lblTotalOld", QRect(480, 212, 66, 13))),
      m_lblCabinetNew(place<QLabel>(this, "lblCabinetNew", QRect(356, 236, 120, 13))),
      m_lblTotalNew(place<QLabel>(this, "lblTotalNew", QRect(480, 236, 66, 13)))
{
    setObjectName(QStringLiteral("frmReconcileAdvanced"));
    auto* title = place<QLabel>(this, "lblTitle", QRect(4, 4, 553, 21), 8210);
    QFont bold = title->font();
    bold.setBold(true);
    // Copied before the size changes, so that "bold" keeps the normal size for the labels further
    // down.
    QFont large = bold;
    large.setPointSize(12);
    title->setFont(large);
    place<QLabel>(this, "lblInfo", QRect(4, 28, 553, 13), 8211);
    auto* brace = place<QLabel>(this, "Label2", QRect(236, 200, 13, 52));
    brace->setText(QStringLiteral("{"));
    QFont braceFont = brace->font();
    braceFont.setPointSize(30);
    brace->setFont(braceFont);
    auto* pantry = place<QLabel>(this, "Label4", QRect(130, 224, 104, 13), 1000);
    pantry->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place<QLabel>(this, "Label1", QRect(251, 212, 97, 13), 8212);
    place<QLabel>(this, "Label3", QRect(251, 236, 97, 13), 8213)->setFont(bold);
    m_lblCabinetNew->setFont(bold);
    m_lblTotalNew->setFont(bold);
    for (QLabel* amount : {m_lblTotalOld, m_lblTotalNew})
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The window has its own buttons for these, so the form's own set is switched off.
    m_recForm->setShowAddEdit(false);
    m_recForm->setShowOKCancel(false);
    m_cmdReconcile->setDefaultButton(true);
    helpButton()->setGeometry(4, 260, 77, 21);
    okButton()->setGeometry(396, 260, 77, 21);
    cancelButton()->setGeometry(480, 260, 77, 21);
    fixSize(kAdvancedWidth, kAdvancedHeight);
    connect(m_cmdReconcile, &kvcmctl1::FlatButton::Click, this,
            &frmReconcileAdvanced::reconcileNow);
    connect(m_recForm, &ReconcileForm::SetButtons, this, &frmReconcileAdvanced::followEntryButtons);
    // The form does the calculation; the window only shows the capacity and total it sends.
    connect(m_recForm, &ReconcileForm::EstimateChanged, this,
            [this](const QString& capacity, double total) {
                m_lblCabinetNew->setText(capacity);
                m_lblTotalNew->setText(LocaleAmounts::currency(total));
            });
}

frmReconcileAdvanced::~frmReconcileAdvanced() = default;

// "Ingredient" must come first; anything else ends the show unseen, as cancelled.
void frmReconcileAdvanced::readInputs()
{
    ::Parameters* bag = parameters();
    // The bag counts from 1, and the count is tested before the first item is read.
    if (!bag || bag->Count() == 0 || bag->Item(1).Name() != QLatin1String("Ingredient"))
        throw std::runtime_error("the advanced reconcile needs \"Ingredient\" first");
    // The cast gives null for an object of another type as well as for an empty value, so the one
    // test below covers both.
    m_line = qobject_cast<TW3Lib::ShoppingListIngredient*>(bag->Item(1).Value().value<QObject*>());
    if (!m_line)
        throw std::runtime_error("the advanced reconcile was given no shopping line");
    setWindowTitle(services().text(8201, m_line->Ingredient()->Name()));
    // Stays set until activated(), so the form receives all its values while it still counts as
    // loading.
    m_recForm->setIsLoading(true);
    m_recForm->setMeasureSystem(Vb::CLng(bag->valueOr(QStringLiteral("MeasureSystem"), 1)));
    m_recForm->setCustomFilter(Vb::CBool(bag->valueOr(QStringLiteral("CustomMeasures"), false)));
    m_recForm->setIngredient(m_line);
    // Without a date in the bag the purchase counts as made now.
    const QVariant date = bag->valueOr(QStringLiteral("PurchaseDate"));
    m_recForm->setPurchaseDate(date.isValid() ? date : QVariant(QDateTime::currentDateTime()));
    m_recForm->Create();
    m_recForm->ShowFormControls(true);
    m_recForm->ShowFormInfo(false);
    showStockBefore();
}

// Looks the line's ingredient up in the pantry by its ID. With no pantry, or no such item in it,
// the labels show the "not in pantry" text and an amount of 0.
void frmReconcileAdvanced::showStockBefore()
{
    TW3Lib::Application* application = library().application();
    auto* pantry = application ? qobject_cast<TW3Lib::Cabinet*>(application->Cabinet()) : nullptr;
    TW3Lib::CabinetItem* item = pantry ? pantry->Item(m_line->Ingredient()->ID()) : nullptr;
    m_lblCabinetOld->setText(item ? item->Capacity() : services().text(kNotInPantryText));
    m_lblTotalOld->setText(LocaleAmounts::currency(item ? item->Total() : 0));
}

// Ends the loading state begun in readInputs() and only then refreshes, so the form works with the
// complete set of values.
void frmReconcileAdvanced::activated()
{
    m_recForm->setIsLoading(false);
    m_recForm->Refresh();
    // Leaves the focus alone when it is already somewhere inside the form. With no focused widget
    // the test is false and the form gets it.
    if (!m_recForm->isAncestorOf(focusWidget()))
        m_recForm->setFocus();
}

// Copies the form's verdict to both buttons. Enter depends on this too, since reconcileNow()
// checks the button's state. A disabled button also leaves the Tab order.
void frmReconcileAdvanced::followEntryButtons()
{
    const bool enabled = m_recForm->IsOKEnabled();
    for (kvcmctl1::FlatButton* button : {okButton(), m_cmdReconcile}) {
        button->setEnabledProperty(enabled);
        button->setFocusPolicy(enabled ? Qt::TabFocus : Qt::NoFocus);
    }
}

void frmReconcileAdvanced::answer(bool reconciled)
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("the advanced reconcile has no bag to answer in");
    // Removes the inputs, "Ingredient" included, so nothing after this point can read them from
    // the bag. The answers come from the form instead.
    bag->Clear();
    bag->Add(QStringLiteral("Reconciled"), reconciled);
    bag->Add(QStringLiteral("CustomMeasures"), m_recForm->CustomFilter());
    bag->Add(QStringLiteral("PurchaseDate"), m_recForm->PurchaseDate());
}

// OK keeps the values in the line; an entry that allows no OK ends as cancelled.
void frmReconcileAdvanced::storeValues()
{
    if (!m_recForm->IsOKEnabled())
        throw std::runtime_error("the entry allows no OK");
    m_recForm->RaiseOK(true);
    answer(false);
}

// A failed booking keeps the window open with the edited values in the line.
void frmReconcileAdvanced::reconcileNow()
{
    // Keys reach this method without passing through the button, so its state is checked here. The
    // flag turns away a second call that arrives while the first is still booking.
    if (m_booking || !m_cmdReconcile->Enabled())
        return;
    m_booking = true;
    const Platform::LifeGuard guard(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Starts as a failure: if the guarded step ends before Reconcile() returns, the window takes
    // the failure path.
    qint32 status = TW3Lib::twErrShoppingNotReconciled;
    Platform::guardCommand("book a shopping line in detail", "the window stays open", [&] {
        m_recForm->RaiseOK(false);
        status = m_recForm->Reconcile();
    });
    // The override cursor belongs to the whole application, so it is restored even if the window
    // is gone by now.
    QApplication::restoreOverrideCursor();
    // Booking may have destroyed the window; no member may be touched before this test.
    if (!guard.alive())
        return;
    m_booking = false;
    if (status != TW3Lib::twErrSuccess)
        return;
    // The bag is filled before accept() closes the window, so the caller finds "Reconciled" set.
    answer(true);
    accept();
}

// Enter books here, once; the entry inside never sees it.
bool frmReconcileAdvanced::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A focused button is left out, so Enter on Cancel or Help is not taken as a booking.
        if (isEnterKey(key) && !qobject_cast<kvcmctl1::FlatButton*>(watched)) {
            reconcileNow();
            // Stops the event here; the watched widget does not receive it.
            return true;
        }
    }
    return Panels::DialogFrame::eventFilter(watched, event);
}

// Handles Enter when it reaches the window itself. The base is not called for it, so the dialog's
// default button handling does not run as well.
void frmReconcileAdvanced::keyPressEvent(QKeyEvent* event)
{
    if (isEnterKey(event)) {
        reconcileNow();
        event->accept();
        return;
    }
    Panels::DialogFrame::keyPressEvent(event);
}

} // namespace pnlShopping
