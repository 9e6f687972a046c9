#pragma once

#include "PanelControl.h"

class QTextBrowser;
class QUrl;

// The web panel: a page of the program's language folder, a web archive, or a web address.
// Pages are shown here without running anything they carry; a web address opens in the
// desktop's browser, and the panel shows a page that names it.
class Internet : public Panels::PanelControl
{
    Q_OBJECT

public:
    explicit Internet(QWidget* parent = nullptr);
    ~Internet() override;

    Q_INVOKABLE void URLGoBack();
    Q_INVOKABLE void URLGoForward();
    Q_INVOKABLE void URLStop() {}
    Q_INVOKABLE void URLRefresh();
    Q_INVOKABLE void ButtonClick(CommandBarButton*) override {}
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void Resize() override;

    QTextBrowser* browser() const { return m_browser; }
    // The address the last Refresh chose ("file://…" or a web address).
    QString address() const { return m_address; }
    // The progress text of Progress out of ProgressMax; empty when none can be given.
    static QString progressText(qint64 progress, qint64 progressMax);
    // The first HTML part of a single-file web archive; empty when it has none.
    static QString archivePage(const QByteArray& archive);
    // The folder of the user-interface pages; the application's unless set (tests).
    void setInterfaceFolder(const QString& folder) { m_interfaceFolder = folder; }

Q_SIGNALS:
    void NavigateComplete2(const QVariant& URL);
    void NavigateError(const QVariant& URL, const QVariant& Frame, const QVariant& StatusCode,
                       bool* Cancel);
    void ProgressChange(const QString& Percent);
    void StatusTextChange(const QString& Text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void disposeContent() override;

private:
    QString languageFolder() const;
    QString chosenAddress(Parameters* bag) const;
    void navigate(const QString& address);
    void showLocal(const QString& file, bool archive);
    void showOutside(const QString& address);
    void loaded(const QString& address);
    void linkClicked(const QUrl& url);

    QTextBrowser* m_browser;
    QPointer<Parameters> m_kept;
    QString m_address;
    QString m_interfaceFolder;
};
