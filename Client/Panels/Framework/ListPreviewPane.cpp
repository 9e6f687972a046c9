/*
 * Builds the preview controls as children of the panel and keeps their places and visibility in
 * step with it. The check state of the details box is the one record of whether the preview shows;
 * the list's height and the "no picture" label both follow it. A layout runs in two passes, across
 * and then down, and the panel sets its view between them. Changes to the picture or the box end
 * in pictureChanged, which decides whether the label is seen. Filling the tabs is left to the
 * panel.
 */
#include "ListPreviewPane.h"

#include "DesignedControls.h"
#include "ListPanel.h"
#include "basMenu.h"

#include <FlatButton.h>
#include <ScrollBox.h>
#include <vbalCommandBar.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

namespace Panels {

namespace {

using DesignedControls::place;

// The New button's menu opens this far above the button.
constexpr int kNewMenuRise = 75;

// A size the control cannot take (below 0) is passed over; the other steps still run.
void setPaneWidth(QWidget* widget, int width)
{
    if (width >= 0)
        widget->resize(width, widget->height());
}

void setPaneHeight(QWidget* widget, int height)
{
    if (height >= 0)
        widget->resize(widget->width(), height);
}

void setPaneLeft(QWidget* widget, int left)
{
    widget->move(left, widget->y());
}

void setPaneTop(QWidget* widget, int top)
{
    widget->move(widget->x(), top);
}

} // namespace

// The members are initialised in the order the class declares them: the picture box must come
// before its label, which is made as its child.
ListPreviewPane::ListPreviewPane(ListPanel& panel, const ListPreview& declared)
    : QObject(&panel), m_panel(panel), m_newMenu(declared.newMenu),
      m_details(
          place<QCheckBox>(&panel, "chkDetails", QRect(528, 30, 125, 17), declared.detailsTextId)),
      m_tabs(place<QTabWidget>(&panel, "tabDetails", QRect(163, 264, 261, 189))),
      m_picture(place<ScrollBox>(&panel, "sbxPicture", QRect(432, 264, 221, 189))),
      m_pictureLabel(
          place<QLabel>(m_picture, "lblPicture", QRect(0, 0, 221, 189), declared.noPictureTextId)),
      m_goTo(place<kvcmctl1::FlatButton>(&panel, "cmdGoTo", QRect(163, 460, 153, 21),
                                         declared.goToTextId)),
      m_new(place<kvcmctl1::FlatButton>(&panel, "cmdNew", QRect(323, 460, 77, 21),
                                        declared.newTextId)),
      m_delete(place<kvcmctl1::FlatButton>(&panel, "cmdDelete", QRect(407, 460, 77, 21),
                                           declared.deleteTextId))
{
    m_tabs->hide();
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    m_pictureLabel->setWordWrap(true);
    m_picture->hide();
    // No row is selected yet; enableButtons turns these two on later, while New stays available.
    m_goTo->setEnabledProperty(false);
    m_delete->setEnabledProperty(false);
    connect(m_picture, &ScrollBox::Change, this, &ListPreviewPane::pictureChanged);
    connect(m_new, &kvcmctl1::FlatButton::Click, this, &ListPreviewPane::showNewMenu);
}

void ListPreviewPane::setUpGrid(QTableWidget* grid)
{
    grid->verticalHeader()->hide();
    grid->setShowGrid(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setStretchLastSection(true);
}

// The grid takes ownership of a new cell through setItem. The row and column must already exist in
// the grid.
QTableWidgetItem* ListPreviewPane::cell(QTableWidget* grid, int row, int column)
{
    QTableWidgetItem* cell = grid->item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        grid->setItem(row, column, cell);
    }
    return cell;
}

bool ListPreviewPane::shown() const
{
    return m_details->isChecked();
}

void ListPreviewPane::setShown(bool shown)
{
    m_details->setChecked(shown);
    m_tabs->setVisible(shown);
    m_picture->setVisible(shown);
    // Comes last, as the label's visibility depends on the box set above.
    pictureChanged();
}

void ListPreviewPane::fitDetailsBox()
{
    // The box only grows: at 125 wide, a hint of 160 gives 160, and a hint of 90 leaves 125.
    m_details->resize(std::max(m_details->width(), m_details->sizeHint().width()),
                      m_details->height());
}

void ListPreviewPane::layOutAcross()
{
    const QTableView* list = m_panel.grid();
    setPaneLeft(m_details, list->x() + list->width() - m_details->width());
    setPaneLeft(m_picture, m_panel.width() - m_picture->width() - 8);
    // Uses the picture's new place. A panel 661 wide with a picture of 221 puts the picture at
    // 432, and tabs starting at 163 become 264 wide.
    setPaneWidth(m_tabs, m_picture->x() - m_tabs->x() - 5);
}

// Works from the bottom up, each step reading the place just set. At a height of 491, buttons 21
// high go to 460 and a picture 189 high to 261. A list starting at 50 is then 206 high with the
// preview shown, or 399 without it.
void ListPreviewPane::layOutDown()
{
    const int buttonTop = m_panel.height() - m_goTo->height() - 10;
    for (QWidget* button : {static_cast<QWidget*>(m_goTo), static_cast<QWidget*>(m_new),
                            static_cast<QWidget*>(m_delete)})
        setPaneTop(button, buttonTop);
    setPaneTop(m_picture, m_goTo->y() - m_picture->height() - 10);
    setPaneTop(m_tabs, m_picture->y());
    QTableView* list = m_panel.grid();
    setPaneHeight(list, shown() ? m_tabs->y() - list->y() - 5
                                : m_tabs->y() - list->y() + m_picture->height() - 1);
}

void ListPreviewPane::showPicture(const QImage& picture)
{
    // A null picture leaves the box's content as it is, so the caller clears the former picture
    // first.
    if (!picture.isNull())
        m_picture->setPicture(QVariant::fromValue(picture));
    pictureChanged();
}

void ListPreviewPane::clearPicture()
{
    m_picture->setRedraw(false);
    m_picture->Clear();
    m_picture->setRedraw(true);
    pictureChanged();
}

void ListPreviewPane::enableButtons(bool selected)
{
    m_goTo->setEnabledProperty(selected);
    m_delete->setEnabledProperty(selected);
}

void ListPreviewPane::pictureChanged()
{
    // The label is sized to the whole box and raised, so its centred text covers the empty area.
    m_pictureLabel->resize(m_picture->size());
    m_pictureLabel->setVisible(!m_picture->showsPicture() && shown());
    m_pictureLabel->raise();
}

void ListPreviewPane::showNewMenu()
{
    if (vbalCommandBar* menu = m_panel.services().hostMenu())
        basMenu::ShowPopupAt(&m_panel, menu, m_new->x(), m_new->y() - kNewMenuRise, m_newMenu);
}

} // namespace Panels
