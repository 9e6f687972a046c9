#pragma once

#include "TechniqueDetailsForm.h"
#include "TechniqueEditing.h"

#include <DetailsFields.h>
#include <RecordFormEditor.h>

class ExplorerBarItem;
class TechniqueSteps;
namespace TW3Lib {
class Technique;
}

// The technique editor: one technique's steps (a grid with its commands) on one pane, and its
// category, effort, time, source, web site, print template and notes on the other, the name
// above both. Everything shown is the bound technique, and everything written goes through its
// Save. The list's Results, handed over with the first technique shown, go to every technique
// bound later, so that their saves and deletes reach the technique list.
class TechniqueDetails : public Panels::RecordFormEditor<TechniqueDetailsForm, TechniqueEditing>
{
    Q_OBJECT
    Q_PROPERTY(int DataType READ DataType)

public:
    explicit TechniqueDetails(QWidget* parent = nullptr);
    ~TechniqueDetails() override;

    int DataType() const { return 8192; }

    // Binds the technique of a first parameter named "Technique"; anything else starts a new
    // technique.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    // Saves first (a failed save prints nothing) and hands back the technique to print.
    Q_INVOKABLE QObject* PrintTo(const QVariant& PrintObject = QVariant());

    // 0 when saved or unchanged, else the status shown. Without `silent` a save raises Done.
    qint32 SaveTechnique(bool silent);
    // The pane named by the task item's tag ("General" or "Text"); another tag does nothing.
    void ShowSection(const QString& tag);
    void EnableCommands();

    TechniqueSteps& steps() const { return *m_steps; }
    TW3Lib::Technique* technique() const override;

protected:
    void createContent() override;
    void disposeContent() override;
    qint32 saveRecord(bool stay) override { return SaveTechnique(stay); }
    void sectionChanging(const QString& section) override;
    void declareCommands(Panels::ListCommands& commands) override;
    void showEvent(QShowEvent* event) override;

private:
    void declareFields();
    void connectControls();
    void buildTaskPane();
    void taskItemClicked(ExplorerBarItem* item);
    void showTitleMenu();

    void showTechnique(TW3Lib::Technique& technique);
    void startNewTechnique();
    void showSaveRefusal(qint32 status);

    void chooseTemplate();

    TechniqueSteps* m_steps;
    Panels::DetailsFields<TW3Lib::Technique> m_fields;
};
