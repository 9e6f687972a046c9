#pragma once

#include <QObject>
#include <QString>

class QCheckBox;
class QImage;
class QLabel;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class ScrollBox;
namespace kvcmctl1 {
class FlatButton;
}

namespace Panels {

class ListPanel;

// The texts of a list's preview area; a list without a details text has none.
struct ListPreview
{
    qint32 detailsTextId = 0;   // the box that shows the preview
    qint32 noPictureTextId = 0; // said in the picture's place while there is none
    qint32 goToTextId = 0;
    qint32 newTextId = 0;
    qint32 deleteTextId = 0;
    QString newMenu; // the menu the New button opens
};

// The preview area under a list, at the places of the list panels' design: the box that shows
// it, the tabs the panel fills for the selected row, the row's picture, and the buttons that
// open, add and delete a row; and how they follow the panel's size and the box.
class ListPreviewPane : public QObject
{
    Q_OBJECT

public:
    ListPreviewPane(ListPanel& panel, const ListPreview& declared);

    // The preview grids' common look; a cell of a grid, made when missing.
    static void setUpGrid(QTableWidget* grid);
    static QTableWidgetItem* cell(QTableWidget* grid, int row, int column);

    bool shown() const;
    // The box, the tabs and the picture show or hide together.
    void setShown(bool shown);
    // The box keeps its whole translated caption.
    void fitDetailsBox();
    // Across: the box ends with the list, the picture at the right edge, the tabs between.
    void layOutAcross();
    // Down: the buttons at the bottom, the preview above them, the list down to the preview
    // (or over its place while it is hidden).
    void layOutDown();
    void showPicture(const QImage& picture);
    void clearPicture();
    // Go To and Delete need a selected row.
    void enableButtons(bool selected);

    QCheckBox* detailsBox() const { return m_details; }
    QTabWidget* tabs() const { return m_tabs; }
    ScrollBox* picture() const { return m_picture; }
    QLabel* pictureLabel() const { return m_pictureLabel; }
    kvcmctl1::FlatButton* goToButton() const { return m_goTo; }
    kvcmctl1::FlatButton* newButton() const { return m_new; }
    kvcmctl1::FlatButton* deleteButton() const { return m_delete; }

private:
    // The label says there is no picture only while the preview shows.
    void pictureChanged();
    void showNewMenu();

    ListPanel& m_panel;
    QString m_newMenu;
    QCheckBox* m_details;
    QTabWidget* m_tabs;
    ScrollBox* m_picture;
    QLabel* m_pictureLabel;
    kvcmctl1::FlatButton* m_goTo;
    kvcmctl1::FlatButton* m_new;
    kvcmctl1::FlatButton* m_delete;
};

} // namespace Panels
