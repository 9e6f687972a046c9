#pragma once

#include "VbControls.h"

#include <QRect>
#include <QRgb>
#include <QString>
#include <QWidget>

class QLabel;

// Placing the controls of the recipe line dialogs: each control by name, at its place, with
// the text id its tag holds for the translation.
namespace LineDialogLayout {

// The background of the dialogs' pages.
inline constexpr QRgb kPageColour = 0xF7F7EF; // RGB 247, 247, 239
// Where a page's large title sits, in page coordinates.
inline constexpr QRect kPageTitle(224, 172, 320, 30);
// A page's size inside the page strip.
inline constexpr QSize kPageSize(552, 206);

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

// A page of a dialog's page strip: the page colour, no border.
QWidget* page(QWidget* dialog, const char* name);
// A page's name in large light-grey letters at its bottom right.
QLabel* pageTitle(QWidget* page, const char* name, qint32 textId);

} // namespace LineDialogLayout
