/*
 * Runs the tabbed window of a recipe line: it lays out the frame, adds the calendar behind the
 * caller's pages, turns a typed preparation into a record and hands the answer to the caller's
 * bag. Choosing a tab changes the help topic and the focus. validatePreparation leaves the entry
 * it found or made in m_validatedIndex, where the delayed reselection picks it up. Enter checks
 * the focused box first and sets m_focusChecked while confirming, so that readyToConfirm does not
 * check the same box again.
 */
#include "RecipeLineDialog.h"

#include "Application.h"
#include "FlatButton.h"
#include "FlatControl.h"
#include "Helper.h"
#include "LeaveChecks.h"
#include "LibraryContext.h"
#include "LineDialogLayout.h"
#include "MessageSink.h"
#include "Options.h"
#include "Parameters.h"
#include "ParentForms.h"
#include "PopupKeys.h"
#include "Preparation.h"
#include "Results.h"
#include "Swallowed.h"
#include "TabControl.h"
#include "TabControlTab.h"
#include "TabControlTabs.h"
#include "TypeAheadCombo.h"
#include "basRecipes.h"
#include "twEnums.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <stdexcept>

namespace {

constexpr int kLineButtonWidth = 77;
constexpr int kLineButtonHeight = 23;
constexpr int kLineMargin = 8;
constexpr int kTitleHeight = 28;
constexpr qint32 kPreparationNotSaved = 9114;
constexpr qint32 kPreparationTipTitle = 9290;
constexpr qint32 kPreparationTipText = 9291;

} // namespace

RecipeLineDialog::RecipeLineDialog(qint32 helpContextId, RecipeLineCalendarPage::Kind kind,
                                   QWidget* parent)
    : Panels::DialogFrame(basRecipes::Library(), helpContextId, parent),
      m_lblTitle(LineDialogLayout::place<QLabel>(this, "lblTitle", QRect())),
      m_tabs(LineDialogLayout::place<TabControl>(this, "tabLine", QRect())),
      m_calendar(new RecipeLineCalendarPage(kind, LineDialogLayout::page(this, "pbxCalendar"))),
      m_checks(new Panels::LeaveChecks(this))
{
    m_lblTitle->setWordWrap(true);
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_tabs->setShowBorder(false);
    m_tabs->setShowFocusRect(false);
    m_calendar->setObjectName(QStringLiteral("calendarPage"));
    m_calendar->resize(LineDialogLayout::kPageSize);
    // Help and Cancel are exempt, so a box with an unacceptable value does not stand between the
    // user and either button.
    m_checks->skipFor(helpButton());
    m_checks->skipFor(cancelButton());
    m_calendar->addChecks(*m_checks);
    connect(m_tabs, &TabControl::TabSelected, this, &RecipeLineDialog::pageChosen);
}

RecipeLineDialog::~RecipeLineDialog() = default;

// The timer is made on the first reselection, so until then there is none to ask.
bool RecipeLineDialog::reselectPending() const
{
    return m_preparationTimer && m_preparationTimer->isActive();
}

TW3Lib::Application* RecipeLineDialog::application() const
{
    return library().application();
}

TypeAheadCombo* RecipeLineDialog::placePreparationBox(QWidget* page, const QRect& geometry)
{
    m_cboPreparation = LineDialogLayout::place<TypeAheadCombo>(page, "cboPreparation", geometry);
    // The list is fetched from the application at each request instead of being kept; without an
    // application the box gets none.
    m_cboPreparation->setListSource([this]() -> TW3Lib::Results* {
        TW3Lib::Application* app = application();
        return app ? app->Preparations() : nullptr;
    });
    m_checks->add(m_cboPreparation, [this] { return validatePreparation(); });
    return m_cboPreparation;
}

// Works inward from the bottom and right edges. For 600 by 400 the buttons start at 400 - 8 - 23 =
// 369 and the tabs fill 36 to 361. OK starts at 600 - 2 * 85 = 430 and Cancel at 515, which leaves
// a gap of 8 between them.
void RecipeLineDialog::layoutFrame(QSize windowSize)
{
    const int width = windowSize.width();
    const int height = windowSize.height();
    const int buttonTop = height - kLineMargin - kLineButtonHeight;
    const int stripTop = kLineMargin + kTitleHeight;
    m_lblTitle->setGeometry(kLineMargin, kLineMargin / 2, width - 2 * kLineMargin, kTitleHeight);
    m_tabs->setGeometry(kLineMargin, stripTop, width - 2 * kLineMargin,
                        buttonTop - kLineMargin - stripTop);
    helpButton()->setGeometry(kLineMargin, buttonTop, kLineButtonWidth, kLineButtonHeight);
    okButton()->setGeometry(width - 2 * (kLineButtonWidth + kLineMargin), buttonTop,
                            kLineButtonWidth, kLineButtonHeight);
    cancelButton()->setGeometry(width - kLineButtonWidth - kLineMargin, buttonTop, kLineButtonWidth,
                                kLineButtonHeight);
    fixSize(width, height);
}

void RecipeLineDialog::loadWindow(std::vector<PageEntry> pages, const QList<QComboBox*>& flatBoxes)
{
    m_pages = std::move(pages);
    // The calendar goes last, after the pages the caller passed. m_pages is complete before the
    // first tab is added, because pageChosen looks tabs up in it.
    m_pages.push_back(
        {"Calendar", 17000, m_calendar->parentWidget(), kCalendarHelp, m_calendar->daysBox()});
    // Without this a second call would show the tabs twice.
    m_tabs->Tabs()->Clear();
    for (const PageEntry& entry : m_pages)
        m_tabs->Tabs()->Add(QString::fromLatin1(entry.key), services().text(entry.captionText), -1,
                            entry.page);
    m_calendar->load();
    TW3Lib::Application* app = application();
    if (TW3Lib::Options* options = app ? app->Options() : nullptr) {
        for (QComboBox* box : flatBoxes) {
            if (auto* typing = qobject_cast<TypeAheadCombo*>(box))
                typing->setDropDownWhenFilled(options->DropDown());
        }
    }
    attachFlatLook(flatBoxes + m_calendar->flatLists());
}

// Does nothing unless the flat boxes setting is on. The preparation box has fixed tip texts, other
// boxes bring theirs as the properties "tipTitle" and "tipText", and a box without a title gets no
// tip. m_flat owns the looks.
void RecipeLineDialog::attachFlatLook(const QList<QComboBox*>& boxes)
{
    TW3Lib::Application* app = application();
    TW3Lib::Options* options = app ? app->Options() : nullptr;
    if (!options || !options->PerformanceFlatCombos())
        return;
    const bool tips = options->DropDownTips();
    for (QComboBox* box : boxes) {
        auto flat = std::make_unique<kvcmctl1::FlatControl>();
        const QVariant tipTitle = box->property("tipTitle");
        if (box == m_cboPreparation)
            flat->Attach(box, tips, true, services().text(kPreparationTipTitle),
                         services().text(kPreparationTipText));
        else if (tipTitle.isValid())
            flat->Attach(box, tips, true, services().text(tipTitle.toInt()),
                         services().text(box->property("tipText").toInt()));
        else
            flat->Attach(box);
        m_flat.push_back(std::move(flat));
    }
}

// Finds the page by its key, ignoring case, so keys must differ by more than case. The help topic
// changes even when the page's first control is disabled or absent; the focus then stays where it
// was.
void RecipeLineDialog::pageChosen(TabControlTab* tab)
{
    if (!tab)
        return;
    for (const PageEntry& entry : m_pages) {
        if (tab->Key().compare(QLatin1String(entry.key), Qt::CaseInsensitive) != 0)
            continue;
        setHelpContextId(entry.helpContextId);
        if (entry.focus && entry.focus->isEnabled())
            entry.focus->setFocus();
        return;
    }
}

// RaiseForm answers true for a cancelled form; the named result spares callers that reversal.
RecipeLineDialog::FormAnswer RecipeLineDialog::raiseForm(const QString& formName, Parameters& bag,
                                                         const QVariant& recordMode)
{
    return Panels::ParentForms::RaiseForm(m_parent, formName, &bag, recordMode)
               ? FormAnswer::Cancelled
               : FormAnswer::Confirmed;
}

// A blank name, or one whose entry is already shown, passes at once. A typed "chopped" selects a
// listed "Chopped"; a name not in the list goes to createPreparation. The index is reset first, so
// an earlier result cannot be reselected.
bool RecipeLineDialog::validatePreparation()
{
    m_validatedIndex = -1;
    const QString name = m_cboPreparation->currentText().trimmed();
    bool passed = true;
    if (!name.isEmpty() && m_cboPreparation->shownIndex() < 0) {
        const int found = m_cboPreparation->findText(name, Qt::MatchFixedString);
        if (found >= 0) {
            m_cboPreparation->setCurrentIndex(found);
            m_validatedIndex = found;
        } else {
            // Creating a preparation raises another form, during which this dialog may be
            // destroyed; nothing of it may be touched after that.
            const QPointer<RecipeLineDialog> alive(this);
            passed = createPreparation(name);
            if (!alive)
                return false;
        }
    }
    // Runs after a refused name too, so an override cannot take it as a sign of success;
    // m_validatedIndex tells whether there is an entry.
    preparationValidated();
    if (m_validatedIndex >= 0)
        reselectLater(m_preparationTimer, m_cboPreparation, [this] { preparationReselected(); });
    return passed;
}

bool RecipeLineDialog::createPreparation(const QString& name)
{
    TW3Lib::Application* app = application();
    if (!app)
        return false;
    std::unique_ptr<TW3Lib::Preparation> made(
        qobject_cast<TW3Lib::Preparation*>(app->CreateItem(TW3Lib::twItemType::Preparation)));
    if (!made)
        return false;
    made->setName(name);
    Parameters bag;
    // The bag carries a bare pointer while `made` keeps the ownership, so the record is freed on
    // each way out of this method.
    bag.Add(QStringLiteral("Preparation"), QVariant::fromValue<QObject*>(made.get()));
    bag.Add(QStringLiteral("Name"), name);
    const QPointer<RecipeLineDialog> alive(this);
    const FormAnswer answer =
        raiseForm(QStringLiteral("FormAddPreparation"), bag, QVariant::fromValue<qint32>(0));
    // Without the add dialog nothing is created, and the typed name is not taken either.
    if (!alive || answer != FormAnswer::Confirmed)
        return false;
    // A failed save warns but still returns true, so the user is not held in the box.
    // m_validatedIndex stays -1 and nothing is reselected.
    if (made->Save() != TW3Lib::twRecordSuccess) {
        services()
            .titled(windowTitle())
            .tell(kPreparationNotSaved, Panels::PanelServices::Icon::Warning);
        return true;
    }
    // The name is read back from the record, since the form may have changed what was typed.
    m_validatedIndex = m_cboPreparation->addAndSelect(made->Name(), made->ID());
    return true;
}

// An id of 0 or less means no preparation, and one that cannot be found leaves the box as it is.
// The fetched record is owned here and freed on return.
void RecipeLineDialog::showPreparation(qint32 preparationId)
{
    TW3Lib::Application* app = application();
    if (preparationId <= 0 || !app)
        return;
    std::unique_ptr<QObject> preparation(
        app->GetItem(TW3Lib::twItemType::Preparation, preparationId));
    if (auto* found = qobject_cast<TW3Lib::Preparation*>(preparation.get()))
        m_cboPreparation->showOnly(found->Name(), found->ID());
}

// Without a shown entry the answer is a 16-bit 0, as in the calendar's answer; otherwise it is the
// record's id.
QVariant RecipeLineDialog::preparationAnswer() const
{
    const int shown = m_cboPreparation->shownIndex();
    if (shown < 0)
        return QVariant::fromValue<qint16>(0);
    return QVariant::fromValue<qint32>(m_cboPreparation->ItemData(shown));
}

// `answer` has to be a bag other than the caller's own, because Clear would empty it before the
// loop copies anything. The missing bag is noticed before anything is changed.
void RecipeLineDialog::handBack(const Parameters& answer)
{
    Parameters* caller = parameters();
    if (!caller)
        throw std::runtime_error("no bag to hand back");
    caller->Clear();
    for (const Parameter& entry : answer)
        caller->Add(entry.Name(), entry.Value());
}

// `timer` is a reference to the caller's member, so the timer made on the first call is found
// again by the next one and by reselectPending.
void RecipeLineDialog::reselectLater(QTimer*& timer, TypeAheadCombo* box,
                                     std::function<void()> after)
{
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(kReselectDelay);
    }
    // Drops the connection of an earlier call; otherwise each call would add one more and old
    // `after` steps would run again.
    timer->disconnect(this);
    connect(timer, &QTimer::timeout, this, [this, box, after] {
        // The index is read when the timer fires, not when it is set, and the list may have become
        // shorter by then. `after` runs even if nothing could be selected.
        if (m_validatedIndex >= 0 && m_validatedIndex < box->count())
            box->setCurrentIndex(m_validatedIndex);
        if (after)
            after();
    });
    timer->start();
}

bool RecipeLineDialog::readyToConfirm()
{
    const QPointer<RecipeLineDialog> alive(this);
    if (!m_focusChecked && (!m_checks->checkFocused() || !alive))
        return false;
    if (QLineEdit* box = m_calendar->firstOutOfRange()) {
        // The tab comes first because a box on a hidden page cannot take the focus. Choosing it
        // also runs pageChosen, which goes to the days box, so the faulty box gets the focus last:
        // with 300 in the ready box the user ends up there.
        m_tabs->setSelectedTab(QStringLiteral("Calendar"));
        box->setFocus();
        return false;
    }
    return true;
}

bool RecipeLineDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Enter meant for an open popup is left to the popup and does not confirm the dialog.
    if (event->type() == QEvent::KeyPress && !PopupKeys::isForPopup(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return enterPressed(watched);
    }
    return Panels::DialogFrame::eventFilter(watched, event);
}

bool RecipeLineDialog::enterPressed(QObject* target)
{
    if (qobject_cast<QTextEdit*>(target) || qobject_cast<QPlainTextEdit*>(target) ||
        qobject_cast<kvcmctl1::FlatButton*>(target))
        return false; // a new line in the notes, or a click of the focused button
    // The name just typed counts: the focused box is checked before OK acts.
    const QPointer<RecipeLineDialog> alive(this);
    // A refused check still uses up the key, so Enter has no further effect on the focused
    // control.
    if (!m_checks->checkFocused() || !alive)
        return true;
    if (okButton()->Enabled() && okButton()->isVisible()) {
        // Holds just for the time of confirm. The dialog may be gone afterwards, hence the test
        // before the flag is reset.
        m_focusChecked = true;
        confirm();
        if (alive)
            m_focusChecked = false;
    }
    return true;
}

void RecipeLineDialog::done(int result)
{
    // Every other user of the cached lists sees all their rows again.
    if (TW3Lib::Application* app = application()) {
        // Happens for each result, cancelled or confirmed, because typing in the boxes may have
        // narrowed the lists in either case.
        Platform::guardCommand("clear the filters of the cached lists", "the dialog still closes",
                               [&] {
                                   app->Ingredients()->setFilter(QString());
                                   app->Preparations()->setFilter(QString());
                               });
    }
    Panels::DialogFrame::done(result);
}
