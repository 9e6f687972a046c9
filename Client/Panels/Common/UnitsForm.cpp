/*
 * Lays out an entry form for a quantity with its unit, a weight with its unit, a cost and a total,
 * and swaps between input controls and plain info labels that share the same places. The
 * constructor builds the children, connects their signals and shows the inputs; Create later
 * translates the captions and filters the units, once. Showing the form attaches the flat look to
 * the two lists. Changes reach the handlers through signals, while focus moves, key releases and
 * label clicks come through eventFilter, which sees just the children it was installed on.
 */
#include "UnitsForm.h"

#include "Application.h"
#include "Component.h"
#include "FlatControl.h"
#include "Helper.h"
#include "Ingredient.h"
#include "KvError.h"
#include "LibraryContext.h"
#include "LocaleAmounts.h"
#include "OleColour.h"
#include "Options.h"
#include "Swallowed.h"
#include "Variant.h"
#include "VbControls.h"
#include "basCommon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <exception>

PANTRIO_COMPONENT("pnlCommon.UnitsForm", UnitsForm);

namespace {

// The design, in pixels (twips divided by 15).
constexpr QSize kDesignSize(328, 112);
// Longest text accepted by a box from makeTextBox; the total box raises the limit again.
constexpr int kMaxTyped = 10;

constexpr int kUnitsTipTitle = 12069;
constexpr int kUnitsTipText = 12070;
constexpr int kActualTipText = 12071;

} // namespace

UnitsForm::UnitsForm(QWidget* parent) : Panels::PanelBinding(basCommon::Library(), parent)
{
    // The widget is still hidden, so Qt holds the resize event back until it is shown. resizeEvent
    // uses the children, which don't exist yet at this point.
    resize(kDesignSize);
    buildChildren();
    connectHandlers();
    ShowInput(true);
}

UnitsForm::~UnitsForm() = default;

// The text id is stored as the label's tag, in digits; an id of 0 leaves the label untagged.
QLabel* UnitsForm::makeLabel(const char* name, QRect geometry, int textId)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    if (textId)
        VbControls::setTag(label, QString::number(textId));
    return label;
}

QLineEdit* UnitsForm::makeTextBox(const char* name, QRect geometry)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setMaxLength(kMaxTyped);
    // Brings the box's focus changes and key releases to eventFilter.
    box->installEventFilter(this);
    return box;
}

// No event filter is installed here, so focus moves on the lists do not pass through eventFilter;
// their choices arrive by signal.
QComboBox* UnitsForm::makeList(const char* name, QRect geometry)
{
    auto* list = new QComboBox(this);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(geometry);
    list->setEditable(false);
    return list;
}

QLabel* UnitsForm::makeInfoLabel(const char* name, QRect geometry)
{
    QLabel* label = makeLabel(name, geometry);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // QLabel has no click signal, so eventFilter turns a mouse release on the label into Click.
    label->installEventFilter(this);
    return label;
}

// The order of creation matters: Qt uses it as the default tab order, and it is the order in which
// SetFocusOnControl counts the children.
void UnitsForm::buildChildren()
{
    m_chkCustom = new QCheckBox(this);
    m_chkCustom->setObjectName(QStringLiteral("chkCustom"));
    m_chkCustom->setGeometry(104, 0, 205, 17);
    VbControls::setTag(m_chkCustom, QStringLiteral("2534"));

    m_lblQuantity = makeLabel("lblQuantity", {0, 24, 97, 13}, 1019);
    m_txtQuantity = makeTextBox("txtQuantity", {104, 20, 61, 21});
    m_cboUnits = makeList("cboUnits", {172, 20, 137, 21});
    // Covers the place of box and list together: both end at 309, 104 + 205 here and 172 + 137 for
    // the list. ShowInput keeps the two sets from showing at once.
    m_lblInfoQuantity = makeInfoLabel("lblInfoQuantity", {104, 24, 205, 13});

    m_lblWeight = makeLabel("lblWeight", {0, 52, 97, 13}, 12062);
    m_txtWeight = makeTextBox("txtWeight", {104, 48, 61, 21});
    m_cboActual = makeList("cboActual", {172, 48, 137, 21});
    m_lblInfoWeight = makeInfoLabel("lblInfoWeight", {104, 52, 205, 13});
    // The weight row starts disabled, unlike the quantity and cost rows.
    m_lblWeight->setEnabled(false);
    m_txtWeight->setEnabled(false);
    m_cboActual->setEnabled(false);

    m_lblCost = makeLabel("lblCost", {0, 80, 97, 13}, 7061);
    m_txtCost = makeTextBox("txtCost", {104, 76, 61, 21});
    // Only as wide as the cost box, because the Total caption to its right stays visible in both
    // modes.
    m_lblInfoCost = makeInfoLabel("lblInfoCost", {104, 80, 61, 13});
    m_lblTotal = makeLabel("lblTotal", {172, 80, 69, 13}, 1047);
    m_txtTotal = makeTextBox("txtTotal", {228, 76, 81, 21});
    m_txtTotal->setReadOnly(true);
    // QLineEdit also cuts text set by code at its maximum length, so the limit from makeTextBox is
    // lifted for the total.
    m_txtTotal->setMaxLength(32767);
    // Gives the box the button colour as background, so that it looks locked as well as being
    // read-only.
    QPalette locked = m_txtTotal->palette();
    locked.setColor(QPalette::Base, palette().color(QPalette::Button));
    m_txtTotal->setPalette(locked);
    m_lblInfoTotal = makeInfoLabel("lblInfoTotal", {232, 80, 77, 13});
}

// textChanged and currentIndexChanged also fire when code changes a value, so Clear and other
// setters run these handlers just as typing does.
void UnitsForm::connectHandlers()
{
    connect(m_txtQuantity, &QLineEdit::textChanged, this, &UnitsForm::onQuantityChanged);
    connect(m_txtWeight, &QLineEdit::textChanged, this, &UnitsForm::onWeightChanged);
    connect(m_txtCost, &QLineEdit::textChanged, this, &UnitsForm::onCostChanged);
    connect(m_cboUnits, &QComboBox::currentIndexChanged, this, &UnitsForm::onUnitSelected);
    connect(m_cboActual, &QComboBox::currentIndexChanged, this, &UnitsForm::onActualUnitSelected);
    connect(m_chkCustom, &QCheckBox::toggled, this, &UnitsForm::onCustomClicked);
}

// Null is accepted. An object of another type throws before setServer is reached, so the server
// set earlier stays in place.
void UnitsForm::setApplicationServer(QObject* application)
{
    if (application && !qobject_cast<TW3Lib::Application*>(application))
        throw KvError::typeMismatch(QStringLiteral("pnlCommon.UnitsForm"));
    setServer(application);
}

void UnitsForm::setEnabledControls(bool enabled)
{
    // Direct children only, which leaves the inner widgets of the combo boxes to their owners.
    // Labels keep their state, but the weight box and its list are switched too, whatever they
    // were before.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<QLabel*>(child))
            child->setEnabled(enabled);
    }
    update();
}

void UnitsForm::setBackColor(quint32 colour)
{
    m_backColor = colour;
    // Widening from an unsigned value keeps the number positive: 0x80000005 arrives as 2147483653.
    const QColor shown = OleColour::toColor(static_cast<qint64>(colour));
    // The check box gets the same colour as the form, and both need auto-fill for the Window
    // colour to be painted.
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_chkCustom)}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, shown);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
}

bool UnitsForm::customFilterEnabled() const
{
    return m_chkCustom->isEnabled();
}

void UnitsForm::setCustomFilterEnabled(bool enabled)
{
    m_chkCustom->setEnabled(enabled);
}

bool UnitsForm::CustomFilter() const
{
    return m_chkCustom->isChecked();
}

void UnitsForm::setCustomFilter(bool filter)
{
    m_chkCustom->setChecked(filter); // a change runs the box's handling
}

TW3Lib::Ingredient* UnitsForm::ingredient() const
{
    return m_ingredient;
}

// Just stores the ingredient; boxes and lists are not refilled here.
void UnitsForm::setIngredient(TW3Lib::Ingredient* ingredient)
{
    m_ingredient = ingredient;
}

QObject* UnitsForm::ingredientObject() const
{
    return m_ingredient.data();
}

// An object that is not an Ingredient becomes null and so clears the current one, where
// setApplicationServer would throw.
void UnitsForm::setIngredientObject(QObject* ingredient)
{
    setIngredient(qobject_cast<TW3Lib::Ingredient*>(ingredient));
}

QString UnitsForm::weightCaption() const
{
    return m_lblWeight->text();
}

void UnitsForm::setWeightCaption(const QString& caption)
{
    m_lblWeight->setText(caption);
}

// Accepts a widget, an object name or an index among the direct children. Strings are tested
// before numbers, so the text "3" is looked up as a name. An unknown name or an index out of range
// gives null and leaves the focus alone.
void UnitsForm::SetFocusOnControl(const QVariant& Control)
{
    const auto focus = [&] {
        QWidget* target = nullptr;
        if (auto* object = Control.value<QObject*>())
            target = qobject_cast<QWidget*>(object);
        else if (Control.typeId() == QMetaType::QString)
            target = findChild<QWidget*>(Control.toString());
        else if (Vb::isNumeric(Control))
            target = findChildren<QWidget*>(Qt::FindDirectChildrenOnly).value(Vb::CLng(Control));
        // Qt would remember a focus request on a hidden widget and apply it later, so such a
        // target is passed over.
        if (target && target->isEnabled() && target->isVisible())
            target->setFocus();
    };
    Platform::guardCommand("set the focus on a control", "the focus stays where it was", focus);
}

// A new entry starts with quantity 1 and no unit chosen (index -1). Each value that really changes
// runs its handler at once, so the total is cleared last, after those handlers have finished.
void UnitsForm::Clear()
{
    m_txtQuantity->setText(QStringLiteral("1"));
    m_cboUnits->setCurrentIndex(-1);
    m_txtWeight->clear();
    m_cboActual->setCurrentIndex(-1);
    m_txtCost->clear();
    m_txtTotal->clear();
}

// Runs the check box's handling for its present state, without toggling it.
void UnitsForm::ClickCustom()
{
    onCustomClicked();
}

// Exactly one of the two sets is visible afterwards. The captions belong to neither and stay as
// they are.
QVariant UnitsForm::ShowInput(bool bShow)
{
    for (QWidget* input : {static_cast<QWidget*>(m_chkCustom), static_cast<QWidget*>(m_txtQuantity),
                           static_cast<QWidget*>(m_cboUnits), static_cast<QWidget*>(m_txtWeight),
                           static_cast<QWidget*>(m_cboActual), static_cast<QWidget*>(m_txtCost),
                           static_cast<QWidget*>(m_txtTotal)})
        input->setVisible(bShow);
    for (QLabel* info : {m_lblInfoQuantity, m_lblInfoWeight, m_lblInfoCost, m_lblInfoTotal})
        info->setVisible(!bShow);
    return Vb::empty();
}

// Does its work once. The flag is set at the end, so a call that leaves by an exception can be
// repeated; without a helper the captions stay untranslated and the form still counts as created.
void UnitsForm::Create()
{
    if (m_created)
        return;
    if (Resource::Helper* helper = library().ensureHelper()) {
        QList<QObject*> children;
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            children.append(child);
        helper->TranslateForm(children);
    }
    FilterUnits(false, false);
    m_created = true;
}

void UnitsForm::showEvent(QShowEvent* event)
{
    Panels::PanelBinding::showEvent(event);
    attachFlatCombos();
}

void UnitsForm::attachFlatCombos()
{
    const auto attach = [&] {
        TW3Lib::Application* application = library().application();
        if (!application || !application->Options()->PerformanceFlatCombos())
            return;
        // Runs at each show, and the assignments replace the objects of the previous show. With
        // the option off the function has already returned.
        m_flatUnits = std::make_unique<kvcmctl1::FlatControl>();
        m_flatActual = std::make_unique<kvcmctl1::FlatControl>();
        Resource::Helper* helper = library().helper();
        // The tips need translated texts, so without a helper the lists get the flat look alone.
        if (!helper) {
            m_flatUnits->Attach(m_cboUnits);
            m_flatActual->Attach(m_cboActual);
            return;
        }
        const bool tips = application->Options()->DropDownTips();
        const QString title = helper->Translate(kUnitsTipTitle);
        m_flatUnits->Attach(m_cboUnits, tips, true, title, helper->Translate(kUnitsTipText));
        m_flatActual->Attach(m_cboActual, tips, true, title, helper->Translate(kActualTipText));
    };
    Platform::guardLoadStep("attach the flat combo boxes", "the combo boxes keep their plain look",
                            attach);
}

void UnitsForm::resizeEvent(QResizeEvent* event)
{
    Panels::PanelBinding::resizeEvent(event);
    // Both lists start at x 172, so one width fits both: at the design width of 328 they become
    // 156 wide. A form narrower than that start gives a negative width, and the last size is kept.
    const int actualWidth = width() - m_cboActual->x();
    if (actualWidth > 0) {
        m_cboActual->resize(actualWidth, m_cboActual->height());
        m_cboUnits->resize(actualWidth, m_cboUnits->height());
    }
    const int totalWidth = width() - m_txtTotal->x();
    if (totalWidth > 0) {
        m_txtTotal->resize(totalWidth, m_txtTotal->height());
        m_lblTotal->resize(totalWidth, m_lblTotal->height());
    }
}

bool UnitsForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        // The total's info label has the filter too but is not listed, so a click on it emits
        // nothing.
        if (watched == m_lblInfoCost || watched == m_lblInfoQuantity || watched == m_lblInfoWeight)
            Q_EMIT Click(watched);
        break;
    case QEvent::FocusIn:
        // The selection is queued because the mouse press that brought the focus is handled after
        // this event and would clear it again.
        if (watched == m_txtCost)
            costFocusIn();
        else if (watched == m_txtQuantity || watched == m_txtWeight)
            QMetaObject::invokeMethod(watched, "selectAll", Qt::QueuedConnection);
        break;
    case QEvent::FocusOut:
        // Only a move inside the window checks the box, not another window taking the focus
        // (a message box among them).
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            focusLeft(watched);
        break;
    case QEvent::KeyRelease:
        keyReleased(watched, static_cast<QKeyEvent*>(event));
        break;
    default:
        break;
    }
    // Events are observed, not consumed; the base class decides what is returned.
    return Panels::PanelBinding::eventFilter(watched, event);
}
