// The technique editor's commands: save, printing, the template, the web site and a new
// category typed in the category box (new, delete and save as are the kit's).
#include "TechniqueDetails.h"

#include "TemplateChooser.h"
#include "basMealPlans.h"

#include <Application.h>
#include <Category.h>
#include <FlatButton.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <RecordMode.h>
#include <ShellOpen.h>
#include <Swallowed.h>
#include <Technique.h>
#include <TypeAheadCombo.h>
#include <Variant.h>
#include <basPanels.h>
#include <twEnums.h>

#include <QLineEdit>
#include <QUrl>

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::Technique;

namespace {

constexpr qint32 kTechniqueNotSaved = -100002;
constexpr qint32 kTechniqueNoName = -1070;
constexpr qint32 kTechniqueNoCategory = -1071;
constexpr qint32 kTechniqueSaveFailedText = 9418;
constexpr qint32 kTechniqueCategoryKind = 10;

} // namespace

qint32 TechniqueDetails::SaveTechnique(bool silent)
{
    Panels::DetailsPanel::SaveSteps steps;
    steps.bound = [this] { return technique() != nullptr; };
    steps.showAgain = [this] { showTechnique(*technique()); };
    steps.check = [this] { return m_fields.check(); };
    steps.store = [this] {
        m_fields.write(*technique());
        return technique()->Save();
    };
    steps.refused = [this](qint32 status) { showSaveRefusal(status); };
    steps.saved = [this] {
        m_form.chrome.lnkTitle->setText(technique()->Name());
        EnableCommands();
    };
    steps.notSaved = kTechniqueNotSaved;
    return saveEdits(silent, steps);
}

void TechniqueDetails::showSaveRefusal(qint32 status)
{
    if (status == kTechniqueNoName)
        services().tell(9416, MessageRequest::Icon::Information);
    else if (status == kTechniqueNoCategory)
        services().tell(9417, MessageRequest::Icon::Information);
    else
        services().tell(kTechniqueSaveFailedText, MessageRequest::Icon::Warning);
}

// A failed save prints nothing: the print would not show what the panel shows.
QObject* TechniqueDetails::PrintTo(const QVariant&)
{
    QObject* printed = nullptr;
    Platform::guardCommand("printing the technique", "nothing is printed", [&] {
        const Platform::LifeGuard guard(this);
        if (m_form.txtTemplate->text().trimmed().isEmpty()) {
            if (services().ask(7289, MessageRequest::Buttons::YesNo) != MessageAnswer::Yes ||
                !guard.alive())
                return;
            chooseTemplate();
            if (!guard.alive())
                return;
        }
        const Panels::basPanels::BusyPointer busy;
        const QString chosen = m_form.txtTemplate->text().trimmed();
        if (chosen.isEmpty()) {
            services().tell(7105, MessageRequest::Icon::Information);
            return;
        }
        if (SaveTechnique(true) != 0 || !guard.alive() || !technique())
            return;
        technique()->setTemplate(chosen);
        printed = technique();
        emit Info(Panels::twPrinted);
    });
    return printed;
}

void TechniqueDetails::chooseTemplate()
{
    Platform::guardCommand("choosing a technique template", "the template stays as it was", [&] {
        const Panels::TemplateChooser chooser{services().text(11082),
                                              QStringLiteral("Microsoft Word Templates (*.dot)"),
                                              QStringLiteral("*.dot")};
        chooser.choose(this, m_form.txtTemplate, m_templateFolder);
    });
}

// Only web and mail addresses are opened.
void TechniqueDetails::openWebSite()
{
    kvcmnfnc::ShellOpen::openAddress(QUrl(m_form.txtSite->text().trimmed()));
}

bool TechniqueDetails::validateCategory()
{
    TypeAheadCombo* box = m_form.cboCategories;
    const QString typed = box->currentText().trimmed();
    if (typed.isEmpty() || box->shownIndex() >= 0)
        return true;
    const int exact = box->findText(typed, Qt::MatchFixedString);
    if (exact >= 0) {
        box->setCurrentIndex(exact);
        return true;
    }
    // The category dialog offers no technique kind: the category made is one all the same.
    return addTypedCategory(box, typed, kTechniqueCategoryKind, m_form.cmdRemoveCategory);
}
