/*
 * Hosts the help viewer and a set of side panes in one area and shows one of them at a time. A
 * side pane is created by class name when it is first asked for, is driven through calls by name
 * such as CreatePanel, Callback and Refresh, and is then kept hidden for the next time. Events of
 * panes that ask for it are sent on as this view's own signals. Help topics are HTML pages read
 * from a folder, stripped of the blocks meant for other panels or editions, and kept in a back and
 * next history. Many steps let waiting events run, so the code checks afterwards that the view
 * still exists.
 */
#include "HelpView.h"

#include "LibraryContext.h"
#include "Parameters.h"
#include "ShellOpen.h"
#include "basCommon.h"
#include "basMenu.h"
#include <KeyedActions.h>

#include <Application.h>
#include <Component.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <Options.h>
#include <Registry.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalImageList.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

PANTRIO_COMPONENT("pnlCommon.HelpView", HelpView);

namespace {

const QString kLibraryName = QStringLiteral("pnlCommon");
// Of the blocks marked for an edition, those with this mark are the ones applyHelpTopicFilter
// keeps.
const QString kEditionMark = QStringLiteral("ednT");
constexpr int kHeaderHeight = 20;
constexpr int kTitleText = 4363;
// In these colour numbers red is the lowest byte, so 80 is red, 80 green and FF blue.
constexpr quint32 kTitleLinkColour = 0xFF8080; // RGB(128, 128, 255)
constexpr quint32 kBackColour = 0xE7EBEF;      // RGB(239, 235, 231)

// Every late-bound step of the help pane may fail; a failure skips that step only.
template <typename Step> bool attempt(Step&& step)
{
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}

// The mark is the part of the id before the first underscore: "pnlMenus_2" gives "pnlMenus". An id
// with another beginning or without an underscore is an ordinary div, and the mark is then left
// untouched.
bool markedDivId(const QString& id, QString* mark)
{
    if (!id.startsWith(QLatin1String("pnl")) && !id.startsWith(QLatin1String("edn")))
        return false;
    const qsizetype separator = id.indexOf(QLatin1Char('_'));
    if (separator < 0)
        return false;
    *mark = id.left(separator);
    return true;
}

// Captures the id of a div start tag, with double, single or no quotes around it. The expression
// is built once and shared by the scan for marks and the removal of blocks.
const QRegularExpression& divStartTag()
{
    static const QRegularExpression tag(
        QStringLiteral(R"(<div\b[^>]*?\bid\s*=\s*["']?([^"'\s>]+)[^>]*>)"),
        QRegularExpression::CaseInsensitiveOption);
    return tag;
}

// The end of the div element whose start tag begins at `start`: nested divs are counted.
qsizetype divElementEnd(const QString& html, qsizetype start)
{
    static const QRegularExpression divTag(QStringLiteral(R"(<(/?)div\b[^>]*>)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // For a div that holds another, the depth goes 1, 2, 1, 0, and the end tag that brings it to 0
    // closes the outer one.
    int depth = 0;
    auto it = divTag.globalMatch(html, start);
    while (it.hasNext()) {
        const auto match = it.next();
        depth += match.captured(1).isEmpty() ? 1 : -1;
        if (depth == 0)
            return match.capturedEnd();
    }
    // A div that is never closed reaches to the end of the page, so hiding it removes everything
    // after it as well.
    return html.size();
}

// The page without the blocks whose marks are switched off.
QString withoutHiddenBlocks(QString html, const QStringList& hiddenMarks)
{
    qsizetype from = 0;
    while (true) {
        const auto match = divStartTag().match(html, from);
        if (!match.hasMatch())
            return html;
        QString mark;
        if (markedDivId(match.captured(1), &mark) && hiddenMarks.contains(mark)) {
            const qsizetype end = divElementEnd(html, match.capturedStart());
            html.remove(match.capturedStart(), end - match.capturedStart());
            // The text behind the removed block has moved up to where the block began, so the
            // search goes on from that same place.
            from = match.capturedStart();
        } else {
            // Going on just behind the start tag, and not behind the whole element, lets marked
            // blocks nested in a kept block be judged too.
            from = match.capturedEnd();
        }
    }
}

// Any number other than 0 is true, so "-1" and "1" both are. An empty text or one that is no
// number gives the fallback.
bool flagFromText(const QString& text, bool fallback)
{
    if (text.trimmed().isEmpty())
        return fallback;
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    return ok ? number != 0 : fallback;
}

} // namespace

// The pane table is indexed by the twPane values, so its order must match them. The first entry
// has no class name because the help page is shown by the viewer made here and not by a created
// pane.
HelpView::HelpView(QWidget* parent)
    : PanelBinding(basCommon::Library(), parent),
      m_panes{{"", "", false, false, {}},
              {"pnlCapture", "pnlCommon.RecipeCapture", true, true, {}},
              {"pnlGeneric", "pnlCommon.GenericList", true, false, {}},
              {"pnlNutInfo", "pnlCommon.NutritionInfo", true, false, {}},
              {"pnlFavorites", "pnlCommon.Favorites", false, true, {}},
              {"pnlCookPln", "pnlCommon.CookingPlanner", true, true, {}},
              {"pnlIngredientGallery", "pnlCommon.IngredientGallery", true, true, {}},
              {"pnlTodoPanel", "pnlCommon.ToDo", true, true, {}}},
      m_parameters(new Parameters(this))
{
    setObjectName(QStringLiteral("HelpView"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(239, 235, 231));
    setPalette(colours);

    m_header = new QWidget(this);
    m_lnkTitle = new kvcmctl1::Hyperlink(m_header);
    m_lnkTitle->setObjectName(QStringLiteral("lnkTitle"));
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    m_lnkTitle->setFontProperty(bold);
    m_lnkTitle->setForeColor(kTitleLinkColour);
    m_lnkTitle->setLinkColor(kTitleLinkColour);
    m_lnkTitle->setBackColor(kBackColour);
    m_lnkTitle->setShowButton(true);
    m_lnkTitle->setShowSeparator(true);
    m_lnkTitle->setText(QStringLiteral("Tapwell Help"));
    m_lnkTitle->move(4, 2);
    connect(m_lnkTitle, &kvcmctl1::Hyperlink::Click, this, &HelpView::showTitleMenu);

    m_back = new QWidget(this);
    m_cmdBack = new QToolButton(m_back);
    m_cmdBack->setObjectName(QStringLiteral("cmdBack"));
    m_cmdBack->setProperty("tag", 30012);
    m_cmdBack->setArrowType(Qt::LeftArrow);
    m_cmdBack->setAutoRaise(true);
    m_cmdBack->setGeometry(9, 4, 22, 22);
    m_cmdNext = new QToolButton(m_back);
    m_cmdNext->setObjectName(QStringLiteral("cmdNext"));
    m_cmdNext->setProperty("tag", 30013);
    m_cmdNext->setArrowType(Qt::RightArrow);
    m_cmdNext->setAutoRaise(true);
    m_cmdNext->setGeometry(33, 4, 22, 22);

    m_viewer = new QTextBrowser(m_back);
    m_viewer->setObjectName(QStringLiteral("kHelp"));
    // The browser must not load a link by itself, as the page would then skip both the block
    // filter and the topic history. Clicks are handled through anchorClicked below.
    m_viewer->setOpenLinks(false);
    enableSteps();
    connect(m_cmdBack, &QToolButton::clicked, this, [this] { stepTopic(-1); });
    connect(m_cmdNext, &QToolButton::clicked, this, [this] { stepTopic(1); });
    // Links inside a topic open the linked topic beside it, through the filter; web and mail
    // addresses go to the desktop.
    connect(m_viewer, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // A relative link is looked up in the folder of the topic now shown: "1020.htm" on the
        // page PT20US/1000.htm leads to PT20US/1020.htm.
        if (url.isRelative() && !m_topics.isEmpty())
            openTopic(QFileInfo(m_topics.at(m_topicIndex)).dir().filePath(url.path()));
        else
            kvcmnfnc::ShellOpen::openAddress(url);
    });
}

HelpView::~HelpView()
{
    // Reaches the registry only if an application key was set, since saveHelpViewSettings does
    // nothing without one.
    saveHelpViewSettings();
}

// Null until the favourites have been shown for the first time, as the pane is created then.
QObject* HelpView::Favorites() const
{
    return m_panes[twPaneFavorites].widget.data();
}

QString HelpView::Title() const
{
    return m_lnkTitle->Text();
}

void HelpView::setTitle(const QString& title)
{
    m_lnkTitle->setText(title);
}

// The settings lie below the application key, so they can be read only once it is known.
void HelpView::appKeyChanged()
{
    loadHelpViewSettings();
}

QString HelpView::settingsKey() const
{
    return appKey() + QStringLiteral("\\Panels\\Common\\HelpView");
}

QString HelpView::text(int id) const
{
    return services().text(id);
}

// Null when this view is itself the top window, or when the window has no such property holding an
// object. Callers pass the result on without a check.
QObject* HelpView::mainWindowProperty(const char* name) const
{
    QWidget* host = window();
    if (!host || host == this)
        return nullptr;
    return host->property(name).value<QObject*>();
}

void HelpView::ButtonClick(QObject* button)
{
    if (!button)
        return;
    attempt([] {
        if (TW3Lib::Application* application = basCommon::Library().application())
            application->PlaySound(TW3Lib::twSoundClickMenu);
    });
    // The click may belong to a menu that goes away while waiting events run, so both the view and
    // the button are checked before the key is read.
    const Platform::LifeGuard clicked(button);
    if (!Platform::LifeGuard(this).yield() || !clicked.alive())
        return;
    const QString key = button->property("Key").toString();
    // Passes the click to a pane that already exists. It creates none, and a failure inside the
    // pane ends there.
    const auto forward = [&](int pane) {
        if (QWidget* side = m_panes[pane].widget)
            attempt([&] {
                Platform::Component::call(side, QStringLiteral("ButtonClick"),
                                          {QVariant::fromValue(button)});
            });
    };
    // The beginning of the key names the menu the click came from. The menus of three panes are
    // handed to their pane, and what follows deals with the title menu.
    if (key.startsWith(QLatin1String("popRecipeCapture")))
        return forward(twPaneCapture);
    if (key.startsWith(QLatin1String("popFavorites")))
        return forward(twPaneFavorites);
    if (key.startsWith(QLatin1String("popIngredientGallery")))
        return forward(twPaneIngredientGallery);

    // The numbers are the kinds of record that the favourites pane takes in its Refresh.
    static const QHash<QString, int> favoriteKinds{
        {QStringLiteral("popHelpViewTitle_Recipes"), 14},
        {QStringLiteral("popHelpViewTitle_Ingredients"), 12},
        {QStringLiteral("popHelpViewTitle_Suppliers"), 21},
        {QStringLiteral("popHelpViewTitle_ShopLists"), 18},
        {QStringLiteral("popHelpViewTitle_Menus"), 2},
        {QStringLiteral("popHelpViewTitle_MealPlans"), 61},
        {QStringLiteral("popHelpViewTitle_Cookbooks"), 65},
        {QStringLiteral("popHelpViewTitle_Wines"), 81}};
    if (favoriteKinds.contains(key)) {
        ShowFavorites(favoriteKinds.value(key), mainWindowProperty("ActivePanel"));
        return;
    }
    Panels::runKeyed(key,
                     {{"popHelpViewTitle_Help", [this] { ShowHelp(QString(), 0, kLibraryName); }},
                      {"popHelpViewTitle_Started", [this] { startGettingStartedDemo(); }},
                      {"popHelpViewTitle_Nutrition",
                       [this] { ShowNutritionInfo(mainWindowProperty("ActiveObject")); }},
                      {"popHelpViewTitle_Capture", [this] { ShowRecipeCapture(); }},
                      {"popHelpViewTitle_ToDoPanel", [this] { ShowTodoPanel(); }}});
}

// Opens one favourite through a short-lived favourites pane that is never shown.
void HelpView::GotoFavoriteItem(int ItemType, qint32 ItemID)
{
    // A record of its own, outside m_panes, leaves the favourites pane that may be on show with
    // its kind and filter as they are.
    SidePane temporary{"pnlFavoritesTemp", "pnlCommon.Favorites", false, true, {}};
    attempt([&] {
        if (!createSidePane(temporary, QStringLiteral("pnlFavoritesTemp")))
            return;
        temporary.widget->setVisible(false);
        // The callback is set before GotoItem, so the pane knows the active panel while it opens
        // the record.
        Platform::Component::setProperty(
            temporary.widget, QStringLiteral("Callback"),
            QVariant::fromValue<QObject*>(mainWindowProperty("ActivePanel")));
        Platform::Component::call(temporary.widget, QStringLiteral("GotoItem"), {ItemType, ItemID});
    });
    // createSidePane records the widget before it binds it, so the pane is deleted here even when
    // a later step threw. If none was created the pointer is null and nothing happens.
    delete temporary.widget.data();
}

void HelpView::ShowFavorites(int ItemType, QObject* Callback)
{
    // Asks for the callback to be set even when it is null, which the other Show methods leave
    // alone.
    showSidePane(twPaneFavorites, {ItemType}, Callback, true);
}

void HelpView::ShowRecipeCapture()
{
    showSidePane(twPaneCapture, {});
}

void HelpView::ShowGenericList(QObject* SourceGrid)
{
    showSidePane(twPaneList, {QVariant::fromValue(SourceGrid)});
}

void HelpView::ShowNutritionInfo(QObject* Nutrients)
{
    showSidePane(twPaneNutrition, {QVariant::fromValue(Nutrients)});
}

void HelpView::ShowCookingPlanner(QObject* Item)
{
    showSidePane(twPaneCookingPlanner, {QVariant::fromValue(Item)});
}

void HelpView::ShowIngredientGallery(QObject* Item)
{
    showSidePane(twPaneIngredientGallery, {QVariant::fromValue(Item)});
}

void HelpView::ShowTodoPanel()
{
    showSidePane(twPaneToDo, {});
}

QWidget* HelpView::createSidePane(SidePane& side, const QString& instanceName)
{
    QObject* created = Platform::Component::create(QString::fromLatin1(side.className));
    auto* widget = qobject_cast<QWidget*>(created);
    // The class may be unknown or may not be a widget. An object that is no widget is deleted
    // here, because nobody else holds it, and deleting null does nothing.
    if (!widget) {
        delete created;
        return nullptr;
    }
    // Changing the parent hides a widget, so showSidePane has to make the pane visible itself.
    widget->setParent(m_back);
    widget->setObjectName(instanceName);
    // The pane is kept from here on, even when binding it fails below.
    side.widget = widget;
    auto& library = basCommon::Library();
    // The server and the language and resource files are given before the caller runs CreatePanel,
    // so the pane has them when it builds its content.
    Platform::Component::setProperty(widget, QStringLiteral("Server"),
                                     QVariant::fromValue<QObject*>(library.application()));
    Platform::Component::setProperty(widget, QStringLiteral("LanguageFile"), library.languageFile);
    Platform::Component::setProperty(widget, QStringLiteral("ResourceFile"), library.resourceFile);
    // Runs once for each created pane, as an existing one is used again. A second connection would
    // send every event twice.
    if (side.forwardsEvents)
        forwardEvents(widget);
    return widget;
}

// The first call for a pane creates, binds and sizes it, and later calls only make it visible.
// Both then go through Callback and Refresh. A false result means that the view did not switch:
// m_pane keeps its value and no Pane signal is sent.
bool HelpView::showSidePane(int pane, const QVariantList& refreshArguments, QObject* callback,
                            bool setCallback)
{
    SidePane& side = m_panes[pane];
    // The capture pane shows again once the window has settled.
    if (side.widget && pane == twPaneCapture && !Platform::LifeGuard(this).yield())
        return false;
    const bool shown = attempt([&] {
        if (!side.widget) {
            // Throwing leaves the surrounding attempt, so a class that cannot be created ends like
            // any other failed step, with a false result.
            if (!createSidePane(side, QString::fromLatin1(side.instanceName)))
                throw std::runtime_error("side pane not installed");
            if (side.takesAppKey)
                Platform::Component::setProperty(side.widget, QStringLiteral("AppKey"), appKey());
            Platform::Component::call(side.widget, QStringLiteral("CreatePanel"));
            // The size is set by hand because layoutBackArea runs only when the view is resized
            // and may not run again before the pane shows.
            side.widget->setGeometry(0, 0, m_back->width(), m_back->height());
            side.widget->setVisible(true);
        } else {
            side.widget->setVisible(true);
        }
        // The flag tells a callback of null, which is set, from a call that has no callback to
        // set. It comes before Refresh, so the pane fills with its new target in place.
        if (setCallback)
            Platform::Component::setProperty(side.widget, QStringLiteral("Callback"),
                                             QVariant::fromValue(callback));
        Platform::Component::call(side.widget, QStringLiteral("Refresh"), refreshArguments);
        side.widget->raise();
        if (pane == twPaneCapture)
            if (TW3Lib::Application* application = basCommon::Library().application())
                application->PlaySound(TW3Lib::twSoundCapture);
    });
    if (!shown)
        return false;
    // The other panes are hidden only after Refresh has succeeded.
    switchTo(pane);
    return true;
}

// Hides everything that does not belong to the pane but does not show the pane itself, which
// showSidePane has done by then. The viewer and its two buttons belong to the help page and need
// no such step. The signal goes out last, when m_pane already has the new value.
void HelpView::switchTo(int pane)
{
    for (int other = twPaneCapture; other <= twPaneToDo; ++other)
        if (other != pane && m_panes[other].widget)
            m_panes[other].widget->setVisible(false);
    m_viewer->setVisible(pane == twPaneHelp);
    m_cmdBack->setVisible(pane == twPaneHelp);
    m_cmdNext->setVisible(pane == twPaneHelp);
    m_pane = pane;
    Q_EMIT Pane(pane);
}

void HelpView::forwardEvents(QObject* paneObject)
{
    using Platform::Component;
    // An argument the event did not bring gives an empty text instead of failing.
    const auto text = [](const QVariantList& arguments, int index) {
        return arguments.value(index).toString();
    };
    Component::connectEvent(
        paneObject, QStringLiteral("Task"), this, [this, text](const QVariantList& arguments) {
            Q_EMIT Task(text(arguments, 0), arguments.value(1).value<::Parameters*>());
        });
    Component::connectEvent(
        paneObject, QStringLiteral("Form"), this, [this, text](const QVariantList& arguments) {
            // The pane hands over a pointer for the answer. The signal fills a local value first,
            // and it is copied back only if the pane gave a pointer. If nobody answers, the form
            // is not cancelled.
            bool cancel = false;
            QVariant recordMode = arguments.value(3);
            Q_EMIT Form(text(arguments, 0), arguments.value(1).value<::Parameters*>(), &cancel,
                        &recordMode);
            if (bool* paneCancel = arguments.value(2).value<bool*>())
                *paneCancel = cancel;
        });
    Component::connectEvent(
        paneObject, QStringLiteral("Help"), this, [this, text](const QVariantList& arguments) {
            // The pane's own user object and panel name are not passed on: receivers get null and
            // the name of this library.
            Q_EMIT Help(text(arguments, 0), arguments.value(1).toInt(), nullptr, kLibraryName);
        });
    Component::connectEvent(paneObject, QStringLiteral("Done"), this,
                            [this](const QVariantList&) { Q_EMIT Done(); });
    Component::connectEvent(
        paneObject, QStringLiteral("Stat"), this, [this, text](const QVariantList& arguments) {
            Q_EMIT Stat(text(arguments, 0), static_cast<qint16>(arguments.value(1).toInt()));
        });
    Component::connectEvent(
        paneObject, QStringLiteral("Tool"), this,
        [this, text](const QVariantList& arguments) { Q_EMIT Tool(text(arguments, 0)); });
    Component::connectEvent(paneObject, QStringLiteral("Paste"), this,
                            [this](const QVariantList& arguments) {
                                // Starts as false, so a pane is told that nothing was pasted when
                                // no receiver takes the content.
                                bool success = false;
                                Q_EMIT Paste(arguments.value(0), &success);
                                if (bool* paneSuccess = arguments.value(1).value<bool*>())
                                    *paneSuccess = success;
                            });
}

void HelpView::ShowHelp(const QString& HelpFile, qint32 TopicID, const QString& InformationType)
{
    // Items waiting in the capture pane may hold the user there, and then neither the title nor
    // the topic changes.
    if (!confirmLeaveCapture())
        return;
    setTitle(text(kTitleText));
    if (!HelpFile.isEmpty()) {
        m_helpId = TopicID;
        // Must be set before the topic opens, because the filter uses it to choose the panel
        // blocks that stay.
        m_informationType = InformationType;
        // A topic the help lacks leaves the page shown; a pane that shows none yet shows the
        // contents rather than staying blank.
        constexpr qint32 kContentsTopic = 1000;
        // Showing a topic lets waiting events run, which may delete this view. The guard is asked
        // before each further use of a member.
        const Platform::LifeGuard guard(this);
        if (!openTopic(topicFile(HelpFile, TopicID)) && guard.alive() && m_topics.isEmpty())
            openTopic(topicFile(HelpFile, kContentsTopic));
        if (!guard.alive())
            return; // the pane went while a topic was being shown
    } else {
        // Without a help file the page already in the viewer shows again as it was, and the new
        // information type counts from the next topic on.
        m_informationType = InformationType;
    }
    switchTo(twPaneHelp);
}

QString HelpView::helpFolder() const
{
    // topicFile adds the base name directly to this text, so it has to end in a slash. A folder
    // set on the view gets one here if it lacks it; the path from the options is taken as it
    // comes.
    if (!m_helpFolder.isEmpty())
        return m_helpFolder.endsWith(QLatin1Char('/')) ? m_helpFolder : m_helpFolder + '/';
    QString folder;
    attempt([&] {
        if (TW3Lib::Application* application = basCommon::Library().application())
            if (TW3Lib::Options* options = application->Options())
                folder = options->Path(TW3Lib::twPathHelp);
    });
    return QDir::fromNativeSeparators(folder);
}

// A help file ("PT20US.CHM") is the folder of its base name ("PT20US") in the help folder,
// holding one page per topic named after the topic id ("1000.htm").
QString HelpView::topicFile(const QString& helpFile, qint32 topicId) const
{
    // Any folder in front of the file name is dropped along with the extension, so only the base
    // name chooses the topic folder.
    const QString base = QFileInfo(QDir::fromNativeSeparators(helpFile)).completeBaseName();
    return helpFolder() + base + QLatin1Char('/') + QString::number(topicId) +
           QStringLiteral(".htm");
}

// A help file is a folder of topic pages named after their ids; a missing topic shows nothing
// new, as the viewer keeps what it showed.
bool HelpView::openTopic(const QString& file)
{
    // The result is also false when the view went while the page was loading, so nothing below
    // touches a member in that case.
    if (!showTopic(file))
        return false;
    // Opening a topic after stepping back drops the ones ahead. With A, B, C and B on show,
    // opening D leaves A, B, D, and D is the current one.
    m_topics.resize(m_topicIndex + 1);
    m_topics.append(QDir::fromNativeSeparators(file));
    m_topicIndex = m_topics.size() - 1;
    enableSteps();
    return true;
}

// Back and Next are offered only where there is a topic to step to.
void HelpView::enableSteps()
{
    // Index 0 has nothing before it and the last index nothing after it, so with a single topic
    // both buttons are off.
    m_cmdBack->setEnabled(m_topicIndex > 0);
    m_cmdNext->setEnabled(m_topicIndex + 1 < m_topics.size());
}

void HelpView::stepTopic(int step)
{
    const qsizetype index = m_topicIndex + step;
    if (index < 0 || index >= m_topics.size())
        return;
    // A false result from showTopic can mean a page that cannot be read or a view that is gone.
    // The guard tells them apart before a member is used.
    const Platform::LifeGuard guard(this);
    const bool shown = showTopic(m_topics.at(index));
    if (!guard.alive())
        return; // the pane went while the topic was being shown
    // A page that cannot be read leaves the index where it was, matching the page still in the
    // viewer.
    if (shown)
        m_topicIndex = index;
    enableSteps();
}

bool HelpView::showTopic(const QString& file)
{
    QFile page(QDir::fromNativeSeparators(file));
    if (!page.open(QIODevice::ReadOnly))
        return false;
    // The whole page is read before waiting events run, and the viewer is not changed until the
    // view is known to exist still.
    const QString html = QString::fromUtf8(page.readAll());
    // The page is handed over as text and not as an address, so the browser needs the folder to
    // find pictures named relative to it.
    m_viewer->setSearchPaths({QFileInfo(page).absolutePath()});
    if (!Platform::LifeGuard(this).yield())
        return false;
    applyHelpTopicFilter(html);
    return true;
}

// First collects the marks used on the page and then switches each on or off. With "pnlMenus" as
// information type, a page with pnlMenus, pnlWines and ednT blocks loses the pnlWines ones. An
// empty information type matches no mark, so every panel block is hidden.
void HelpView::applyHelpTopicFilter(const QString& html)
{
    QStringList panelMarks;
    QStringList editionMarks;
    auto it = divStartTag().globalMatch(html);
    while (it.hasNext()) {
        QString mark;
        if (!markedDivId(it.next().captured(1), &mark))
            continue;
        QStringList& marks = mark.startsWith(QLatin1String("pnl")) ? panelMarks : editionMarks;
        if (!marks.contains(mark, Qt::CaseInsensitive))
            marks.append(mark);
    }
    // Holds the marks of the page now shown, with 1 for shown and 0 for hidden, and starts afresh
    // with each topic.
    m_switches.clear();
    QStringList hidden;
    const auto setSwitch = [&](const QString& mark, bool shown) {
        m_switches.append({mark, shown ? 1 : 0});
        if (!shown)
            hidden.append(mark);
    };
    for (const QString& mark : panelMarks)
        setSwitch(mark, mark == m_informationType);
    for (const QString& mark : editionMarks)
        setSwitch(mark, mark == kEditionMark);
    m_viewer->setHtml(withoutHiddenBlocks(html, hidden));
}

// True means that the help may take the place of the capture pane. The question is put only if the
// pane exists, holds items, the warning is on and no earlier answer allowed it.
bool HelpView::confirmLeaveCapture()
{
    if (m_fullCacheClear)
        return true;
    QWidget* capture = m_panes[twPaneCapture].widget;
    if (!capture || !m_fullCacheWarning)
        return true;
    int items = 0;
    // A pane that cannot tell its number of items is treated like an empty one and asks nothing.
    if (!attempt([&] { items = Platform::Component::property(capture, "Items").toInt(); }) ||
        items <= 0)
        return true;
    m_parameters->Clear();
    m_parameters->Add(QStringLiteral("Caption"), text(7439));
    m_parameters->Add(QStringLiteral("Title"), text(7440));
    m_parameters->Add(QStringLiteral("Return"), text(7441));
    m_parameters->Add(QStringLiteral("Value"), 1);
    m_parameters->Add(QStringLiteral("Icon"), 32514);
    // Starts as cancelled, so a dialog that cannot be created or fails keeps the user on the
    // capture pane.
    bool cancelled = true;
    attempt([&] {
        QObject* dialog = Platform::Component::create(QStringLiteral("pnlCommon.Dialog"));
        if (!dialog)
            return;
        std::unique_ptr<QObject> owner(dialog);
        cancelled = Platform::Component::call(dialog, QStringLiteral("Show"),
                                              {QStringLiteral("MsgBoxCheck"),
                                               QVariant::fromValue<QObject*>(m_parameters)})
                        .toBool();
    });
    // The dialog hands its check value back in the same parameters. Anything but 0 switches the
    // warning off, and later calls then return before the question.
    m_fullCacheWarning = m_parameters->valueOr(QStringLiteral("Value")).toInt() == 0;
    // An agreement is remembered, so the first test of this method lets later calls through at
    // once. Both flags are also written to the registry by saveHelpViewSettings.
    m_fullCacheClear = !cancelled;
    return !cancelled;
}

void HelpView::startGettingStartedDemo()
{
    QString folder;
    attempt([&] {
        if (TW3Lib::Application* application = basCommon::Library().application())
            folder = QDir::fromNativeSeparators(application->Options()->Path(TW3Lib::twPathDemo));
    });
    const QString program = folder + QStringLiteral("demo32.exe");
    if (!folder.isEmpty() && QFileInfo::exists(folder + QStringLiteral("tw3gsg.dbd")) &&
        QFileInfo::exists(program)) {
        // The data file is passed without a path, so the program is started in the demo folder to
        // find it there.
        QProcess::startDetached(program, {QStringLiteral("tw3gsg.dbd")}, folder);
        return;
    }
    // If the program or its data file is absent, a page is asked for through the Task signal
    // instead. The parameters object is shared with confirmLeaveCapture, so it is emptied first.
    m_parameters->Clear();
    m_parameters->Add(QStringLiteral("Link"), QStringLiteral("_itemnotfound.htm"));
    Q_EMIT Task(QStringLiteral("TaskIntranet"), m_parameters);
}

// A value that is not in the registry leaves the flag as it is. One that is there but unreadable
// turns the warning on and the remembered agreement off.
void HelpView::loadHelpViewSettings()
{
    QString value;
    if (Platform::Registry::read(Platform::Registry::CurrentUser, settingsKey(),
                                 QStringLiteral("FullCacheWarning"), value))
        m_fullCacheWarning = flagFromText(value, true);
    if (Platform::Registry::read(Platform::Registry::CurrentUser, settingsKey(),
                                 QStringLiteral("FullCacheClear"), value))
        m_fullCacheClear = flagFromText(value, false);
}

void HelpView::saveHelpViewSettings() const
{
    if (appKey().isEmpty())
        return;
    // True is written as -1, which flagFromText reads back as true because it is not 0.
    const auto flag = [](bool on) { return on ? QStringLiteral("-1") : QStringLiteral("0"); };
    Platform::Registry::write(Platform::Registry::CurrentUser, settingsKey(),
                              QStringLiteral("FullCacheWarning"), flag(m_fullCacheWarning));
    Platform::Registry::write(Platform::Registry::CurrentUser, settingsKey(),
                              QStringLiteral("FullCacheClear"), flag(m_fullCacheClear));
}

void HelpView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A set-up that did not finish is tried again the next time the view shows.
    if (!m_initialized)
        initializeHelpView();
}

void HelpView::initializeHelpView()
{
    attempt([&] {
        Resource::Helper* helper = basCommon::Library().ensureHelper();
        if (!helper)
            return;
        helper->TranslateForm(this);
        if (vbalCommandBar* bar = services().hostMenu())
            Panels::basMenu::LoadMenuFile(basCommon::Library(), QStringLiteral("HelpView"), bar,
                                          services().hostIcons(), true);
        setTitle(helper->Translate(kTitleText));
        // A tool tip would show the access key mark as a plain character, so it is taken out.
        m_cmdBack->setToolTip(helper->Translate(30012).remove(QLatin1Char('&')));
        m_cmdNext->setToolTip(helper->Translate(30013).remove(QLatin1Char('&')));
        // Set after the texts and the menu, so a failure in any of them, or a missing helper,
        // leaves the view to be set up again.
        m_initialized = true;
        m_pane = twPaneHelp;
    });
}

// The title menu opens just below the title. The main window sends a popup's click to the
// control that has the focus, so the pane takes it first.
void HelpView::showTitleMenu()
{
    setFocus();
    if (vbalCommandBar* bar = services().hostMenu())
        Panels::basMenu::ShowPopupAt(m_header, bar, m_lnkTitle->x(),
                                     m_lnkTitle->y() + m_lnkTitle->height(),
                                     QStringLiteral("popHelpViewTitle"));
}

void HelpView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_header->setGeometry(1, 0, width() - 2, kHeaderHeight);
    // In a view of 300 by 500 the header takes 298 by 20 at the top, and the area below it starts
    // at 21 and is 479 high. One pixel stays free at each side.
    m_back->setGeometry(1, kHeaderHeight + 1, width() - 2, height() - kHeaderHeight - 1);
    layoutBackArea();
}

void HelpView::layoutBackArea()
{
    const int top = m_cmdBack->y() + m_cmdBack->height() + 6;
    // The buttons start at 4 and are 22 high, so with 6 of space the viewer begins at 32. Taking
    // 35 off the height leaves 3 pixels below it.
    m_viewer->setGeometry(9, top, std::max(0, m_back->width() - 18),
                          std::max(0, m_back->height() - 35));
    // Hidden panes are resized as well, because showing an existing pane again does not set its
    // size.
    for (int pane = twPaneCapture; pane <= twPaneToDo; ++pane)
        if (m_panes[pane].widget)
            m_panes[pane].widget->setGeometry(0, 0, m_back->width(), m_back->height());
}
