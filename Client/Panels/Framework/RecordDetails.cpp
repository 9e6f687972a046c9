#include "RecordDetails.h"

#include "LibraryContext.h"
#include "RecordMode.h"
#include "TemplateChooser.h"
#include "TypeAheadCombo.h"
#include "basMenu.h"
#include "basPanels.h"

#include <Application.h>
#include <Category.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <ExplorerBarItem.h>
#include <FlatButton.h>
#include <FlatControl.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <MainRecord.h>
#include <Options.h>
#include <Parameters.h>
#include <Results.h>
#include <ShellOpen.h>
#include <ShoppingList.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <QUrl>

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
    m_flatCombos.clear();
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

void RecordDetails::showStep(const char* what, const std::function<void()>& step)
{
    Platform::guardLoadStep(what, "each step of showing the record goes on after a failure", step);
}

TW3Lib::MainRecord* RecordDetails::givenRecord(Parameters* parameters) const
{
    if (!parameters || parameters->Count() == 0 ||
        parameters->Item(1).Name() != m_editing.recordName)
        return nullptr;
    return qobject_cast<TW3Lib::MainRecord*>(parameters->Item(1).Value().value<QObject*>());
}

void RecordDetails::bindGiven(TW3Lib::MainRecord* given)
{
    if (record() && record()->ID() != given->ID())
        basPanels::ClearPanelControls(VbControls::controls(this), true);
    bind(given, false);
}

TW3Lib::MainRecord* RecordDetails::bindNewRecord()
{
    basPanels::ClearPanelControls(VbControls::controls(this), true);
    TW3Lib::Application* application = library().application();
    auto* made =
        application ? qobject_cast<TW3Lib::MainRecord*>(application->CreateItem(m_editing.itemType))
                    : nullptr;
    bind(made, true);
    return made;
}

void RecordDetails::showSavedName(kvcmctl1::Hyperlink* title)
{
    title->setText(record()->Name());
}

void RecordDetails::showName(QLineEdit* box, kvcmctl1::Hyperlink* title, const QString& name)
{
    box->setText(name);
    title->setText(name);
}

QString RecordDetails::typedName(const QLineEdit* box)
{
    return box->text().trimmed();
}

// ---- Printing, the template and the web site -------------------------------------------------

// A failed save prints nothing: the print would not show what the panel shows.
QObject* RecordDetails::printBound(const char* what, QLineEdit* templateBox,
                                   const std::function<void()>& choose,
                                   const std::function<void(const QString&)>& useTemplate)
{
    QObject* printed = nullptr;
    Platform::guardCommand(what, "nothing is printed", [&] {
        const Platform::LifeGuard guard(this);
        if (templateBox->text().trimmed().isEmpty()) {
            if (services().ask(7289, MessageRequest::Buttons::YesNo) != MessageAnswer::Yes ||
                !guard.alive())
                return;
            choose();
            if (!guard.alive())
                return;
        }
        const QString chosen = templateBox->text().trimmed();
        if (chosen.isEmpty()) {
            services().tell(7105, MessageRequest::Icon::Information);
            return;
        }
        if (saveRecord(true) != 0 || !guard.alive() || !record())
            return;
        useTemplate(chosen);
        printed = record();
        emit Info(twPrinted);
    });
    return printed;
}

void RecordDetails::createShoppingList(const ShoppingListSteps& steps)
{
    const Platform::LifeGuard guard(this);
    if (!isStored()) {
        services().tell(steps.notStored, MessageRequest::Icon::Information);
        return;
    }
    if (hasChanged()) {
        if (services().ask(steps.saveQuestion, MessageRequest::Buttons::YesNo) !=
                MessageAnswer::Yes ||
            !guard.alive())
            return;
        if (saveRecord(true) != 0 || !guard.alive())
            return;
    }
    if (!record() || !steps.buysSomething(*record())) {
        services().tell(steps.nothingToBuy, MessageRequest::Icon::Information);
        return;
    }
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("DefaultName"), record()->Name());
    const QPointer<TW3Lib::MainRecord> shown(record());
    if (!raiseForm(QStringLiteral("FormCreateShoppingList")) || !guard.alive() || !shown)
        return;
    const basPanels::BusyPointer busy;
    std::unique_ptr<TW3Lib::ShoppingList> list(
        steps.make(*shown, Vb::CStr(bag->valueOr(QStringLiteral("Name"))),
                   bag->valueOr(QStringLiteral("Date"))));
    if (!guard.alive())
        return;
    if (!list)
        services().tell(8133, MessageRequest::Icon::Warning);
    else
        emit Stat(services().text(8132), 0);
}

bool RecordDetails::chooseWordTemplate(const char* what, QLineEdit* box)
{
    bool chosen = false;
    Platform::guardCommand(what, "the template stays as it was", [&] {
        const TemplateChooser chooser{services().text(11082),
                                      QStringLiteral("Microsoft Word Templates (*.dot)"),
                                      QStringLiteral("*.dot")};
        chosen = chooser.choose(this, box, m_templateFolder);
    });
    return chosen;
}

void RecordDetails::readTemplateFolder()
{
    if (TW3Lib::Application* application = library().application())
        m_templateFolder = application->Options()->TemplateFolder(m_editing.itemType);
}

// The template folder chosen last is kept for the next time.
void RecordDetails::keepTemplateFolder(const char* what)
{
    Platform::guardCommand(what, "the folder is not kept", [&] {
        if (TW3Lib::Application* application = library().application())
            application->Options()->setTemplateFolder(m_editing.itemType, m_templateFolder);
    });
}

void RecordDetails::connectWebSite(QLineEdit* site, kvcmctl1::FlatButton* go)
{
    connect(go, &kvcmctl1::FlatButton::Click, this,
            [site] { kvcmnfnc::ShellOpen::openAddress(QUrl(site->text().trimmed())); });
    connect(site, &QLineEdit::textChanged, this, [go](const QString& text) {
        go->setEnabledProperty(basPanels::IsURL(text.trimmed()));
    });
}

// ---- Showing and the task pane ---------------------------------------------------------------

void RecordDetails::settleShown(qint32 helpTopic, const QString& libraryName,
                                std::initializer_list<QComboBox*> flatCombos)
{
    if (!raiseHelpWhenShown(helpTopic, libraryName))
        return;
    if (flatCombos.size() > 0)
        Platform::guardLoadStep("flat combos", "the combos keep their own look", [&] {
            TW3Lib::Application* application = library().application();
            if (!application || !application->Options()->PerformanceFlatCombos())
                return;
            m_flatCombos.clear();
            for (QComboBox* combo : flatCombos) {
                auto decoration = std::make_unique<kvcmctl1::FlatControl>();
                decoration->Attach(combo, false, false, QString(), QString());
                m_flatCombos.push_back(std::move(decoration));
            }
        });
    firstControl()->setFocus();
}

void RecordDetails::runTaskItem(const char* what, ExplorerBarItem* clicked,
                                std::initializer_list<TaskItem> items)
{
    if (!clicked)
        return;
    Platform::guardCommand(what, "the panel stays as it was", [&] {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickTask);
        const QString key = clicked->Key();
        for (const TaskItem& item : items) {
            if (key == QLatin1String(item.key)) {
                item.run(*clicked);
                return;
            }
        }
    });
}

// ---- Commands --------------------------------------------------------------------------------

void RecordDetails::declareTitleCommands(ListCommands& commands, const QString& popup, bool saveAs)
{
    if (saveAs)
        commands.add(popup + QStringLiteral("_SaveAs"), [this] { SaveRecordAs(); });
    commands.add(popup + QStringLiteral("_Add"), [this] { NewRecord(); });
    commands.add(popup + QStringLiteral("_Delete"), [this] { DeleteRecord(); });
}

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

void RecordDetails::attachCategoryBox(TypeAheadCombo* box, kvcmctl1::FlatButton* remove,
                                      qint32 kind)
{
    m_categoryBox = box;
    m_removeCategory = remove;
    m_categoryKind = kind;
    box->installEventFilter(this);
    connect(box, &QComboBox::currentIndexChanged, this,
            [remove](int index) { remove->setEnabledProperty(index >= 0); });
    connect(remove, &kvcmctl1::FlatButton::Click, this, [box, remove] {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
        remove->setEnabledProperty(false);
    });
}

void RecordDetails::fillCategoryBox()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    const QSignalBlocker quiet(m_categoryBox);
    fillLookup(m_categoryBox, application->Categories(),
               QStringLiteral("type = %1").arg(m_categoryKind));
    m_categoryBox->setCurrentIndex(-1);
}

void RecordDetails::showCategoryRemovable()
{
    m_removeCategory->setEnabledProperty(m_categoryBox->currentIndex() >= 0);
}

// A name the box holds in another case is chosen; an unknown one becomes a category of the
// box's kind through the category dialog, and false keeps the focus in the box.
bool RecordDetails::validateTypedCategory()
{
    const QString typed = m_categoryBox->currentText().trimmed();
    if (typed.isEmpty() || m_categoryBox->shownIndex() >= 0)
        return true;
    const int exact = m_categoryBox->findText(typed, Qt::MatchFixedString);
    if (exact >= 0) {
        m_categoryBox->setCurrentIndex(exact);
        return true;
    }
    return addTypedCategory(m_categoryBox, typed, m_categoryKind, m_removeCategory);
}

void RecordDetails::selectTextOnFocus(const QList<QWidget*>& boxes)
{
    for (QWidget* box : boxes) {
        box->installEventFilter(this);
        m_selectOnFocus.append(box);
    }
}

bool RecordDetails::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && m_selectOnFocus.contains(watched)) {
        // After the click that gave the focus has placed the cursor.
        QPointer<QObject> box(watched);
        QTimer::singleShot(0, this, [box] {
            if (box)
                basPanels::SelectText(box);
        });
    }
    if (m_categoryBox && watched == m_categoryBox &&
        categoryBoxLeft(event, m_categoryBox, [this] { return validateTypedCategory(); }))
        return true;
    return DetailsPanel::eventFilter(watched, event);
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
