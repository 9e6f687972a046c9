/*
 * Turns the live widget tree into a flat list of texts with a click point each, and searches that
 * list. collect walks a window from the top down, hands each visible widget to the reader for its
 * kind, and the readers pass text and rectangle to add, which drops what is blank or covered.
 * find, findAll, lineOf and describe all read through spots, which walks the tree anew at each
 * call, so nothing is cached and a Spot tells where its text stood at that moment. fieldsBeside
 * works by geometry instead: it starts from a label's Spot and ranks the inputs around it.
 */
#include "OnScreen.h"

#include "ExplorerBarItem.h"
#include "Neobar.h"
#include "NeobarItem.h"
#include "NeobarItems.h"
#include "Toolbar.h"
#include "ToolbarItem.h"
#include "ToolbarItems.h"
#include "ToolbarTab.h"
#include "ToolbarTabs.h"
#include "vbalExplorerBarCtl.h"
#include "vbalGrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <limits>

namespace OnScreen {

namespace {

// Shown texts and searched texts both pass through here, so a caption matches however its shortcut
// is marked.
QString plain(QString text)
{
    // "&File" shows as "File"; "&&" shows one "&".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    // The doubled "&&" must already be parked as \x01, or this would remove it too: "Salt &&
    // &Pepper" becomes "Salt \x01 &Pepper", then "Salt \x01 Pepper", and last "Salt & Pepper".
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.trimmed();
}

// A point a person can see: inside the unobscured part of the widget drawn there (the widget or
// the child on top of it).
bool seen(QWidget* widget, const QPoint& point)
{
    if (!widget->isVisible())
        return false;
    // A widget's visible region can leave out what its children cover, so where a child lies at
    // the point, the child's own region is asked, with the point mapped into its coordinates.
    QWidget* drawn = widget->childAt(point);
    if (!drawn)
        return widget->visibleRegion().contains(point);
    return drawn->visibleRegion().contains(drawn->mapFrom(widget, point));
}

// The readers' way into the list. The centre of `area`, in the widget's coordinates, is both the
// point tested for visibility and the point later clicked, so a text whose centre is clipped is
// left out even if its edge shows. Readers therefore cut their rectangles to the part that matters
// first.
void add(QList<Spot>& spots, QWidget* widget, const QRect& area, const QString& text, bool enabled,
         bool actionable = true)
{
    const QString shown = plain(text);
    if (shown.isEmpty() || !seen(widget, area.center()))
        return;
    // An enabled item on a disabled widget counts as disabled.
    spots.append({widget, area.center(), shown, enabled && widget->isEnabled(), actionable});
}

// An open submenu is a window of its own, so its entries come from windows() and not from the
// entry that opened it.
void menuSpots(QList<Spot>& spots, QWidget* widget)
{
    if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
        for (QAction* action : bar->actions())
            if (action->isVisible())
                add(spots, bar, bar->actionGeometry(action), action->text(), action->isEnabled());
    } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
        for (QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                add(spots, menu, menu->actionGeometry(action), action->text(), action->isEnabled());
    }
}

void explorerBarSpots(QList<Spot>& spots, vbalExplorerBarCtl* pane)
{
    // The pane draws its items itself: a person finds them by looking, so do we, point by point.
    QList<ExplorerBarItem*> found;
    // An item at least 6 wide and 4 high cannot slip between these samples. The rectangle handed
    // to add starts at the first hit, so a hit at (2, 2) gives the point (9, 4), a little inside
    // the item.
    for (int y = 2; y < pane->height(); y += 4)
        for (int x = 2; x < pane->width(); x += 6) {
            ExplorerBarItem* item = pane->itemAt(QPoint(x, y));
            // Items are told apart by pointer, not by text, so two items with the same caption
            // both get a spot.
            if (!item || found.contains(item))
                continue;
            found.append(item);
            add(spots, pane, QRect(x, y, 16, 6), item->Text(), item->Enabled());
        }
}

void gridSpots(QList<Spot>& spots, vbalGrid* grid)
{
    // The grid draws its cells itself: found by looking at points of it, as the task pane's items.
    QSet<QPair<int, int>> found;
    for (int y = 1; y < grid->height(); y += 4)
        for (int x = 1; x < grid->width(); x += 8) {
            // Reset for each point, so that a cell from the previous point is never carried over;
            // zero or less counts as no cell.
            int row = 0;
            int column = 0;
            grid->CellFromPoint(x, y, row, column);
            if (row <= 0 || column <= 0 || found.contains({row, column}))
                continue;
            found.insert({row, column});
            // Cells are marked as read, not clicked, so find prefers a button with the same text
            // in the same window. A cell's spot can still be clicked.
            add(spots, grid, QRect(x, y, 16, 8), grid->CellText(row, column).toString(),
                grid->isEnabled(), false);
        }
}

void neobarSpots(QList<Spot>& spots, Neobar* bar)
{
    // An item with no hot part (a label, a status text) is only read.
    for (NeobarItem* item : bar->Items())
        add(spots, bar, bar->itemArea(*item), item->Caption(), item->Enabled(),
            item->hitStyle() != itmNone);
}

void toolbarSpots(QList<Spot>& spots, Toolbar* toolbar)
{
    // Without tabs there is nothing to read here; the toolbar's child widgets are still visited by
    // collect.
    if (!toolbar->hasTabs())
        return;
    for (ToolbarTab* tab : toolbar->Tabs()) {
        add(spots, toolbar, tab->bounds(), tab->Caption(), tab->Enabled());
        // Only the chosen tab shows its items.
        if (tab != toolbar->SelectedTab() || !tab->hasItems())
            continue;
        for (ToolbarItem* item : tab->Items())
            if (item->bounds().isValid())
                add(spots, toolbar, item->bounds(), item->Caption(), item->Enabled());
    }
}

void linkSpots(QList<Spot>& spots, QTextBrowser* browser)
{
    QWidget* viewport = browser->viewport();
    // The layout measures in document coordinates; taking off the scroll position gives viewport
    // coordinates.
    const QPoint scrolled(browser->horizontalScrollBar()->value(),
                          browser->verticalScrollBar()->value());
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        // The page's own text is read, its links are clicked.
        const QRect area = browser->document()
                               ->documentLayout()
                               ->blockBoundingRect(block)
                               .toAlignedRect()
                               .translated(-scrolled);
        // A block's rectangle can span the page however short its text. Capping the width at 40
        // keeps the tested point near the start of the line: x 19 instead of 299 for a block 600
        // wide at the left edge.
        add(spots, viewport, QRect(area.topLeft(), QSize(qMin(area.width(), 40), area.height())),
            block.text(), true, false);
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            // Only an anchor with an address is a link; a named one only marks a place.
            if (!part.isValid() || part.charFormat().anchorHref().isEmpty())
                continue;
            // The cursor goes to the middle character, position 14 for a link at 10 with length 8,
            // so the point lies on the link even when it wraps over two lines. cursorRect already
            // answers in viewport coordinates and needs no scroll shift. A link with mixed
            // formatting is split into several fragments, each with a spot of its own.
            QTextCursor cursor(browser->document());
            cursor.setPosition(part.position() + part.length() / 2);
            add(spots, viewport, browser->cursorRect(cursor), part.text(), true);
        }
    }
}

// The rows under `parent`, and in a tree the rows of every expanded row below them.
void itemViewRows(QList<Spot>& spots, QAbstractItemView* view, const QModelIndex& parent)
{
    QAbstractItemModel* model = view->model();
    QWidget* viewport = view->viewport();
    const QRect shown = viewport->rect();
    auto* tree = qobject_cast<QTreeView*>(view);
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            // Hidden rows and columns have an empty rectangle and drop out at the intersection
            // test.
            const QRect cell = view->visualRect(index);
            if (!cell.intersects(shown))
                continue;
            // Clipping to the viewport moves the centre into the visible part, so a half-scrolled
            // row is still found.
            add(spots, viewport, cell.intersected(shown), index.data().toString(),
                (model->flags(index) & Qt::ItemIsEnabled) != 0, false);
        }
        // In a tree, child rows hang under column 0 of their parent.
        const QModelIndex first = model->index(row, 0, parent);
        if (tree && tree->isExpanded(first))
            itemViewRows(spots, view, first);
        // Rows are taken to run downwards, so the first one starting below the viewport ends the
        // loop and a long model is not read to its end. A hidden row's empty rectangle has top 0
        // and does not stop it.
        if (view->visualRect(first).top() > shown.bottom())
            break;
    }
}

void itemViewSpots(QList<Spot>& spots, QAbstractItemView* view)
{
    // Starts at the view's root index, which need not be the model's top.
    if (view->model())
        itemViewRows(spots, view, view->rootIndex());
}

void headerSpots(QList<Spot>& spots, QHeaderView* header)
{
    QAbstractItemModel* model = header->model();
    if (!model)
        return;
    // `section` is the logical index in all these calls, so a column the user has moved keeps its
    // own caption.
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const int start = header->sectionViewportPosition(section);
        const QRect area = header->orientation() == Qt::Horizontal
                               ? QRect(start, 0, header->sectionSize(section), header->height())
                               : QRect(0, start, header->width(), header->sectionSize(section));
        add(spots, header->viewport(), area,
            model->headerData(section, header->orientation()).toString(), true, false);
    }
}

// Widgets that show one text of their own: buttons, labels, fields, and our controls that
// name it Caption or Text.
void ownTextSpot(QList<Spot>& spots, QWidget* widget)
{
    // Stays empty when no branch applies, and add then drops the widget. That also hides password
    // fields. An editable combo box is read through its inner line edit, which collect reaches as
    // a child.
    QString text;
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())
                   ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                   : label->text();
    else if (auto* line = qobject_cast<QLineEdit*>(widget))
        text = line->echoMode() == QLineEdit::Normal ? line->text() : QString();
    else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !combo->isEditable())
        text = combo->currentText();
    else if (widget->metaObject()->indexOfProperty("Caption") >= 0)
        text = widget->property("Caption").toString();
    else if (widget->metaObject()->indexOfProperty("Text") >= 0 &&
             !qobject_cast<QAbstractItemView*>(widget))
        text = widget->property("Text").toString();
    // Matched by class name, which includes subclasses. Other widgets here are marked as read
    // only, which ranks them lower in find but does not hide them.
    const bool clickable = qobject_cast<QAbstractButton*>(widget) ||
                           widget->inherits("kvcmctl1::FlatButton") ||
                           widget->inherits("kvcmctl1::Hyperlink");
    // The centre of this rectangle is what gets clicked. A check box 300 wide with words of 80 is
    // cut to 100, which puts the click at x 49 instead of 149, beyond the words.
    QRect area = widget->rect();
    // A check box or option takes clicks on its box and its words, not on the space after them.
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
        area.setWidth(qMin(area.width(), 20 + widget->fontMetrics().horizontalAdvance(text)));
    add(spots, widget, area, text, true, clickable);
}

// The texts on the pages of a report viewer, as its page canvas draws them.
void pageTextSpots(QList<Spot>& spots, QWidget* canvas)
{
    QVariantList texts;
    // Called by name, so the canvas must expose shownTexts to Qt's meta-object system; if the call
    // fails, the page gives no texts. Each entry is a map with "area", in canvas coordinates, and
    // "text".
    if (!QMetaObject::invokeMethod(canvas, "shownTexts", Q_RETURN_ARG(QVariantList, texts)))
        return;
    for (const QVariant& shown : texts) {
        const QVariantMap text = shown.toMap();
        add(spots, canvas, text.value(QStringLiteral("area")).toRect(),
            text.value(QStringLiteral("text")).toString(), true, false);
    }
}

// Menus, the task pane and the grid return early, so their child widgets are not visited; the
// other kinds go on to their children. The header test must stay before the item view test,
// because QHeaderView is itself a QAbstractItemView and would be read as cells.
void collect(QList<Spot>& spots, QWidget* widget)
{
    if (!widget->isVisible())
        return;
    if (qobject_cast<QMenuBar*>(widget) || qobject_cast<QMenu*>(widget)) {
        menuSpots(spots, widget);
        return;
    }
    if (auto* pane = qobject_cast<vbalExplorerBarCtl*>(widget)) {
        explorerBarSpots(spots, pane);
        return;
    }
    if (auto* grid = qobject_cast<vbalGrid*>(widget)) {
        gridSpots(spots, grid);
        return;
    }
    if (auto* bar = qobject_cast<Neobar*>(widget))
        neobarSpots(spots, bar);
    else if (auto* toolbar = qobject_cast<Toolbar*>(widget))
        toolbarSpots(spots, toolbar);
    else if (auto* browser = qobject_cast<QTextBrowser*>(widget))
        linkSpots(spots, browser);
    else if (auto* header = qobject_cast<QHeaderView*>(widget))
        headerSpots(spots, header);
    else if (auto* view = qobject_cast<QAbstractItemView*>(widget))
        itemViewSpots(spots, view);
    else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        for (int index = 0; index < tabs->count(); ++index)
            if (tabs->isTabVisible(index))
                add(spots, tabs, tabs->tabRect(index), tabs->tabText(index),
                    tabs->isTabEnabled(index));
    } else if (widget->inherits("Reports::PageCanvas"))
        pageTextSpots(spots, widget);
    else
        ownTextSpot(spots, widget);
    // A child that is a window, such as a dialog, is left to windows(); following it here would
    // list its texts twice.
    for (QObject* child : widget->children())
        if (auto* childWidget = qobject_cast<QWidget*>(child);
            childWidget && !childWidget->isWindow())
            collect(spots, childWidget);
}

bool isField(QWidget* widget)
{
    // Also asked about a candidate's parent in fieldsBeside; the pointer must not be null.
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
           qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QTextEdit*>(widget) ||
           qobject_cast<QPlainTextEdit*>(widget) || widget->inherits("kvcmctl1::DateBox");
}

} // namespace

QList<QWidget*> windows()
{
    // Each step appends only what is not yet listed, so a window keeps the foremost place it
    // earned.
    QList<QWidget*> ordered;
    if (QWidget* popup = QApplication::activePopupWidget())
        ordered.append(popup);
    // Qt names just one active popup; this adds the other open menus, such as the parent of an
    // open submenu.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu*>(top) && top->isVisible() && !ordered.contains(top))
            ordered.append(top);
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !ordered.contains(modal))
        ordered.append(modal);
    if (QWidget* active = QApplication::activeWindow(); active && !ordered.contains(active))
        ordered.append(active);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && !ordered.contains(top))
            ordered.append(top);
    return ordered;
}

QList<Spot> spots(QWidget* window)
{
    QList<Spot> found;
    if (window)
        collect(found, window);
    return found;
}

Spot find(const QString& text, QWidget* within)
{
    // Of a window's spots with the text, one a person can click comes first (the link rather
    // than the line of text it stands on).
    const QString wanted = plain(text);
    // With `within` given, the window order plays no part.
    const QList<QWidget*> roots = within ? QList<QWidget*>{within} : windows();
    for (QWidget* root : roots) {
        // Reset for each window, so a plain text in the front window wins over a button with that
        // text in a window behind it. Whether the spot is enabled is left to the caller.
        Spot readOnly;
        for (const Spot& spot : spots(root)) {
            if (spot.text != wanted)
                continue;
            if (spot.actionable)
                return spot;
            if (!readOnly.isValid())
                readOnly = spot;
        }
        if (readOnly.isValid())
            return readOnly;
    }
    return {};
}

// Keeps the order in which texts were collected, without find's preference for clickable spots, so
// its first entry can differ from find's answer.
QList<Spot> findAll(const QString& text, QWidget* within)
{
    const QString wanted = plain(text);
    const QList<QWidget*> roots = within ? QList<QWidget*>{within} : windows();
    QList<Spot> found;
    for (QWidget* root : roots)
        for (const Spot& spot : spots(root))
            if (spot.text == wanted)
                found.append(spot);
    return found;
}

QStringList lineOf(const QString& text)
{
    const Spot spot = find(text);
    if (!spot.isValid())
        return {};
    QList<Spot> line;
    // Looks at the found text's widget and its children. Centres up to 3 pixels apart count as one
    // line: for a text at y 100, those from 97 to 103.
    for (const Spot& other : spots(spot.widget))
        if (qAbs(other.point.y() - spot.point.y()) <= 3)
            line << other;
    std::sort(line.begin(), line.end(),
              [](const Spot& a, const Spot& b) { return a.point.x() < b.point.x(); });
    QStringList texts;
    for (const Spot& shown : line)
        texts << shown.text;
    return texts;
}

Spot findOn(const QString& text, const char* className)
{
    for (const Spot& spot : findAll(text))
        if (spot.widget->inherits(className))
            return spot;
    return {};
}

// Lists the same spots find searches, so a text missing here cannot be found either.
QString describe(QWidget* window)
{
    QStringList lines;
    const QList<QWidget*> roots = window ? QList<QWidget*>{window} : windows();
    for (QWidget* root : roots) {
        lines << QStringLiteral("[%1 \"%2\"]")
                     .arg(QLatin1String(root->metaObject()->className()), root->windowTitle());
        for (const Spot& spot : spots(root)) {
            const auto* box = qobject_cast<const QAbstractButton*>(spot.widget.data());
            const bool ticked = box && box->isCheckable() && box->isChecked();
            // All four values go into one arg call, so a "%2" inside a shown text is not taken for
            // a placeholder.
            lines << QStringLiteral("  %1 (%2)%3%4")
                         .arg(spot.text, QLatin1String(spot.widget->metaObject()->className()),
                              spot.enabled ? QString() : QStringLiteral(" disabled"),
                              ticked ? QStringLiteral(" ticked") : QString());
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QList<QWidget*> fieldsBeside(const Spot& label)
{
    if (!label.isValid())
        return {};
    // Label and candidates may sit in different containers, so everything is compared in the
    // window's coordinates.
    QWidget* window = label.widget->window();
    const QPoint from = window->mapFromGlobal(label.global());
    // The right edge of the label's widget, not of its words.
    const int labelRight =
        window->mapFromGlobal(label.widget->mapToGlobal(label.widget->rect().topRight())).x();
    QList<QPair<double, QWidget*>> found;
    for (QWidget* candidate : window->findChildren<QWidget*>()) {
        if (!candidate->isVisible() || !isField(candidate) || candidate->visibleRegion().isEmpty())
            continue;
        // Inner editors of a combo box or spin box count as their box.
        if (isField(candidate->parentWidget()))
            continue;
        const QRect area(candidate->mapTo(window, QPoint(0, 0)), candidate->size());
        // With the label's centre at y 50, a field is on its line if it reaches into 46 to 54 and
        // starts no more than 2 pixels left of the label's right edge.
        const bool sameLine = area.top() <= from.y() + 4 && area.bottom() >= from.y() - 4 &&
                              area.left() >= labelRight - 2;
        // Below means starting at or under the label's centre, with some part within 40 pixels of
        // it sideways.
        const bool below =
            area.top() >= from.y() && area.left() <= from.x() + 40 && area.right() >= from.x() - 40;
        // The rank is the gap for a field on the line, and 1000 plus the straight distance for one
        // below: a gap of 10 ranks 10, an offset of 30 across and 40 down ranks 1050. A field
        // meeting both tests counts as on the line.
        if (sameLine)
            found.append({double(area.left() - labelRight), candidate});
        else if (below)
            found.append(
                {1000 + std::hypot(area.left() - from.x(), area.top() - from.y()), candidate});
    }
    // Stable, so fields at equal distance keep the order of the widget tree.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QWidget*> fields;
    for (const auto& [distance, field] : found)
        fields.append(field);
    return fields;
}

QWidget* fieldBeside(const Spot& label, int which)
{
    // `which` counts from 0, nearest first; value() gives a null pointer when there are not that
    // many fields or the label is invalid.
    return fieldsBeside(label).value(which);
}

} // namespace OnScreen
