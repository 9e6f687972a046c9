#pragma once

#include "CommonDialogFrame.h"

#include <memory>

class QLabel;
class vbalGrid;
class vbalImageList;

namespace TW3Lib {
class Search;
}

// The frame of the two pickers of the common library: one list of records by name, several
// chosen, handed back by Select as repeated entries of one name in list order. Cancel,
// Escape and the close box leave the caller's bag as it was; Select with nothing chosen
// empties it and ends cancelled.
class RecordPicker : public CommonDialogFrame
{
    Q_OBJECT

public:
    // What one picker lists and hands back.
    struct Twin
    {
        const char* objectName;
        int captionText;
        int hintText;
        const char* gridName;
        const char* columnKey;
        int headerText;
        QString (*statement)();
        int recordKind;     // the twItemType of Application.GetItem
        const char* answer; // the name of each entry handed back
        int rowIcon;        // the picture of each row's icon; 0 for none
    };

    explicit RecordPicker(const Twin& twin, QWidget* parent = nullptr);
    ~RecordPicker() override;

    vbalGrid* grid() const { return m_grid; }

protected:
    void readInputs() override;
    void storeValues() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void loadRowIcon();
    void searchStarted(qint32 rows);
    void rowFound(qint32 position);

    const Twin& m_twin;
    vbalGrid* m_grid;
    QLabel* m_hint;
    vbalImageList* m_images;
    std::unique_ptr<TW3Lib::Search> m_search;
};
