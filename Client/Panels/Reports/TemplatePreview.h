#pragma once

#include "DetailsChrome.h"
#include "PanelControl.h"

#include <QPointer>

class ExplorerBarItem;
class QTextBrowser;

// The word-processor document of a print to the screen, shown as a page; printed again or sent
// through the record it came from. The panel never deletes the document: the business library
// removes its own temporary files.
class TemplatePreview : public Panels::PanelControl
{
    Q_OBJECT
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(bool IsPreview READ IsPreview)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)
    Q_PROPERTY(int ReportExportType READ ReportExportType)

public:
    explicit TemplatePreview(QWidget* parent = nullptr);
    ~TemplatePreview() override;

    QObject* ActiveObject() const { return m_activeObject.data(); }
    bool IsPreview() const { return true; }
    bool IsPrintable() const { return true; }
    bool IsSendable() const { return true; }
    // Neither of the two export kinds: the host offers the document's own format.
    int ReportExportType() const { return 3; }

    // The bag's "Document" (the page to show), "Object" (what was printed) and "Previous" (the
    // panel to go back to); a bag without "Object" or "Previous" keeps the earlier ones. No
    // bag, or a document that is not there, shows the blank report page of the language.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void ButtonClick(CommandBarButton* button) override;
    Q_INVOKABLE void Resize() override;

    QTextBrowser* browser() const { return m_webPreview; }

protected:
    void createContent() override;
    void disposeContent() override;
    std::array<qint32, 3> defaultScheme() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString text(qint32 id) const;
    QString blankPage() const;
    void showDocument(const QString& path);
    void buildTaskPane();
    void taskClicked(ExplorerBarItem* item);
    void goBack();
    void arrange();

    Panels::DetailsChrome m_chrome;
    QTextBrowser* m_webPreview = nullptr;
    QPointer<QObject> m_activeObject;
    QString m_previous;
};
