#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>

class Ticker;

namespace kverrdbg {

// The trace log of the business objects: keeps the lines pushed since it was created (up to
// the cache size of the settings), appends every line to "kvERROR.log" and shows the kept
// lines in the error report window.
class Trace : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 Count READ Count)
    Q_PROPERTY(QString version READ version)

public:
    explicit Trace(QObject* parent = nullptr);
    ~Trace() override;

    Q_INVOKABLE void Show(qint64 hwnd = 0);
    Q_INVOKABLE void Dump() { Clear(); }
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void Push(const QString& DebugError);
    Q_INVOKABLE void Pop();
    qint32 Count() const { return static_cast<qint32>(m_messages.size()); }
    Q_INVOKABLE QString item(const QVariant& Index) const;
    QString version() const;
    const QStringList& messages() const { return m_messages; }

    QString logPath() const { return m_logPath; }

    // The error report window: the program installs the real one; without it the text goes
    // to the error stream, so nothing headless waits on a window. `hwnd` names the window
    // whose picture goes with the report (0 for none).
    using ReportWindow = std::function<void(const QString& text, qint64 hwnd)>;
    static ReportWindow setReportWindow(ReportWindow window);

    // "dd/MM/yyyy HH:mm:ss" of now, as every line of the log starts.
    static QString timeStamp();

private:
    void startUploader();
    static void reportFailure(const QString& description);

    QStringList m_messages;
    QString m_logPath;
    Ticker* m_startTimer = nullptr;
};

} // namespace kverrdbg
