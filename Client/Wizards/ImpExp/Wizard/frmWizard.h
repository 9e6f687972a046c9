#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

class Animation;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class TabControl;
class vbalGrid;
class vbalImageList;

namespace kvcmctl1 {
class FlatButton;
class FlatControl;
} // namespace kvcmctl1

namespace Resource {
class Helper;
}

namespace ImpExp {

class DataExport;
class RecipeImport;

// The import and export wizard window: eight pages at one place below a title band (direction,
// format, data types, options, destination, progress, results, finish) and a bar of Help,
// Cancel, Back, Next and Finish. The run happens inside Next; its end event shows the finish
// page. Every value it starts from and leaves behind is the library's shared state.
class frmWizard : public QDialog
{
    Q_OBJECT

public:
    enum Page {
        PageDirection = 0,
        PageFormat = 1,
        PageTypes = 2,
        PageOptions = 3,
        PageDestination = 4,
        PageProgress = 5,
        PageResults = 6,
        PageFinish = 7
    };
    enum NavButton { NavHelp = 0, NavCancel = 1, NavBack = 2, NavNext = 3, NavFinish = 4 };

    explicit frmWizard(QWidget* parent = nullptr);
    ~frmWizard() override;

    // Pages and navigation.
    void ShowPage(int page);
    void UpdateNavButtons(int page);
    void ShowPageTexts(int page);
    void UpdateNextButton(int page);
    int CountTickedTypes() const;
    int currentPage() const { return m_currentPage; }
    kvcmctl1::FlatButton* navButton(NavButton button) const { return m_nav.at(button); }
    // Presses a navigation button as a click does.
    void pressNav(int button);
    // "3 recipes were stored, 0 were skipped …" for the last page of an import.
    QString recipeTallyText() const;

    // Direction, formats and data types.
    void FillExportFormats();
    void FillImportFormats();
    void FillDataTypes(qint32 format);
    void UpdateMultipleFiles();
    bool isExport() const { return m_isExport; }
    qint32 exportFormat() const { return m_exportFormat; }
    qint32 importFormat() const { return m_importFormat; }

    // Option pages: the number of tabs made.
    int BuildExportOptionPages();
    int BuildImportOptionPages();
    // The twExportCriteria bits of the export pages.
    qint32 exportOptionValue() const;

    // The run.
    bool RunWizard();
    bool runSucceeded() const { return m_runSucceeded; }
    bool stopRequested() const { return m_stopRequested; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString text(int id) const;
    Resource::Helper* helper() const;
    QWidget* makePage(int page);
    void buildHeader();
    void buildButtons();
    void buildDirectionPage();
    void buildGrids();
    void buildOptionPages();
    void buildExportOptionControls();
    void buildImportOptionControls();
    void buildDestinationPage();
    void buildProgressPage();
    void buildFinishPage();
    void loadPictures();
    void activate();
    void translate();
    // pressNav() without its guard: the move of one button.
    void navigate(int button);
    int backTarget() const;
    int nextTarget();
    bool nextCheck();
    bool isOnlineOrOutlook() const;
    bool writesNoFile() const;
    void warn(int textId, bool exclamation);
    void confirmedClose();

    // Page handlers.
    void directionClicked(int index);
    void formatSelected(int row);
    void formatDoubleClicked();
    void typesMouseDown(int x, int y);
    void typesDoubleClicked(int row);
    void toggleTick(int row);
    void multipleClicked();
    void importRecipeClicked(int index);
    void cookbookLeft();
    void chapterLeft();
    void fillCategories();
    void fillCookbooks();
    void folderClicked();
    void fileClicked();
    // Where the folder and file choosers open.
    QString chooserStart() const;
    // The text over the folder box: a folder to export to or import from, or one file.
    int destinationLabel() const;

    // The run's halves and the import options it works out first.
    bool RunExport();
    bool RunImport();
    bool importOptionsComplete();
    bool importOptionValues(qint32& criteria, qint32& action, qint32& id, qint32& ingredients);
    qint32 duplicatesChapter();
    qint32 duplicatesCategory();
    void showImportOutcome();

    // Title band and bar.
    QLabel* m_title = nullptr;
    QLabel* m_titleDesc = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_cancelNote = nullptr;
    QStackedWidget* m_pages = nullptr;
    std::array<kvcmctl1::FlatButton*, 5> m_nav{};

    // Page 0.
    QGroupBox* m_selection = nullptr;
    std::array<QRadioButton*, 2> m_direction{};
    // Pages 1 and 2, and the tick pictures.
    vbalGrid* m_files = nullptr;
    vbalGrid* m_types = nullptr;
    vbalGrid* m_results = nullptr;
    vbalImageList* m_images = nullptr;
    // Page 3.
    TabControl* m_tabs = nullptr;
    QWidget* m_optionsRecipes = nullptr;
    QWidget* m_optionsCalendar = nullptr;
    QWidget* m_optionsSuppliers = nullptr;
    QWidget* m_importRecipes1 = nullptr;
    QWidget* m_importRecipes2 = nullptr;
    QWidget* m_importIngredients = nullptr;
    std::array<QCheckBox*, 5> m_recipeChecks{};
    std::array<QCheckBox*, 6> m_calendarChecks{};
    std::array<QCheckBox*, 3> m_supplierChecks{};
    std::array<QRadioButton*, 3> m_importRecipe{};
    std::array<QRadioButton*, 3> m_ingredients{};
    QCheckBox* m_recalc = nullptr;
    QLabel* m_categoryLabel = nullptr;
    QLabel* m_cookbookLabel = nullptr;
    QLabel* m_chapterLabel = nullptr;
    QComboBox* m_category = nullptr;
    QComboBox* m_cookbook = nullptr;
    QComboBox* m_chapter = nullptr;
    std::vector<std::unique_ptr<kvcmctl1::FlatControl>> m_flatCombos;
    // Page 4.
    QLabel* m_pathLabel = nullptr;
    QLineEdit* m_folder = nullptr;
    kvcmctl1::FlatButton* m_folderButton = nullptr;
    // Import only: one file instead of a folder.
    kvcmctl1::FlatButton* m_fileButton = nullptr;
    QCheckBox* m_multiple = nullptr;
    QLabel* m_fileLabel = nullptr;
    QLineEdit* m_file = nullptr;
    // Page 5.
    Animation* m_animation = nullptr;
    QLabel* m_progressFile = nullptr;
    QLabel* m_progress = nullptr;
    // Page 7.
    QLabel* m_finishDesc = nullptr;
    std::array<QLabel*, 2> m_warning{};

    int m_currentPage = 0;
    bool m_finishReached = false;
    bool m_closeWithoutAsking = false;
    bool m_activated = false;
    bool m_isExport = true;
    qint32 m_exportFormat = 0;
    qint32 m_importFormat = 0;
    qint32 m_exportTypes = 0;
    qint32 m_criteriaBits = 0;
    bool m_stopRequested = false;
    bool m_runSucceeded = false;
    // What the last export wrote: the items it was not told to skip, and the folder of its
    // last file.
    int m_exportedItems = 0;
    QString m_exportedFolder;
    QPointer<DataExport> m_export;
    QPointer<RecipeImport> m_import;
};

} // namespace ImpExp
