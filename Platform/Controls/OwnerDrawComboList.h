#pragma once

#include <QComboBox>

// A drop-down list whose entries may show a colour swatch before their text, with a 32-bit
// value kept per entry. Click is raised whenever the selected entry changes, by the user or
// through ListIndex; filling and clearing the list raise nothing and select nothing.
class OwnerDrawComboList : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(int ListCount READ ListCount)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE setListIndex)
    Q_PROPERTY(bool ExtendedUI READ ExtendedUI WRITE setExtendedUI)

public:
    explicit OwnerDrawComboList(QWidget* parent = nullptr);

    Q_INVOKABLE void Clear();
    // Adds an entry: its text, an icon index and indent (kept, not drawn), the 0-based position
    // to insert at (-1 at the end), the swatch colour (a Windows colour value, -1 for none)
    // and the entry's value.
    Q_INVOKABLE void AddItem(const QString& text, int iconIndex = -1, int indent = 0,
                             int index = -1, qint32 colour = -1, qint32 itemData = 0);
    int ListCount() const { return count(); }
    // The value of an entry; 0 for a position out of range.
    Q_INVOKABLE qint32 ItemData(int index) const;
    // The selected position, -1 when none; a position out of range selects nothing.
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);
    // The down arrow opens the list, as F4 does.
    bool ExtendedUI() const { return m_extendedUI; }
    void setExtendedUI(bool extended) { m_extendedUI = extended; }

Q_SIGNALS:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_extendedUI = false;
    bool m_filling = false;
};
