/*
 * Runs the editable combo boxes in which a recipe refers to other records. Edits reach `complete`,
 * which selects a matching entry, and index changes reach `chosen`, which updates the Remove
 * button and the glass picture. When the focus leaves, `left` defers to `validate`, which accepts,
 * matches or adds the text. `addRecord` passes values to the add dialog through the panel's
 * parameter bag, saves the record and puts it in the list. `m_skipAutoComplete` carries the last
 * key's effect into `complete`, so `keyPressed` must see a key before the edit it causes.
 * `m_inValidation` keeps the checks from nesting.
 */
#include "RecipeLookupBoxes.h"

#include "LibraryContext.h"
#include "PanelControl.h"
#include "Parameters.h"
#include "RecipeDetailsSteps.h"
#include "TypeAheadCombo.h"

#include <Application.h>
#include <FlatButton.h>
#include <Glass.h>
#include <LifeGuard.h>
#include <MessageSink.h>
#include <Variant.h>
#include <twEnums.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <cmath>
#include <memory>

using RecipeDetailsSteps::ignoringErrors;

namespace {

constexpr qint32 kLookupCancelled = 1;

// What a lookup box adds on the fly: the record kind, the form, the bag name of the record
// (none for the category, which the dialog returns as a name and type) and the text shown when
// the new record cannot be saved.
struct LookupSpec
{
    const char* box;
    int kind;
    const char* form;
    const char* recordName;
    qint32 failureText;
};

// The box names must equal the object names of the combo boxes. The category has no record name,
// and `addRecord` branches on its kind before it would read one.
constexpr LookupSpec kLookups[] = {
    {"cboCategory", TW3Lib::twItemType::Category, "FormAddCategory", nullptr, 2014},
    {"cboGlass", TW3Lib::twItemType::Glass, "FormAddGlass", "Glass", 2026},
    {"cboCuisine", TW3Lib::twItemType::Cuisine, "FormAddCuisine", "Cuisine", 9105},
    {"cboMealType", TW3Lib::twItemType::MealType, "FormAddMealType", "MealType", 9135},
    {"cboCourse", TW3Lib::twItemType::Course, "FormAddCourse", "Course", 9126},
    {"cboWine", TW3Lib::twItemType::Wine, "FormAddWine", "Wine", 45016}};

const LookupSpec* lookupOf(const QComboBox* combo)
{
    for (const LookupSpec& spec : kLookups)
        if (combo->objectName() == QLatin1String(spec.box))
            return &spec;
    return nullptr;
}

// Calls `Save` by name, so records of different classes need no common base here. A null record,
// or one without a matching invokable `Save`, keeps the not-inserted status.
qint32 saveLookupRecord(QObject* record)
{
    qint32 status = TW3Lib::twRecordNotInserted;
    if (record)
        QMetaObject::invokeMethod(record, "Save", Qt::DirectConnection,
                                  Q_RETURN_ARG(qint32, status));
    return status;
}

} // namespace

RecipeLookupBoxes::RecipeLookupBoxes(Panels::PanelControl& panel, const QList<Box>& boxes,
                                     QLabel* glass)
    : m_panel(panel), m_boxes(boxes), m_glass(glass)
{
    for (const Box& box : m_boxes)
        connectBox(box);
}

void RecipeLookupBoxes::connectBox(const Box& box)
{
    QComboBox* combo = box.list;
    kvcmctl1::FlatButton* remove = box.remove;
    combo->setCompleter(nullptr); // the panel completes by its own rule
    remove->setEnabledProperty(false);
    // `textEdited` reports the user's edits and not `setText`, so the text that `complete` writes
    // does not start it again.
    connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, combo] { complete(combo); });
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { chosen(combo); });
    connect(remove, &kvcmctl1::FlatButton::Click, this, [combo, remove] {
        combo->setCurrentIndex(-1);
        // With no entry selected, setting the index to -1 emits nothing, so the button is disabled
        // here as well.
        remove->setEnabledProperty(false);
    });
}

bool RecipeLookupBoxes::isLookup(const QComboBox* box) const
{
    return lookupOf(box) != nullptr;
}

void RecipeLookupBoxes::keyPressed(const QKeyEvent& key)
{
    // Without this, Backspace on "Wine" with "ne" selected would leave "Wi", which would be
    // completed to "Wine" again. Keys without text, such as the arrows, leave the flag as it is.
    if (key.key() == Qt::Key_Backspace || key.text() == QLatin1String("."))
        m_skipAutoComplete = true;
    else if (!key.text().isEmpty())
        m_skipAutoComplete = false;
}

void RecipeLookupBoxes::left(QComboBox* box)
{
    if (m_inValidation)
        return;
    // The box may be destroyed before the timer fires; the pointer then turns null and the check
    // is dropped.
    QPointer<QComboBox> leaving(box);
    QTimer::singleShot(0, this, [this, leaving] {
        if (!leaving || m_inValidation)
            return;
        // The add dialog runs its own event loop, in which the panel can go away. The guard is
        // asked before any member is touched again.
        const Platform::LifeGuard guard(&m_panel);
        // Opening the dialog moves the focus and can bring further calls to `left`, which this
        // flag turns away.
        m_inValidation = true;
        const bool accepted = validate(leaving);
        if (!guard.alive())
            return;
        m_inValidation = false;
        if (!accepted && leaving)
            leaving->setFocus();
    });
}

// Typing completes the text to an entry and selects the part added, so that the next
// character replaces it; text that completes to nothing leaves no entry selected.
void RecipeLookupBoxes::complete(QComboBox* combo)
{
    try {
        QLineEdit* edit = combo->lineEdit();
        const QString typed = edit->text();
        if (m_skipAutoComplete) {
            // The old entry must not stay selected once the text differs from it, or `validate`
            // would accept the box without looking at the text.
            if (combo->currentIndex() >= 0 &&
                combo->itemText(combo->currentIndex()).compare(typed, Qt::CaseInsensitive) != 0)
                deselectKeepingText(combo);
            return;
        }
        combo->setUpdatesEnabled(false);
        // The caret is read first, because selecting an entry rewrites the text and moves it.
        const int caret = edit->cursorPosition();
        const int found = TypeAheadCombo::completionOf(combo, typed);
        if (found >= 0) {
            combo->setCurrentIndex(found);
            edit->setText(combo->itemText(found));
            // The negative length selects backwards and leaves the caret where the user typed:
            // "Wi" completed to "Wine" calls `setSelection(4, -2)`, which marks "ne" with the
            // caret at 2.
            edit->setSelection(edit->text().length(), caret - edit->text().length());
        } else {
            deselectKeepingText(combo);
        }
        combo->setUpdatesEnabled(true);
        // Called directly because no signal comes when the index is unchanged.
        chosen(combo);
    } catch (const std::exception&) {
        combo->setUpdatesEnabled(true);
    }
}

void RecipeLookupBoxes::deselectKeepingText(QComboBox* combo)
{
    QLineEdit* edit = combo->lineEdit();
    // Setting the index to -1 clears the edit text, so text and caret are saved first and put back
    // afterwards.
    const QString typed = edit->text();
    const int caret = edit->cursorPosition();
    const QSignalBlocker quiet(edit);
    combo->setCurrentIndex(-1);
    edit->setText(typed);
    edit->setCursorPosition(caret);
}

// The Remove button follows the choice; the glass box shows the chosen glass.
void RecipeLookupBoxes::chosen(QComboBox* combo)
{
    ignoringErrors([&] {
        const bool isChosen = combo->currentIndex() >= 0;
        for (const Box& box : m_boxes)
            if (box.list == combo)
                box.remove->setEnabledProperty(isChosen);
        const LookupSpec* spec = lookupOf(combo);
        TW3Lib::Application* application = m_panel.library().application();
        if (!spec || spec->kind != TW3Lib::twItemType::Glass || !isChosen || !application ||
            !m_glass)
            return;
        // The fetched glass is owned here and deleted on return, after its picture has been copied
        // to the label. A record that is not a glass empties the label.
        std::unique_ptr<QObject> glass(
            application->GetItem(TW3Lib::twItemType::Glass, combo->currentData().toInt()));
        auto* shown = qobject_cast<TW3Lib::Glass*>(glass.get());
        m_glass->setPixmap(shown ? QPixmap::fromImage(shown->Picture()) : QPixmap());
    });
}

// An entry of the typed name (in any letter case) is chosen; a name the list lacks is added
// through the kind's add dialog. False keeps the focus in the box.
bool RecipeLookupBoxes::validate(QComboBox* combo)
{
    try {
        const QString typed = combo->currentText().trimmed();
        // Empty text is a valid answer, and a selected entry needs no further check.
        if (typed.isEmpty() || combo->currentIndex() >= 0)
            return true;
        for (int position = 0; position < combo->count(); ++position) {
            if (combo->itemText(position).compare(typed, Qt::CaseInsensitive) == 0) {
                combo->setCurrentIndex(position);
                return true;
            }
        }
        return addRecord(combo, typed) == TW3Lib::twRecordSuccess;
    } catch (const std::exception&) {
        // An error counts as accepted, so that the user is not held in the box.
        return true;
    }
}

qint32 RecipeLookupBoxes::addRecord(QComboBox* combo, const QString& typed)
{
    Panels::PanelControl& panel = m_panel;
    const LookupSpec* spec = lookupOf(combo);
    TW3Lib::Application* application = panel.library().application();
    if (!spec || !application)
        return TW3Lib::twRecordNotInserted;
    const Platform::LifeGuard guard(&panel);
    Parameters* bag = panel.OwnParameters();
    // Values left from an earlier dialog would otherwise be read as this one's.
    bag->Clear();
    std::unique_ptr<QObject> record;
    if (spec->kind == TW3Lib::twItemType::Category) {
        bag->Add(QStringLiteral("Category"), typed);
        bag->Add(QStringLiteral("Type"), 11);
    } else if (spec->kind == TW3Lib::twItemType::Glass) {
        bag->Add(QStringLiteral("Glass"), QVariant::fromValue<QObject*>(nullptr));
        bag->Add(QStringLiteral("Name"), typed);
    } else {
        // The new record is lent to the dialog through the bag, while `record` keeps ownership and
        // deletes it on every return below.
        record.reset(application->CreateItem(spec->kind));
        if (record)
            record->setProperty("Name", typed);
        bag->Add(QLatin1String(spec->recordName), QVariant::fromValue<QObject*>(record.get()));
    }
    if (!panel.raiseForm(QLatin1String(spec->form), int(0)) || !guard.alive())
        return kLookupCancelled;
    QObject* made = record.get();
    if (spec->kind == TW3Lib::twItemType::Category) {
        // The category is created after the dialog, from the name and type left in the bag; values
        // the bag lacks fall back to the typed name and 11.
        record.reset(application->CreateItem(spec->kind));
        made = record.get();
        if (made) {
            made->setProperty("Name", bag->valueOr(QStringLiteral("Category"), typed));
            made->setProperty("CategoryType",
                              int(std::lround(Vb::CDbl(bag->valueOr(QStringLiteral("Type"), 11)))));
        }
    } else if (spec->kind == TW3Lib::twItemType::Glass) {
        made = bag->valueOr(QStringLiteral("Glass")).value<QObject*>();
        if (!made)
            return TW3Lib::twRecordSuccess; // nothing came back: the box keeps its text
        // Ownership follows the parent: a glass without one is deleted with `record`, a parented
        // one is left to its parent.
        if (!made->parent())
            record.reset(made); // the dialog handed the new glass over
    }
    const qint32 status = saveLookupRecord(made);
    // The panel is checked again after `Save`, before its services or the combo box are used.
    if (!guard.alive())
        return status;
    if (status != TW3Lib::twRecordSuccess) {
        panel.services().tellText(panel.services().text(spec->failureText),
                                  Platform::MessageRequest::Icon::Warning);
        return status;
    }
    return addEntry(combo, made);
}

qint32 RecipeLookupBoxes::addEntry(QComboBox* combo, QObject* record)
{
    const QString name = record->property("Name").toString();
    const qint32 id = record->property("ID").toInt();
    RecipeDetailsSteps::addEntry(combo, name, id);
    // The entry is found by its ID, so its place in the list does not matter. Selecting it runs
    // `chosen`, which enables Remove.
    combo->setCurrentIndex(combo->findData(id));
    return TW3Lib::twRecordSuccess;
}
