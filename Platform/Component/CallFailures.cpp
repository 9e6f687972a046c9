/*
 * Turns failed calls into one-line traces and passes them to an observer. The report() overload
 * that takes an exception builds a CallFailure and hands it to the other one, which traces first
 * and then notifies. Observer, tracer and the set of optional members already traced are shared by
 * the process under one mutex, and that mutex is released before a callback runs.
 */
#include "CallFailures.h"

#include "KvError.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <cstdio>

namespace Platform {

namespace {

struct FailureState
{
    QMutex mutex;
    CallFailures::Observer observer;
    CallFailures::Tracer tracer;
    QSet<QString> optionalTraced; // "class.member", folded
};

FailureState& failureState()
{
    static FailureState instance;
    return instance;
}

void trace(const QString& line)
{
    FailureState& s = failureState();
    QMutexLocker lock(&s.mutex);
    // The tracer is copied under the lock and called without it: the mutex is not recursive, so a
    // tracer that reports or replaces itself would otherwise block forever.
    const CallFailures::Tracer tracer = s.tracer;
    lock.unlock();
    if (tracer)
        tracer(line);
    else
        std::fprintf(stderr, "Pantrio: %s\n", line.toLocal8Bit().constData());
}

} // namespace

QString CallFailure::text() const
{
    return member + QStringLiteral(" on ") + object + QStringLiteral(": error ") +
           QString::number(number) + QLatin1Char(' ') + description;
}

QString CallFailures::describe(const QObject* object)
{
    if (!object)
        return QStringLiteral("Nothing");
    const QString className = QString::fromLatin1(object->metaObject()->className());
    if (object->objectName().isEmpty())
        return className;
    return className + QStringLiteral(" '") + object->objectName() + QLatin1Char('\'');
}

void CallFailures::report(const CallFailure& failure)
{
    trace(QStringLiteral("call failed: ") + failure.text());
    FailureState& s = failureState();
    QMutexLocker lock(&s.mutex);
    const Observer observer = s.observer;
    lock.unlock();
    if (observer)
        observer(failure);
}

void CallFailures::report(const QObject* object, const QString& member, const std::exception& error)
{
    CallFailure failure{member, describe(object), 0, QString()};
    if (const auto* raised = dynamic_cast<const KvError*>(&error)) {
        // The component layer reported its own binding failures when it raised them.
        if (raised->source() == QLatin1String("Component"))
            return;
        failure.number = raised->number();
        failure.description = raised->description();
    } else {
        // A plain exception carries no number, so the failure keeps 0.
        failure.description = QString::fromLocal8Bit(error.what());
    }
    report(failure);
}

void CallFailures::missingOptional(const QObject* object, const QString& member)
{
    const QString className =
        object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("Nothing");
    FailureState& s = failureState();
    QMutexLocker lock(&s.mutex);
    // "QWidget.ScaleMode" and "QWidget.scalemode" share one folded key. It is entered before the
    // lock is released, so two threads cannot both trace it.
    const QString key = (className + QLatin1Char('.') + member).toCaseFolded();
    if (s.optionalTraced.contains(key))
        return;
    s.optionalTraced.insert(key);
    // trace() takes the same mutex, so it must be free by then.
    lock.unlock();
    trace(QStringLiteral("optional member missing: ") + member + QStringLiteral(" on ") +
          className);
}

CallFailures::Observer CallFailures::setObserver(Observer observer)
{
    FailureState& s = failureState();
    QMutexLocker lock(&s.mutex);
    // After the swap the parameter holds the previous observer; setting that one again restores
    // the former state.
    std::swap(s.observer, observer);
    return observer;
}

CallFailures::Tracer CallFailures::setTracer(Tracer tracer)
{
    FailureState& s = failureState();
    QMutexLocker lock(&s.mutex);
    std::swap(s.tracer, tracer);
    return tracer;
}

} // namespace Platform
