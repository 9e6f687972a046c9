#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;

namespace kvcmctl1 {

class FlatControl;
class Hyperlink;

// The one-line search strip above a list: "Look for:" text, "Search in:" column, and the links
// "Find Now", "Clear" and "Close". It never searches itself: Find hands the text and the
// column's number to the panel, which filters its rows.
class QuickFind : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "QuickFind")

public:
    explicit QuickFind(QWidget* parent = nullptr);
    ~QuickFind() override;

    // Replaces the look-for list (shown sorted) and empties its text; a list of one entry or
    // none changes nothing.
    Q_INVOKABLE void FillWith(const QStringList& lookFor);
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void SearchInClear();
    // Appends a column with its number and selects the first entry.
    Q_INVOKABLE void SearchInAdd(const QString& searchInText, qint16 searchInItemData);

    QComboBox* lookForBox() const { return m_lookFor; }
    QComboBox* searchInBox() const { return m_searchIn; }
    Hyperlink* findLink() const { return m_find; }
    Hyperlink* clearLink() const { return m_clear; }
    Hyperlink* closeLink() const { return m_close; }

Q_SIGNALS:
    void Find(const QString& LookFor, qint16 SearchIn);
    void Hide();
    void Clear();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Hyperlink* addLink(const QString& text);
    void placeRow();
    void requestFind();
    void onClear();
    void placeCloseLink();

    QLabel* m_lookForLabel;
    QComboBox* m_lookFor;
    QLabel* m_searchInLabel;
    QComboBox* m_searchIn;
    Hyperlink* m_find;
    Hyperlink* m_clear;
    Hyperlink* m_close;
    FlatControl* m_lookForFrame;
    FlatControl* m_searchInFrame;
};

} // namespace kvcmctl1
