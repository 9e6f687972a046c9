#pragma once

#include "PanelControl.h"

#include <IGridCellOwnerDraw.h>

#include <QHash>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <functional>

class ClipboardViewer;
class CustomClipboard;
class PaneSelector;
class QLabel;
class QTimer;
class vbalGrid;
namespace kvcmctl1 {
class FlatButton;
}
namespace TW3Lib {
class Recipe;
}

// The capture pane of the help pane: every text or picture copied while it shows becomes a
// row of its list, which the cook pastes into the active panel, drags there, or assigns to a
// field of the recipe being captured and saves. The rows stay while another page shows, until
// Clear All; the clipboard itself is never emptied, and every copy, of the same text too, counts.
class RecipeCapture : public Panels::PanelControl, private IGridCellOwnerDraw
{
    Q_OBJECT
    Q_PROPERTY(int Items READ Items)

public:
    // The "Used" marks of a row.
    enum RowMark { Untouched = 0, Pasted = 1, Assigned = -1, Incomplete = -2 };
    // The fields a row is assigned to, by the codes of the row menu.
    enum Target {
        Name = 0,
        Category,
        Glass,
        Ingredients,
        Directions,
        Picture,
        Cost,
        Price,
        Cuisine,
        MealType,
        Course,
        Wine,
        Preparation,
        Cooking,
        Points,
        Author,
        Source,
        Website,
        Rating,
        Aka,
        Occasion,
        Comments,
        Notes
    };

    explicit RecipeCapture(QWidget* parent = nullptr);
    ~RecipeCapture() override;

    // Rows of the list, hidden ones included.
    int Items() const;
    Q_INVOKABLE void ButtonClick(CommandBarButton* button) override;
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void Resize() override;
    // Raises Form for a dialog that needs one of another library.
    Q_INVOKABLE void EventRaise(const QString& FormName, ::Parameters* Parameters, bool* Cancel,
                                QVariant* RecordMode);

    // Row 0 or less converts every row; `ask` asks the letter case first.
    void ConvertCase(int row, bool ask);
    void PasteRow(int row);
    void AssignRow(int row, int target);
    void NewCaptureRecipe();
    void StartNewRecipe();
    void SaveCaptureRecipe(bool startNew, bool applyType);
    void DeleteSelectedRow();
    // Clear All: asks about a changed recipe never saved; false when the cook cancelled.
    bool ClearPane();

    vbalGrid* grid() const { return m_grid; }
    QWidget* emptyPanel() const { return m_empty; }
    kvcmctl1::FlatButton* okButton() const { return m_ok; }
    kvcmctl1::FlatButton* optionsButton() const { return m_options; }
    kvcmctl1::FlatButton* clearButton() const { return m_clear; }
    PaneSelector* selector() const { return m_selector; }
    ClipboardViewer* viewer() const { return m_viewer; }
    TW3Lib::Recipe* captureRecipe() const;
    bool isChanged() const { return m_changed; }
    // The full picture of picture row n, and its thumbnail.
    QImage picture(int n) const { return m_pictures.value(n); }
    QPixmap thumbnail(int n) const { return m_thumbnails.value(n); }
    int rowMark(int row) const;

Q_SIGNALS:
    void Paste(const QVariant& Data, bool* Success);

protected:
    void createContent() override;
    void disposeContent() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString captureKey() const;
    void buildControls();
    void declareCommands();
    void Draw(const GridCell& cell, QPainter* painter, int stage, int left, int top, int right,
              int bottom, bool& skipDefault) override;
    void ResetPane();
    void LoadSettings();
    void SaveSettings();
    void UpdateMenuState();
    void PositionSelector(int row, int column);
    void ShowRowMenu();
    void showBar(const QString& key, QWidget* below);
    void RemoveHiddenRows();
    void showEmptyState();
    void gridPressed(int x, int y);
    void startDrag(int row);
    bool askAboutUnsaved();
    void setMark(int row, int mark);
    QString rowText(int row) const;
    int pictureIndex(int row) const;
    bool checked(const QString& key) const;
    void setChecked(const QString& key, bool on);
    void enableItem(const QString& key, bool on);

    // Clipboard changes (RecipeCaptureRows.cpp).
    void ClipboardChanged();
    bool liveCapture() const;
    bool captureText(const QString& text, QString& offered);
    void capturePicture(const QImage& image);
    void insertTextRow(const QString& text);

    // Live capture (RecipeCaptureLive.cpp): true when the content became a recipe.
    bool CaptureWholeRecipe(const QVariant& data);
    bool makeWholeRecipe(const QVariant& data, bool picture, bool& failed);
    bool askWithCheck(int titleId, const QString& name, int returnId, bool& shown);

    // Assignments and saving (RecipeCaptureAssign.cpp).
    bool applyTarget(int row, int target, const QString& text);
    void assignDirections(const QString& text);
    bool assignIngredients(int row, const QString& text, int& mark);
    QObject* findOrAdd(int target, const QString& text);
    QObject* findOrAddWine(const QString& text);
    void tellRecordRefused(const QString& name);
    void tellSaveStatus(qint32 status);

    vbalGrid* m_grid;
    PaneSelector* m_selector;
    QWidget* m_back;
    QWidget* m_empty;
    QLabel* m_lblCapture;
    QLabel* m_lblTitle;
    kvcmctl1::FlatButton* m_ok;
    kvcmctl1::FlatButton* m_options;
    kvcmctl1::FlatButton* m_clear;
    QTimer* m_timer;
    ClipboardViewer* m_viewer;
    CustomClipboard* m_clipboard = nullptr;
    QPointer<TW3Lib::Recipe> m_recipe;
    QPointer<QObject> m_import;
    QMap<int, QImage> m_pictures;
    QMap<int, QPixmap> m_thumbnails;
    QHash<QString, std::function<void()>> m_commands;
    int m_lastPicture = 0;
    bool m_changed = false;
    bool m_shownBefore = false;
    bool m_menuOpen = false;
    bool m_busy = false;
    bool m_deleting = false;
    bool m_liveWarning = true;
    bool m_failWarning = true;
};
