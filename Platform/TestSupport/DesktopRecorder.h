#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace TestSupport {

// Takes the desktop's place for the addresses of the schemes named while it lives: what the
// program hands over to be opened is recorded instead of starting another program.
class DesktopRecorder : public QObject
{
    Q_OBJECT

public:
    explicit DesktopRecorder(const QStringList& schemes = {QStringLiteral("file")});
    ~DesktopRecorder() override;

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url);

private:
    QStringList m_schemes;
};

} // namespace TestSupport
