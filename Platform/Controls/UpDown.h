#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

// A pair of spin arrows that counts the whole number in a text box (its buddy) up and down
// within Min..Max by Increment, without wrapping. The arrows follow the box: they are enabled
// and disabled together with it. A box whose text holds no number counts on from the value
// last shown.
class UpDown : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Min READ Min WRITE setMin)
    Q_PROPERTY(int Max READ Max WRITE setMax)
    Q_PROPERTY(int Increment READ Increment WRITE setIncrement)
    Q_PROPERTY(int Value READ Value WRITE setValue)

public:
    explicit UpDown(QWidget* parent = nullptr);

    QLineEdit* Buddy() const;
    void setBuddy(QLineEdit* box);

    int Min() const { return m_min; }
    void setMin(int min);
    int Max() const { return m_max; }
    void setMax(int max);
    int Increment() const { return m_increment; }
    // A step below 1 is ignored, so the arrows always move.
    void setIncrement(int step);
    // The number in the box, kept within Min..Max.
    int Value() const;
    void setValue(int value);

    Q_INVOKABLE void stepUp() { step(m_increment); }
    Q_INVOKABLE void stepDown() { step(-m_increment); }

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Arrow { None, Up, Down };

    void step(int amount);
    int bounded(int value) const;
    QRect arrowRect(Arrow arrow) const;
    void drawArrow(QPainter& painter, Arrow arrow) const;

    // Held as a widget: while the box is destroyed, events still reach the filter after its
    // line-edit part is gone, and nothing may treat it as a line edit then.
    QPointer<QWidget> m_buddy;
    int m_min = 1;
    int m_max = 999;
    int m_increment = 1;
    int m_value = 1;
    Arrow m_pressed = Arrow::None;
};
