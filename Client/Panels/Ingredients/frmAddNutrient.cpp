/*
 * Asks for one nutrient and its value and hands both back in the parameter bag. The inputs are
 * read first: the record mode decides whether the list offers the nutrients still without a value
 * or one fixed name, and the value box takes the bag's text. Each change of nutrient or value runs
 * the same validity test, which switches the OK button and is asked once more before confirming.
 * Storing then empties the bag and leaves only the id and the typed text in it, so the input
 * entries can't be read afterwards.
 */
#include "frmAddNutrient.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "VbControls.h"
#include "basIngredients.h"

#include <Application.h>
#include <LifeGuard.h>
#include <Nutrient.h>
#include <Nutrients.h>
#include <ResultRow.h>
#include <Results.h>
#include <Variant.h>
#include <twEnums.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kAddNutrientHelpContext = 1250;
constexpr qint32 kNutrientInvalidEntryMessage = 2693;
// Indents a nutrient in the list by its level: level 0 starts at the margin, level 2 gets 4 * 2 =
// 8 blanks.
constexpr int kNutrientBlanksPerLevel = 4;

} // namespace

// The controls are children of the window, which deletes them. The signals are connected before
// any list is filled, so code that fills the combo later must block them or accept that
// nutrientChosen runs.
frmAddNutrient::frmAddNutrient(QWidget* parent)
    : Panels::DialogFrame(basIngredients::Library(), kAddNutrientHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 263, 37), 2660)),
      m_cboNutrients(place<QComboBox>(this, "cboNutrients", QRect(112, 50, 159, 21))),
      m_txtValue(place<QLineEdit>(this, "txtValue", QRect(112, 78, 77, 21))),
      m_lblUnit(place<QLabel>(this, "lblUnit", QRect(196, 82, 75, 13)))
{
    setObjectName(QStringLiteral("frmAddNutrient"));
    VbControls::setTag(this, QStringLiteral("2658"));
    m_lblTitle->setWordWrap(true);
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place<QLabel>(this, "lblName", QRect(8, 54, 97, 13), 11029)->setBuddy(m_cboNutrients);
    place<QLabel>(this, "lblValue", QRect(8, 82, 97, 13), 7310)->setBuddy(m_txtValue);
    m_cboNutrients->setEditable(false);
    layOut();
    flattenCombos({m_cboNutrients});
    connect(m_cboNutrients, &QComboBox::currentIndexChanged, this, &frmAddNutrient::nutrientChosen);
    connect(m_txtValue, &QLineEdit::textChanged, this, &frmAddNutrient::updateOkButton);
}

void frmAddNutrient::layOut()
{
    helpButton()->setGeometry(8, 112, 77, 21);
    okButton()->setGeometry(112, 112, 77, 21);
    cancelButton()->setGeometry(196, 112, 77, 21);
    fixSize(279, 140);
}

// A bag without the entries of the mode raises: the dialog ends unseen as cancelled.
void frmAddNutrient::readInputs()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("the nutrient dialog needs a bag");
    // In a mode other than these two the texts and the list stay as they are and only the value is
    // read.
    if (RecordMode() == Panels::RecordAdd) {
        setModeTexts(2687, 2688, 1029);
        offerMissingNutrients(*bag);
    } else if (RecordMode() == Panels::RecordEdit) {
        setModeTexts(2689, 2690, 1037);
        offerFixedNutrient(Vb::CStr(bag->Item(QStringLiteral("Nutrient")).Value()));
    }
    m_txtValue->setText(Vb::CStr(bag->Item(QStringLiteral("Value")).Value()));
    // Needed although textChanged is connected: setText emits nothing when the text stays the
    // same, as with an empty value, and the list of missing nutrients is filled with its signals
    // blocked.
    updateOkButton();
}

void frmAddNutrient::setModeTexts(int titleId, int descriptionId, int okId)
{
    setWindowTitle(services().text(titleId));
    m_lblTitle->setText(services().text(descriptionId));
    okButton()->setCaption(services().text(okId));
}

void frmAddNutrient::offerMissingNutrients(::Parameters& bag)
{
    // The cast gives null when the entry holds no Nutrients object. A set from the bag is only
    // borrowed here and keeps its parent.
    auto* set = qobject_cast<TW3Lib::Nutrients*>(
        bag.Item(QStringLiteral("Nutrients")).Value().value<QObject*>());
    TW3Lib::Application* application = library().application();
    if (!set && application) {
        // A set of the window's own: it offers every nutrient and goes with the window.
        set = application->GetNutrients();
        if (set)
            set->setParent(this);
    }
    // Without a set the list stays empty, and with nothing to choose OK can't be enabled.
    if (!set)
        return;
    if (set->Count() == 0)
        fillWithDefinitions(*set);
    // The first item added to an empty combo becomes the current one. Unblocked, that would run
    // nutrientChosen and load a definition nobody chose. The reset to -1 below is silent too, so
    // the user starts with no nutrient selected.
    const QSignalBlocker quiet(m_cboNutrients);
    for (int position = 1; position <= set->Count(); ++position) {
        // Positions count from 1. A nutrient whose value is not 0 has been entered already and is
        // left out, so it can't be added twice.
        const TW3Lib::Nutrient* nutrient = set->Item(position);
        if (!nutrient || nutrient->Value() != 0)
            continue;
        // The blanks belong to the shown text only; the id travels as item data, and that is what
        // nutrientChosen and storeValues read.
        m_cboNutrients->addItem(
            QString(kNutrientBlanksPerLevel * nutrient->Level(), QLatin1Char(' ')) +
                nutrient->Name(),
            nutrient->NutrientID());
    }
    m_cboNutrients->setCurrentIndex(-1);
}

// Rows count from 1, and a row that can't be read is passed over. Without an application or its
// cached definitions the set stays empty.
void frmAddNutrient::fillWithDefinitions(TW3Lib::Nutrients& set)
{
    TW3Lib::Application* application = library().application();
    TW3Lib::Results* definitions = application ? application->Nutrients() : nullptr;
    if (!definitions)
        return;
    // The cached rows name a definition by its id; the set reads the rest of it.
    for (qint32 row = 1; row <= definitions->Count(); ++row) {
        if (const TW3Lib::ResultRow definition = TW3Lib::ResultRow::at(definitions, row))
            set.Add(definition.number(QStringLiteral("id")), 0);
    }
}

// The item carries id 0, so nutrientChosen looks up no unit and storeValues hands back NutrientID
// 0. The list is disabled to keep the name fixed.
void frmAddNutrient::offerFixedNutrient(const QString& name)
{
    m_cboNutrients->clear();
    m_cboNutrients->addItem(name, 0);
    m_cboNutrients->setCurrentIndex(0);
    m_cboNutrients->setEnabled(false);
}

// The unit of the chosen nutrient's definition; the fixed entry of an edit has none.
void frmAddNutrient::nutrientChosen()
{
    QString unit;
    const qint32 id =
        m_cboNutrients->currentIndex() >= 0 ? m_cboNutrients->currentData().toInt() : 0;
    TW3Lib::Application* application = library().application();
    if (id > 0 && application) {
        // The loaded record belongs to this block and is deleted at its end, so the unit is copied
        // into the string declared outside it.
        std::unique_ptr<QObject> made(application->GetItem(TW3Lib::twItemType::Nutrient, id));
        if (auto* nutrient = qobject_cast<TW3Lib::Nutrient*>(made.get()))
            unit = nutrient->Unit();
    }
    m_lblUnit->setText(unit);
    // Updating the button touches the window's members, so it depends on the answer of the guard
    // made for this window.
    const Platform::LifeGuard guard(this);
    if (guard.yield())
        updateOkButton();
}

// The percent sign is taken from a copy, so the box keeps what was typed. "15%" is tested as 15
// and passes; an empty box, "abc" or "0%" fails. The numeric test stands first so that CDbl gets
// numeric text only.
bool frmAddNutrient::IsValidEntry() const
{
    if (m_cboNutrients->currentIndex() < 0)
        return false;
    const QString value = m_txtValue->text().remove(QLatin1Char('%')).trimmed();
    return Vb::isNumeric(value) && Vb::CDbl(value) != 0;
}

void frmAddNutrient::updateOkButton()
{
    okButton()->setEnabledProperty(IsValidEntry());
}

// When editing, the nutrient list is disabled, so the value box gets the focus instead.
void frmAddNutrient::activated()
{
    if (RecordMode() == Panels::RecordEdit)
        m_txtValue->setFocus();
    else
        m_cboNutrients->setFocus();
}

// Asks the same question as the OK button. On a failing entry it shows the message under the
// window's own title and answers false.
bool frmAddNutrient::readyToConfirm()
{
    if (IsValidEntry())
        return true;
    services().titled(windowTitle()).tell(kNutrientInvalidEntryMessage);
    return false;
}

void frmAddNutrient::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag for the nutrient value");
    const qint32 id = m_cboNutrients->currentData().toInt();
    // The text goes back as typed, percent sign included: "15%" stays "15%", although the validity
    // test saw 15.
    const QString value = m_txtValue->text();
    bag->Clear();
    bag->Add(QStringLiteral("NutrientID"), id);
    bag->Add(QStringLiteral("Value"), value);
}
