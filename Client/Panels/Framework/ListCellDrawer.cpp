#include "ListCellDrawer.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace Panels {

bool ListCellDrawer::isPlainText(const QStyleOptionViewItem& option)
{
    constexpr QStyleOptionViewItem::ViewItemFeatures drawnByStyle =
        QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDecoration |
        QStyleOptionViewItem::HasCheckIndicator;
    return !(option.features & drawnByStyle) && !(option.state & QStyle::State_HasFocus) &&
           !option.text.contains(QLatin1Char('\n')) && !option.text.contains(QLatin1Char('\t'));
}

QString ListCellDrawer::fitted(const QString& text, const QFontMetrics& metrics,
                               Qt::TextElideMode mode, int width)
{
    // Measuring a text lays it out as drawing it does: a text that cannot be wider than its
    // place, at the font's widest character, is drawn as it is.
    if (text.size() * static_cast<qsizetype>(metrics.maxWidth()) <= width)
        return text;
    return metrics.elidedText(text, mode, width);
}

void ListCellDrawer::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    if (!isPlainText(cell)) {
        // What the base delegate's paint does, with the option already made.
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        return;
    }
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    if (cell.text.isEmpty())
        return;
    // The margins and colours the style's item drawing gives a text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect place = cell.rect.adjusted(margin, 0, -margin, 0);
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    const QPalette::ColorRole role =
        (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(group, role));
    painter->setClipRect(cell.rect, Qt::IntersectClip);
    painter->drawText(
        place, static_cast<int>(QStyle::visualAlignment(cell.direction, cell.displayAlignment)),
        fitted(cell.text, cell.fontMetrics, cell.textElideMode, place.width()));
    painter->restore();
}

} // namespace Panels
