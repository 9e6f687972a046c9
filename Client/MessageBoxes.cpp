/*
 * Turns a platform-neutral message request into a modal QMessageBox, and the button pressed back
 * into an answer.
 */
#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace MessageBoxes {

namespace {

QMessageBox::Icon boxIcon(Platform::MessageRequest::Icon icon)
{
    using Icon = Platform::MessageRequest::Icon;
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        // Leads to the NoIcon return below. With no default label, compilers can warn when an icon
        // is added to the enumeration but not here.
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(Platform::MessageRequest::Buttons buttons)
{
    using Buttons = Platform::MessageRequest::Buttons;
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enumeration; the box then still has a button to close
    // it.
    return QMessageBox::Ok;
}

} // namespace

Platform::MessageAnswer show(const Platform::MessageRequest& request)
{
    if (request.beep)
        QApplication::beep();
    QMessageBox box(boxIcon(request.icon), request.caption, request.text,
                    boxButtons(request.buttons));
    // exec() blocks until the box is closed. Escape counts as Cancel where that button exists, as
    // No in a Yes/No box, and as Ok where Ok stands alone.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Platform::MessageAnswer::Yes;
    case QMessageBox::No:
        return Platform::MessageAnswer::No;
    case QMessageBox::Cancel:
        return Platform::MessageAnswer::Cancel;
    default:
        return Platform::MessageAnswer::Ok;
    }
}

} // namespace MessageBoxes
