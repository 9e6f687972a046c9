/*
 * Fills an owner-drawn grid with the tutorial clips named in videos.ini and lets the user filter,
 * select and play them. LoadTutorials reads the list, addClip turns an entry into a row plus its
 * entries in the thumbnail and group maps, and buildTaskPane then makes the group links from the
 * map. A link leads to showGroup, which hides rows or reloads the list, while Go To and a double
 * click both lead to playSelected. Draw paints from the thumbnail map and the cell texts, so rows
 * and map have to be cleared and filled together.
 */
#include "TutorialList.h"

#include "LibraryContext.h"
#include "basCommon.h"
#include "basMenu.h"

#include <Application.h>
#include <Component.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <Neobar.h>
#include <Options.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>

PANTRIO_COMPONENT("pnlCommon.TutorialList", TutorialList);

namespace {

constexpr int kTutorialsTitle = 4058;
// These numbers are text ids, looked up through services().text() when the captions and the task
// pane are filled.
constexpr int kGoToText = 4368;
constexpr int kNoTutorials = 4369;
constexpr int kAllClips = 4370;
constexpr int kGroupsTitle = 4371;
constexpr int kOtherTitle = 4328;
constexpr int kHomePage = 4384;
// Used for the height as well: Draw gives the picture a square of this size.
constexpr int kThumbnailWidth = 50;
constexpr int kItemColour = 11886889;
// The column keys, in the order they are added. Draw paints column 1, so Report has to stay first.
const char* const kColumns[] = {"Report", "Filename", "Name", "Description", "Group"};

// What addClip takes from a clip's XML file. Group 0 stands for no group, which is also the result
// when the file can't be read.
struct ClipFacts
{
    QString description;
    int group = 0;
    QString groupName;
};

// What a clip's file says of it; a file that does not parse leaves everything empty.
ClipFacts readClip(const QString& path)
{
    ClipFacts facts;
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return facts;
    // Missing parts need no checks: a null element returns empty attributes, and an empty order
    // converts to 0.
    const QDomElement movie = document.documentElement();
    facts.description = movie.attribute(QStringLiteral("description"));
    const QDomElement group = movie.firstChildElement(QStringLiteral("group"));
    // The order is cut to 16 bits, so it must stay within -32768 to 32767; 70000 would come out as
    // 4464.
    facts.group = static_cast<qint16>(group.attribute(QStringLiteral("order")).toInt());
    facts.groupName = group.attribute(QStringLiteral("name"));
    return facts;
}

const Panels::PanePanel::Declaration kTutorialListDeclaration{
    "TutorialList", kTutorialsTitle, kTutorialsTitle,         657, 469, 425, 469, 10,
    1000,           "pnlCommon",     "pnlCommon.TutorialList"};

} // namespace

TutorialList::TutorialList(QWidget* parent)
    : PanePanel(basCommon::Library(), kTutorialListDeclaration, parent)
{
    buildControls();
}

TutorialList::~TutorialList()
{
    // Called here because this class's members still exist; they are gone by the time the base
    // destructor runs.
    Dispose();
}

void TutorialList::buildControls()
{
    setAutoFillBackground(true);
    m_grid = new vbalGrid(this);
    m_grid->setObjectName(QStringLiteral("grdList"));
    m_grid->setGeometry(164, 32, 493, 377);
    m_grid->setRowMode(true);
    m_grid->setVerticalGridLines(false);
    m_grid->setHeader(false);
    m_grid->setBorderStyle(0);
    m_grid->setDrawFocusRectangle(false);
    m_grid->setDefaultRowHeight(70);
    m_grid->setStretchLastColumnToFit(true);
    m_grid->setHighlightBackColor(0xC6F3FF); // RGB(255, 243, 198)
    m_grid->setHighlightForeColor(0x80000008);
    // The grid calls back into Draw through the private IGridCellOwnerDraw base.
    m_grid->setOwnerDrawImpl(this);
    // The last argument is true for Report alone. The other four columns carry data that is read
    // back by key: Name and Description in Draw, Filename in playSelected, Group in showGroup.
    for (const char* key : kColumns)
        m_grid->AddColumn(QLatin1String(key), QString(), 0, -1, -1,
                          QLatin1String(key) == QLatin1String("Report"));
    // Rows count from 1, so a row of 0 or less means nothing is selected and the button goes grey.
    connect(m_grid, &vbalGrid::SelectionChange, this,
            [this](int row, int) { m_cmdGoTo->setEnabledProperty(row > 0); });
    connect(m_grid, &vbalGrid::DblClick, this, [this](int row, int) {
        if (row > 0)
            playSelected();
    });
    m_lblNoTutorials = new QLabel(this);
    m_lblNoTutorials->setObjectName(QStringLiteral("lblNoTutorials"));
    m_lblNoTutorials->setAlignment(Qt::AlignCenter);
    m_lblNoTutorials->setWordWrap(true);
    m_lblNoTutorials->setGeometry(168, 168, 485, 33);
    m_lblNoTutorials->hide();
    m_cmdGoTo = new kvcmctl1::FlatButton(this);
    m_cmdGoTo->setObjectName(QStringLiteral("cmdGoTo"));
    m_cmdGoTo->setGeometry(163, 420, 153, 21);
    m_cmdGoTo->setEnabledProperty(false);
    connect(m_cmdGoTo, &kvcmctl1::FlatButton::Click, this, &TutorialList::playSelected);
    // This key also begins with the "itm" prefix registered below. That handler would read
    // "Homepage" as the number 0 and reload the clips, so the link needs its own task.
    addTask(QStringLiteral("itmHomepage"), [this] {
        ::Parameters* bag = OwnParameters();
        // Emptied first so that nothing from an earlier use of the bag travels with the link.
        bag->Clear();
        bag->Add(QStringLiteral("Link"), QStringLiteral("taskbased_home_pt.htm"));
        Q_EMIT Task(QStringLiteral("TaskIntranet"), bag);
    });
    // The groups' items are "itm<group>", "itm0" every clip.
    addTaskPrefix(QStringLiteral("itm"),
                  [this](ExplorerBarItem& item) { showGroup(item.Key().mid(3).toInt()); });
}

void TutorialList::createContent()
{
    chrome().lblNeoTitle->setText(services().text(kTutorialsTitle));
    chrome().lnkTitle->setText(services().text(kTutorialsTitle));
    m_lblNoTutorials->setText(services().text(kNoTutorials));
    m_cmdGoTo->setCaption(services().text(kGoToText));
    Redraw();
    Panels::basMenu::LoadMenuFile(library(), QStringLiteral("TutorialList"), services().hostMenu(),
                                  services().hostIcons(), true);
}

QObject* TutorialList::ActiveObject() const
{
    return m_grid;
}

bool TutorialList::PrintTo(QObject**)
{
    return false;
}

// File names are appended directly, so both folders must end in a separator. An empty string goes
// back to the application's folder, and a change shows at the next load.
void TutorialList::setFolders(const QString& clips, const QString& pictures)
{
    m_clipFolder = clips;
    m_pictureFolder = pictures;
}

QString TutorialList::clipFolder() const
{
    if (!m_clipFolder.isEmpty())
        return m_clipFolder;
    TW3Lib::Application* application = library().application();
    if (!application)
        return QString();
    TW3Lib::Options* options = application->Options();
    // The language is appended straight to the path, so a path of "C:/Help/" and the language "en"
    // give "C:/Help/en/".
    return QDir::fromNativeSeparators(options->Path(TW3Lib::twPathAVIHelp)) +
           options->ClientLanguage() + QLatin1Char('/');
}

QString TutorialList::pictureFolder() const
{
    if (!m_pictureFolder.isEmpty())
        return m_pictureFolder;
    TW3Lib::Application* application = library().application();
    return application ? QDir::fromNativeSeparators(application->Options()->Path(TW3Lib::twPathUI))
                       : QString();
}

void TutorialList::Refresh(Parameters* parameters)
{
    announceTool();
    const bool force =
        parameters && parameters->valueOr(QStringLiteral("ForceRefresh"), false).toBool();
    // A filled grid is kept as it is, including a group filter, unless ForceRefresh is set. An
    // empty one is read again at each refresh, so clips added later are found.
    if (m_grid->Rows() == 0 || force)
        LoadTutorials();
    arrangeForSize();
}

// Rebuilds rows, thumbnails, groups and task pane from the clip folder. Thumbnails are keyed by
// row number, so both maps are emptied along with the rows; otherwise pictures of the old list
// could appear beside new clips.
void TutorialList::LoadTutorials()
{
    m_grid->setRedraw(false);
    // Drawing comes back on however the reading ends.
    const auto redraw = qScopeGuard([this] { m_grid->setRedraw(true); });
    m_grid->setRows(0);
    m_thumbnails.clear();
    m_groups.clear();
    QFile list(clipFolder() + QStringLiteral("videos.ini"));
    if (list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!list.atEnd()) {
            // readLine keeps the line end, which would otherwise become part of the title.
            const QString line = QString::fromUtf8(list.readLine()).remove(QLatin1Char('\n'));
            // Skips section headings, lines commented out with an apostrophe and lines without an
            // equals sign. What remains splits into at least two parts, so the use of at(1) below
            // stays in range.
            if (line.startsWith(QLatin1Char('[')) || line.startsWith(QLatin1Char('\'')) ||
                !line.contains(QLatin1Char('=')))
                continue;
            const QStringList parts = line.split(QLatin1Char('='));
            // An entry whose XML file is absent gets no row. For "intro=First steps" the file
            // looked for is intro.xml in the clip folder.
            if (QFile::exists(clipFolder() + parts.at(0) + QStringLiteral(".xml")))
                addClip(parts.at(0), parts.at(1));
        }
    }
    // Has to follow the reading loop, because the links are made from the groups the clips brought
    // in.
    buildTaskPane();
    m_lblNoTutorials->setVisible(m_grid->Rows() == 0);
    // The old selection went with the rows; SelectionChange enables the button again.
    m_cmdGoTo->setEnabledProperty(false);
}

// Appends one row. A clip whose XML exists but does not parse is still listed, with its title, no
// description and group 0.
void TutorialList::addClip(const QString& key, const QString& title)
{
    const ClipFacts facts = readClip(clipFolder() + key + QStringLiteral(".xml"));
    const int row = m_grid->AddRow();
    m_grid->setCellText(row, QStringLiteral("Filename"), key);
    m_grid->setCellText(row, QStringLiteral("Name"), title);
    m_grid->setCellText(row, QStringLiteral("Description"), facts.description);
    m_grid->setCellText(row, QStringLiteral("Group"), facts.groupName);
    // The cell's text holds the group's name and its item data the number; showGroup compares the
    // number.
    m_grid->setCellItemData(row, QStringLiteral("Group"), facts.group);
    m_thumbnails.insert(row, thumbnailOf(key));
    // The first clip of a group supplies the name shown in the task pane; a different name in a
    // later clip is not used there.
    if (!m_groups.contains(facts.group))
        m_groups.insert(facts.group, facts.groupName);
}

// Falls back to the sample picture. If that can't be loaded either, the result is a null pixmap,
// which Draw leaves out.
QPixmap TutorialList::thumbnailOf(const QString& key) const
{
    QPixmap picture(pictureFolder() + QStringLiteral("tutorial_") + key + QStringLiteral(".gif"));
    if (picture.isNull())
        picture.load(pictureFolder() + QStringLiteral("tutorial_sample.gif"));
    return picture;
}

void TutorialList::buildTaskPane()
{
    vbalExplorerBarCtl* pane = chrome().expTasks;
    pane->setRedraw(false);
    pane->Bars()->Clear();
    ExplorerBar* clips =
        pane->Bars()->Add(QStringLiteral("barTutorials"), services().text(kGroupsTitle));
    clips->setIsSpecial(false);
    clips->setState(ExplorerBar::Expanded);
    clips->Items()->Add(QStringLiteral("itm0"), services().text(kAllClips), -1, QString(),
                        ExplorerBarItem::Link, kItemColour, true);
    // QMap iterates in ascending key order, so the links follow the groups' order numbers. Group 0
    // is skipped because "itm0" already means every clip; clips without a group are therefore
    // reached through that link.
    for (auto group = m_groups.cbegin(); group != m_groups.cend(); ++group)
        if (group.key() != 0)
            clips->Items()->Add(QStringLiteral("itm%1").arg(group.key()), group.value(), -1,
                                QString(), ExplorerBarItem::Link, kItemColour, true);
    ExplorerBar* other =
        pane->Bars()->Add(QStringLiteral("barOther"), services().text(kOtherTitle));
    other->setIsSpecial(false);
    other->setState(ExplorerBar::Expanded);
    other->Items()->Add(QStringLiteral("itmHomepage"), services().text(kHomePage), -1, QString(),
                        ExplorerBarItem::Link, kItemColour, true);
    pane->setRedraw(true);
}

// The number comes from the link's key, "itm12" giving 12. Any group but 0 changes row visibility
// alone, and since every row is set, going from group 2 to group 3 needs no reload.
void TutorialList::showGroup(int group)
{
    if (group == 0) {
        LoadTutorials();
        return;
    }
    m_grid->setRedraw(false);
    for (int row = 1; row <= m_grid->Rows(); ++row)
        m_grid->setRowVisible(row, m_grid->CellItemData(row, QStringLiteral("Group")) == group);
    m_grid->setRedraw(true);
}

// The clip player, when installed, plays the clip after its introduction.
void TutorialList::playSelected()
{
    const int row = m_grid->SelectedRow();
    // Double click and button both arrive here; without a selected row or an installed player
    // nothing happens.
    if (row <= 0 || !Platform::Component::canCreate(QStringLiteral("kvavplay.Application")))
        return;
    // One player is reused from clip to clip. The QPointer turns null once the player is deleted,
    // so the next clip creates a new one.
    if (!m_player) {
        m_player = Platform::Component::create(QStringLiteral("kvavplay.Application"));
        if (!m_player)
            return;
        // As a child, the player is deleted with this pane if it has not quit before.
        m_player->setParent(this);
        // The event comes from the player itself, so deletion waits for the event loop instead of
        // destroying the object in the middle of its own call.
        Platform::Component::connectEvent(m_player, QStringLiteral("Quit"), this,
                                          [this](const QVariantList&) { m_player->deleteLater(); });
    }
    // Edition and Movie are set before Show, also on a reused player. Movie receives the bare key
    // from videos.ini, without folder or extension.
    Platform::Component::setProperty(m_player, QStringLiteral("Edition"), edition());
    Platform::Component::setProperty(m_player, QStringLiteral("Movie"),
                                     m_grid->CellText(row, QStringLiteral("Filename")).toString());
    Platform::Component::call(m_player, QStringLiteral("Show"));
}

void TutorialList::Draw(const GridCell& cell, QPainter* painter, int stage, int left, int top,
                        int right, int bottom, bool& skipDefault)
{
    // Other stages and columns return with skipDefault untouched.
    if (stage != StageContent || cell.Column != 1)
        return;
    const QPixmap thumbnail = m_thumbnails.value(cell.Row);
    // The whole thumbnail, scaled into its column.
    if (!thumbnail.isNull())
        painter->drawPixmap(QRect(left + 4, top + 4, kThumbnailWidth, kThumbnailWidth),
                            thumbnail.scaled(kThumbnailWidth, kThumbnailWidth, Qt::KeepAspectRatio,
                                             Qt::SmoothTransformation));
    QFont title(QStringLiteral("Tahoma"));
    title.setPointSize(8);
    title.setBold(true);
    painter->setFont(title);
    // Text starts 12 pixels after the thumbnail's width and ends 4 before the right edge: a cell
    // from 0 to 400 gives x 62 and a width of 334.
    const QRect text(left + kThumbnailWidth + 12, top + 4, right - left - kThumbnailWidth - 16,
                     bottom - top - 8);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop,
                      m_grid->CellText(cell.Row, QStringLiteral("Name")).toString());
    painter->setFont(cell.Font);
    // Moves only the top edge down, past the title. In a 70 pixel row the description starts 20
    // below the row's top and has 46 pixels of height.
    painter->drawText(text.adjusted(0, 16, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      m_grid->CellText(cell.Row, QStringLiteral("Description")).toString());
    skipDefault = true;
}

// The list keeps its design places: Go To along the bottom, the list above it.
void TutorialList::arrangeContent(const QRect&)
{
    // The button moves first because the grid's height is measured from it. At 657 by 469 the
    // button, 21 high, lands at y 438, and the grid becomes 481 by 396. The qMax calls keep a very
    // small pane from producing negative sizes.
    m_cmdGoTo->move(m_cmdGoTo->x(), height() - m_cmdGoTo->height() - 10);
    m_grid->setGeometry(m_grid->x(), m_grid->y(), qMax(0, width() - m_grid->x() - 12),
                        qMax(0, m_cmdGoTo->y() - m_grid->y() - 10));
    // Placed from the grid's new geometry, so it has to come after it.
    m_lblNoTutorials->setGeometry(m_grid->x() + 4, m_grid->y() + 140, m_grid->width() - 8, 33);
}
