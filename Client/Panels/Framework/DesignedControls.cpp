#include "DesignedControls.h"

#include <FlatButton.h>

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

QList<kvcmctl1::FlatButton*> commandColumn(QWidget* pane, int x, int width, int height,
                                           const QList<std::pair<QByteArray, qint32>>& buttons)
{
    QList<kvcmctl1::FlatButton*> made;
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button =
            place<kvcmctl1::FlatButton>(pane, buttons[i].first.constData(),
                                        QRect(x, 4 + 28 * i, width, height), buttons[i].second);
        button->setEnabledProperty(i == 0);
        made.append(button);
    }
    return made;
}

} // namespace Panels::DesignedControls
