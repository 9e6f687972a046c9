// The technique editor's commands: save, printing, the template, the web site and a new
// category typed in the category box (new, delete and save as are the kit's).
#include "TechniqueDetails.h"

#include "basMealPlans.h"

#include <LibraryContext.h>
#include <Swallowed.h>
#include <Technique.h>

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::Technique;

namespace {

// These two statuses get a message of their own in showSaveRefusal.
constexpr qint32 kTechniqueNoName = -1070;
constexpr qint32 kTechniqueNoCategory = -1071;
// The time check in declareFields returns this same number, so the two should be changed together.
constexpr qint32 kTechniqueSaveFailedText = 9418;

} // namespace

// The shared save does the work with the field table and the callbacks given here: one shows the
// technique again, one reports a refusal and one sets the commands.
qint32 TechniqueDetails::SaveTechnique(bool silent)
{
    return saveFields<Technique>(silent,
                                 {&m_fields, [this](Technique& shown) { showTechnique(shown); },
                                  [this](qint32 status) { showSaveRefusal(status); },
                                  m_form.chrome.lnkTitle, [this] { EnableCommands(); }});
}

// A missing name or category is told as information; any other status gets the general failure
// text as a warning.
void TechniqueDetails::showSaveRefusal(qint32 status)
{
    if (status == kTechniqueNoName)
        services().tell(9416, MessageRequest::Icon::Information);
    else if (status == kTechniqueNoCategory)
        services().tell(9417, MessageRequest::Icon::Information);
    else
        services().tell(kTechniqueSaveFailedText, MessageRequest::Icon::Warning);
}

// The argument is ignored, since the technique printed is the bound one. A template chosen on the
// way is written to that technique.
QObject* TechniqueDetails::PrintTo(const QVariant&)
{
    return printBound(
        "printing the technique", m_form.txtTemplate, [this] { chooseTemplate(); },
        [this](const QString& chosen) { technique()->setTemplate(chosen); });
}

void TechniqueDetails::chooseTemplate()
{
    chooseWordTemplate("choosing a technique template", m_form.txtTemplate);
}
