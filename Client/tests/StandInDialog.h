#pragma once

#include <QObject>
#include <QVariant>

// The dialogs object of a library not built here, with the members the main window sets before
// it shows a form; the stand-ins of the tests answer the forms.
class StandInDialog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* Server MEMBER m_server)
    Q_PROPERTY(QVariant RecordMode MEMBER m_recordMode)

protected:
    QVariant m_recordMode;

private:
    QObject* m_server = nullptr;
};
