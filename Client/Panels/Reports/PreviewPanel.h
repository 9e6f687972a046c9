#pragma once

#include "DetailsChrome.h"
#include "PanelControl.h"

#include <QPointer>
#include <span>

class ExplorerBarItem;

// A task item of a preview's pane and the host popup it opens; an item without one acts at
// once.
struct PreviewTask
{
    const char* key;
    qint32 caption;
    const char* popup;
};

// What the report preview and the template preview do alike: the frame, the task pane with
// its popups and Done, printing or sending the object shown, and going back to the panel the
// print came from (Done or Escape). A preview places its page in `arrange`.
class PreviewPanel : public Panels::PanelControl
{
    Q_OBJECT
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(bool IsPreview READ IsPreview)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)

public:
    QObject* ActiveObject() const { return m_activeObject.data(); }
    bool IsPreview() const { return true; }
    bool IsPrintable() const { return true; }
    bool IsSendable() const { return true; }

    // A print or send button prints the object shown; any other goes to the panel's host.
    Q_INVOKABLE void ButtonClick(CommandBarButton* button) override;
    Q_INVOKABLE void Resize() override;

protected:
    // `control` names the panel and its menu file; `printWork` names the print in traces.
    PreviewPanel(const QString& control, std::span<const PreviewTask> tasks, const char* printWork,
                 QWidget* parent);
    void createContent() override;
    void disposeContent() override;
    std::array<qint32, 3> defaultScheme() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    const Panels::DetailsChrome& chrome() const { return m_chrome; }
    QString text(qint32 id) const;
    // The bag's "Object" (what was printed) and "Previous" (the panel to go back to); a bag
    // without them keeps the earlier ones.
    void keepObjectAndPrevious(Parameters* parameters);
    // A task item without a popup, other than Done.
    virtual void taskChosen(const QString& key) { Q_UNUSED(key); }
    virtual void arrange() = 0;

private:
    void buildTaskPane();
    void taskClicked(ExplorerBarItem* item);
    void showTaskMenu(ExplorerBarItem* item, const QString& menu);
    void printActiveObject(int target);
    void goBack();

    QString m_control;
    std::span<const PreviewTask> m_tasks;
    const char* m_printWork;
    Panels::DetailsChrome m_chrome;
    QPointer<QObject> m_activeObject;
    QString m_previous;
};
