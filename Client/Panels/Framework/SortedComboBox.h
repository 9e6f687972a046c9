#pragma once

#include <QComboBox>

// A combo box that can keep its entries in text order, ignoring case, as the lookup lists
// want; it reports the type name "ComboBox".
class SortedComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(bool Sorted READ Sorted WRITE setSorted)

public:
    explicit SortedComboBox(QWidget* parent = nullptr);

    bool Sorted() const { return m_sorted; }
    // Takes effect for entries added afterwards.
    void setSorted(bool sorted) { m_sorted = sorted; }

    // Adds an entry with its item value where the order puts it; returns its position.
    int AddItem(const QString& text, qint32 itemData);
    qint32 ItemData(int position) const;

private:
    bool m_sorted = false;
};
