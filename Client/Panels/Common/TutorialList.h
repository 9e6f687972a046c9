#pragma once

#include "PanePanel.h"

#include <IGridCellOwnerDraw.h>

#include <QMap>
#include <QPixmap>
#include <QPointer>

class QLabel;
class vbalGrid;
namespace kvcmctl1 {
class FlatButton;
}

// The tutorial clips installed for the cook's language, one row each with its thumbnail,
// title and description; the task pane filters them by group. A clip plays in the clip
// player, when it is installed.
class TutorialList : public Panels::PanePanel, private IGridCellOwnerDraw
{
    Q_OBJECT
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsPrintable)

public:
    explicit TutorialList(QWidget* parent = nullptr);
    ~TutorialList() override;

    QObject* ActiveObject() const;
    bool IsExportable() const { return false; }
    // The host's menus offer printing; there is nothing to print, and PrintTo says so.
    bool IsPrintable() const { return true; }
    // Nothing to print: the object stays empty and the answer is "nothing printed".
    Q_INVOKABLE bool PrintTo(QObject** PrintObject);
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;

    // Shows the clips of one group; 0 reads the whole list again.
    void showGroup(int group);
    void playSelected();

    vbalGrid* grid() const { return m_grid; }
    QLabel* noTutorialsLabel() const { return m_lblNoTutorials; }
    kvcmctl1::FlatButton* goToButton() const { return m_cmdGoTo; }
    // The folders of the clips and of the pictures; the application's unless set (tests).
    void setFolders(const QString& clips, const QString& pictures);

protected:
    void createContent() override;
    void arrangeContent(const QRect& room) override;

private:
    void buildControls();
    void buildTaskPane();
    void LoadTutorials();
    void addClip(const QString& key, const QString& title);
    QPixmap thumbnailOf(const QString& key) const;
    QString clipFolder() const;
    QString pictureFolder() const;
    void Draw(const GridCell& cell, QPainter* painter, int stage, int left, int top, int right,
              int bottom, bool& skipDefault) override;

    vbalGrid* m_grid;
    QLabel* m_lblNoTutorials;
    kvcmctl1::FlatButton* m_cmdGoTo;
    QMap<int, QPixmap> m_thumbnails;
    QMap<int, QString> m_groups;
    QPointer<QObject> m_player;
    QString m_clipFolder;
    QString m_pictureFolder;
};
