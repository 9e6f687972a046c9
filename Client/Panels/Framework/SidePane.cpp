/*
 * Common behaviour of the side panes: background colour, building the content once, setting the
 * title of the surrounding pane and emitting Done on Escape.
 */
#include "SidePane.h"

#include "LibraryContext.h"
#include "PanelServices.h"

#include <QColor>
#include <QKeyEvent>
#include <QPalette>

namespace Panels {

SidePane::SidePane(LibraryContext& library, const char* objectName, QWidget* parent)
    : PanelBinding(library, parent)
{
    setObjectName(QLatin1String(objectName));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(239, 235, 231));
    setPalette(colours);
}

void SidePane::CreatePanel()
{
    if (m_created)
        return;
    createContent();
    // Set only after createContent returns, so a creation that throws can be tried again.
    m_created = true;
}

void SidePane::setPaneTitle(qint32 textId)
{
    // The title goes two parents up by property name; without a grandparent nothing happens.
    if (QObject* help = parentWidget() ? parentWidget()->parentWidget() : nullptr)
        help->setProperty("Title", services().text(textId));
}

void SidePane::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape ends here and is not passed on to the base class.
        emit Done();
        return;
    }
    PanelBinding::keyPressEvent(event);
}

} // namespace Panels
