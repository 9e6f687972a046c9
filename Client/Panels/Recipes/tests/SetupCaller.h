#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

// A caller of the e-mail dialog that answers the mail setup it is asked to open.
class SetupCaller : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void EventRaise(const QString& FormName, QObject* parameters = nullptr,
                                bool* cancel = nullptr, const QVariant& RecordMode = QVariant())
    {
        Q_UNUSED(parameters);
        Q_UNUSED(RecordMode);
        forms << FormName;
        if (cancel)
            *cancel = cancelSetup;
    }

    QStringList forms;
    bool cancelSetup = true;
};
