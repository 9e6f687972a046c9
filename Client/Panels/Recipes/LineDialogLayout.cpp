/*
 * Both functions create their widget through place() and then give it the look of a dialog page or
 * of a page's title.
 */
#include "LineDialogLayout.h"

#include <QLabel>
#include <QPalette>

namespace LineDialogLayout {

QWidget* page(QWidget* dialog, const char* name)
{
    auto* shown = place<QWidget>(dialog, name, QRect(QPoint(0, 0), kPageSize));
    QPalette colours = shown->palette();
    colours.setColor(QPalette::Window, QColor(kPageColour));
    shown->setPalette(colours);
    // A plain child QWidget does not paint its Window colour by itself; without this the dialog's
    // background would show through the page.
    shown->setAutoFillBackground(true);
    return shown;
}

QLabel* pageTitle(QWidget* page, const char* name, qint32 textId)
{
    auto* title = place<QLabel>(page, name, kPageTitle, textId);
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif); // any sans face where Verdana is missing
    font.setPointSizeF(15.75);
    title->setFont(font);
    QPalette colours = title->palette();
    colours.setColor(QPalette::WindowText, QColor(192, 192, 192));
    title->setPalette(colours);
    title->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    return title;
}

} // namespace LineDialogLayout
