#pragma once

#include "VbControls.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <utility>

class QFrame;
namespace kvcmctl1 {
class FlatButton;
}

// Controls placed where a panel's design puts them: named, at their designed place, with the
// text id the translation reads from their tag.
namespace Panels::DesignedControls {

template <class Widget>
Widget* place(QWidget* parent, const char* name, const QRect& geometry, qint32 textId = 0)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    if (textId)
        VbControls::setTag(widget, QString::number(textId));
    return widget;
}

// A one-pixel line in a darkened button-face colour.
QFrame* rule(QWidget* parent, const char* name, const QRect& geometry);

// A section's pane in the base colour, hidden until its section is chosen.
QWidget* sectionPane(QWidget* panel, const char* name, const QRect& geometry);

// The command buttons beside a section's grid, one under the other 28 pixels apart from the
// top: each a name and its text id. Only the first (Add) works before a row is chosen.
QList<kvcmctl1::FlatButton*> commandColumn(QWidget* pane, int x, int width, int height,
                                           const QList<std::pair<QByteArray, qint32>>& buttons);

} // namespace Panels::DesignedControls
