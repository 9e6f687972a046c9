#pragma once

#include "RecipeWizardFrame.h"

#include <QStringList>
#include <array>

class Animation;
class QComboBox;
class QLineEdit;
class QRadioButton;
class vbalGrid;

namespace TW3Lib {
class File;
}

// Picks a recipe picture from the picture libraries in three steps: browse a library and a
// collection or search them all by keywords, the search itself (which Cancel stops), and the
// pictures found with a preview. OK leaves "Index", "File", "Library" and "Name" in the bag.
class frmLibrary : public RecipeWizardFrame
{
    Q_OBJECT

public:
    enum Button { Help, Cancel, Back, Next, OK };

    explicit frmLibrary(QWidget* parent = nullptr);
    ~frmLibrary() override;

    kvcmctl1::FlatButton* button(Button which) const { return m_buttons.at(which); }
    QRadioButton* browseOption() const { return m_browse; }
    QRadioButton* searchOption() const { return m_search; }
    QComboBox* libraryBox() const { return m_libraryBox; }
    QComboBox* collectionBox() const { return m_collectionBox; }
    QLineEdit* keywordsBox() const { return m_keywords; }
    vbalGrid* grid() const { return m_grid; }
    QLabel* preview() const { return m_preview; }
    bool searching() const { return m_searching; }

protected:
    void readInputs() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildChoiceStep();
    void buildSearchStep();
    void buildListStep();
    void connectControls();
    void fillLibraries();
    void showStep(int step);
    void setStepTitles(int step);
    void setNavButtons(int step);
    void chooseFind(bool browse);
    void libraryChosen();
    void keywordsChanged();
    void clicked(Button which);
    void cancelOrStop();
    void confirm();
    void searchFile();
    void searchEveryLibrary(bool browsing);
    // Lists the file's pictures (every one when browsing, else those matching the keywords);
    // false once the window is gone or the search was stopped.
    bool addPictureRows(const QString& folder, TW3Lib::File* file, bool browsing,
                        const QString& keywords = QString());
    void rowSelected(int row);
    bool handleKey(int key);

    std::array<kvcmctl1::FlatButton*, 5> m_buttons{};
    QRadioButton* m_browse = nullptr;
    QRadioButton* m_search = nullptr;
    QLabel* m_libraryLabel = nullptr;
    QComboBox* m_libraryBox = nullptr;
    QLabel* m_collectionLabel = nullptr;
    QComboBox* m_collectionBox = nullptr;
    QLabel* m_searchLabel = nullptr;
    QLineEdit* m_keywords = nullptr;
    Animation* m_animation = nullptr;
    vbalGrid* m_grid = nullptr;
    QLabel* m_preview = nullptr;
    // The folder of each line of the library box and the file name of each collection line;
    // the first lines stand for all of them.
    QStringList m_libraryPaths;
    QStringList m_fileNames;
    bool m_okAllowed = false;
    bool m_stop = false;
    bool m_searching = false;
    bool m_shown = false;
};
