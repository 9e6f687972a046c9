#pragma once

#include "PanePanel.h"

#include <QPointer>
#include <QStringList>
#include <QVector>
#include <functional>

class QLineEdit;
class vbalGrid;
namespace kvcmctl1 {
class FlatButton;
}
namespace TW3Lib {
class Options;
}

// The user links and the user properties of a recipe: a grid of names and values that the cook
// adds to and edits in a dialog, edits in place and removes. Each row holds the entry it shows,
// so a removal never makes a row point at another entry, and entries marked for deletion are
// not shown again. The panel changes the recipe's collection in memory and marks the calling
// panel changed; the caller saves.
class UserEntriesPanel : public Panels::PanePanel
{
    Q_OBJECT

public:
    struct Declaration
    {
        qint32 titleText;     // the title bar's and the panel's name
        qint32 titleWithName; // the title link, "%1" the recipe's name
        qint32 helpContext;
        QString formName;   // the entry dialog
        QString menuName;   // "<library>_<menuName>.mnu"
        QString menuPrefix; // "popLink": _View, _Edit, _Add, _Delete
        QStringList fields; // what the dialog hands back, the name first
        bool opens = false; // links open what they name
        std::function<QObject*(QObject* item)> collection;
        std::function<QString(TW3Lib::Options& options, int caller)> offeredNames;
        std::function<QObject*(QObject* collection, const QStringList& values)> add;
    };

    UserEntriesPanel(Declaration declaration, QWidget* parent);
    ~UserEntriesPanel() override;

    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;

    void New();
    void Edit();
    void Remove();
    void RemoveAll();
    void Open();
    void DoneClicked();

    vbalGrid* grid() const { return m_grid; }
    QLineEdit* cellEditor() const { return m_txtEdit; }
    kvcmctl1::FlatButton* button(const char* name) const;
    QObject* currentEntry() const { return m_current; }
    QString title() const;

protected:
    void createContent() override;
    void disposeContent() override;
    void arrangeContent(const QRect& room) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void buildTaskPane();
    void LoadEntries();
    void addRow(QObject* entry, int valueFormat);
    void EnableCommands();
    void selectionChanged(int row, int column);
    void ShowCellEditor(int row);
    void CommitEdit(int row, const QString& value, bool move);
    void closeEditor();
    void markOwnerChanged();
    void tellIfNotOpened(int shellAnswer, const QString& value);
    void gridPressed(QMouseEvent* event);
    int positionOf(QObject* entry) const;
    QString valueText(QObject* entry) const;
    void setValue(QObject* entry, const QString& value);
    QObject* collection() const;

    Declaration m_declaration;
    vbalGrid* m_grid;
    QLineEdit* m_txtEdit;
    QList<kvcmctl1::FlatButton*> m_buttons;
    QVector<QPointer<QObject>> m_rows;
    QPointer<QObject> m_item;
    QPointer<QObject> m_owner;
    QPointer<QObject> m_current;
    QString m_previous;
    int m_caller = 3;
};
