#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>

class QScrollBar;
class QWidget;

namespace Panels {

// A section pane whose controls keep their design places scrolls when it gets less room than
// they take: a bar at its right edge (and the mouse wheel) moves the controls up, so none is
// cut off on a small screen. With room enough the bar hides and the controls stand where the
// design puts them.
class PaneScroller : public QObject
{
    Q_OBJECT

public:
    // The pane's controls as placed now are its design; the content reaches the lowest of them.
    explicit PaneScroller(QWidget* pane);

    // What the controls may take of the pane's width: less the bar's while it shows.
    int roomWidth() const;
    // Shows or hides the bar for the pane's present size; called after the pane was resized.
    void update();
    QScrollBar* bar() const { return m_bar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool needsBar() const;
    void scrollTo(int offset);
    void showFocused(QWidget* focused);

    QPointer<QWidget> m_pane;
    QScrollBar* m_bar;
    int m_contentHeight = 0;
    QList<QPair<QPointer<QWidget>, int>> m_designTops;
};

} // namespace Panels
