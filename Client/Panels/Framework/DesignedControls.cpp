#include "DesignedControls.h"

#include <QFrame>
#include <QPalette>

namespace Panels::DesignedControls {

QFrame* rule(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* line = place<QFrame>(parent, name, geometry);
    line->setAutoFillBackground(true);
    QPalette colours = line->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button).darker(110));
    line->setPalette(colours);
    line->setProperty("vbType", QStringLiteral("Line"));
    return line;
}

QWidget* sectionPane(QWidget* panel, const char* name, const QRect& geometry)
{
    auto* pane = place<QWidget>(panel, name, geometry);
    pane->setAutoFillBackground(true);
    QPalette colours = pane->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    pane->setPalette(colours);
    pane->hide();
    return pane;
}

} // namespace Panels::DesignedControls
