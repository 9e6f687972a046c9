#pragma once

#include "CommonDialogFrame.h"

#include <QList>
#include <array>

class FindPanelsPage;
class NameListPage;
class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QRadioButton;
class TabControl;
class TabControlTab;

// The recipe settings on five pages: the property and link names offered for recipes, recipe
// capture, the points formula and the sections of the recipe find dialog. Everything is read
// when the dialog shows and stored on OK only.
class frmOptionsRecipes : public CommonDialogFrame
{
    Q_OBJECT

public:
    explicit frmOptionsRecipes(QWidget* parent = nullptr);

    TabControl* tabs() const { return m_tabRecipes; }
    NameListPage* propertiesPage() const { return m_properties; }
    NameListPage* linksPage() const { return m_links; }
    FindPanelsPage* panelsPage() const { return m_panels; }
    QCheckBox* createBox() const { return m_chkCreate; }
    QCheckBox* caseBox() const { return m_chkCase; }
    QCheckBox* liveBox() const { return m_chkLive; }
    // By the stored value: case 0 to 4, kind 1 to 3 (index 0 unused).
    QRadioButton* caseOption(int caseType) const { return m_optCase.at(caseType); }
    QRadioButton* saveOption(int recipeType) const { return m_optSave.at(recipeType); }
    QLineEdit* coefficientBox(int coefficient) const { return m_txtCoeff.at(coefficient); }

protected:
    void readInputs() override;
    void storeValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makePage(const char* name);
    void makeCapturePage(QWidget* page);
    void makePointsPage(QWidget* page);
    QCheckBox* makeCheckBox(QWidget* page, const char* name, int textId, const QRect& place);
    QRadioButton* makeOption(QWidget* page, const QString& name, int textId, const QRect& place);
    void addTabs();
    void pageSelected(TabControlTab* tab);
    void loadNames();
    void loadCapture();
    void loadCoefficients();
    void storeNames();
    void storeCapture();
    void storeCoefficients();
    // A box whose text reads as 0 cannot be left, and OK waits until none does.
    bool coefficientsValid();
    void coefficientLeft(QLineEdit* box);
    // Typed characters of the coefficient boxes and Enter; true when the key is used up.
    bool keyPressed(QObject* target, const QKeyEvent* event);
    bool isCoefficientBox(const QObject* box) const;
    static bool typesNoDigit(const QKeyEvent* event);

    TabControl* m_tabRecipes;
    NameListPage* m_properties;
    NameListPage* m_links;
    QWidget* m_capture;
    QWidget* m_points;
    FindPanelsPage* m_panels;
    QCheckBox* m_chkCreate = nullptr;
    QCheckBox* m_chkCase = nullptr;
    QCheckBox* m_chkLive = nullptr;
    std::array<QRadioButton*, 5> m_optCase{};
    std::array<QRadioButton*, 4> m_optSave{};
    std::array<QLineEdit*, 4> m_txtCoeff{};
    qint32 m_caseType = 0;
    qint32 m_recipeType = 0;
    bool m_tabsAdded = false;
};
