#include "RecipeRequests.h"

#include "LibraryContext.h"
#include "PanelControl.h"
#include "Parameters.h"
#include "RecipeEditing.h"

#include <Application.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <Recipe.h>
#include <Variant.h>

#include <QPointer>
#include <QtDebug>
#include <cmath>

RecipeRequests::RecipeRequests(RecipeEditing& editing)
    : m_editing(editing), m_panel(editing.panel())
{
}

Parameters& RecipeRequests::clearedBag()
{
    Parameters& parameters = *m_panel.OwnParameters();
    parameters.Clear();
    return parameters;
}

Parameters* RecipeRequests::bag() const
{
    return m_panel.OwnParameters();
}

RecipeRequests::Answer RecipeRequests::ask(const QString& formName, const QVariant& recordMode)
{
    const Platform::LifeGuard guard(&m_panel);
    QPointer<Parameters> parameters = m_panel.OwnParameters();
    bool cancel = false;
    QVariant mode = recordMode;
    emit m_panel.Form(formName, parameters, &cancel, &mode);
    if (!guard.alive())
        return Answer::Gone;
    return parameters && !cancel ? Answer::Confirmed : Answer::Cancelled;
}

bool RecipeRequests::yield()
{
    return Platform::LifeGuard(&m_panel).yield();
}

QString RecipeRequests::text(qint32 id, const QVariant& first, const QVariant& second) const
{
    return m_panel.services().text(id, first, second);
}

Platform::MessageAnswer RecipeRequests::message(qint32 id, Platform::MessageRequest::Icon icon,
                                                Platform::MessageRequest::Buttons buttons,
                                                const QVariant& first, const QVariant& second) const
{
    TW3Lib::Application* application = m_panel.library().application();
    return m_panel.services()
        .titled(application ? application->title() : QString())
        .ask(id, buttons, icon, first, second);
}

bool RecipeRequests::tell(qint32 id, Platform::MessageRequest::Icon icon) const
{
    const Platform::LifeGuard guard(&m_panel);
    message(id, icon);
    return guard.alive();
}

TW3Lib::Recipe* RecipeRequests::storedRecipe(qint32 notStoredText, qint32 saveQuestion)
{
    TW3Lib::Recipe* recipe = m_editing.recipe();
    if (!recipe || recipe->ID() <= 0) {
        message(notStoredText, Platform::MessageRequest::Icon::Information);
        return nullptr;
    }
    if (!m_editing.pendingEdits())
        return recipe;
    if (!confirm(saveQuestion))
        return nullptr;
    const Platform::LifeGuard guard(&m_panel);
    const qint32 status = m_editing.saveRecipe(true);
    return guard.alive() && status == 0 ? m_editing.recipe() : nullptr;
}

bool RecipeRequests::confirm(qint32 id, const QVariant& first, const QVariant& second) const
{
    const Platform::LifeGuard guard(&m_panel);
    const Platform::MessageAnswer answer =
        message(id, Platform::MessageRequest::Icon::Question,
                Platform::MessageRequest::Buttons::YesNo, first, second);
    return guard.alive() && answer == Platform::MessageAnswer::Yes;
}

int RecipeRequests::minutesOf(const QString& time)
{
    const QString trimmed = time.trimmed();
    if (trimmed.isEmpty())
        return 0;
    if (Vb::isNumeric(trimmed))
        return static_cast<int>(Vb::roundHalfEven(Vb::CDbl(trimmed)));
    const int colon = trimmed.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return 0;
    const QString hours = trimmed.left(colon);
    QString minutes = trimmed.mid(colon + 1);
    minutes = minutes.left(
        minutes.indexOf(QLatin1Char(':')) < 0 ? minutes.size() : minutes.indexOf(QLatin1Char(':')));
    if (!Vb::isNumeric(hours) || !Vb::isNumeric(minutes))
        return 0;
    return Vb::CLng(hours) * 60 + Vb::CLng(minutes);
}

quint8 RecipeRequests::clampedMinutes(int minutes, const char* what)
{
    constexpr int kMostMinutes = 255;
    if (minutes >= 0 && minutes <= kMostMinutes)
        return static_cast<quint8>(minutes);
    // A line keeps its timing in one byte; a longer time is cut rather than dropping the line.
    qInfo("pnlRecipes: %s of %d minutes kept as %d", what, minutes, minutes < 0 ? 0 : kMostMinutes);
    return static_cast<quint8>(minutes < 0 ? 0 : kMostMinutes);
}
