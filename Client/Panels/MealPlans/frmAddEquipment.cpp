/*
 * Edits the name, location, resource flag and notes of the equipment object handed in, and hands
 * the same object back without saving it. readInputs fills the fields, evaluateButtons follows
 * each change to the name or location, and on OK readyToConfirm checks what storeValues then
 * writes. The location combo also takes free text, which validateLocation matches to an entry or
 * offers to the parent panel as a new location. That check runs when the combo loses the focus and
 * again on OK, and m_validating keeps the focus handler from starting a second one meanwhile.
 */
#include "frmAddEquipment.h"

#include "basMealPlans.h"

#include <Application.h>
#include <DesignedControls.h>
#include <Equipment.h>
#include <FlatButton.h>
#include <FlatControl.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Location.h>
#include <Options.h>
#include <Parameters.h>
#include <ParentForms.h>
#include <RecordMode.h>
#include <Swallowed.h>
#include <TypeAheadCombo.h>
#include <VbControls.h>
#include <basCombos.h>
#include <twEnums.h>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <stdexcept>

using Panels::DesignedControls::place;
using Platform::MessageRequest;

namespace {

constexpr qint32 kEquipmentHelp = 1042;
constexpr int kEquipmentNameMaxLength = 50;
constexpr qint32 kLocationNotSavedText = 1207;
constexpr qint32 kEquipmentNoNameText = 9732;

} // namespace

frmAddEquipment::frmAddEquipment(QWidget* parent)
    : Panels::DialogFrame(basMealPlans::Library(), kEquipmentHelp, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 377, 33))),
      m_txtName(place<QLineEdit>(this, "txtName", QRect(120, 48, 265, 21))),
      m_cboLocations(place<TypeAheadCombo>(this, "cboLocations", QRect(120, 76, 180, 21))),
      m_cmdRemoveLocation(
          place<kvcmctl1::FlatButton>(this, "cmdRemoveLocation", QRect(308, 76, 77, 21), 7011)),
      m_chkResource(place<QCheckBox>(this, "chkResource", QRect(120, 104, 265, 17), 9337)),
      m_txtNotes(place<QPlainTextEdit>(this, "txtNotes", QRect(120, 128, 265, 97)))
{
    place<QLabel>(this, "lblName", QRect(8, 52, 105, 15), 11029);
    place<QLabel>(this, "Label17", QRect(8, 80, 105, 15), 1213);
    place<QLabel>(this, "lblNotes", QRect(8, 132, 105, 15), 15261);
    m_lblTitle->setWordWrap(true);
    m_txtName->setMaxLength(kEquipmentNameMaxLength);
    m_txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_cmdRemoveLocation->setEnabledProperty(false);
    helpButton()->setGeometry(8, 236, 77, 21);
    okButton()->setGeometry(224, 236, 77, 21);
    cancelButton()->setGeometry(308, 236, 77, 21);
    fixSize(393, 265);
    // These two filters feed eventFilter, which selects the name on entry and checks the location
    // on leaving.
    m_txtName->installEventFilter(this);
    m_cboLocations->installEventFilter(this);
    connect(m_txtName, &QLineEdit::textChanged, this, &frmAddEquipment::evaluateButtons);
    connect(m_cboLocations, &QComboBox::currentIndexChanged, this,
            &frmAddEquipment::evaluateButtons);
    // Typing need not change the current index, so typed text has its own signal beside
    // currentIndexChanged.
    connect(m_cboLocations, &TypeAheadCombo::textTyped, this, &frmAddEquipment::evaluateButtons);
    connect(m_cmdRemoveLocation, &kvcmctl1::FlatButton::Click, this, [this] {
        m_cboLocations->setCurrentIndex(-1);
        // Typed text can stand in the box without a chosen entry, so the text is cleared as well
        // as the index.
        m_cboLocations->setEditText(QString());
        m_cmdRemoveLocation->setEnabledProperty(false);
    });
}

frmAddEquipment::~frmAddEquipment() = default;

void frmAddEquipment::fillLocations()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    if (application->Options()->PerformanceFlatCombos()) {
        m_flatLocations = std::make_unique<kvcmctl1::FlatControl>();
        m_flatLocations->Attach(m_cboLocations, false, false, QString(), QString());
    }
    const QSignalBlocker quiet(m_cboLocations);
    Panels::basCombos::FillCombo(m_cboLocations, application->Locations());
    // No location is chosen after filling, so new equipment does not start with the first one in
    // the list.
    m_cboLocations->setCurrentIndex(-1);
}

// A first entry that is not "Equipment" ends the show unseen, as cancelled.
void frmAddEquipment::readInputs()
{
    fillLocations();
    ::Parameters* bag = parameters();
    // Null without a bag or a "Parent"; validateLocation then cannot offer to create a location.
    m_parentPanel = bag ? bag->valueOr(QStringLiteral("Parent")).value<QObject*>() : nullptr;
    const bool editing = RecordMode() == Panels::RecordEdit;
    if (RecordMode() == Panels::RecordAdd || editing) {
        setWindowTitle(services().text(editing ? 9330 : 9328));
        m_lblTitle->setText(services().text(editing ? 9331 : 9329));
        okButton()->setCaption(services().text(editing ? 1037 : 1029));
    }
    if (!bag || bag->Count() == 0 || bag->Item(1).Name() != QLatin1String("Equipment"))
        throw std::runtime_error("the equipment dialog needs \"Equipment\" first");
    // The dialog works on this very object, not a copy, and changes its values only in
    // storeValues, so Cancel leaves them as they were.
    m_equipment = qobject_cast<TW3Lib::Equipment*>(bag->Item(1).Value().value<QObject*>());
    if (!m_equipment)
        throw std::runtime_error("\"Equipment\" holds no equipment");
    showEquipment();
}

// A stored equipment shows its values; a new one starts empty.
void frmAddEquipment::showEquipment()
{
    if (m_equipment->ID() <= 0)
        return;
    m_txtName->setText(m_equipment->Name());
    const qint32 location = m_equipment->LocationID();
    // With the signals held back, the remove button is not updated here; activated does it through
    // evaluateButtons.
    const QSignalBlocker quiet(m_cboLocations);
    // Equipment without a location has an id of 0 and shows an empty choice, as does an id the
    // list does not hold.
    m_cboLocations->setCurrentIndex(location > 0 ? m_cboLocations->findData(location) : -1);
    m_chkResource->setChecked(m_equipment->IsResource());
    m_txtNotes->setPlainText(m_equipment->Notes());
}

// The first field gets the focus when the dialog first shows. A window that was in front
// meanwhile (the add-location dialog, a message) leaves the focus where the user or the
// location check left it, so a typed name is not selected for replacing.
void frmAddEquipment::activated()
{
    if (!m_focusPlaced) {
        // Editing starts in the notes, any other mode in the name.
        m_focusPlaced = true;
        (RecordMode() == Panels::RecordEdit ? static_cast<QWidget*>(m_txtNotes) : m_txtName)
            ->setFocus();
    }
    evaluateButtons();
}

void frmAddEquipment::evaluateButtons()
{
    // Only the name decides about OK; a name of blanks counts as empty, and the location may stay
    // open.
    okButton()->setEnabledProperty(!m_txtName->text().trimmed().isEmpty());
    m_cmdRemoveLocation->setEnabledProperty(m_cboLocations->shownIndex() >= 0);
}

bool frmAddEquipment::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == m_txtName) {
        m_txtName->selectAll();
    } else if (event->type() == QEvent::FocusOut && watched == m_cboLocations && !m_validating) {
        // Cancel and Help leave without a check; a window in front is no leave at all.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // When the FocusOut arrives, Qt has already set the new focus widget, so this is the
        // control the user is going to.
        QWidget* next = QApplication::focusWidget();
        // Other reasons, such as the combo's own list popping up or another window coming forward,
        // start no check.
        const bool toControl = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                               reason == Qt::MouseFocusReason;
        if (toControl && next != cancelButton() && next != helpButton()) {
            const Platform::LifeGuard guard(this);
            // False means either that the user cancelled the new location or that this dialog is
            // gone; the guard tells the two apart before the combo is touched.
            if (!validateLocation() && guard.alive())
                m_cboLocations->setFocus();
        }
    }
    return DialogFrame::eventFilter(watched, event);
}

// Settles the typed location in three steps: an empty box or a chosen entry passes, text equal to
// an entry selects it, and other text is offered as a new location. True lets the caller go on,
// false sends the user back to the box or means that the dialog no longer exists.
bool frmAddEquipment::validateLocation()
{
    const QString typed = m_cboLocations->currentText().trimmed();
    if (typed.isEmpty() || m_cboLocations->shownIndex() >= 0) {
        evaluateButtons();
        return true;
    }
    // MatchFixedString compares the whole text without regard to case, so "kitchen" selects an
    // entry "Kitchen" instead of creating a second one.
    const int exact = m_cboLocations->findText(typed, Qt::MatchFixedString);
    if (exact >= 0) {
        m_cboLocations->setCurrentIndex(exact);
        evaluateButtons();
        return true;
    }
    TW3Lib::Application* application = library().application();
    // Owned here until the method returns; the request bag carries only a plain pointer, and the
    // combo receives just the name and the id.
    std::unique_ptr<TW3Lib::Location> location(
        application
            ? qobject_cast<TW3Lib::Location*>(application->CreateItem(TW3Lib::twItemType::Location))
            : nullptr);
    if (!location || !m_parentPanel)
        return true; // nobody to make the place: the text stays, no place is chosen
    ::Parameters request;
    request.Add(QStringLiteral("Location"), QVariant::fromValue<QObject*>(location.get()));
    const Platform::LifeGuard guard(this);
    // While the form is in front, a FocusOut of the combo must not open another one.
    m_validating = true;
    const bool cancelled = Panels::ParentForms::RaiseForm(
        m_parentPanel, QStringLiteral("FormAddLocation"), &request, Panels::RecordAdd);
    // Tested before m_validating is reset, since that member is gone if the dialog was destroyed
    // meanwhile.
    if (!guard.alive())
        return false;
    m_validating = false;
    // After a cancel the typed text stays in the box, so the user can correct or clear it.
    if (cancelled)
        return false;
    // A failed save is reported but does not hold the user: the result is true, with no location
    // chosen.
    if (location->Save() != TW3Lib::twRecordSuccess) {
        services().titled(windowTitle()).tell(kLocationNotSavedText, MessageRequest::Icon::Warning);
        evaluateButtons();
        return true;
    }
    // The id is read only after Save, because a new record gets its id when it is stored.
    m_cboLocations->addAndSelect(location->Name(), location->ID());
    evaluateButtons();
    return true;
}

// A place typed but not yet chosen is offered first, so Enter never drops it.
bool frmAddEquipment::readyToConfirm()
{
    if (m_txtName->text().trimmed().isEmpty()) {
        services()
            .titled(windowTitle())
            .tell(kEquipmentNoNameText, MessageRequest::Icon::Information);
        return false;
    }
    const Platform::LifeGuard guard(this);
    // Set before the check so that focus changes during it do not start the same check from
    // eventFilter.
    m_validating = true;
    const bool placed = validateLocation();
    if (!guard.alive())
        return false;
    m_validating = false;
    return placed;
}

void frmAddEquipment::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag || !m_equipment)
        throw std::runtime_error("no equipment or no bag for the answer");
    m_equipment->setName(m_txtName->text().trimmed());
    TW3Lib::Application* application = library().application();
    // An empty box gives -1, and the null location set below then clears the one the equipment
    // had.
    const int chosen = m_cboLocations->shownIndex();
    QObject* location = chosen >= 0 && application
                            ? application->GetItem(TW3Lib::twItemType::Location,
                                                   m_cboLocations->itemData(chosen).toInt())
                            : nullptr;
    if (location)
        location->setParent(m_equipment); // the equipment keeps the place it is given
    m_equipment->setLocation(qobject_cast<TW3Lib::Location*>(location));
    m_equipment->setIsResource(m_chkResource->isChecked());
    m_equipment->setNotes(m_txtNotes->toPlainText().trimmed());
    // Clearing drops the inputs, "Parent" among them, so the bag holds only the answer.
    bag->ClearAndAdd(QStringLiteral("Equipment"),
                     QVariant::fromValue<QObject*>(m_equipment.data()));
}
