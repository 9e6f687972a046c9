#pragma once

#include <Component.h>

#include <QObject>
#include <QScopeGuard>
#include <QString>
#include <functional>

// One of the optional outside wizards, as the panels drive it: it takes the Application, the
// Language helper and the recipes it is given, and LoadMe runs `onLoad` with itself. A test
// installs it under the wizard's class name for as long as the guard lives.
class StandInWizard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* Application MEMBER application)
    Q_PROPERTY(QObject* Language MEMBER language)
    Q_PROPERTY(QString Recipes MEMBER recipes)
    Q_PROPERTY(qint32 ID MEMBER id)
    Q_PROPERTY(bool Canceled MEMBER canceled)

public:
    Q_INVOKABLE void LoadMe()
    {
        ++runs;
        if (onLoad)
            onLoad(*this);
    }

    // Made by the class name until the guard ends.
    [[nodiscard]] static auto install(const QString& className)
    {
        runs = 0;
        Platform::Component::registerClass(className, [] { return new StandInWizard; });
        return qScopeGuard([className] {
            Platform::Component::registerClass(className, []() -> QObject* { return nullptr; });
            onLoad = nullptr;
        });
    }

    QObject* application = nullptr;
    QObject* language = nullptr;
    QString recipes;
    qint32 id = 0;
    bool canceled = true;
    static inline int runs = 0;
    static inline std::function<void(StandInWizard&)> onLoad;
};
