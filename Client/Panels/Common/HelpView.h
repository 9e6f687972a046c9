/*
 * Shows either the help text browser or one of several side panes, and offers this to callers
 * through properties, invokable methods and signals that can be reached by name in Qt's
 * meta-object system. The current view is kept in m_pane, while m_panes describes the side panes
 * and holds their widgets. The topics read are kept as a list with an index into it, which Back
 * and Next step through.
 */
#pragma once

#include "PanelBinding.h"

#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class QTextBrowser;
namespace kvcmctl1 {
class Hyperlink;
}
class QToolButton;
class Parameters;
class CommandBarButton;

// The help pane beside the main window's content area: the help topics viewer or one of the
// side panes, created by class name on first use and kept until the pane ends. The main window
// binds it as it binds a panel; its values are the common panel library's.
class HelpView : public Panels::PanelBinding
{
    Q_OBJECT
    Q_PROPERTY(qint32 HelpID READ HelpID)
    Q_PROPERTY(QObject* Favorites READ Favorites)
    Q_PROPERTY(int Pane READ pane)
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
    Q_PROPERTY(int ActivePane READ pane)
    Q_PROPERTY(QObject* Parent READ Parent)

public:
    // The values run from 0 to 7, the same range as the indices of m_panes, so a change to either
    // calls for a check of the other.
    enum twHelpPane {
        twPaneHelp = 0,
        twPaneCapture,
        twPaneList,
        twPaneNutrition,
        twPaneFavorites,
        twPaneCookingPlanner,
        twPaneIngredientGallery,
        twPaneToDo
    };
    Q_ENUM(twHelpPane)

    explicit HelpView(QWidget* parent = nullptr);
    ~HelpView() override;

    qint32 HelpID() const { return m_helpId; }
    QObject* Favorites() const;
    // Both the Pane and ActivePane properties read this getter; the capitalised name belongs to
    // the signal Pane(int).
    int pane() const { return m_pane; }
    QString Title() const;
    void setTitle(const QString& title);
    QObject* Parent() const { return parentWidget(); }

    Q_INVOKABLE void SetFocus() { setFocus(); }
    Q_INVOKABLE void ButtonClick(QObject* button);
    Q_INVOKABLE void GotoFavoriteItem(int ItemType, qint32 ItemID);
    Q_INVOKABLE void ShowFavorites(int ItemType, QObject* Callback = nullptr);
    Q_INVOKABLE void ShowRecipeCapture();
    Q_INVOKABLE void ShowGenericList(QObject* SourceGrid);
    Q_INVOKABLE void ShowNutritionInfo(QObject* Nutrients);
    Q_INVOKABLE void ShowCookingPlanner(QObject* Item);
    Q_INVOKABLE void ShowIngredientGallery(QObject* Item);
    Q_INVOKABLE void ShowTodoPanel();
    Q_INVOKABLE void ShowHelp(const QString& HelpFile, qint32 TopicID,
                              const QString& InformationType);

    // The help folder; the application's help path unless set (tests, no database).
    QString helpFolder() const;
    void setHelpFolder(const QString& folder) { m_helpFolder = folder; }
    // The information-type switches set by the last topic filter, in the order set.
    const QVector<QPair<QString, int>>& topicSwitches() const { return m_switches; }
    QTextBrowser* viewer() const { return m_viewer; }
    QString settingsKey() const;
    QString topicFile(const QString& helpFile, qint32 topicId) const;

Q_SIGNALS:
    void Task(const QString& TaskName, ::Parameters* Parameters);
    // Cancel and RecordMode are pointers so that a connected slot can write its answer back to the
    // emitter. That needs a direct connection, because a queued slot would run after the emit has
    // returned.
    void Form(const QString& FormName, ::Parameters* Parameters, bool* Cancel,
              QVariant* RecordMode);
    void Help(const QString& HelpFile, qint32 ContextID, QObject* UserObject,
              const QString& PanelName);
    void Done();
    void Stat(const QString& Description, qint16 Icon);
    void Tool(const QString& ItemKey);
    void Pane(int HelpPane);
    void Info(int Action);
    void Paste(const QVariant& Data, bool* Success);

protected:
    void appKeyChanged() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The names are plain pointers that are not owned, so they must point to text that outlives
    // the entry, such as literals. The QPointer turns null by itself when the widget is destroyed
    // elsewhere, so it must be tested before use.
    struct SidePane
    {
        const char* instanceName;
        const char* className;
        bool takesAppKey;
        bool forwardsEvents;
        QPointer<QWidget> widget;
    };

    // The separate setCallback flag is there because callback defaults to null, so the pointer
    // alone cannot tell "no callback given" from "set it to null".
    bool showSidePane(int pane, const QVariantList& refreshArguments, QObject* callback = nullptr,
                      bool setCallback = false);
    QWidget* createSidePane(SidePane& side, const QString& instanceName);
    void forwardEvents(QObject* paneObject);
    void switchTo(int pane);
    bool confirmLeaveCapture();
    bool openTopic(const QString& file);
    bool showTopic(const QString& file);
    // Back (-1) or next (1) through the topics read.
    void stepTopic(int step);
    void enableSteps();
    void applyHelpTopicFilter(const QString& html);
    void startGettingStartedDemo();
    void loadHelpViewSettings();
    void saveHelpViewSettings() const;
    void initializeHelpView();
    void showTitleMenu();
    void layoutBackArea();
    QString text(int id) const;
    QObject* mainWindowProperty(const char* name) const;

    // The raw pointers from here to m_viewer, and m_parameters below, have no initialiser, so the
    // constructor must set them before anything reads them.
    QWidget* m_header;
    kvcmctl1::Hyperlink* m_lnkTitle;
    QWidget* m_back;
    QToolButton* m_cmdBack;
    QToolButton* m_cmdNext;
    QTextBrowser* m_viewer;
    SidePane m_panes[8];
    int m_pane = twPaneHelp;
    qint32 m_helpId = 0;
    QString m_informationType;
    QString m_helpFolder;
    bool m_fullCacheWarning = true;
    bool m_fullCacheClear = false;
    bool m_initialized = false;
    // A list of pairs rather than a map, since a map would sort the switches by name and lose the
    // order in which they were set.
    QVector<QPair<QString, int>> m_switches;
    QStringList m_topics;
    // Index into m_topics; -1 means that no topic is current, as in a new pane.
    qsizetype m_topicIndex = -1;
    Parameters* m_parameters;
};
