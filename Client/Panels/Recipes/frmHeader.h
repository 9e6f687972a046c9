#pragma once

#include "RecipeLineDialog.h"

class QFrame;
class QLabel;
class QPlainTextEdit;

// A header or a free text line of a recipe. A header ("Header" true) has only its text; a
// text line also has a preparation, chosen or added on the fly through the opening panel, and
// its cooking-planner timing on the calendar page. OK leaves "Text" in the bag, and for a text
// line the preparation and the timing too.
class frmHeader : public RecipeLineDialog
{
    Q_OBJECT

public:
    static constexpr int kTextHelp = 2410;

    explicit frmHeader(QWidget* parent = nullptr);

    QLabel* heading() const { return titleLine(); }
    QLabel* nameLabel() const { return m_nameLabel; }
    TabControl* tabs() const { return pageStrip(); }
    QPlainTextEdit* textBox() const { return m_text; }

protected:
    void readInputs() override;
    void storeValues() override;
    void activated() override;

private:
    QWidget* makeTextPage();
    void readHeaderFlag();
    void applyTexts();
    void showAsHeader();
    void enableOk();

    QWidget* m_textPage = nullptr;
    QLabel* m_nameLabel = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QLabel* m_preparationLabel = nullptr;
    QLabel* m_formTitle = nullptr;
    QFrame* m_headerFrame = nullptr;
    bool m_isHeader = false;
    bool m_activatedOnce = false;
};
