#pragma once

#include "ListCommands.h"
#include "PanelControl.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
namespace TW3Lib {
class MainRecord;
class Results;
} // namespace TW3Lib

namespace Panels {

// The base of a panel that edits one record: its sections (one box shown at a time, each with
// its help topic), the change mark, the way out (Escape, QueryLeave and the question before a
// new record), and the release of the controls once the user has moved on to an unrelated
// panel. The panel itself declares its fields, builds its controls and saves its record.
//
// The release: while the panel is hidden, an announcement of the host that another panel is
// active (or the one last made before the panel was hidden) empties the controls, unless that
// panel is this one or a companion. The record stays bound: the panel shows it again before
// it saves, so emptied controls never reach the record.
class DetailsPanel : public PanelControl
{
    Q_OBJECT

public:
    // The text ids of the questions about unsaved changes.
    struct Questions
    {
        qint32 escape = 7103;
        qint32 leave = 46624;
    };

    // What a save does that is the editor's own. The rest is the same for every editor: the
    // busy pointer, the guard, released controls shown again, the saving and saved messages,
    // the host's favourites menu, Info(twSaved), the change marks reset and Done.
    struct SaveSteps
    {
        // A record is bound; nothing is stored without one.
        std::function<bool()> bound;
        // Shows the bound record again in released controls.
        std::function<void()> showAgain;
        // The text id of what must be mended before anything is written; 0 when nothing.
        std::function<qint32()> check;
        // Writes the controls back and stores the record: the record's status.
        std::function<qint32()> store;
        // Tells why the record refused the save.
        std::function<void(qint32)> refused;
        // After the record was stored (the title, the commands, further steps).
        std::function<void()> saved;
        // The status while the panel holds changes it could not store.
        qint32 notSaved = -100001;
    };
    // The status bar texts of a save and the favourites kind the host's menu shows anew after
    // it (GetTop10Items; 0 for none).
    struct SaveTexts
    {
        qint32 saving = 7523;
        qint32 saved = 0;
        qint32 favourites = 0;
    };

    // How Save As reads and stores the copy, and its texts.
    struct CopySteps
    {
        // The record copied, asked again after each question (a save may bind another).
        std::function<TW3Lib::MainRecord*()> source;
        // Application.GetItem's type for the copy, read anew from the stored record.
        qint32 itemType = 0;
        // Yes, No or Cancel about unsaved changes first, and what a failed copy tells.
        qint32 question = 0;
        qint32 failed = 0;
        // The list's Results the copy's save reaches (may be none).
        TW3Lib::Results* results = nullptr;
        // The editor's own step before the copy is stored (may be empty).
        std::function<void(TW3Lib::MainRecord&)> prepare;
    };

    // How Delete asks about the record and what it tells.
    struct DeleteSteps
    {
        std::function<TW3Lib::MainRecord*()> shown;
        // Yes or No before the delete, with its "%1" (may be none).
        qint32 question = 0;
        QVariant questionParameter;
        // The record's status for a record still in use and how that is told (0 for none).
        qint32 inUseStatus = 0;
        std::function<void()> inUse;
        // What any other failed delete tells.
        qint32 failed = 0;
    };

    DetailsPanel(LibraryContext& library, QWidget* parent = nullptr);

    // Asked by the host before it shows another panel: unsaved changes are offered for saving
    // first; false keeps the panel (Cancel, or a save that failed).
    Q_INVOKABLE bool QueryLeave();
    // Runs the command of the button's key from the panel's table (declareCommands).
    Q_INVOKABLE void ButtonClick(CommandBarButton* button) override;

    // Shows the section of that name and hides the others; an unknown name changes nothing.
    bool showSection(const QString& name);
    QString section() const { return m_section; }

    bool hasChanged() const;
    void setIsChanged(bool changed) { m_isChanged = changed; }
    // The panel's own change mark alone, without the controls' marks.
    bool changeMarked() const { return m_isChanged; }
    void resetChanged();

    // A release is waiting for its turn of the event loop after the panel was hidden.
    bool releasePending() const { return m_releasePending; }
    // The controls were emptied while the record stayed bound.
    bool controlsReleased() const { return m_released; }

protected:
    // Saves the record from the controls: 0 when saved or unchanged, else the status shown.
    // Without `stay` a save raises Done.
    virtual qint32 saveRecord(bool stay) = 0;
    // The control that takes the focus when the user stays after a question.
    virtual QWidget* firstControl() const = 0;
    // Runs before a section shows, for the task pane's items; the name is a known one.
    virtual void sectionChanging(const QString&) {}
    // Empties the controls (the default: every data control, change marks reset).
    virtual void releaseControls();
    // The panel's commands by menu key, asked once, before the first command runs.
    virtual void declareCommands(ListCommands&) {}

    // The sound every menu command plays before it runs (Application.PlaySound); 0 plays none.
    void setCommandSound(qint32 sound) { m_commandSound = sound; }
    void setQuestions(Questions questions) { m_questions = questions; }
    void setSaveTexts(SaveTexts texts) { m_saveTexts = texts; }
    // Saves the edits through the editor's steps: 0 when saved or unchanged, else the status.
    // Without `stay` a save raises Done.
    qint32 saveEdits(bool stay, const SaveSteps& steps);
    // Save As: saves unsaved changes first when the user says so, asks the copy's name
    // ("FormSaveAsItem") and stores the copy. The stored copy when the user chose to go to it
    // ("Goto"), else none; a failed copy is told.
    std::unique_ptr<TW3Lib::MainRecord> saveCopy(const CopySteps& steps);
    // New: offers unsaved changes for saving with the question of that text id, then
    // refreshes without a record.
    void startNewRecord(qint32 question);
    // Delete: asks, deletes the record and starts a new one; a cancelled or failed delete
    // keeps the record shown.
    void deleteShown(const DeleteSteps& steps);
    const Questions& questions() const { return m_questions; }
    // `help` 0 asks for no help topic; `focus` (may be none) takes the focus.
    void addSection(const QString& name, QWidget* box, qint32 help, QWidget* focus);
    // The panels during whose visit the edits are kept; this panel counts always.
    void setCompanionPanels(const QStringList& names) { m_companions = names; }
    // The record is shown again: nothing pending, nothing released.
    void keepControls();
    void markReleased(bool released) { m_released = released; }
    // Offers unsaved changes for saving with the question of that text id; false when the
    // user cancels, the save failed or the panel went meanwhile.
    bool offerSave(qint32 question);
    // Fills a lookup list from a shared list, narrowed by `filter` only while it fills.
    static void fillLookup(QComboBox* list, TW3Lib::Results* entries,
                           const QString& filter = QString());

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Section
    {
        QString name;
        QWidget* box;
        qint32 help;
        QPointer<QWidget> focus;
    };

    void escapePressed();
    // The save stored the record: the favourites menu, Info, the saved text and the marks.
    void announceSaved();
    void watchHost();
    void activePanelChanged(const QString& name);
    void decideRelease();

    std::vector<Section> m_sections;
    ListCommands m_commands;
    bool m_commandsDeclared = false;
    qint32 m_commandSound = 0;
    QString m_section;
    Questions m_questions;
    SaveTexts m_saveTexts;
    QStringList m_companions;
    QString m_activePanel;
    QPointer<QObject> m_watchedHost;
    bool m_isChanged = false;
    bool m_releasePending = false;
    bool m_released = false;
};

} // namespace Panels
