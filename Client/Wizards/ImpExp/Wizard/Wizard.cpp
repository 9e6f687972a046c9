#include "Wizard.h"

#include "Application.h"
#include "Component.h"
#include "DataExport.h"
#include "ExportEnums.h"
#include "ImportState.h"
#include "LifeGuard.h"
#include "MessageSink.h"
#include "frmWizard.h"

#include <QApplication>
#include <exception>

PANTRIO_COMPONENT("kvtwwiex.Wizard", ImpExp::Wizard);

#ifndef PANTRIO_LIBRARY_VERSION
#define PANTRIO_LIBRARY_VERSION "1.0.0"
#endif

namespace ImpExp {

Wizard::Wizard(QObject* parent) : QObject(parent)
{
    // A new wizard selects afresh: what an earlier export chose is not carried into this one.
    state().CriteriaType = twTypeNone;
    state().CriteriaFrom = QVariant();
    state().CriteriaTo = QVariant();
    // Nor the kind of record an earlier caller fixed: one that sets none lets the cook choose.
    state().WizardDataType = 0;
    // No office program is started: a target is offered when this library writes it.
    state().ExcelAvailable = DataExport::writesTarget(twExportFileExcel);
    state().OutlookAvailable = DataExport::writesTarget(twExportFileOutlookContact);
}

Wizard::~Wizard()
{
    delete m_window;
    state().Language = nullptr;
}

qint32 Wizard::LoadMe()
{
    const Platform::LifeGuard self(this);
    try {
        auto* window = new frmWizard(QApplication::activeWindow());
        m_window = window;
        window->exec();
    } catch (const std::exception& error) {
        Platform::MessageSink::show({QString::fromLocal8Bit(error.what()), QString(),
                                     Platform::MessageRequest::Icon::Critical});
    }
    // Deleted while its window was open, this object took the window with it.
    if (self.alive())
        delete m_window;
    return 0;
}

qint32 Wizard::action() const
{
    return state().WizardAction;
}
void Wizard::setAction(qint32 action)
{
    state().WizardAction = action;
}
qint32 Wizard::criteriaType() const
{
    return state().CriteriaType;
}
void Wizard::setCriteriaType(qint32 type)
{
    state().CriteriaType = type;
}
QVariant Wizard::criteriaFrom() const
{
    return state().CriteriaFrom;
}
void Wizard::setCriteriaFrom(const QVariant& value)
{
    state().CriteriaFrom = value;
}
QVariant Wizard::criteriaTo() const
{
    return state().CriteriaTo;
}
void Wizard::setCriteriaTo(const QVariant& value)
{
    state().CriteriaTo = value;
}
qint32 Wizard::criteria() const
{
    return state().ExportCriteria;
}
void Wizard::setCriteria(qint32 criteria)
{
    state().ExportCriteria = criteria;
}
qint32 Wizard::dataType() const
{
    return state().WizardDataType;
}
void Wizard::setDataType(qint32 dataType)
{
    state().WizardDataType = dataType;
}
bool Wizard::IsLearnMode() const
{
    return state().LearnMode;
}
QString Wizard::Error() const
{
    return state().ExportError;
}
bool Wizard::Canceled() const
{
    return state().WizardCanceled;
}
qint32 Wizard::edition() const
{
    return state().Edition;
}
void Wizard::setEdition(qint32 edition)
{
    state().Edition = edition;
}
QObject* Wizard::application() const
{
    return state().Application;
}
QObject* Wizard::language() const
{
    return state().Language;
}
void Wizard::setLanguage(QObject* language)
{
    state().Language = language;
}

void Wizard::setApplication(QObject* application)
{
    state().Application = qobject_cast<TW3Lib::Application*>(application);
    if (state().Application)
        state().Edition = state().Application->Edition();
}

QString Wizard::VERSION() const
{
    return QStringLiteral(PANTRIO_LIBRARY_VERSION);
}

} // namespace ImpExp
