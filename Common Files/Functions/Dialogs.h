#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <array>

namespace kvcmnfnc {

// The common dialogs: open, save, colour, page setup and print. `Filter` is in the operating
// system's form (description, NUL, patterns, NUL, ...). The owner (`hWnd`) is a widget or a
// native window id, as for Cmn; `hInstance` is accepted and not needed.
class Dialogs : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString FileName READ fileName WRITE setFileName)
    Q_PROPERTY(QString Title READ title WRITE setTitle)
    Q_PROPERTY(QString Filter READ filter WRITE setFilter)
    Q_PROPERTY(QString InitialDir READ initialDir WRITE setInitialDir)

public:
    explicit Dialogs(QObject* parent = nullptr);

    QString fileName() const { return m_fileName; }
    void setFileName(const QString& name) { m_fileName = name; }
    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    QString filter() const { return m_filter; }
    void setFilter(const QString& filter) { m_filter = filter; }
    QString initialDir() const { return m_initialDir; }
    void setInitialDir(const QString& folder) { m_initialDir = folder; }

    // The chosen colour as red in the lowest byte, or -1 when cancelled. The 16 custom
    // colours stay with the object from one call to the next.
    Q_INVOKABLE int ShowColor(const QVariant& hWnd, const QVariant& hInstance = QVariant());
    // The chosen path, or an empty text when cancelled.
    Q_INVOKABLE QString ShowOpen(const QVariant& hWnd, const QVariant& hInstance = QVariant());
    Q_INVOKABLE QString ShowSave(const QVariant& hWnd, const QVariant& hInstance = QVariant());
    // 0 when confirmed, -1 when cancelled.
    Q_INVOKABLE int ShowPageSetup(const QVariant& hWnd);
    // The installed printer the user chose, with the chosen settings (a PrinterObject the
    // caller owns), or null.
    Q_INVOKABLE QObject* ShowPrinter(const QVariant& hWnd, int PrintFlags = 0);

private:
    QString m_fileName;
    QString m_title;
    QString m_filter;
    QString m_initialDir;
    std::array<quint32, 16> m_customColors{};
};

} // namespace kvcmnfnc
