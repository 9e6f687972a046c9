#include "TechniqueDetailsForm.h"

#include <DesignedControls.h>
#include <FlatButton.h>
#include <Neobar.h>
#include <TypeAheadCombo.h>
#include <basPanels.h>
#include <vbalGrid.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using kvcmctl1::FlatButton;
using Panels::DesignedControls::place;

namespace {

constexpr int kTechniquePaneLeft = 163;
constexpr int kTechniquePaneTop = 72;
constexpr int kTechniqueCaptionWidth = 100;
constexpr int kTechniqueFieldX = 105;
constexpr int kTechniqueButtonWidth = 90;
constexpr int kTechniqueButtonHeight = 21;
constexpr int kTechniqueRowHeight = 17;
constexpr int kTechniqueFieldRow = 28;

QLabel* techniqueCaption(QWidget* parent, const char* name, int row, qint32 textId)
{
    return place<QLabel>(parent, name, QRect(0, row + 4, kTechniqueCaptionWidth, 15), textId);
}

} // namespace

TechniqueDetailsForm::TechniqueDetailsForm(QWidget* panel)
    : chrome(Panels::DetailsChrome::build(panel, 9400, 9414, 555, 595)),
      Label7(place<QLabel>(panel, "Label7", QRect(kTechniquePaneLeft, 46, 95, 15), 11029)),
      txtName(place<QLineEdit>(panel, "txtName",
                               QRect(kTechniquePaneLeft + kTechniqueFieldX, 42, 460, 21))),
      cmdOK(place<FlatButton>(panel, "cmdOK", QRect(650, 564, 77, kTechniqueButtonHeight), 9217))
{
    txtName->setMaxLength(100);
    buildSteps(panel);
    buildGeneral(panel);
}

void TechniqueDetailsForm::buildSteps(QWidget* panel)
{
    pbxText =
        place<QWidget>(panel, "pbxText", QRect(kTechniquePaneLeft, kTechniquePaneTop, 570, 480));
    grdText = place<vbalGrid>(pbxText, "grdText", QRect(0, 0, 470, 470));
    Panels::basPanels::ApplyLineGridLook(grdText, kTechniqueRowHeight);
    const auto button = [this](const char* name, int index, qint32 textId) {
        return place<FlatButton>(
            pbxText, name, QRect(480, index * 28, kTechniqueButtonWidth, kTechniqueButtonHeight),
            textId);
    };
    cmdTextAdd = button("cmdTextAdd", 0, 11022);
    cmdTextInsert = button("cmdTextInsert", 1, 9202);
    cmdTextEdit = button("cmdTextEdit", 2, 11023);
    cmdTextMoveUp = button("cmdTextMoveUp", 3, 9161);
    cmdTextMoveDown = button("cmdTextMoveDown", 4, 9162);
    cmdTextRemove = button("cmdTextRemove", 5, 7011);
    cmdTextRemoveAll = button("cmdTextRemoveAll", 6, 1033);
    for (FlatButton* off : {cmdTextInsert, cmdTextEdit, cmdTextMoveUp, cmdTextMoveDown,
                            cmdTextRemove, cmdTextRemoveAll})
        off->setEnabledProperty(false);
}

void TechniqueDetailsForm::buildGeneral(QWidget* panel)
{
    pbxDetails =
        place<QWidget>(panel, "pbxDetails", QRect(kTechniquePaneLeft, kTechniquePaneTop, 570, 480));
    pbxDetails->hide();
    QWidget* pane = pbxDetails;
    techniqueCaption(pane, "lblCategory", 0, 2035);
    cboCategories =
        place<TypeAheadCombo>(pane, "cboCategories", QRect(kTechniqueFieldX, 0, 360, 21));
    cmdRemoveCategory = place<FlatButton>(pane, "cmdRemoveCategory",
                                          QRect(470, 0, 77, kTechniqueButtonHeight), 7011);
    cmdRemoveCategory->setEnabledProperty(false);
    techniqueCaption(pane, "lblEffort", kTechniqueFieldRow, 9413);
    cboEffort =
        place<QComboBox>(pane, "cboEffort", QRect(kTechniqueFieldX, kTechniqueFieldRow, 150, 21));
    lblTime = place<QLabel>(pane, "lblTime", QRect(300, kTechniqueFieldRow + 4, 165, 15), 9412);
    lblTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtTime = place<QLineEdit>(pane, "txtTime", QRect(470, kTechniqueFieldRow, 77, 21));
    txtTime->setMaxLength(10);
    techniqueCaption(pane, "lblSource", 2 * kTechniqueFieldRow, 9222);
    txtSource = place<QLineEdit>(pane, "txtSource",
                                 QRect(kTechniqueFieldX, 2 * kTechniqueFieldRow, 442, 21));
    txtSource->setMaxLength(100);
    techniqueCaption(pane, "lblSite", 3 * kTechniqueFieldRow, 15260);
    txtSite =
        place<QLineEdit>(pane, "txtSite", QRect(kTechniqueFieldX, 3 * kTechniqueFieldRow, 360, 21));
    txtSite->setMaxLength(255);
    cmdSite = place<FlatButton>(
        pane, "cmdSite", QRect(470, 3 * kTechniqueFieldRow, 77, kTechniqueButtonHeight), 9510);
    cmdSite->setEnabledProperty(false);
    techniqueCaption(pane, "lblTemplate", 4 * kTechniqueFieldRow, 11081);
    txtTemplate = place<QLineEdit>(pane, "txtTemplate",
                                   QRect(kTechniqueFieldX, 4 * kTechniqueFieldRow, 360, 21));
    txtTemplate->setReadOnly(true);
    txtTemplate->setMaxLength(255);
    cmdTemplate = place<FlatButton>(
        pane, "cmdTemplate", QRect(470, 4 * kTechniqueFieldRow, 77, kTechniqueButtonHeight), 30220);
    techniqueCaption(pane, "lblNotes", 5 * kTechniqueFieldRow, 15261);
    txtNotes = place<QPlainTextEdit>(pane, "txtNotes",
                                     QRect(kTechniqueFieldX, 5 * kTechniqueFieldRow, 442, 300));
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QList<QWidget*> TechniqueDetailsForm::selectOnFocus() const
{
    return {txtName, txtSource, txtSite, txtTemplate, txtTime};
}

// The panes reach from the name down to Done and across to the right edge; the step buttons
// and the general pane's buttons keep to the right edge, the fields grow between.
void TechniqueDetailsForm::arrange(int width, int height)
{
    const int divider = chrome.expTasks->width() + 3;
    chrome.linTask->setGeometry(divider, 0, 1, height);
    chrome.neoTitle->resize(divider, chrome.neoTitle->height());
    chrome.expTasks->resize(chrome.expTasks->width(), qMax(0, height - chrome.expTasks->y()));
    cmdOK->move(width - cmdOK->width() - 10, height - cmdOK->height() - 10);
    const int paneWidth = qMax(300, width - pbxText->x() - 10);
    const int paneHeight = qMax(100, cmdOK->y() - pbxText->y() - 10);
    for (QWidget* pane : {pbxText, pbxDetails})
        pane->setGeometry(pane->x(), pane->y(), paneWidth, paneHeight);
    txtName->resize(qMax(100, width - txtName->x() - 10), txtName->height());

    const int buttonLeft = paneWidth - kTechniqueButtonWidth - 10;
    for (FlatButton* button : {cmdTextAdd, cmdTextInsert, cmdTextEdit, cmdTextMoveUp,
                               cmdTextMoveDown, cmdTextRemove, cmdTextRemoveAll})
        button->move(buttonLeft, button->y());
    grdText->setGeometry(0, 0, qMax(100, buttonLeft - 10), qMax(50, paneHeight - 10));

    const int rightButtonLeft = paneWidth - cmdRemoveCategory->width() - 10;
    cmdRemoveCategory->move(rightButtonLeft, cmdRemoveCategory->y());
    for (QWidget* atRight : {static_cast<QWidget*>(cmdSite), static_cast<QWidget*>(cmdTemplate),
                             static_cast<QWidget*>(txtTime)})
        atRight->move(rightButtonLeft, atRight->y());
    // The time's caption stands before its box; the effort list gives way to it when the
    // pane is narrow, so the two never overlap.
    const int timeCaptionWidth = lblTime->fontMetrics().horizontalAdvance(lblTime->text()) + 4;
    const int timeCaptionLeft = txtTime->x() - 5 - timeCaptionWidth;
    lblTime->setGeometry(timeCaptionLeft, lblTime->y(), timeCaptionWidth, lblTime->height());
    cboEffort->resize(qBound(60, timeCaptionLeft - 6 - cboEffort->x(), 150), cboEffort->height());
    const int comboWidth = qMax(100, rightButtonLeft - 5 - cboCategories->x());
    for (QWidget* box : {static_cast<QWidget*>(cboCategories), static_cast<QWidget*>(txtSite),
                         static_cast<QWidget*>(txtTemplate)})
        box->resize(comboWidth, box->height());
    const int fieldWidth = qMax(100, paneWidth - kTechniqueFieldX - 10);
    txtSource->resize(fieldWidth, txtSource->height());
    txtNotes->setGeometry(txtNotes->x(), txtNotes->y(), fieldWidth,
                          qMax(50, paneHeight - txtNotes->y() - 5));
}
