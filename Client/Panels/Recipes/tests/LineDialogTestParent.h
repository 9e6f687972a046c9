#pragma once

#include "Parameters.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>

// The panel a line dialog is opened for, as far as the dialog reaches it: EventRaise shows
// the dialog of another library that a key names. Each request is recorded; `answer` plays
// the user of that dialog and returns true to cancel.
class LineDialogTestParent : public QObject
{
    Q_OBJECT

public:
    using Answer = std::function<bool(const QString& formName, Parameters& bag)>;

    Q_INVOKABLE void EventRaise(const QString& FormName, ::Parameters* Parameters, bool* Cancel,
                                QVariant* RecordMode)
    {
        Q_UNUSED(RecordMode);
        requests.append(FormName);
        *Cancel = answer ? answer(FormName, *Parameters) : true;
    }

    QStringList requests;
    Answer answer;
};
