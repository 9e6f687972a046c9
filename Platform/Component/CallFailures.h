#pragma once

#include <QString>
#include <exception>
#include <functional>

class QObject;

namespace Platform {

// A call by name that failed: the member, the object it was made on and the error raised.
struct CallFailure
{
    QString member;
    QString object; // the object's class, and its name when it has one
    long number = 0;
    QString description;

    // One line for a trace: "ScaleMode on QWidget 'pbxItems': error 438 Object doesn't ...".
    QString text() const;
};

// Where failed calls by name become visible. The component layer reports every call whose
// binding fails (no such member, an argument of the wrong type, no object); a command boundary
// reports the error it caught instead of dropping it. Every report is traced; an observer (the
// tests' recorder) sees it as well. A member that a contract allows to be missing is traced once
// per class and member and is not a failure.
class CallFailures
{
public:
    using Observer = std::function<void(const CallFailure&)>;
    using Tracer = std::function<void(const QString& line)>;

    static void report(const CallFailure& failure);
    // The error a boundary caught from a call of `member` on `object` (a binding failure the
    // component layer raised was reported already and is not reported twice).
    static void report(const QObject* object, const QString& member, const std::exception& error);
    static void missingOptional(const QObject* object, const QString& member);

    // Both return the one they replace. The default tracer writes to the error stream.
    static Observer setObserver(Observer observer);
    static Tracer setTracer(Tracer tracer);

    // "QWidget 'pbxItems'", or the class alone for an object without a name.
    static QString describe(const QObject* object);
};

} // namespace Platform
