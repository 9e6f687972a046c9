/*
 * Runs a record editor panel: switching sections, asking about unsaved changes, saving, copying
 * and deleting the record, and emptying the controls once the user has gone elsewhere. The editor
 * supplies its own part through saveRecord and the step structures; saveEdits stores the record
 * with them and reports success through announceSaved. Questions, signals and forms may end with
 * the panel destroyed, so a LifeGuard tells whether it outlived them. Hiding the panel leads to
 * decideRelease, which may empty the controls; m_released then makes saveEdits show the record
 * again before it looks for changes.
 */
#include "DetailsPanel.h"

#include "LibraryContext.h"
#include "PanelHost.h"
#include "RecordMode.h"
#include "basCombos.h"
#include "basPanels.h"

#include <Application.h>
#include <LifeGuard.h>
#include <MainRecord.h>
#include <Parameters.h>
#include <Results.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>

#include <QShortcut>
#include <QTimer>

namespace Panels {

using Platform::MessageAnswer;

namespace {

constexpr qint16 kSavingIcon = 16028;
constexpr qint16 kSavedIcon = 64;
// Stands in for the status of SaveAs when no copy could be read, so that case takes the same path
// as a refused save.
constexpr qint32 kCopyNotSaved = -100002;

} // namespace

DetailsPanel::DetailsPanel(LibraryContext& library, QWidget* parent) : PanelControl(library, parent)
{
    // Escape is the panel's, whichever of its controls has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The default context would answer Escape anywhere in the window, even with the focus outside
    // this panel.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &DetailsPanel::escapePressed);
}

// ---- Sections --------------------------------------------------------------------------------

void DetailsPanel::addSection(const QString& name, QWidget* box, qint32 help, QWidget* focus)
{
    m_sections.push_back({name, box, help, focus});
    // The first section added becomes the current name, but no box is shown or hidden until
    // showSection runs.
    if (m_section.isEmpty())
        m_section = name;
}

bool DetailsPanel::showSection(const QString& name)
{
    const Section* shown = nullptr;
    for (const Section& candidate : m_sections) {
        if (candidate.name == name)
            shown = &candidate;
    }
    if (!shown)
        return false;
    const Platform::LifeGuard guard(this);
    if (shown->help)
        Platform::guardCommand("section help", "the section shows without its help topic", [&] {
            emit Help(library().helpFile, shown->help, nullptr, library().product());
        });
    // A handler of the help event may have closed the panel.
    if (!guard.alive())
        return false;
    sectionChanging(name);
    // Boxes are compared, not names, because sections may share one. If A and B share a box,
    // comparing names would show it for A and hide it again for B.
    for (const Section& section : m_sections)
        section.box->setVisible(section.box == shown->box);
    m_section = name;
    if (shown->focus)
        shown->focus->setFocus();
    return true;
}

// ---- Changes and the way out -----------------------------------------------------------------

bool DetailsPanel::hasChanged() const
{
    // Two marks count: the panel's own and those the controls keep. Either one is enough for a
    // question before leaving.
    return m_isChanged ||
           basPanels::IsDataChanged(VbControls::controls(const_cast<DetailsPanel*>(this)));
}

void DetailsPanel::resetChanged()
{
    basPanels::ResetDataChanged(VbControls::controls(this));
    m_isChanged = false;
}

void DetailsPanel::escapePressed()
{
    if (!hasChanged()) {
        emit Done();
        return;
    }
    const Platform::LifeGuard guard(this);
    const MessageAnswer answer =
        services().ask(m_questions.escape, PanelServices::Buttons::YesNoCancel);
    if (!guard.alive())
        return;
    // Done is not raised here after Yes: saveRecord(false) does that itself when the save
    // succeeds, so a failed save keeps the panel open.
    if (answer == MessageAnswer::Yes)
        saveRecord(false);
    else if (answer == MessageAnswer::No)
        emit Done();
    else if (QWidget* first = firstControl())
        first->setFocus();
}

void DetailsPanel::ButtonClick(CommandBarButton* button)
{
    if (!button)
        return;
    // The table is filled on the first click because declareCommands is virtual and the base
    // constructor could not reach the editor's override.
    if (!m_commandsDeclared) {
        m_commandsDeclared = true;
        declareCommands(m_commands);
    }
    Platform::guardCommand("a command of a record editor", "a command ends quietly on an error",
                           [&] {
                               TW3Lib::Application* application = library().application();
                               if (application && m_commandSound)
                                   application->PlaySound(m_commandSound);
                               m_commands.run(*button);
                           });
}

bool DetailsPanel::QueryLeave()
{
    // A hidden panel never holds up the host, even with changes in it.
    if (!isVisible() || !hasChanged())
        return true;
    const Platform::LifeGuard guard(this);
    const MessageAnswer answer =
        services().ask(m_questions.leave, PanelServices::Buttons::YesNoCancel);
    if (!guard.alive())
        return true;
    // The save stays, without Done, because the host is already switching panels; any status but 0
    // keeps this panel in front.
    if (answer == MessageAnswer::Yes)
        return saveRecord(true) == 0;
    return answer == MessageAnswer::No;
}

bool DetailsPanel::offerSave(qint32 question)
{
    if (!hasChanged())
        return true;
    const Platform::LifeGuard guard(this);
    const MessageAnswer answer = services().ask(question, PanelServices::Buttons::YesNoCancel);
    if (!guard.alive() || answer == MessageAnswer::Cancel)
        return false;
    // The guard is asked again after the save, since callers go on using the panel when this
    // returns true.
    return answer == MessageAnswer::No || (saveRecord(true) == 0 && guard.alive());
}

// ---- Saving ----------------------------------------------------------------------------------

qint32 DetailsPanel::saveEdits(bool stay, const SaveSteps& steps)
{
    const basPanels::BusyPointer busy;
    const Platform::LifeGuard guard(this);
    // Each way out before the store returns a status, be it a refused check, a raised error or
    // changes without a bound record, reports notSaved and so never looks like success.
    qint32 status = steps.notSaved;
    // A record that raises ends the save; the panel keeps what was typed.
    Platform::guardCommand("saving a record", "the panel keeps what the user typed", [&] {
        if (!guard.yield())
            return;
        // Released controls show the record again: blanks are never saved.
        if (controlsReleased() && steps.bound()) {
            // The flags are cleared first, then the record fills the controls, and last their
            // marks are reset, as filling may set them. The panel's own mark is left alone, so a
            // change noted there is still stored below.
            keepControls();
            steps.showAgain();
            basPanels::ResetDataChanged(VbControls::controls(this));
        }
        if (!hasChanged()) {
            status = 0;
        } else if (steps.bound()) {
            emit Stat(services().text(m_saveTexts.saving), kSavingIcon);
            // The check comes before the store, so a refusal leaves the record unwritten; the
            // empty text with icon -1 takes back the saving message.
            if (const qint32 refusal = steps.check ? steps.check() : 0) {
                emit Stat(QString(), -1);
                services().tell(refusal, PanelServices::Icon::Warning);
                return;
            }
            status = steps.store();
            if (!guard.alive())
                return;
            if (status != 0) {
                emit Stat(QString(), -1);
                steps.refused(status);
                return;
            }
            announceSaved();
            if (!guard.alive())
                return;
            // This step already finds the change marks reset and the saved message sent.
            if (steps.saved)
                steps.saved();
        }
        // An unchanged record has status 0 as well, so saving without edits also closes the panel
        // unless `stay` is set.
        if (!stay && status == 0 && guard.alive())
            emit Done();
    });
    return status;
}

std::unique_ptr<TW3Lib::MainRecord> DetailsPanel::saveCopy(const CopySteps& steps)
{
    const Platform::LifeGuard guard(this);
    if (hasChanged()) {
        const MessageAnswer answer =
            services().ask(steps.question, PanelServices::Buttons::YesNoCancel);
        // Only Yes goes on. The copy is read from the stored record, so edits that were not saved
        // would be missing from it.
        if (!guard.alive() || answer != MessageAnswer::Yes || saveRecord(true) != 0)
            return nullptr;
    }
    TW3Lib::MainRecord* source = steps.source();
    if (!source || !guard.alive())
        return nullptr;
    QPointer<Parameters> bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Name"), source->Name());
    // The form can outlast the panel, the bag or the bound record, so all three are checked again
    // and the source is fetched anew.
    if (!raiseForm(QStringLiteral("FormSaveAsItem")) || !guard.alive() || !bag ||
        !(source = steps.source()))
        return nullptr;
    TW3Lib::Application* application = library().application();
    std::unique_ptr<TW3Lib::MainRecord> copy(
        application
            ? qobject_cast<TW3Lib::MainRecord*>(application->GetItem(steps.itemType, source->ID()))
            : nullptr);
    if (copy) {
        // The copy's save reaches the list too.
        copy->setResults(steps.results);
        if (steps.prepare)
            steps.prepare(*copy);
    }
    const qint32 status =
        copy ? copy->SaveAs(Vb::CStr(bag->valueOr(QStringLiteral("SaveAs")))) : kCopyNotSaved;
    if (!guard.alive())
        return nullptr;
    if (status != 0) {
        services().tell(steps.failed, PanelServices::Icon::Warning);
        return nullptr;
    }
    // The copy is stored by now; without "Goto" only the object in memory is dropped here.
    if (!Vb::CBool(bag->valueOr(QStringLiteral("Goto"), false)))
        return nullptr;
    return copy;
}

void DetailsPanel::startNewRecord(qint32 question)
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield() || !offerSave(question))
        return;
    // Painting stops so that the user does not see the panel half refreshed.
    setUpdatesEnabled(false);
    // The panel paints again whatever the refresh met.
    Platform::guardCommand("starting a new record", "the panel shows what the refresh reached",
                           [this] { Refresh(nullptr); });
    if (guard.alive())
        setUpdatesEnabled(true);
}

void DetailsPanel::deleteShown(const DeleteSteps& steps)
{
    const Platform::LifeGuard guard(this);
    if (services().ask(steps.question, PanelServices::Buttons::YesNo, PanelServices::Icon::Question,
                       steps.questionParameter) != MessageAnswer::Yes ||
        !guard.yield())
        return;
    TW3Lib::MainRecord* shown = steps.shown();
    const qint32 status = shown ? shown->Delete() : 0;
    if (!guard.alive())
        return;
    if (status == 0) {
        emit Info(twDeleted);
        // Refreshing without a record leaves the panel ready for a new one, as startNewRecord
        // does.
        Refresh(nullptr);
    } else if (steps.inUseStatus != 0 && status == steps.inUseStatus && steps.inUse) {
        steps.inUse();
    } else {
        qWarning("a record was not deleted (status %d)", status);
        services().tell(steps.failed, PanelServices::Icon::Warning);
    }
}

void DetailsPanel::announceSaved()
{
    const Platform::LifeGuard guard(this);
    // The host is called by method name, so it needs no common base class; one without this exact
    // signature is passed over.
    if (QObject* host = Parent(); m_saveTexts.favourites && host &&
                                  host->metaObject()->indexOfMethod("GetTop10Items(int)") >= 0)
        QMetaObject::invokeMethod(host, "GetTop10Items", Qt::DirectConnection,
                                  Q_ARG(int, m_saveTexts.favourites));
    if (!guard.alive())
        return;
    emit Info(twSaved);
    emit Stat(services().text(m_saveTexts.saved), kSavedIcon);
    resetChanged();
}

void DetailsPanel::fillLookup(QComboBox* list, TW3Lib::Results* entries, const QString& filter)
{
    if (!entries)
        return;
    // With no filter given, the shared list is read as it stands and its filter is not touched.
    if (!filter.isEmpty())
        entries->setFilter(filter);
    basCombos::FillCombo(list, entries);
    // The list is shared: no other reader may see it narrowed.
    if (!filter.isEmpty())
        entries->setFilter(QString());
}

// ---- The release -----------------------------------------------------------------------------

void DetailsPanel::showEvent(QShowEvent* event)
{
    PanelControl::showEvent(event);
    watchHost();
    // Back before the release was decided: nothing is emptied.
    m_releasePending = false;
}

void DetailsPanel::hideEvent(QHideEvent* event)
{
    PanelControl::hideEvent(event);
    watchHost();
    // The host names the new active panel before it hides this one; the decision waits for
    // the end of its switch.
    m_releasePending = true;
    // A panel shown again before this runs is visible by then, and decideRelease leaves it alone.
    QTimer::singleShot(0, this, &DetailsPanel::decideRelease);
}

void DetailsPanel::keepControls()
{
    m_releasePending = false;
    m_released = false;
}

void DetailsPanel::watchHost()
{
    PanelHost* host = PanelHost::of(this);
    // Showing and hiding both come here, so a host already watched is skipped; a second connection
    // would deliver each announcement twice.
    if (!host || m_watchedHost == &host->hostEvents())
        return;
    if (m_watchedHost)
        disconnect(m_watchedHost, nullptr, this, nullptr);
    m_watchedHost = &host->hostEvents();
    connect(&host->hostEvents(), &PanelHostEvents::activePanelChanged, this,
            &DetailsPanel::activePanelChanged);
}

void DetailsPanel::activePanelChanged(const QString& name)
{
    m_activePanel = name;
    // Covers a panel hidden earlier for a companion: when the user goes on from there to an
    // unrelated panel, the controls are released now. While a release is pending, the timer
    // decides instead.
    if (!isVisible() && !m_releasePending && !m_released)
        decideRelease();
}

void DetailsPanel::decideRelease()
{
    m_releasePending = false;
    if (isVisible() || m_released)
        return;
    // Until the host has named an active panel nothing is decided.
    if (m_activePanel.isEmpty() || m_activePanel == objectName() ||
        m_companions.contains(m_activePanel))
        return;
    releaseControls();
}

void DetailsPanel::releaseControls()
{
    const QList<QObject*> controls = VbControls::controls(this);
    basPanels::ClearPanelControls(controls, true);
    basPanels::ResetDataChanged(controls);
    // saveEdits relies on this flag to refill the controls, so an override must set it too,
    // through markReleased, or blanks could be stored.
    m_released = true;
}

} // namespace Panels
