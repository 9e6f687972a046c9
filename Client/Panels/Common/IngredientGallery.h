#pragma once

#include "IGridCellOwnerDraw.h"
#include "SidePane.h"

#include <QImage>
#include <QPointer>
#include <QVector>

class PaneSelector;
class Parameters;
class QLabel;
class QMovie;
class vbalGrid;

namespace TW3Lib {
class Ingredient;
}

// The help pane's gallery of a recipe's ingredients: one row per ingredient line whose
// glossary entry has a picture, its thumbnail under its name. A selector follows the row
// under the mouse; its menu goes to the ingredient or to its glossary entry.
class IngredientGallery : public Panels::SidePane, public IGridCellOwnerDraw
{
    Q_OBJECT
    Q_PROPERTY(int Items READ Items)

public:
    explicit IngredientGallery(QWidget* parent = nullptr);
    ~IngredientGallery() override;

    int Items() const;
    vbalGrid* grid() const { return m_grdList; }
    PaneSelector* selector() const { return m_selector; }
    QWidget* emptyNotice() const { return m_pbxEmpty; }
    const QVector<QImage>& thumbnails() const { return m_thumbs; }

    // The request's bag: the recipe first, then "Previous".
    Q_INVOKABLE void Refresh(QObject* Parameters);
    Q_INVOKABLE void ButtonClick(QObject* button);
    Q_INVOKABLE void Dispose() override;

    void Draw(const GridCell& cell, QPainter* painter, int stage, int left, int top, int right,
              int bottom, bool& skipDefault) override;

Q_SIGNALS:
    void Task(const QString& TaskName, ::Parameters* Parameters);
    void Form(const QString& FormName, ::Parameters* Parameters, bool* Cancel,
              QVariant* RecordMode);
    void Help(const QString& HelpFile, qint32 ContextID, QObject* UserObject,
              const QString& PanelName);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool createContent() override;

private:
    void buildGallery();
    void addRow(TW3Lib::Ingredient& ingredient, const QImage& picture);
    void emptyGallery();
    void showEmptyNotice();
    void startClip();
    void stopClip();
    void hotCellChanged(int row, int column);
    void selectorClicked();
    TW3Lib::Ingredient* chosenIngredient();
    void gotoIngredient();
    void gotoGlossary();
    QWidget* helpPane() const;

    QWidget* m_pbxBack;
    vbalGrid* m_grdList;
    PaneSelector* m_selector;
    QWidget* m_pbxEmpty;
    QLabel* m_lblEmpty;
    QLabel* m_anmProgress;
    QMovie* m_clip = nullptr;
    Parameters* m_parameters;
    QPointer<QObject> m_recipe;
    QString m_previousPanel;
    QVector<QImage> m_thumbs; // [0] is never drawn: rows name their thumbnail from 1
    bool m_menuOpen = false;
};
