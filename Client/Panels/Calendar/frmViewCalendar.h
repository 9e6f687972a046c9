#pragma once

#include "DialogFrame.h"

#include <QDate>
#include <QPointer>
#include <memory>

class CommandBarButton;
class vbalCommandBar;
class vbalGrid;
namespace kvcmctl1 {
class FlatButton;
}
namespace TW3Lib {
class Search;
}

namespace pnlCalendar {

// The entries of one day (from the calendar) or the open entries of one recipe (from the
// recipe editor). Its menus act on the selected entry: from the calendar they go to the
// panel's commands, otherwise only flagging and skipping are done here. While active it is
// the library's current window, through which the panel reads the selected entry.
class frmViewCalendar : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmViewCalendar(QWidget* parent = nullptr);
    ~frmViewCalendar() override;

    // The calendar row's id and day of the selected entry; unchanged without a selection.
    Q_INVOKABLE void GetDetails(qint32& ItemID, QDate& ItemDate) const;
    // The table and id of the record that owns the selected entry; unchanged without one.
    Q_INVOKABLE void GetParent(QString& ParentTable, qint32& ParentID) const;
    // Reads the entries again and lists them.
    Q_INVOKABLE void ListCalendar();

    vbalGrid* grid() const { return m_grdList; }
    vbalCommandBar* menus() const { return m_popView; }
    kvcmctl1::FlatButton* skipButton() const { return m_cmdSkip; }
    kvcmctl1::FlatButton* newButton() const { return m_cmdAdd; }
    kvcmctl1::FlatButton* editButton() const { return m_cmdEdit; }

protected:
    void readInputs() override;
    void activated() override;
    // Closing leaves the library's flag as a skip set it; only the close box cancels.
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void addColumns();
    QString listStatement() const;
    void addRow(const QString& parentTable, qint32 parentId, qint32 id, const QString& name,
                const QVariant& date, const QVariant& time, const QString& notes, bool completed);
    void FitRowHeight(int row);
    void selectRow(int row);
    void UpdateCommands();
    void enableMenuItem(const char* key, bool enabled, const QString& caption = QString());
    void showMenu(kvcmctl1::FlatButton* button, int above, const QString& bar);
    void menuChosen(CommandBarButton* button);
    void flagSelected();
    void SkipOccurrence();
    void deleteOrphan(qint32 itemId);
    bool parentIsCalendar() const;

    vbalGrid* m_grdList;
    kvcmctl1::FlatButton* m_cmdEdit;
    kvcmctl1::FlatButton* m_cmdSkip;
    kvcmctl1::FlatButton* m_cmdAdd;
    vbalCommandBar* m_popView;
    QPointer<QObject> m_parentCtl;
    QPointer<QObject> m_parent;
    QString m_caller;
    QDate m_date;
    std::unique_ptr<TW3Lib::Search> m_moCalendar;
};

} // namespace pnlCalendar
