#include "SortedComboBox.h"

SortedComboBox::SortedComboBox(QWidget* parent) : QComboBox(parent)
{
    setProperty("vbType", QStringLiteral("ComboBox"));
}

int SortedComboBox::AddItem(const QString& text, qint32 itemData)
{
    int position = count();
    if (m_sorted) {
        // After equal texts, so that equal names keep the order they came in.
        position = 0;
        while (position < count() && itemText(position).compare(text, Qt::CaseInsensitive) <= 0)
            ++position;
    }
    insertItem(position, text, itemData);
    return position;
}

qint32 SortedComboBox::ItemData(int position) const
{
    return itemData(position).toInt();
}
