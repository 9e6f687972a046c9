#pragma once

#include "CallFailures.h"
#include "MessageSink.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <functional>

class QWidget;

// Shared fixtures of the test programs: a temporary folder, private registry hives and a
// recorder for the message boxes libraries show.
namespace TestSupport {

// A temporary folder removed with the object.
class TempFolder
{
public:
    TempFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// Points the registry at empty hives of its own for the object's lifetime.
class TempRegistry
{
public:
    TempRegistry();
    ~TempRegistry();
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// Records every message box and answers with a chosen answer.
class MessageRecorder
{
public:
    explicit MessageRecorder(Platform::MessageAnswer answer = Platform::MessageAnswer::Ok);
    ~MessageRecorder();
    const QList<Platform::MessageRequest>& messages() const { return m_messages; }
    void setAnswer(Platform::MessageAnswer answer) { m_answer = answer; }
    void clear() { m_messages.clear(); }

private:
    QList<Platform::MessageRequest> m_messages;
    Platform::MessageAnswer m_answer;
    Platform::MessageSink::Handler m_previous;
};

// A call by name whose binding fails, or whose error a command boundary catches, fails the
// running test (installed for every test program). A test that provokes such failures on
// purpose holds one of these for as long as they are expected: it takes them instead.
class ExpectedCallFailures
{
public:
    ExpectedCallFailures();
    ~ExpectedCallFailures();
    const QList<Platform::CallFailure>& failures() const { return m_failures; }

private:
    QList<Platform::CallFailure> m_failures;
    Platform::CallFailures::Observer m_previous;
};
void failTestsOnCallFailures();

// The source tree's folder of a path such as "Data" (PANTRIO_SOURCE_DIR, set by CTest).
QString sourcePath(const QString& relative);

// A database of the tests' pristine folder ("Resource.box", "Standard.abz", "Common.abz",
// "GlossUS.abz"): built with the program's but never opened by it (PANTRIO_PRISTINE_DIR).
QString pristineFile(const QString& name);

// The number of the KvError that `call` raises; 0 when it raises none. Failed calls by name are
// expected meanwhile.
long errorOf(const std::function<void()>& call);

// Writes `content` to the file at `path`, making its folder; a failure fails the running test.
void writeFile(const QString& path, const QByteArray& content = "x");
// The bytes of the file at `path`; empty when it cannot be read.
QByteArray readFile(const QString& path);

// Saves a picture of `widget` as a PNG file named `fileName` beside the test program, for a
// person to look at, and prints and returns its path. Pending events are served first, so that
// a layout settles after a resize; a failed save fails the running test.
QString savePicture(QWidget& widget, const QString& fileName);

} // namespace TestSupport
