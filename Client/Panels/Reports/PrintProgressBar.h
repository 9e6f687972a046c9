#pragma once

#include <QFrame>

// The print progress window's bar: a sunken box filled from its left edge, in the highlight
// colour, to the width it was given; what it once showed stays until it is cleared.
class PrintProgressBar : public QFrame
{
    Q_OBJECT

public:
    explicit PrintProgressBar(QWidget* parent = nullptr);

    // Fills the bar to `width` pixels of its inside, clipped at its right edge.
    void fillTo(int width);
    void clear() { fillTo(0); }
    int filledWidth() const { return m_filled; }
    int innerWidth() const { return contentsRect().width(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_filled = 0;
};
