/*
 * Lets a test script and inspect a wizard run through static members, without holding the
 * instance: LoadMe counts the run, notes whether both objects were given and reports the outcome
 * in Canceled.
 */
#pragma once

#include <QObject>
#include <functional>

// The optional duplicate-recipe wizard: it deletes the recipe it is told to, unless cancelled.
class StandInDuplicatesWizard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* Application MEMBER application)
    Q_PROPERTY(QObject* Language MEMBER language)
    Q_PROPERTY(bool Canceled MEMBER canceled)

public:
    Q_INVOKABLE void LoadMe()
    {
        ++runs;
        given = application != nullptr && language != nullptr;
        if (!cancelNext)
            deleteRecipe();
        canceled = cancelNext;
    }

    QObject* application = nullptr;
    QObject* language = nullptr;
    bool canceled = true;
    static inline int runs = 0;
    static inline bool given = false;
    static inline bool cancelNext = false;
    // Must be set before a run that is not cancelled, as calling an empty std::function throws.
    static inline std::function<void()> deleteRecipe;
};
