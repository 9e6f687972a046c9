#pragma once

#include <QApplication>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <functional>

// A caller of an e-mail dialog, other than the record's editor, that answers the mail setup
// it is asked to open: cancelled unless the test says otherwise.
class MailSetupCaller : public QObject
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

// Whether `show` put up a modal window; one that shows is closed at once.
inline bool modalWindowShownBy(const std::function<void()>& show)
{
    bool shown = false;
    QTimer closer; // lives for this show only
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = true;
            modal->close();
        }
    });
    closer.start(0);
    show();
    return shown;
}
