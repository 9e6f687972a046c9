#pragma once

#include "PanelControl.h"

#include <QPointer>

namespace kvcmctl1 {
class Hyperlink;
}
class Neobar;
class PageBrowser;
class QLabel;
class QTextBrowser;
class QUrl;

// The panel of the program's own pages (home, task and overview pages). Links of the internal
// scheme "tarnwick:" on those pages open panels, dialogs, menu commands, wizards, clips, help
// topics and web pages instead of loading.
class Intranet : public Panels::PanelControl
{
    Q_OBJECT

public:
    explicit Intranet(QWidget* parent = nullptr);
    ~Intranet() override;

    qint32 TitleForeColor() const override;

    Q_INVOKABLE void URLGoBack();
    Q_INVOKABLE void URLGoForward();
    Q_INVOKABLE void URLStop() {}
    Q_INVOKABLE void URLRefresh();
    Q_INVOKABLE void ButtonClick(CommandBarButton*) override {}
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void Resize() override;
    // Also shows the page in the task-bar colour of the scheme, where it asks for it.
    Q_INVOKABLE void Redraw() override;

    // Handles one navigation of the browser; true when the browser is to go on loading.
    bool BeforeNavigate2(const QString& address);

    // The user-interface folder; the application's unless set (tests, no database).
    void setInterfaceFolder(const QString& folder) { m_interfaceFolder = folder; }
    QTextBrowser* browser() const;
    QString title() const;
    bool maximized() const { return m_maximize; }
    QString previousPanel() const { return m_previous; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void createContent() override;
    void disposeContent() override;
    std::array<qint32, 3> defaultScheme() const override;

private:
    void documentComplete();
    void layoutPage();
    QString interfaceFolder() const;
    bool showsOwnPage() const;
    QString pageAddress(const QString& link) const;
    Parameters* keptBag();
    void showNotFound(bool keepOtherEntries);
    void openPanel(const QString& argument, const QStringList& parts);
    void openDialog(const QString& argument);
    void runMainMenu(const QString& argument);
    void startWizard(const QString& keyword);
    void playTour(const QString& clip);
    void raiseHelp(const QStringList& parts);
    void openInternet(const QString& argument);
    bool navigate(const QString& argument);
    void showWordOpen();
    void onAnchorClicked(const QUrl& url);

    Neobar* m_neoTitle;
    QLabel* m_lblNeoTitle;
    kvcmctl1::Hyperlink* m_lnkTitle;
    PageBrowser* m_webPreview;
    QPointer<Parameters> m_kept;
    QPointer<QObject> m_player;
    QString m_previous;
    QString m_interfaceFolder;
    bool m_maximize = false;
};
