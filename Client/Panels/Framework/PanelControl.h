#pragma once

#include "PanelBinding.h"
#include "Parameters.h"

#include <QPointer>
#include <QVariant>
#include <array>

class CommandBarButton;

namespace Panels {

// One screen of the main window's content area. The main window creates a panel by class
// name, binds it (the members of PanelBinding, then CreatePanel) and then drives it through
// the members below; the panel answers through its events.
//
// The members here are the ones every panel has, so the main window calls them directly.
// Members only some panels offer (DataType, ActiveObject, ActiveListItem, IsChanged,
// IsExportable, IsPrintable, IsSendable, IsPreview, ReportExportType, HasQuickFind,
// ShowQuickFind, PrintTo, EventRaise, the Favorites… and URL… methods) are declared by those
// panels themselves, so that a caller can tell a panel without them from one answering false;
// callers read them by name with false, nothing or 0 as the fallback.
class PanelControl : public PanelBinding
{
    Q_OBJECT
    Q_PROPERTY(QObject* ActiveControl READ ActiveControl)
    Q_PROPERTY(qint32 BarBackColor READ BarBackColor)
    Q_PROPERTY(qint32 TitleForeColor READ TitleForeColor)
    Q_PROPERTY(bool PanelCreated READ PanelCreated)
    Q_PROPERTY(QObject* Parent READ Parent)
    // ButtonClick is called by name with the button as a plain object.
    Q_MOC_INCLUDE("CommandBarButton.h")

public:
    PanelControl(LibraryContext& library, QWidget* parent = nullptr);
    // A panel class calls Dispose in its own destructor: the base cannot reach its content.
    ~PanelControl() override;

    // AppKey\Panels\<library group>\<control name>.
    QString settingsKey() const;

    // The focused control inside the panel; nullptr when the focus is elsewhere.
    virtual QObject* ActiveControl() const;
    qint32 BarBackColor() const;
    virtual qint32 TitleForeColor() const;
    bool PanelCreated() const { return m_created; }
    // The window that holds the panel, nullptr while it stands alone.
    QObject* Parent() const;

    // One-time set-up after binding; nothing once it succeeded, and an error leaves the panel
    // not created, so the host can drop it.
    Q_INVOKABLE void CreatePanel();
    // Shows the content the navigation bag names; without a bag the panel starts afresh.
    Q_INVOKABLE virtual void Refresh(Parameters* parameters = nullptr) = 0;
    Q_INVOKABLE virtual void ButtonClick(CommandBarButton* button);
    Q_INVOKABLE virtual void Resize();
    // Re-applies the library's colour scheme.
    Q_INVOKABLE virtual void Redraw();
    // Saves settings and lets go of what the panel holds; harmless when run again.
    Q_INVOKABLE void Dispose();

    // The panel's own bag for the tasks and dialogs it raises.
    ::Parameters* OwnParameters();
    // Raises Form with the panel's bag; true when the dialog answered (not cancelled) and the
    // bag, holding its results, is still there. A host that leaves the cancel flag as it found
    // it (no dialog for the name) answers, unless the panel counts that as cancelled.
    bool raiseForm(const QString& formName, const QVariant& recordMode = QVariant());
    // Once the show has settled (a turn of the event loop), the help pane shows `topic` of
    // `libraryName`; false when the panel went meanwhile.
    bool raiseHelpWhenShown(qint32 topic, const QString& libraryName);

Q_SIGNALS:
    void Task(const QString& TaskName, ::Parameters* Parameters);
    void Form(const QString& FormName, ::Parameters* Parameters, bool* Cancel,
              QVariant* RecordMode);
    void Help(const QString& HelpFile, qint32 ContextID, QObject* UserObject,
              const QString& PanelName);
    void Pane(const QString& PaneName);
    void Done();
    void Back(const QString& Previous);
    void Stat(const QString& Description, qint16 Icon);
    void Prnt(int ToWhere);
    void Tool(const QString& ItemKey);
    void Info(int Action);

protected:
    // What a panel builds once: captions, fixed lists, menus, settings. A raised KvError or
    // std::exception leaves PanelCreated false.
    virtual void createContent() {}
    // Saves the panel's settings and releases its objects; called once per Dispose cycle.
    virtual void disposeContent() {}
    // The default colours of ApplyColorScheme for this panel.
    virtual std::array<qint32, 3> defaultScheme() const;
    // Lays the controls out for the panel's size: after Resize and on every resize.
    virtual void arrangeForSize() {}
    void resizeEvent(QResizeEvent* event) override;
    void setUnansweredFormsCancel(bool cancel) { m_unansweredFormsCancel = cancel; }

private:
    bool m_created = false;
    bool m_disposed = false;
    bool m_unansweredFormsCancel = false;
    QPointer<::Parameters> m_parameters;
};

} // namespace Panels
