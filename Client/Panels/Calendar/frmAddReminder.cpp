/*
 * Turns an item, a day and a half hour into stored calendar entries. readInputs takes the item
 * from the parameter bag and proposes a day, and updateOkButton then follows the two boxes. The
 * saving happens in readyToConfirm, through saveReminders, so a failure can still refuse the
 * confirmation. m_saved carries the stored main entry from there to storeValues, which hands it to
 * the caller's bag; storeValues therefore depends on a successful readyToConfirm before it.
 */
#include "frmAddReminder.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "VbControls.h"
#include "basCalendar.h"

#include <Application.h>
#include <Calendar.h>
#include <DateBox.h>
#include <Ingredient.h>
#include <Options.h>
#include <Preparation.h>
#include <Recipe.h>
#include <RecipeIngredient.h>
#include <RecipeIngredients.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basServer.h>
#include <twEnums.h>

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <memory>
#include <stdexcept>
#include <vector>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kReminderHelpContext = 1240;
constexpr int kRecipeClass = 14;
constexpr int kMinutesPerHalfHour = 30;

// The list position is the time: index 19 gives 19 * 30 * 60 = 34200 seconds, which is 09:30, and
// the last index, 47, gives 23:30. An index of 48 would wrap round to midnight.
QTime halfHourTime(int index)
{
    return QTime(0, 0).addSecs(index * kMinutesPerHalfHour * 60);
}

} // namespace

namespace pnlCalendar {

frmAddReminder::frmAddReminder(QWidget* parent)
    : Panels::DialogFrame(basCalendar::Library(), kReminderHelpContext, parent),
      m_dbxDate(place<kvcmctl1::DateBox>(this, "dbxDate", QRect(112, 48, 108, 21))),
      m_cboTime(place<QComboBox>(this, "cboTime", QRect(228, 48, 96, 21)))
{
    VbControls::setTag(this, QStringLiteral("17025"));
    QLabel* title = place<QLabel>(this, "lblTitle", QRect(8, 8, 316, 33), 17026);
    title->setWordWrap(true);
    place<QLabel>(this, "lblDueby", QRect(8, 52, 100, 13), 17027);
    const QLocale locale = QLocale::system();
    // The rows must stay in index order, because saveReminders works the time out from the row
    // number and never parses this locale text.
    for (int index = 0; index < kHalfHours; ++index)
        m_cboTime->addItem(locale.toString(halfHourTime(index), QStringLiteral("hh:mm AP")));
    m_cboTime->setCurrentIndex(kDefaultHalfHour);
    helpButton()->setGeometry(8, 84, 77, 21);
    okButton()->setGeometry(163, 84, 77, 21);
    cancelButton()->setGeometry(247, 84, 77, 21);
    fixSize(332, 112);
    flattenCombos({m_cboTime});
    // Connected after the combo is filled and preset, so those steps do not call updateOkButton.
    connect(m_dbxDate, &kvcmctl1::DateBox::DateChange, this, &frmAddReminder::updateOkButton);
    connect(m_cboTime, &QComboBox::currentIndexChanged, this, &frmAddReminder::updateOkButton);
    connect(m_dbxDate, &kvcmctl1::DateBox::InvalidInput, this, [this](const QString& typed) {
        services().tellText(services().text(17103, typed) + QStringLiteral("\r\n\r\n") +
                                services().text(17104),
                            Platform::MessageRequest::Icon::Information);
    });
}

// "Parent" is the item to be reminded of; without one the window ends unseen.
void frmAddReminder::readInputs()
{
    ::Parameters* bag = parameters();
    // A missing "Parent" and one that holds no QObject both come out as null here and end in the
    // same exception.
    m_item = bag ? bag->valueOr(QStringLiteral("Parent")).value<QObject*>() : nullptr;
    if (!m_item)
        throw std::runtime_error("the reminder dialog needs \"Parent\"");
    if (TW3Lib::Application* application = library().application())
        m_dbxDate->setFirstDayOfWeek(application->Options()->CalendarFirstDayofWeek());
    // Tomorrow is proposed. The current time of day comes along in the value, but saveReminders
    // keeps just the date part.
    m_dbxDate->setValue(QDateTime::currentDateTime().addDays(1));
    // Sets the button's first state directly, without relying on a change signal from the date
    // box.
    updateOkButton();
}

void frmAddReminder::updateOkButton()
{
    okButton()->setEnabledProperty(m_cboTime->currentIndex() >= 0 &&
                                   TW3Lib::basServer::toDateTime(m_dbxDate->Value()).isValid());
}

// The entries are written here, not in storeValues, because this is the step that can answer no.
// After a failed save the cook gets a warning.
bool frmAddReminder::readyToConfirm()
{
    if (saveReminders())
        return true;
    services().titled(windowTitle()).tell(17020, Platform::MessageRequest::Icon::Warning);
    return false;
}

// Builds one unsaved entry with its reminder switched on. The result is null when there is no
// application or it does not deliver a Calendar, so callers must test it. Both callers put the
// pointer straight into a unique_ptr, which deletes the entry if it is given up early.
TW3Lib::Calendar* frmAddReminder::newEntry(QObject* parent, const QString& name, const QDate& day,
                                           const QTime& time, const QString& notes)
{
    TW3Lib::Application* application = library().application();
    auto* entry = qobject_cast<TW3Lib::Calendar*>(
        application ? application->CreateItem(TW3Lib::twItemType::Calendar) : nullptr);
    if (!entry)
        return nullptr;
    // Two different parents: setParent is Qt ownership by this window, while setParentRecord names
    // the item the entry belongs to.
    entry->setParent(this);
    entry->setParentRecord(parent);
    entry->setName(name);
    // Day and time of day are separate values of an entry, so the date is passed with midnight as
    // its time.
    entry->setEntryDate(QDateTime(day, QTime(0, 0)));
    entry->setEntryTime(time);
    entry->setNotes(notes);
    entry->setHasReminder(true);
    return entry;
}

bool frmAddReminder::saveReminders()
{
    const QDate day = TW3Lib::basServer::toDateTime(m_dbxDate->Value()).date();
    if (!m_item || !day.isValid())
        return false;
    const QTime time = halfHourTime(m_cboTime->currentIndex());
    // Name and Notes are read as Qt properties because the item is known just as a QObject; it
    // need not be a recipe.
    std::unique_ptr<TW3Lib::Calendar> main(newEntry(m_item, Vb::CStr(m_item->property("Name")), day,
                                                    time, Vb::CStr(m_item->property("Notes"))));
    if (!main)
        return false;
    std::vector<std::unique_ptr<TW3Lib::Calendar>> advance;
    auto* recipe = qobject_cast<TW3Lib::Recipe*>(m_item.data());
    // All three conditions must hold: the item is a Recipe, its Class is 14, and it is kept in the
    // calendar. Otherwise the main entry is saved alone.
    if (recipe && m_item->property("Class").toInt() == kRecipeClass && recipe->IsInCalendar())
        advance = advanceEntries(*recipe, day, time);
    // SaveTogether gets plain pointers; ownership stays with the advance vector, which deletes
    // those objects on return whether or not the save worked.
    QList<TW3Lib::Calendar*> others;
    for (const auto& entry : advance)
        others << entry.get();
    // Zero means success. On any other result the unique_ptrs delete the main entry and the
    // advance ones.
    if (main->SaveTogether(others) != 0)
        return false;
    // After release the entry is held by its Qt parent, this window, until storeValues moves it to
    // the bag.
    m_saved = main.release();
    return true;
}

// One entry per line whose preparation starts days before the day, named after the recipe
// that holds the line.
std::vector<std::unique_ptr<TW3Lib::Calendar>>
frmAddReminder::advanceEntries(TW3Lib::Recipe& recipe, const QDate& day, const QTime& time)
{
    std::vector<std::unique_ptr<TW3Lib::Calendar>> entries;
    TW3Lib::RecipeIngredients* lines = recipe.Ingredients();
    // Items are counted from 1, and a recipe without a line collection yields no entries.
    for (int index = 1; lines && index <= lines->Count(); ++index) {
        TW3Lib::RecipeIngredient* line = lines->Item(index);
        TW3Lib::Preparation* preparation = line ? line->Preparation() : nullptr;
        // Skips lines with no preparation, with one whose ID is not positive, or with no days of
        // lead.
        if (!preparation || preparation->ID() <= 0 || line->PreparationDays() == 0)
            continue;
        TW3Lib::Ingredient* ingredient = line->Ingredient();
        // A capacity of "2 cups", an ingredient "Beans" and a preparation "soaked" give "2 cups
        // Beans (soaked)". The notes of the preparation and then those of the line follow, each on
        // a new line if not empty.
        QString notes = line->Capacity().trimmed() + QLatin1Char(' ') +
                        (ingredient ? ingredient->Name() : QString()) + QStringLiteral(" (") +
                        preparation->Name() + QLatin1Char(')');
        if (!preparation->Notes().isEmpty())
            notes += QStringLiteral("\r\n") + preparation->Notes();
        if (!line->Notes().isEmpty())
            notes += QStringLiteral("\r\n") + line->Notes();
        // A line can name a recipe of its own; the entry then takes that recipe as its parent
        // record and its name, and otherwise the recipe passed in.
        TW3Lib::Recipe* holder = line->Recipe() ? line->Recipe() : &recipe;
        // The lead is subtracted from the main day: with the main entry on the 20th and 2
        // preparation days, this one falls on the 18th at the same time of day.
        std::unique_ptr<TW3Lib::Calendar> entry(
            newEntry(holder, holder->Name(), day.addDays(-line->PreparationDays()), time, notes));
        if (entry)
            entries.push_back(std::move(entry));
    }
    return entries;
}

void frmAddReminder::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag || !m_saved)
        throw std::runtime_error("no bag or no entry for the answer");
    // The caller's bag outlives the window; the entry goes with it.
    m_saved->setParent(bag);
    // Clears the inputs, "Parent" among them, so that the bag holds just the answer. The entry is
    // added as a QObject pointer, so a reader has to cast it back to Calendar.
    bag->Clear();
    bag->Add(QStringLiteral("Calendar"), QVariant::fromValue<QObject*>(m_saved.data()));
}

} // namespace pnlCalendar
