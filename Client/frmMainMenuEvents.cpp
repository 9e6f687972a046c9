// The main window's handlers of the events of the shown panel and of the help pane: tasks
// and dialogs routed through the task map, going back, the status bar, the navigation bar,
// help views, pasting from the help pane and hiding or showing the help pane.
#include "KeyedActions.h"
#include "frmMainMenu.h"

#include "Application.h"
#include "Helper.h"
#include "History.h"
#include "HistoryBag.h"
#include "MessageSink.h"
#include "Neobar.h"
#include "NeobarItem.h"
#include "NeobarItems.h"
#include "PanelContract.h"
#include "PanelControl.h"
#include "PanelEvent.h"
#include "Parameters.h"
#include "Splitter.h"
#include "Swallowed.h"
#include "Toolbar.h"
#include "ToolbarItem.h"
#include "ToolbarTab.h"
#include "basCombos.h"
#include "basMain.h"
#include "twEnums.h"

#include <QComboBox>
#include <QDateTime>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMetaClassInfo>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <stdexcept>

namespace {

// Turns the named events of the shown panel and of the help pane into actions of the main window.
// The two bind methods subscribe to fixed lists of event names, and each event reaches a
// dispatcher that runs the action keyed by its name. Requests for panels and dialogs are first
// translated through the task map, from the sender's type and the task name. Failures on the
// panel's side end in a warning, those of the help pane stay quiet. Both sides share the current
// panel, the help pane and the history, so an action may replace the very panel that raised the
// event.
constexpr int kSaved = 0;
constexpr int kDeleted = 1;
constexpr int kPaneHelp = 0;
constexpr int kPaneNutrition = 3;
// Stands in for a panel's type name in task map keys, so a task "Open" raised by the help pane is
// looked up as "HelpView.Open".
const QString kHelpViewType = QStringLiteral("HelpView");

// The connection is made for these names, so a key added to the table in dispatchPanelEvent needs
// its name here as well.
const QStringList& panelEventNames()
{
    static const QStringList names{
        QStringLiteral("Task"),
        QStringLiteral("Form"),
        QStringLiteral("Help"),
        QStringLiteral("Pane"),
        QStringLiteral("Prnt"),
        QStringLiteral("Done"),
        QStringLiteral("Back"),
        QStringLiteral("Stat"),
        QStringLiteral("Info"),
        QStringLiteral("Tool"),
        QStringLiteral("NavigateComplete2"),
        QStringLiteral("ProgressChange"),
        QStringLiteral("StatusTextChange"),
    };
    return names;
}

// Keep this list in step with the table in HelpEventDispatch. "Paste" is raised by the help pane
// alone, while the other names also exist for panels but are answered differently in part: "Pane"
// carries a number here and a name there.
const QStringList& helpEventNames()
{
    static const QStringList names{QStringLiteral("Task"), QStringLiteral("Form"),
                                   QStringLiteral("Done"), QStringLiteral("Stat"),
                                   QStringLiteral("Pane"), QStringLiteral("Paste")};
    return names;
}

// A request the main window cannot route (a key missing from the task map, a help view the
// help pane does not offer).
class RoutingFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The type is everything after the first underscore of the object name: "pnl_Recipe" gives
// "Recipe". No panel, or a name without an underscore, gives an empty type, and task map keys then
// begin with the dot.
QString typeNameOf(const QWidget* panel)
{
    return panel ? panel->objectName().section(QLatin1Char('_'), 1) : QString();
}

bool isBrowserType(const QString& typeName)
{
    return typeName.compare(QLatin1String("Intranet"), Qt::CaseInsensitive) == 0 ||
           typeName.compare(QLatin1String("Internet"), Qt::CaseInsensitive) == 0;
}

void showRoutingWarning()
{
    basMain::ShowMessage(basMain::Translate(4252), Platform::MessageRequest::Icon::Warning);
}

// Makes a refused call an exception, so that the dispatcher above it decides whether the user is
// told. Use PanelContract::tryCall directly where a missing view should pass without notice.
void callHelp(QObject* help, const QString& member, const QVariantList& arguments = {})
{
    if (!PanelContract::tryCall(help, member, arguments))
        throw RoutingFailure("help view not offered");
}

// The control's type name as the panels' code knows it.
QString controlTypeName(const QObject* control)
{
    // The sources are tried in order of authority: what the control declares about itself comes
    // before what its Qt base class suggests. The result has to match the keys of the paste tables
    // exactly, letter case included.
    const QVariant declared = control->property("vbType");
    if (declared.isValid())
        return declared.toString();
    const int info = control->metaObject()->indexOfClassInfo("TypeName");
    if (info >= 0)
        return QString::fromLatin1(control->metaObject()->classInfo(info).value());
    if (qobject_cast<const QComboBox*>(control))
        return QStringLiteral("ComboBox");
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control) ||
        qobject_cast<const QTextEdit*>(control))
        return QStringLiteral("TextBox");
    if (qobject_cast<const QLabel*>(control))
        return QStringLiteral("Label");
    // Last resort: the class name without its namespaces, so "Panels::DateBox" becomes "DateBox".
    return QString::fromLatin1(control->metaObject()->className()).section(QLatin1String("::"), -1);
}

bool isPicture(const QVariant& data)
{
    // Compares the exact stored type instead of asking whether the value converts, so text or
    // numbers are never taken for a picture. pictureSize relies on these same three types.
    const QMetaType type = data.metaType();
    return type == QMetaType::fromType<QPixmap>() || type == QMetaType::fromType<QImage>() ||
           type == QMetaType::fromType<QIcon>();
}

QSize pictureSize(const QVariant& data)
{
    if (data.metaType() == QMetaType::fromType<QImage>())
        return data.value<QImage>().size();
    if (data.metaType() == QMetaType::fromType<QIcon>()) {
        const QIcon icon = data.value<QIcon>();
        // An icon may hold several sizes, and the first one listed counts. An icon without sizes
        // gives an invalid QSize of -1 by -1, which pasteIntoImage treats as smaller than the
        // control.
        const QList<QSize> sizes = icon.availableSizes();
        return sizes.isEmpty() ? QSize() : sizes.first();
    }
    return data.value<QPixmap>().size();
}

// Prefers the extent the control publishes under the given name and uses the fallback when the
// property is absent or holds nothing.
int controlExtent(QObject* control, const char* name, int fallback)
{
    QVariant value;
    if (PanelContract::tryGet(control, QString::fromLatin1(name), &value) && value.isValid())
        return value.toInt();
    return fallback;
}

// What a paste does to a control of one type; false when the control takes nothing of it.
using PasteInto = bool (*)(QObject* target, const QVariant& data);

// Runs the first entry whose name equals the type and passes on its answer. A type without an
// entry gives false, which the help pane receives as the result of its paste.
bool pasteByType(const QString& type, QObject* target, const QVariant& data,
                 std::initializer_list<std::pair<const char*, PasteInto>> pastes)
{
    for (const auto& [name, paste] : pastes) {
        if (type == QLatin1String(name))
            return paste(target, data);
    }
    return false;
}

bool pasteIntoImage(QObject* target, const QVariant& data)
{
    auto* widget = qobject_cast<QWidget*>(target);
    // Both sides must be smaller for Stretch to be turned off: a 100 by 50 picture in a 200 by 120
    // control qualifies, a 100 by 150 one does not and leaves Stretch as it was.
    const QSize size = pictureSize(data);
    const int width = controlExtent(target, "Width", widget ? widget->width() : 0);
    const int height = controlExtent(target, "Height", widget ? widget->height() : 0);
    // A small picture keeps its own size rather than being blown up to the control's.
    if (size.height() < height && size.width() < width)
        PanelContract::trySet(target, QStringLiteral("Stretch"), false);
    PanelContract::trySet(target, QStringLiteral("Picture"), data);
    return true;
}

bool pasteIntoPictureBox(QObject* target, const QVariant& data)
{
    PanelContract::trySet(target, QStringLiteral("Tag"), QString());
    PanelContract::trySet(target, QStringLiteral("Picture"), data);
    return true;
}

bool pasteIntoScrollBox(QObject* target, const QVariant& data)
{
    // A scroll box is a picture box with one more value to reset, so the rest, clearing Tag
    // included, is left to pasteIntoPictureBox.
    PanelContract::trySet(target, QStringLiteral("ItemData"), 0);
    return pasteIntoPictureBox(target, data);
}

bool pastePicture(QObject* target, const QString& type, const QVariant& data)
{
    return pasteByType(type, target, data,
                       {{"Image", pasteIntoImage},
                        {"ScrollBox", pasteIntoScrollBox},
                        {"PictureBox", pasteIntoPictureBox}});
}

void appendLine(QPlainTextEdit* box, const QString& text)
{
    const QString old = box->toPlainText();
    // The separator goes in only between two texts, so pasting into an empty box does not start
    // with a blank line.
    box->setPlainText(old.isEmpty() ? text : old + QStringLiteral("\r\n") + text);
    // setPlainText puts the cursor back at the start; moving it to the end keeps the pasted line
    // in view.
    box->moveCursor(QTextCursor::End);
}

// A twin of the overload above, needed because QPlainTextEdit and QTextEdit have no common base
// class that offers these calls.
void appendLine(QTextEdit* box, const QString& text)
{
    const QString old = box->toPlainText();
    box->setPlainText(old.isEmpty() ? text : old + QStringLiteral("\r\n") + text);
    box->moveCursor(QTextCursor::End);
}

// A single-line box has its text replaced, a multi-line box gets the new text as a further line.
// Controls that are none of the Qt edit classes follow the same rule through their properties.
void pasteIntoTextBox(QObject* target, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(target)) {
        line->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(target)) {
        appendLine(plain, text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(target)) {
        appendLine(rich, text);
    } else {
        // Stays invalid when the control has no such property, and toBool then reads false, so the
        // control is handled as single-line. With MultiLine set, "Flour" followed by a paste of
        // "Sugar" gives two lines.
        QVariant multiLine;
        QVariant old;
        PanelContract::tryGet(target, QStringLiteral("MultiLine"), &multiLine);
        PanelContract::tryGet(target, QStringLiteral("Text"), &old);
        const QString oldText = old.toString();
        const QString newText = !multiLine.toBool() || oldText.isEmpty()
                                    ? text
                                    : oldText + QStringLiteral("\r\n") + text;
        PanelContract::trySet(target, QStringLiteral("Text"), newText);
        if (multiLine.toBool())
            PanelContract::trySet(target, QStringLiteral("SelStart"), newText.size());
    }
}

bool readsAsDate(const QVariant& data)
{
    // A real date value needs no parsing, but it can still be a null date, which is refused.
    if (data.metaType() == QMetaType::fromType<QDate>() ||
        data.metaType() == QMetaType::fromType<QDateTime>())
        return data.toDate().isValid();
    const QString text = data.toString().trimmed();
    if (text.isEmpty())
        return false;
    // Slashed dates are read month first: "3/14/2024" is accepted and "14/3/2024" is not. The text
    // must fit one format completely, apart from the outer spaces trimmed above.
    for (const QString& format : {QStringLiteral("yyyy-MM-dd"),
                                  QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("M/d/yyyy"),
                                  QStringLiteral("M/d/yy"), QStringLiteral("M/d/yyyy h:mm:ss AP"),
                                  QStringLiteral("d MMMM yyyy"), QStringLiteral("MMMM d, yyyy")})
        if (QDateTime::fromString(text, format).isValid() ||
            QDate::fromString(text, format).isValid())
            return true;
    return false;
}

bool pasteTextIntoTextBox(QObject* target, const QVariant& data)
{
    pasteIntoTextBox(target, data.toString());
    return true;
}

bool pasteIntoLabel(QObject* target, const QVariant& data)
{
    if (auto* label = qobject_cast<QLabel*>(target))
        label->setText(data.toString());
    else
        PanelContract::trySet(target, QStringLiteral("Caption"), data.toString());
    return true;
}

bool pasteIntoDateBox(QObject* target, const QVariant& data)
{
    // The check comes first, so a date box keeps its value when the data is no date. The data is
    // handed over as it came, not as the date parsed during the check.
    return readsAsDate(data) && PanelContract::trySet(target, QStringLiteral("Value"), data);
}

bool pasteIntoComboBox(QObject* target, const QVariant& data)
{
    auto* combo = qobject_cast<QComboBox*>(target);
    if (!combo)
        return PanelContract::trySet(target, QStringLiteral("Text"), data.toString());
    // An editable box accepts any text, while a fixed list can only move its selection to the row
    // that FindComboItem returns.
    if (combo->isEditable())
        combo->setEditText(data.toString());
    else
        combo->setCurrentIndex(Panels::basCombos::FindComboItem(combo, data, true));
    return true;
}

bool pasteText(QObject* target, const QString& type, const QVariant& data)
{
    return pasteByType(type, target, data,
                       {{"TextBox", pasteTextIntoTextBox},
                        {"Label", pasteIntoLabel},
                        {"DateBox", pasteIntoDateBox},
                        {"ComboBox", pasteIntoComboBox}});
}

} // namespace

// ---- Connections ---------------------------------------------------------------------------

void frmMainMenu::bindPanelEvents(QWidget* panel)
{
    // A handler may be running for the old panel right now (a Task that shows another panel):
    // its connections go once control is back in the event loop, and stop counting at once.
    if (m_panelEvents)
        m_panelEvents.release()->deleteLater();
    m_panelEvents = std::make_unique<QObject>();
    // Serves as a token for this binding. It is only compared and never dereferenced, so the
    // handler may hold it after the object is gone. The old object still exists while the new one
    // is created, so their addresses differ.
    const QObject* connections = m_panelEvents.get();
    PanelEvent::connect(panel, panelEventNames(), m_panelEvents.get(),
                        [this, connections](const PanelEvent& event) {
                            if (connections == m_panelEvents.get())
                                PanelEventDispatch(event);
                        });
}

void frmMainMenu::bindHelpEvents(QWidget* pane)
{
    // Assigning here deletes the previous connection object at once, without the deferral that
    // bindPanelEvents uses for the panel.
    m_helpEvents = std::make_unique<QObject>();
    PanelEvent::connect(pane, helpEventNames(), m_helpEvents.get(),
                        [this](const PanelEvent& event) { HelpEventDispatch(event); });
}

// ---- Events of the shown panel -------------------------------------------------------------

void frmMainMenu::PanelEventDispatch(const PanelEvent& event)
{
    // Qt does not support exceptions that leave a handler, so a failed lookup in taskTarget or a
    // help view refused by callHelp has to end here.
    try {
        dispatchPanelEvent(event);
    } catch (const std::exception&) {
        showRoutingWarning();
    }
}

QString frmMainMenu::taskTarget(const QString& typeName, const QString& name) const
{
    const auto& map = basMain::Globals().TaskMap;
    // Type "Recipe" and task "Print" look up "Recipe.Print". A map that was not loaded is treated
    // like a missing key.
    const QString key = typeName + QLatin1Char('.') + name;
    if (!map || !map->Exists(key))
        throw RoutingFailure("no task map entry");
    return map->Item(key);
}

void frmMainMenu::dispatchPanelEvent(const PanelEvent& event)
{
    // Taken before any action runs, because ShowPanel and the going-back actions can change the
    // current panel while the event is still being answered.
    const QString typeName = typeNameOf(m_oPanel.data());
    const auto status = [this, &event] { SetStatus(event.Value(0).toString(), -1); };
    Panels::runKeyed(
        event.Name(),
        {
            {"Task",
             [&] {
                 const QString task = event.Value(0).toString();
                 // A browser panel names the panel it opens itself.
                 ShowPanel(isBrowserType(typeName) ? task : taskTarget(typeName, task),
                           event.parameters());
             }},
            {"Form", [&] { showDialogFor(typeName, event); }},
            {"Pane",
             [&] {
                 if (event.Value(0).toString() == QLatin1String("ShowRecipeCapture"))
                     callHelp(m_oHelp.data(), QStringLiteral("ShowRecipeCapture"));
             }},
            {"Prnt",
             [&] {
                 // Only the three known targets print. A missing value reads as 0 and is subject
                 // to the same test.
                 const int target = event.Value(0).toInt();
                 if (target == TW3Lib::twPrintToScreen || target == TW3Lib::twPrintToFile ||
                     target == TW3Lib::twPrintToPrinter)
                     PrintActivePanel(target);
             }},
            {"Done", [&] { goToPreviousStep(event.parameters()); }},
            {"Back", [&] { backToPanel(event.Value(0).toString()); }},
            {"Stat", [&] { SetStatus(event.Value(0).toString(), event.Value(1).toInt()); }},
            {"Info",
             [&] {
                 // The validity test matters: an absent value would convert to 0, which equals
                 // kSaved, and the event would count as a save.
                 if (const QVariant info = event.Value(0); info.isValid())
                     noteRecordInfo(info.toInt());
             }},
            {"Tool", [&] { selectNavigationItem(event.Value(0).toString()); }},
            {"Help", [&] { showHelpView(event); }},
            {"NavigateComplete2", [this] { disableStop(); }},
            {"ProgressChange", status},
            {"StatusTextChange", status},
        });
}

void frmMainMenu::disableStop()
{
    if (NeobarItem* stop = m_barMain->Items().Item(QStringLiteral("itmStop"))) {
        m_barMain->setRedraw(false);
        stop->setEnabled(false);
        m_barMain->setRedraw(true);
    }
}

void frmMainMenu::showDialogFor(const QString& typeName, const PanelEvent& event)
{
    // A missing key ends here, before anything is written back to the panel.
    const QString dialog = taskTarget(typeName, event.Value(0).toString());
    bool cancel = false;
    const QVariant recordMode = event.recordMode();
    ShowDialog(dialog, cancel, event.parameters(), &recordMode);
    // The panel finds the answer in its own event, at position 2, once ShowDialog has returned.
    event.SetValue(2, cancel);
}

void frmMainMenu::goToPreviousStep(Parameters* parameters)
{
    Q_UNUSED(parameters);
    basMain::PlaySound(TW3Lib::twSoundDone);
    // With no history there is nowhere to go, so the current panel stays; the sound has been
    // played by then.
    if (!m_history || m_history->Count() == 0)
        return;
    // Shared ownership keeps the stored state alive while showHistoryEntry works with it, whatever
    // happens to the history's own entry meanwhile.
    std::shared_ptr<HistoryBag> stored;
    const QString previous = m_history->PrevPanel(stored);
    showHistoryEntry(previous, stored.get());
}

// The current entry follows what its editor did to its record: a saved record (a new one too)
// is shown again by Back and Forward, a deleted one no more.
void frmMainMenu::noteRecordInfo(int info)
{
    if (!m_history)
        return;
    const qint16 current = m_history->Position();
    if (info == kDeleted) {
        m_history->ClearParameters(current);
        return;
    }
    // Values other than saved and deleted leave the pointer null, so they change nothing.
    QObject* saved = info == kSaved ? ActiveObject() : nullptr;
    // The current entry must name the shown panel; otherwise the saved record would be stored
    // under another panel's entry.
    if (saved && m_history->NameAt(current) == m_currentPanel)
        m_history->RecordSaved(current, *saved);
}

void frmMainMenu::backToPanel(const QString& previous)
{
    basMain::PlaySound(TW3Lib::twSoundMoveBack);
    if (m_oPanel)
        m_oPanel->hide();
    // Events write the name with a dot, loaded panels are named with an underscore: "pnl.Recipe"
    // is looked up as "pnl_Recipe". ShowPanel below gets the name as it came.
    Panels::PanelControl* panel =
        previous.isEmpty()
            ? nullptr
            : loadedPanel(QString(previous).replace(QLatin1Char('.'), QLatin1Char('_')));
    if (!panel) {
        // The panel went from the cache meanwhile: show it afresh instead of an empty area.
        if (!previous.isEmpty())
            ShowPanel(previous);
        return;
    }
    makeCurrent(panel);
    // The history steps back with it, so that its Done leaves it instead of showing it again.
    if (m_history && m_history->NameAt(m_history->Position() - 1)
                             .compare(panel->objectName(), Qt::CaseInsensitive) == 0) {
        // PrevPanel is called only for its step back; the state it hands out is dropped because
        // the panel is still loaded with its own.
        std::shared_ptr<HistoryBag> stepped;
        m_history->PrevPanel(stepped);
    }
    panel->show();
    panel->raise();
    ApplyPanelColors(panel);
}

void frmMainMenu::selectNavigationItem(const QString& key)
{
    // Selecting the item again is skipped, and with it a needless redraw of the bar.
    ToolbarItem* selected = m_tlbMain->SelectedItem();
    if (selected && selected->Key() == key)
        return;
    m_tlbMain->setRedraw(false);
    if (key == QLatin1String("none")) {
        // Only the items: the row shows the items of a tab only while the tab is selected, and
        // a page the tab led to (a panel's "not installed" page among them) must leave the
        // user the tab's other items.
        ToolbarTab* tab = m_tlbMain->SelectedTab();
        // The tab has to be read before this call, which drops the tab's selection along with the
        // item's.
        m_tlbMain->ClearSelection();
        if (tab)
            tab->setSelected(true);
    } else {
        m_tlbMain->SelectItem(key);
    }
    m_tlbMain->setRedraw(true);
}

void frmMainMenu::showHelpView(const PanelEvent& event)
{
    QObject* help = m_oHelp.data();
    const QString file = event.Value(0).toString();
    const int context = event.Value(1).toInt();
    const QVariant userObject = event.Value(2);
    // Builds an action that runs later, so everything is captured by value: the inner lambda
    // outlives this call's parameter.
    const auto showPane = [help, userObject](const char* member) {
        return [help, userObject, member] { callHelp(help, QLatin1String(member), {userObject}); };
    };
    // The result tells whether the file name matched a key, not whether a view opened.
    // "NutritionInfo" therefore counts as handled even when its condition shows nothing.
    const bool sidePane = Panels::runKeyed(
        file,
        {
            {"RecipeCapture", [help] { callHelp(help, QStringLiteral("ShowRecipeCapture")); }},
            {"GenericList", showPane("ShowGenericList")},
            {"Favorites",
             [&] {
                 callHelp(help, QStringLiteral("ShowFavorites"),
                          {context, QVariant::fromValue<QObject*>(m_oPanel.data())});
             }},
            {"CookingPlanner", showPane("ShowCookingPlanner")},
            {"IngredientGallery", showPane("ShowIngredientGallery")},
            {"NutritionInfo",
             [&] {
                 // -1 only updates a nutrition view already on show; -2 opens one.
                 QVariant pane;
                 PanelContract::tryGet(help, QStringLiteral("ActivePane"), &pane);
                 if ((pane.isValid() && pane.toInt() == kPaneNutrition) || context == -2)
                     callHelp(help, QStringLiteral("ShowNutritionInfo"), {userObject});
             }},
        });
    // A name that is no side view is taken as a help topic. tryCall is used here, so a help pane
    // without ShowHelp raises no warning.
    if (!sidePane)
        PanelContract::tryCall(help, QStringLiteral("ShowHelp"),
                               {file, context, event.Value(3).toString()});
}

// ---- Events of the help pane ---------------------------------------------------------------

void frmMainMenu::HelpEventDispatch(const PanelEvent& event)
{
    // The help pane's requests fail quietly: its side panes offer what may not be installed.
    const auto answerRequest = [&] {
        Panels::runKeyed(
            event.Name(),
            {
                {"Paste", [&] { event.SetValue(1, pasteIntoActiveControl(event.Value(0))); }},
                {"Task",
                 [&] {
                     ShowPanel(taskTarget(kHelpViewType, event.Value(0).toString()),
                               event.parameters());
                 }},
                {"Form", [&] { showDialogFor(kHelpViewType, event); }},
                {"Done", [&] { goToPreviousStep(event.parameters()); }},
                {"Stat", [&] { SetStatus(event.Value(0).toString(), event.Value(1).toInt()); }},
                {"Pane",
                 [&] {
                     // ToggleHelpPane would hide a pane that is already shown, so it is called
                     // only while the pane is hidden. A request for kPaneHelp does not open it
                     // either.
                     if (m_vbuMain->Style() != Splitter::vbuDoublePane &&
                         event.Value(0).toInt() != kPaneHelp)
                         ToggleHelpPane();
                 }},
            });
    };
    Platform::guardCommand(
        "answer a request of the help pane",
        "its side panes offer what may not be installed, so a request fails quietly",
        answerRequest);
}

bool frmMainMenu::pasteIntoActiveControl(const QVariant& data)
{
    // No panel or no active control gives false, and the Paste event carries that back to the help
    // pane at position 1.
    QObject* target = m_oPanel ? m_oPanel->ActiveControl() : nullptr;
    if (!target)
        return false;
    const QString type = controlTypeName(target);
    return isPicture(data) ? pastePicture(target, type, data) : pasteText(target, type, data);
}

// ---- The help pane -------------------------------------------------------------------------

void frmMainMenu::ToggleHelpPane()
{
    // Drawing stays off while style, split and panel sizes change in turn. The guard below keeps a
    // failure from skipping the line that turns it on again.
    setUpdatesEnabled(false);
    const auto toggle = [&] {
        if (m_vbuMain->Style() != Splitter::vbuDoublePane) {
            basMain::PlaySound(TW3Lib::twSoundHelpOn);
            m_vbuMain->setStyle(Splitter::vbuDoublePane);
            // The position is passed as a qint16, so a remembered 33900 is limited to 32767
            // instead of wrapping to a negative number.
            m_vbuMain->setSplitterLeft(static_cast<qint16>(qBound(0, m_savedSplit, 32767)));
        } else {
            basMain::PlaySound(TW3Lib::twSoundHelpOff);
            const double twips = m_vbuMain->twipsPerPixelX();
            const int screenWidth = screen() ? screen()->geometry().width() : width();
            const int helpWidth = m_oHelp ? m_oHelp->width() : 0;
            // Remembered in twips for the next opening, and measured before the style change while
            // the help pane still has its width. With a 1920 pixel screen, a 400 pixel pane and 15
            // twips per pixel it is (1920 - 400) * 15 = 22800.
            m_savedSplit = qRound((screenWidth - helpWidth) * twips);
            m_vbuMain->setStyle(Splitter::vbuSinglePaneLeft);
            m_pbxMain->move(0, m_pbxMain->y());
        }
        // Runs after either change, since hiding and showing the pane both alter the room that
        // panels have.
        resizeHiddenPanels();
    };
    Platform::guardCommand("toggle the help pane",
                           "the panes keep their layout and drawing is switched back on", toggle);
    setUpdatesEnabled(true);
}

void frmMainMenu::resizeHiddenPanels()
{
    // Cached panels get the new size now, so that they fit when they are shown again.
    for (Panels::PanelControl* panel : loadedPanels()) {
        // Only names such as "pnl_Recipe" pass, so other controls among the loaded ones are not
        // resized, nor is a panel that is visible now.
        const QString name = panel->objectName();
        if (name.startsWith(QLatin1String("pnl")) && name.contains(QLatin1Char('_')) &&
            !panel->isVisible())
            PanelContract::succeeds(panel, QStringLiteral("Resize"), [panel] { panel->Resize(); });
    }
}
