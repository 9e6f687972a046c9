#pragma once

#include <QWidget>

class QLabel;

// The window of a tool tip or balloon tip: a frameless, topmost tip with an optional title
// line (icon and bold title) above the text. It never takes the focus.
class TipWindow : public QWidget
{
    Q_OBJECT

public:
    // Icon numbers as the title and balloon icons count them: 0 none, 1 information,
    // 2 warning, 3 error.
    explicit TipWindow(QWidget* owner = nullptr);

    void setTitle(const QString& title, int icon);
    void setText(const QString& text);
    // A positive width wraps the text at that many pixels; otherwise lines are not wrapped.
    void setMaxTipWidth(int pixels);

    QString title() const;
    QString text() const;
    int icon() const { return m_icon; }

    // Shows the tip with its top-left corner at a screen point.
    void showAt(const QPoint& screenPoint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateTitleRow();

    QLabel* m_iconLabel;
    QLabel* m_titleLabel;
    QLabel* m_textLabel;
    int m_icon = 0;
};
