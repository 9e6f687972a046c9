#pragma once

#include <QApplication>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>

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

// Each id list, under that entry of the bag beside the "Parent", opens no window while the
// dialog's show itself succeeds.
template <typename Launcher, typename Bag>
void expectIdListsOpenNoWindow(Launcher& dialog, const QString& form, Bag& bag, QObject* parent,
                               const QString& entry, std::initializer_list<const char*> lists)
{
    for (const char* ids : lists) {
        bag.Clear();
        bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(parent));
        bag.Add(entry, QString::fromLatin1(ids));
        EXPECT_FALSE(modalWindowShownBy([&] { EXPECT_TRUE(dialog.Show(form, &bag)); })) << ids;
    }
}
