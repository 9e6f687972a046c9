/*
 * A combo box that keeps a colour and a number with each entry under its own item roles. AddItem
 * stores them, SwatchDelegate reads the colour to paint the open list, and an icon of the same
 * colour serves the closed box. The m_filling flag keeps index changes caused by filling or
 * clearing from being raised as Click.
 */
#include "OwnerDrawComboList.h"

#include "OleColour.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int ColourRole = Qt::UserRole + 1;
constexpr int ValueRole = Qt::UserRole + 2;
constexpr int SwatchWidth = 24;

// Draws the entry's colour swatch in front of its text.
class SwatchDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // QStyledItemDelegate::paint calls this, so the icon is dropped however paint below reaches
    // it; otherwise a row would show its colour twice.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The swatch is painted here; the icon only serves the closed box.
        option->features &= ~QStyleOptionViewItem::HasDecoration;
        option->icon = QIcon();
    }

public:
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QColor colour = OleColour::toColor(index.data(ColourRole).toLongLong());
        if (!colour.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem textOption = option;
        // The text moves 28 pixels to the right: the swatch's 24 and a gap of 4.
        textOption.rect.setLeft(option.rect.left() + SwatchWidth + 4);
        // The base class paints only the narrowed rectangle, so the highlight behind the swatch
        // has to be filled here.
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.highlight());
        QStyledItemDelegate::paint(painter, textOption, index);
        // In a row 20 pixels high the swatch is 15 high from offset 2; the outline reaches one
        // pixel further, which leaves 2 free above and below.
        const QRect swatch(option.rect.left() + 2, option.rect.top() + 2, SwatchWidth,
                           option.rect.height() - 5);
        painter->fillRect(swatch, colour);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawRect(swatch);
    }
};

} // namespace

OwnerDrawComboList::OwnerDrawComboList(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new SwatchDelegate(this));
    connect(this, &QComboBox::currentIndexChanged, this, [this]() {
        if (!m_filling)
            Q_EMIT Click();
    });
}

void OwnerDrawComboList::Clear()
{
    // clear() moves the index to -1 when an entry was selected, which would otherwise raise Click.
    m_filling = true;
    clear();
    m_filling = false;
}

void OwnerDrawComboList::AddItem(const QString& text, int iconIndex, int indent, int index,
                                 qint32 colour, qint32 itemData)
{
    Q_UNUSED(iconIndex);
    Q_UNUSED(indent);
    // Positions out of range append: with 3 entries, both -1 and 7 give 3.
    const int position = index < 0 || index > count() ? count() : index;
    const bool noneSelected = currentIndex() < 0;
    // Inserting above the selected entry shifts its index, say from 2 to 3, though the selection
    // stays the same; the flag keeps that quiet too.
    m_filling = true;
    insertItem(position, text);
    if (noneSelected)
        setCurrentIndex(-1); // the box would select its first entry by itself
    m_filling = false;
    // Stored as 64 bits because the delegate reads it with toLongLong; -1 stays negative and so
    // means no swatch.
    setItemData(position, qint64(colour), ColourRole);
    setItemData(position, itemData, ValueRole);
    const QColor swatch = OleColour::toColor(colour);
    if (swatch.isValid()) {
        // The closed box shows the swatch as the entry's icon.
        QPixmap icon(SwatchWidth, 12);
        icon.fill(swatch);
        setItemIcon(position, QIcon(icon));
    }
}

qint32 OwnerDrawComboList::ItemData(int index) const
{
    if (index < 0 || index >= count())
        return 0;
    return itemData(index, ValueRole).toInt();
}

void OwnerDrawComboList::setListIndex(int index)
{
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void OwnerDrawComboList::keyPressEvent(QKeyEvent* event)
{
    // Alt+Down is left to QComboBox, as are all keys while ExtendedUI is off.
    if (m_extendedUI && event->key() == Qt::Key_Down && !(event->modifiers() & Qt::AltModifier)) {
        showPopup();
        return;
    }
    QComboBox::keyPressEvent(event);
}
