#pragma once

#include <QWidget>
#include <functional>

namespace kvcmctl1 {

// A see-through layer laid over a decorated control that paints the flat frame after the
// control has painted itself. Mouse events pass through it to the control below.
class FlatControlOverlay : public QWidget
{
    Q_OBJECT

public:
    using Painter = std::function<void(QPainter&)>;

    FlatControlOverlay(QWidget* parent, Painter painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter m_painter;
};

} // namespace kvcmctl1
