#include "RecordDetails.h"

#include "LibraryContext.h"
#include "RecordMode.h"
#include "TypeAheadCombo.h"
#include "basMenu.h"

#include <Application.h>
#include <Category.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <FlatButton.h>
#include <LifeGuard.h>
#include <MainRecord.h>
#include <Parameters.h>
#include <Results.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QFocusEvent>
#include <QTimer>

namespace Panels {

using Platform::MessageAnswer;
using Platform::MessageRequest;

namespace {

constexpr qint32 kRecordCategoryNotSaved = 2014;

bool recordFocusLeavesForControl(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
}

} // namespace

RecordDetails::RecordDetails(LibraryContext& library, RecordEditing editing, QWidget* parent)
    : DetailsPanel(library, parent), m_editing(std::move(editing))
{
}

RecordDetails::~RecordDetails() = default;

QObject* RecordDetails::ActiveObject() const
{
    return m_record.data();
}

TW3Lib::MainRecord* RecordDetails::record() const
{
    return qobject_cast<TW3Lib::MainRecord*>(m_record.data());
}

bool RecordDetails::isStored() const
{
    return record() && record()->ID() > 0;
}

bool RecordDetails::IsExportable() const
{
    return isStored();
}

void RecordDetails::popUpTitleMenu(const QString& popup, const QWidget* title,
                                   std::initializer_list<TitleMenuItem> items)
{
    Platform::guardCommand("title menu", "the menu does not show", [&] {
        vbalCommandBar* menu = services().hostMenu();
        if (!menu)
            return;
        for (const TitleMenuItem& item : items)
            if (CommandBarButton* button =
                    menu->Buttons()->Item(popup + QLatin1Char('_') + QLatin1String(item.key)))
                button->setEnabled(item.enabled);
        basMenu::ShowPopupAt(this, menu, title->x(), title->y() + title->height(), popup);
    });
}

bool RecordDetails::IsPrintable() const
{
    TW3Lib::Application* application = library().application();
    return application && application->HasWord() && record();
}

// ---- The record and the list's Results --------------------------------------------------------

void RecordDetails::bind(TW3Lib::MainRecord* shown, bool own)
{
    std::unique_ptr<TW3Lib::MainRecord> previous = std::move(m_ownRecord);
    if (own)
        m_ownRecord.reset(shown);
    else if (previous.get() == shown)
        m_ownRecord = std::move(previous);
    if (m_record != shown)
        recordChanging(shown);
    m_record = shown;
    // A record let go may still be in other hands until this turn of the event loop ends: the
    // help pane shows its figures, a command of it may be running.
    if (previous.get() == shown)
        previous.release();
    else if (previous)
        previous.release()->deleteLater();
}

// The Results handed over with the first record stay for every record shown later.
void RecordDetails::takeResults(Parameters* parameters)
{
    if (!m_resultsTaken && parameters && parameters->contains(QStringLiteral("Results"))) {
        m_results = qobject_cast<TW3Lib::Results*>(
            parameters->Item(QStringLiteral("Results")).Value().value<QObject*>());
        m_resultsTaken = m_results != nullptr;
    }
    if (TW3Lib::MainRecord* bound = record())
        bound->setResults(qobject_cast<TW3Lib::Results*>(m_results.data()));
}

void RecordDetails::releaseRecord()
{
    m_record.clear();
    m_ownRecord.reset();
    m_results.clear();
}

void RecordDetails::showOwnRecord(std::unique_ptr<TW3Lib::MainRecord> made)
{
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(m_editing.recordName, QVariant::fromValue<QObject*>(made.get()));
    bag->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(m_results.data()));
    TW3Lib::MainRecord* shown = made.get();
    Refresh(bag);
    if (record() == shown)
        m_ownRecord = std::move(made);
}

// ---- Commands --------------------------------------------------------------------------------

void RecordDetails::NewRecord()
{
    startNewRecord(m_editing.newQuestion ? m_editing.newQuestion : questions().leave);
}

void RecordDetails::DeleteRecord()
{
    DeleteSteps steps;
    steps.shown = [this] { return record(); };
    steps.question = m_editing.deleteQuestion;
    steps.failed = m_editing.deleteFailed;
    if (m_editing.deleteInUse) {
        steps.inUseStatus = TW3Lib::twRecordInUse;
        steps.inUse = [this] {
            services().tell(m_editing.deleteInUse, PanelServices::Icon::Warning);
        };
    }
    deleteShown(steps);
}

void RecordDetails::SaveRecordAs()
{
    CopySteps steps;
    steps.source = [this] { return record(); };
    steps.itemType = m_editing.itemType;
    steps.question = m_editing.saveAsQuestion;
    steps.failed = m_editing.saveAsFailed;
    steps.results = qobject_cast<TW3Lib::Results*>(m_results.data());
    steps.prepare = [this](TW3Lib::MainRecord& copy) { copyPreparing(copy); };
    if (std::unique_ptr<TW3Lib::MainRecord> copy = saveCopy(steps))
        showOwnRecord(std::move(copy));
}

// ---- The category box ------------------------------------------------------------------------

bool RecordDetails::addTypedCategory(TypeAheadCombo* box, const QString& typed, qint32 kind,
                                     kvcmctl1::FlatButton* remove)
{
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Category"), typed);
    bag->Add(QStringLiteral("Type"), kind);
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormAddCategory"), RecordAdd);
    if (!guard.alive() || !answered)
        return false;
    TW3Lib::Application* application = library().application();
    std::unique_ptr<TW3Lib::Category> category(
        application
            ? qobject_cast<TW3Lib::Category*>(application->CreateItem(TW3Lib::twItemType::Category))
            : nullptr);
    if (!category)
        return false;
    category->setName(Vb::CStr(bag->valueOr(QStringLiteral("Category"))));
    // Whatever kind the dialog shows, a category made here is one the record can be filed
    // under.
    category->setCategoryType(kind);
    if (category->Save() != 0) {
        if (guard.alive())
            services().tell(kRecordCategoryNotSaved, MessageRequest::Icon::Warning);
        return false;
    }
    if (!guard.alive())
        return false;
    box->addAndSelect(category->Name(), category->ID());
    if (remove)
        remove->setEnabledProperty(true);
    return true;
}

bool RecordDetails::categoryBoxLeft(QEvent* event, QWidget* box,
                                    const std::function<bool()>& validate)
{
    if (event->type() != QEvent::FocusOut || m_validatingCategory ||
        !recordFocusLeavesForControl(static_cast<QFocusEvent*>(event)->reason()))
        return false;
    const Platform::LifeGuard guard(this);
    m_validatingCategory = true;
    const bool passed = validate();
    if (!guard.alive())
        return true;
    m_validatingCategory = false;
    if (!passed)
        QTimer::singleShot(0, box, [box] { box->setFocus(); });
    return false;
}

} // namespace Panels
