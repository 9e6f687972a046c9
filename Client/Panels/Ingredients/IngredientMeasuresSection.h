#pragma once

#include <QObject>
#include <QPointer>

class IngredientDetails;
class IngredientDetailsForm;
class Parameters;
namespace TW3Lib {
class IngredientMeasure;
}

// The custom measures of the ingredient panel: the grid of the bound ingredient's measures
// with add and edit through the custom measure dialog, the one default, and removal. Only the
// ingredient in memory changes; saving the panel stores it.
class IngredientMeasuresSection : public QObject
{
    Q_OBJECT

public:
    IngredientMeasuresSection(IngredientDetails& panel, const IngredientDetailsForm& form);
    bool eventFilter(QObject* watched, QEvent* event) override;

    void EditCustomMeasure(bool isNew);
    // Makes the measure of that grid row the only default; row 0 does nothing.
    void SetDefaultMeasure(int row);
    void removeSelected();
    void removeAll();
    // The measure part of the grid commands, buttons and popup items.
    void enableCommands();
    // The measure of the row (none for row 0) becomes the current one.
    void selectRow(int row);
    // Runs a "popCustomMeasure_" popup item; false for any other key.
    bool answerButton(const QString& key);
    TW3Lib::IngredientMeasure* current() const;

private:
    TW3Lib::IngredientMeasure* measureOfRow(int row) const;
    QList<int> selectedRows() const;
    void enablePopupItems();
    bool gridPressed(int button, int x, int y);
    void addFromDialog(Parameters& bag);
    bool changeFromDialog(Parameters& bag);
    void showEdited(TW3Lib::IngredientMeasure* measure, bool added);
    bool confirmRemoval(int selected);
    void removeRows(const QList<int>& rows);
    QString text(qint32 textId) const;

    IngredientDetails& m_panel;
    const IngredientDetailsForm& m_form;
    QPointer<QObject> m_current;
};
