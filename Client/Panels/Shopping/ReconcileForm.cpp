/*
 * Shows one shopping line for reconciling, either as plain labels or as entry boxes, and writes or
 * books what was entered. A host sets the measure system and filter, calls Create, gives the line
 * with setIngredient and then calls ShowFormInfo. Changes in the unit entry run through
 * unitsChanged to Refresh, which asks the line for an estimate and emits it. OK goes through
 * okStep and writeWeight into the line, while Reconcile passes the entered figures straight to the
 * line's own Reconcile. The line is held by a guarded pointer, so methods test it before use.
 */
#include "ReconcileForm.h"

#include "basShopping.h"

#include <Application.h>
#include <Conversion.h>
#include <DateBox.h>
#include <DesignedControls.h>
#include <FlatButton.h>
#include <FlatControl.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <IngredientMeasure.h>
#include <IngredientMeasures.h>
#include <LibraryContext.h>
#include <LocaleAmounts.h>
#include <Options.h>
#include <ShoppingListIngredient.h>
#include <Swallowed.h>
#include <UnitsForm.h>
#include <Variant.h>
#include <VbControls.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kReconcileFailedText = 8215;
constexpr qint32 kFluidWeightText = 20010;
constexpr qint32 kSolidWeightText = 12062;

// Can be null, for which callers have their own answers: Quantity falls back to plain number
// reading, and okStep writes nothing.
TW3Lib::Application* reconcileApplication()
{
    return basShopping::Library().application();
}

// Every step on its own: one that fails leaves the others done.
void reconcileFormStep(const char* what, const std::function<void()>& step)
{
    Platform::guardLoadStep(what, "the entry's other parts are shown", step);
}

} // namespace

namespace pnlShopping {

ReconcileForm::ReconcileForm(QWidget* parent)
    : QWidget(parent),
      m_lblIngredient(place<QLabel>(this, "lblIngredient", QRect(4, 31, 97, 13), 1040)),
      m_cboIngredients(place<QComboBox>(this, "cboIngredients", QRect(4, 47, 269, 21))),
      m_lnkIngredient(place<kvcmctl1::Hyperlink>(this, "lnkIngredient", QRect(4, 51, 269, 13))),
      m_lblPurchased(place<QLabel>(this, "lblPurchased", QRect(4, 79, 97, 13), 1043)),
      m_dbxPurchased(place<kvcmctl1::DateBox>(this, "dbxPurchased", QRect(104, 75, 165, 21))),
      m_lblPurDate(place<QLabel>(this, "lblPurDate", QRect(104, 79, 129, 13))),
      m_untInfo(place<UnitsForm>(this, "untInfo", QRect(280, 27, 301, 101))),
      m_cmdEdit(place<kvcmctl1::FlatButton>(this, "cmdFormEdit", QRect(4, 4, 77, 21), 11023)),
      m_cmdReconcile(
          place<kvcmctl1::FlatButton>(this, "cmdFormReconcile", QRect(320, 129, 93, 21), 8214)),
      m_cmdOK(place<kvcmctl1::FlatButton>(this, "cmdFormOK", QRect(420, 129, 77, 21), 14006)),
      m_cmdCancel(
          place<kvcmctl1::FlatButton>(this, "cmdFormCancel", QRect(504, 129, 77, 21), 5005)),
      m_lblFormTitle(place<QLabel>(this, "lblFormTitle", QRect(280, 127, 301, 25), 8209))
{
    setObjectName(QStringLiteral("ReconcileForm"));
    resize(592, 158);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(247, 247, 239));
    setPalette(background);
    m_lnkIngredient->hide();
    m_lblPurDate->hide();
    // The buttons stay hidden until the host calls setShowAddEdit or setShowOKCancel.
    for (kvcmctl1::FlatButton* button : {m_cmdEdit, m_cmdReconcile, m_cmdOK, m_cmdCancel})
        button->hide();
    // Cancel is left out because it depends on no input; updateButtons later enables OK and
    // Reconcile from the entered figures.
    for (kvcmctl1::FlatButton* button : {m_cmdEdit, m_cmdReconcile, m_cmdOK})
        button->setEnabledProperty(false);
    m_cmdReconcile->setDefaultButton(true);
    m_lblFormTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont title = m_lblFormTitle->font();
    title.setPointSizeF(15.75);
    m_lblFormTitle->setFont(title);
    QPalette grey = m_lblFormTitle->palette();
    grey.setColor(QPalette::WindowText, QColor(192, 192, 192));
    m_lblFormTitle->setPalette(grey);
    // This signal also comes when code changes the index, and ShowFormInfo and edit count on that
    // to have the unit lists filled.
    connect(m_cboIngredients, &QComboBox::currentIndexChanged, this,
            &ReconcileForm::ingredientChosen);
    connect(m_lnkIngredient, &kvcmctl1::Hyperlink::Click, this, &ReconcileForm::LinkClicked);
    connect(m_cmdEdit, &kvcmctl1::FlatButton::Click, this, &ReconcileForm::edit);
    connect(m_cmdOK, &kvcmctl1::FlatButton::Click, this, &ReconcileForm::okStep);
    connect(m_cmdCancel, &kvcmctl1::FlatButton::Click, this, &ReconcileForm::RaiseCancel);
    // The returned code is dropped here because the Reconciled signal carries it to the host.
    connect(m_cmdReconcile, &kvcmctl1::FlatButton::Click, this, [this] { Reconcile(); });
    connect(m_untInfo, &UnitsForm::SetButtons, this, [this] {
        updateButtons();
        emit SetButtons();
    });
    // The braced list needs one common type, so a signal added here must have the same signature
    // as the others.
    for (auto change :
         {&UnitsForm::QuantityChanged, &UnitsForm::UnitChanged, &UnitsForm::WeightChanged,
          &UnitsForm::ActualUnitChanged, &UnitsForm::CostChanged})
        connect(m_untInfo, change, this, &ReconcileForm::unitsChanged);
    connect(m_dbxPurchased, &kvcmctl1::DateBox::InvalidInput, this, [](const QString& typed) {
        const Panels::PanelServices services = basShopping::Services();
        services.tellText(services.text(17103, typed) + QStringLiteral("\r\n\r\n") +
                              services.text(17104),
                          Platform::MessageRequest::Icon::Information);
    });
}

// Defined here because the header only forward-declares FlatControl, and the unique_ptr needs the
// full type to delete it.
ReconcileForm::~ReconcileForm() = default;

TW3Lib::ShoppingListIngredient* ReconcileForm::Ingredient() const
{
    return m_line;
}

// Stores the pointer without taking ownership; the boxes keep their old content until ShowFormInfo
// runs.
void ReconcileForm::setIngredient(TW3Lib::ShoppingListIngredient* line)
{
    m_line = line;
}

void ReconcileForm::Create()
{
    if (Resource::Helper* helper = basShopping::Library().helper())
        helper->TranslateForm(this);
    TW3Lib::Application* application = reconcileApplication();
    if (application)
        m_dbxPurchased->setFirstDayOfWeek(application->Options()->CalendarFirstDayofWeek());
    // From here on unitsChanged emits no estimates, until the host calls setIsLoading(false).
    // Filling the boxes would otherwise raise one for each half-filled state.
    m_loading = true;
    // The unit entry gets its server, files, measure system and filter before its own Create, so
    // setMeasureSystem and setCustomFilter on this form have to be called before this point.
    m_untInfo->setAllowLocking(false);
    m_untInfo->setApplicationServer(application);
    m_untInfo->setResourceFile(basShopping::Library().resourceFile);
    m_untInfo->setLanguageFile(basShopping::Library().languageFile);
    m_untInfo->setMeasureSystem(m_measureSystem);
    m_untInfo->setCustomFilter(m_customFilter);
    m_untInfo->Create();
}

void ReconcileForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // With red in the lowest byte, 0xEFF7F7 reads as 247, 247, 239, the background colour the
    // constructor sets, so the unit entry blends into the form. Change both together.
    reconcileFormStep("colour the unit entry", [&] { m_untInfo->setBackColor(0xEFF7F7); });
    TW3Lib::Application* application = reconcileApplication();
    if (!application || !application->Options()->PerformanceFlatCombos())
        return;
    reconcileFormStep("give the ingredient list its flat look", [&] {
        const Panels::PanelServices services = basShopping::Services();
        // Each show makes a new flat look, and the assignment destroys the one before it.
        m_flatLook = std::make_unique<kvcmctl1::FlatControl>();
        m_flatLook->Attach(m_cboIngredients, application->Options()->DropDownTips(), true,
                           services.text(9288), services.text(9289));
    });
}

// The focus policy follows the visibility, so Tab stops at the button only while it is offered.
void ReconcileForm::setShowAddEdit(bool show)
{
    m_showAddEdit = show;
    m_cmdEdit->setVisible(show);
    m_cmdEdit->setFocusPolicy(show ? Qt::TabFocus : Qt::NoFocus);
}

void ReconcileForm::setShowOKCancel(bool show)
{
    m_showOKCancel = show;
    for (kvcmctl1::FlatButton* button : {m_cmdReconcile, m_cmdOK, m_cmdCancel}) {
        button->setVisible(show);
        button->setFocusPolicy(show ? Qt::TabFocus : Qt::NoFocus);
    }
}

// The application reads fractions, so "1 1/2" gives 1.5. Without an application the text is read
// as a plain number.
double ReconcileForm::Quantity() const
{
    TW3Lib::Application* application = reconcileApplication();
    const QVariant typed = m_untInfo->Quantity();
    return application ? application->ConvertToDecimal(typed, 2) : Vb::Val(Vb::CStr(typed));
}

qint32 ReconcileForm::UnitID() const
{
    return m_untInfo->UnitID();
}

double ReconcileForm::Weight() const
{
    return Vb::CDbl(m_untInfo->Weight());
}

qint32 ReconcileForm::ActualUnitID() const
{
    return m_untInfo->ActualUnitID();
}

double ReconcileForm::Cost() const
{
    return Vb::CDbl(m_untInfo->Cost());
}

QVariant ReconcileForm::PurchaseDate() const
{
    return m_dbxPurchased->Value();
}

void ReconcileForm::setPurchaseDate(const QVariant& date)
{
    m_dbxPurchased->setValue(date);
}

// Switches between editing (true) and the read-only view (false). Labels and boxes share the same
// places on the form, so one set has to hide when the other shows.
void ReconcileForm::ShowFormControls(bool show)
{
    reconcileFormStep("show the entry boxes", [&] {
        m_cboIngredients->setVisible(show);
        m_dbxPurchased->setVisible(show);
        m_untInfo->ShowInput(show);
    });
    // The title lies over the strip where the three buttons sit, so it shows only while they are
    // hidden.
    if (m_showOKCancel) {
        for (kvcmctl1::FlatButton* button : {m_cmdReconcile, m_cmdOK, m_cmdCancel})
            button->setVisible(show);
        m_lblFormTitle->setVisible(!show);
    }
    // The link appears in the read-only view once ShowFormInfo has given it an ingredient name;
    // before that it would be an empty link.
    m_lnkIngredient->setVisible(m_linkShown && !show);
    m_lblPurDate->setVisible(!show);
    // Dropping the choice on the way out makes the next setCurrentIndex a real change, so
    // ingredientChosen runs again even for the same ingredient.
    if (show)
        m_cboIngredients->setFocus();
    else
        m_cboIngredients->setCurrentIndex(-1);
}

void ReconcileForm::ShowFormInfo(bool hideInputs)
{
    if (hideInputs)
        ShowFormControls(false);
    // Painting stops while the boxes fill, so each way out of this method has to turn it on again,
    // the early return below included.
    setUpdatesEnabled(false);
    if (!m_line) {
        m_lnkIngredient->setText(QString());
        m_untInfo->setQuantity(QString());
        m_untInfo->setWeight(QString());
        m_untInfo->setCost(QString());
        m_cmdEdit->setEnabledProperty(false);
        setUpdatesEnabled(true);
        return;
    }
    TW3Lib::Ingredient* ingredient = m_line->Ingredient();
    // The ingredient first: choosing it fills the unit lists the line's units are found in.
    reconcileFormStep("show the ingredient", [&] {
        m_lnkIngredient->setText(ingredient->PurchaseAs());
        m_linkShown = true;
        // The first line shown in the view names its ingredient at once.
        m_lnkIngredient->setVisible(!m_cboIngredients->isVisibleTo(this));
        int found = m_cboIngredients->findData(ingredient->ID());
        // An ingredient the list lacks replaces the list's content with a single entry, so there
        // is an index to choose. The blocker keeps clearing and adding from reaching
        // ingredientChosen.
        if (found < 0) {
            const QSignalBlocker quiet(m_cboIngredients);
            m_cboIngredients->clear();
            m_cboIngredients->addItem(ingredient->Name(), ingredient->ID());
            found = 0;
        }
        m_cboIngredients->setCurrentIndex(found);
    });
    // The quantity first and the stock unit last: each box the entry fills may refill the
    // lists of the boxes after it.
    reconcileFormStep("show the line's quantity and cost", [&] {
        m_untInfo->setIngredient(ingredient);
        m_untInfo->setQuantity(m_line->Quantity());
        m_untInfo->setCost(LocaleAmounts::currency(m_line->Cost()));
    });
    reconcileFormStep("show the line's unit and measure", [&] {
        m_untInfo->setUnitID(m_line->Unit()->ID());
        // The ingredient may have no measure for this unit. The weight is then blank and the stock
        // unit 0, a pair updateButtons accepts as "no package weight".
        TW3Lib::IngredientMeasure* measure =
            ingredient->Measures()->ItemByUnitID(m_line->Unit()->ID());
        m_untInfo->setWeight(measure ? QVariant(measure->Weight()) : QVariant(QString()));
        m_untInfo->setActualUnitID(measure ? measure->ActualUnit()->ID() : 0);
        m_untInfo->setWeightCaption(basShopping::Services().text(
            ingredient->IsFluid() ? kFluidWeightText : kSolidWeightText));
        // This is the unit entry's own flag; the form's m_loading is left to the host.
        m_untInfo->setIsLoading(false);
    });
    // The box may hold no date; anything other than a date and time leaves the label empty.
    const QVariant date = m_dbxPurchased->Value();
    m_lblPurDate->setText(date.typeId() == QMetaType::QDateTime
                              ? QLocale().toString(date.toDateTime().date(), QLocale::ShortFormat)
                              : QString());
    m_cmdEdit->setEnabledProperty(true);
    setUpdatesEnabled(true);
    // The buttons follow the line now shown, whatever the boxes said while they filled.
    updateButtons();
    emit SetButtons();
}

void ReconcileForm::ingredientChosen()
{
    if (!m_line || m_cboIngredients->currentIndex() < 0)
        return;
    reconcileFormStep("fill the units of the chosen ingredient", [&] {
        // The unit on screen wins over the line's unit, so a choice made but not yet saved
        // survives. These values are read first because setIngredient and the filters below refill
        // the lists they come from.
        const qint32 keep = m_untInfo->UnitID() != 0 ? m_untInfo->UnitID() : m_line->Unit()->ID();
        // The lists are filled anew; the stock unit and weight shown stay.
        const qint32 keepActual = m_untInfo->ActualUnitID();
        const QVariant keepWeight = m_untInfo->Weight();
        TW3Lib::Ingredient* ingredient = m_line->Ingredient();
        m_untInfo->setIngredient(ingredient);
        m_untInfo->FilterActualUnits(ingredient->IsFluid());
        m_untInfo->FilterUnits(true, m_customFilter);
        m_untInfo->FindUnit(0, keep);
        // The stock unit is looked up again only if the refill lost it. The weight goes in after
        // the unit so that finding the unit cannot leave another weight behind.
        if (keepActual > 0 && m_untInfo->ActualUnitID() != keepActual) {
            m_untInfo->FindUnit(1, keepActual);
            m_untInfo->setWeight(keepWeight);
        }
    });
}

// Starts editing from the line's stored values, not from what the boxes last held. The units are
// filtered before FindUnit, since the line's unit has to be looked up in the finished list.
void ReconcileForm::edit()
{
    if (!m_line)
        return;
    ShowFormControls(true);
    const int found = m_cboIngredients->findData(m_line->Ingredient()->ID());
    m_cboIngredients->setCurrentIndex(found);
    m_untInfo->ShowInput(true);
    m_untInfo->setQuantity(m_line->Quantity());
    m_untInfo->setCost(LocaleAmounts::currency(m_line->Cost()));
    m_untInfo->FilterUnits(true);
    m_untInfo->FindUnit(0, m_line->Unit()->ID());
    m_untInfo->setEnabledControls(true);
    update();
}

// Sets m_okEnabled, which IsOKEnabled gives to hosts with buttons of their own. For example, a
// chosen unit with quantity 2, weight 0 and no stock unit is accepted; entering weight 500 without
// a stock unit turns it off, and choosing the stock unit turns it on again.
void ReconcileForm::updateButtons()
{
    // The quantity as the application reads it: "1 1/2", which a line shows under the fraction
    // setting, is one and a half, not text the unit entry refuses for its blank.
    // A purchase in its own unit needs no package weight, and one at an unknown cost books at
    // 0; a weight without its unit (or the reverse) is the input left half done.
    m_okEnabled =
        m_untInfo->UnitID() != 0 && Quantity() > 0 && (Weight() > 0) == (ActualUnitID() > 0);
    for (kvcmctl1::FlatButton* button : {m_cmdOK, m_cmdReconcile}) {
        button->setEnabledProperty(m_okEnabled);
        // Usable figures alone do not bring the buttons into the Tab order; they must also be the
        // ones this form shows.
        button->setFocusPolicy(m_okEnabled && m_showOKCancel ? Qt::TabFocus : Qt::NoFocus);
    }
}

// Answers false, leaving both outputs untouched, when there is no line or unit, the quantity is
// not positive, or weight and stock unit do not come as a pair.
bool ReconcileForm::calculateEstimate(QString& capacity, double& total)
{
    if (!m_line || UnitID() <= 0 || (Weight() > 0) != (ActualUnitID() > 0))
        return false;
    const double quantity = Quantity();
    if (quantity <= 0)
        return false;
    // The true before the outputs asks for the estimate only; Reconcile makes the same call with
    // false to book.
    m_line->Reconcile(quantity, UnitID(), Cost(), Weight(), ActualUnitID(), PurchaseDate(), true,
                      &capacity, &total);
    return true;
}

void ReconcileForm::unitsChanged()
{
    if (!m_loading)
        Refresh();
}

void ReconcileForm::Refresh()
{
    QString capacity;
    double total = 0;
    // Incomplete input still emits, with an empty text and 0, so the host does not go on showing
    // the estimate of earlier figures.
    if (!calculateEstimate(capacity, total)) {
        capacity.clear();
        total = 0;
    }
    emit EstimateChanged(capacity, total);
}

// The flag lasts for one OK: okStep clears it after returning to the read-only view. The form's
// own OK button does not set it.
void ReconcileForm::RaiseOK(bool showInfo)
{
    m_showInfo = showInfo;
    okStep();
}

// A quantity that reads as no positive number writes nothing and raises nothing.
void ReconcileForm::okStep()
{
    // Without a line nothing is written, yet OKClicked is still emitted below.
    if (m_line) {
        const double quantity = Quantity();
        if (quantity <= 0)
            return;
        TW3Lib::Application* application = reconcileApplication();
        if (!application)
            return;
        m_line->setQuantity(quantity);
        auto* unit = qobject_cast<TW3Lib::Conversion*>(
            application->GetItem(TW3Lib::twItemType::Conversion, UnitID()));
        // The unit becomes a child of this form, so it lives as long as the form and is deleted
        // with it. A unit that is not found sets the line's unit to null.
        if (unit)
            unit->setParent(this);
        m_line->setUnit(unit);
        m_line->setCost(Cost());
        // Comes last because writeWeight reads the unit and cost just written to the line.
        writeWeight();
    }
    // Goes back to the read-only view with the values just written, keeping the filter the user
    // chose in the unit entry for the next edit.
    if (m_showInfo) {
        m_customFilter = m_untInfo->CustomFilter();
        ShowFormControls(false);
        ShowFormInfo(true);
        m_showInfo = false;
    }
    emit OKClicked();
}

// A new weight or stock unit is learnt by the ingredient as a purchase measure.
void ReconcileForm::writeWeight()
{
    // Runs from okStep, which has already checked the line and the application.
    TW3Lib::Application* application = reconcileApplication();
    if (ActualUnitID() != 0 && Weight() != 0) {
        // An unchanged pair leaves the ingredient alone, so pressing OK again adds no further
        // measure.
        if (ActualUnitID() == m_line->ActualUnitID() && Weight() == m_line->Weight())
            return;
        m_line->setWeight(Weight());
        auto* actual = qobject_cast<TW3Lib::Conversion*>(
            application->GetItem(TW3Lib::twItemType::Conversion, ActualUnitID()));
        if (actual)
            actual->setParent(this);
        m_line->setActualUnit(actual);
        TW3Lib::Ingredient* ingredient = m_line->Ingredient();
        // Unlike the line, which the host saves, the ingredient is saved here at once. A line
        // bought in packages at weight 500 thus teaches the ingredient that one package holds 500
        // of the stock unit.
        ingredient->Measures()->Add(m_line->UnitID(), Weight(), ActualUnitID(), m_line->Cost(),
                                    false);
        ingredient->Save();
        return;
    }
    // If either half is missing, the line keeps neither, so a weight never stands without its
    // unit.
    m_line->setWeight(0);
    m_line->setActualUnit(nullptr);
}

// The edits live only in the boxes until okStep or Reconcile runs, so leaving the edit view is
// enough to drop them.
void ReconcileForm::RaiseCancel()
{
    ShowFormControls(false);
    emit CancelClicked();
}

qint32 ReconcileForm::Reconcile()
{
    // Starts as success, so without a line the host still gets Reconciled with that code. A
    // quantity that is not positive becomes an error without asking the line.
    qint32 result = TW3Lib::twErrSuccess;
    if (m_line) {
        const double quantity = Quantity();
        result = quantity > 0 ? m_line->Reconcile(quantity, UnitID(), Cost(), Weight(),
                                                  ActualUnitID(), PurchaseDate(), false)
                              : TW3Lib::twErrShoppingNotReconciled;
    }
    if (result != TW3Lib::twErrSuccess)
        basShopping::Services().tell(kReconcileFailedText, Platform::MessageRequest::Icon::Warning);
    // Emitted after a failure too, once the warning has been told, so the host hears of each
    // attempt.
    emit Reconciled(result);
    return result;
}

void ReconcileForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // At the designed width of 592 the right edge is 587: Cancel, 77 wide, goes to 510, OK to 428
    // and Reconcile, 93 wide, to 330. The unit entry, 301 wide, goes to 286, which leaves the
    // ingredient list 286 - 4 - 10 = 272. The last loop depends on the unit entry having moved
    // first.
    const int right = width() - 5;
    for (QWidget* widget : {static_cast<QWidget*>(m_lblFormTitle), static_cast<QWidget*>(m_untInfo),
                            static_cast<QWidget*>(m_cmdCancel)})
        widget->move(right - widget->width(), widget->y());
    m_cmdOK->move(m_cmdCancel->x() - m_cmdOK->width() - 5, m_cmdOK->y());
    m_cmdReconcile->move(m_cmdOK->x() - m_cmdReconcile->width() - 5, m_cmdReconcile->y());
    for (QWidget* widget :
         {static_cast<QWidget*>(m_cboIngredients), static_cast<QWidget*>(m_dbxPurchased)})
        widget->resize(qMax(20, m_untInfo->x() - widget->x() - 10), widget->height());
}

void ReconcileForm::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // A drawn outline reaches one pixel beyond its rectangle's width and height, so the rectangle
    // is shrunk by one to keep the right and bottom edges inside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Enter books only where the control shows its own Reconcile Now; a host with buttons of its
// own keeps Enter for them.
void ReconcileForm::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter is taken even while Reconcile is disabled, so it does not travel on to a parent that
    // might act on it.
    if (enter && m_showOKCancel) {
        if (m_cmdReconcile->Enabled())
            Reconcile();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && m_showOKCancel) {
        RaiseCancel();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace pnlShopping
