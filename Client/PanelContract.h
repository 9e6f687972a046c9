#pragma once

#include "CallFailures.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <exception>

class QObject;
class QWidget;

// The main window's late-bound view of the panels, dialogs and the help pane it hosts: any
// member a panel may lack is read, written or called here, and a missing member or a raised
// error is a failure the caller can test, never an exception. The members every panel has are
// called directly on its base class, inside `succeeds`.
namespace PanelContract {

// Runs a direct call of `member` into a panel; false when the panel raised, as a failed
// late-bound call, and the error is reported.
template <typename Call> bool succeeds(const QObject* panel, const QString& member, Call&& call)
{
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Platform::CallFailures::report(panel, member, error);
        return false;
    }
}

// A widget of a component class ("pnlCommon.HelpView"), or nullptr when the class cannot be
// created or is no widget.
QWidget* createWidget(const QString& className);

// False when the object is null, has no such property or member, or the read raised.
bool tryGet(QObject* object, const QString& name, QVariant* value);
bool trySet(QObject* object, const QString& name, const QVariant& value);
bool tryCall(QObject* object, const QString& member, const QVariantList& arguments = {},
             QVariant* result = nullptr);

// An object read from a property, or nullptr.
QObject* objectProperty(QObject* object, const QString& name);

} // namespace PanelContract
