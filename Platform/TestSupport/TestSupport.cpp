/*
 * Implements the shared test fixtures and file helpers. The fixtures each swap a process-wide
 * setting in the constructor (the registry folder, the message handler or the call failure
 * observer) and put the previous one back in the destructor. Fixtures of the same kind that
 * overlap must therefore end in reverse order of creation.
 */
#include "TestSupport.h"

#include "KvError.h"
#include "Registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>

namespace TestSupport {

TempFolder::TempFolder() = default;

TempRegistry::TempRegistry() : m_previous(qgetenv("PANTRIO_REGISTRY"))
{
    qputenv("PANTRIO_REGISTRY", m_dir.path().toLocal8Bit());
    Platform::Registry::reset();
}

TempRegistry::~TempRegistry()
{
    qputenv("PANTRIO_REGISTRY", m_previous);
    Platform::Registry::reset();
}

MessageRecorder::MessageRecorder(Platform::MessageAnswer answer) : m_answer(answer)
{
    // The handler reads m_answer at each message, so setAnswer() applies from the next one on.
    m_previous = Platform::MessageSink::setHandler([this](const Platform::MessageRequest& request) {
        m_messages.append(request);
        return m_answer;
    });
}

MessageRecorder::~MessageRecorder()
{
    Platform::MessageSink::setHandler(m_previous);
}

ExpectedCallFailures::ExpectedCallFailures()
{
    m_previous = Platform::CallFailures::setObserver(
        [this](const Platform::CallFailure& failure) { m_failures.append(failure); });
}

ExpectedCallFailures::~ExpectedCallFailures()
{
    Platform::CallFailures::setObserver(m_previous);
}

void failTestsOnCallFailures()
{
    // ADD_FAILURE marks the test as failed but does not stop it, so the code under test runs on.
    Platform::CallFailures::setObserver([](const Platform::CallFailure& failure) {
        ADD_FAILURE() << "A call by name failed: " << failure.text().toStdString();
    });
}

QString sourcePath(const QString& relative)
{
    return qEnvironmentVariable("PANTRIO_SOURCE_DIR") + QLatin1Char('/') + relative;
}

QString pristineFile(const QString& name)
{
    return qEnvironmentVariable("PANTRIO_PRISTINE_DIR") + QLatin1Char('/') + name;
}

long errorOf(const std::function<void()>& call)
{
    // Declared outside the try block, so the previous observer returns on every way out, including
    // an exception other than KvError, which passes to the caller.
    const ExpectedCallFailures expected;
    try {
        call();
    } catch (const KvError& error) {
        return error.number();
    }
    return 0;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(content), content.size()) << path.toStdString();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // An unreadable file and an empty one give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString savePicture(QWidget& widget, const QString& fileName)
{
    QCoreApplication::processEvents();
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(widget.grab().save(path, "PNG")) << path.toStdString();
    std::printf("picture: %s\n", qPrintable(path));
    return path;
}

} // namespace TestSupport
