#include "PanelServices.h"

#include "LibraryContext.h"
#include "PanelHost.h"

#include <Helper.h>

namespace Panels {

PanelServices::PanelServices(LibraryContext& library, const QWidget* owner)
    : m_library(&library), m_owner(owner)
{
}

QString PanelServices::text(qint32 id, const QVariant& parameter, const QVariant& second) const
{
    Resource::Helper* helper = m_library->helper();
    return helper ? helper->Translate(id, nullptr, QString(), false, parameter, second) : QString();
}

void PanelServices::tell(qint32 textId, Icon icon, const QVariant& parameter) const
{
    tellText(text(textId, parameter), icon);
}

void PanelServices::tellText(const QString& text, Icon icon) const
{
    askText(text, Buttons::Ok, icon);
}

Platform::MessageAnswer PanelServices::ask(qint32 textId, Buttons buttons, Icon icon,
                                           const QVariant& parameter, const QVariant& second) const
{
    return askText(text(textId, parameter, second), buttons, icon);
}

PanelServices PanelServices::titled(const QString& caption) const
{
    PanelServices titled = *this;
    titled.m_caption = caption;
    return titled;
}

Platform::MessageAnswer PanelServices::askText(const QString& text, Buttons buttons,
                                               Icon icon) const
{
    Platform::MessageRequest request;
    request.text = text;
    request.caption = m_caption;
    request.icon = icon;
    request.buttons = buttons;
    return Platform::MessageSink::show(request);
}

vbalCommandBar* PanelServices::hostMenu() const
{
    PanelHost* host = PanelHost::of(m_owner);
    return host ? host->panelMenu() : nullptr;
}

vbalImageList* PanelServices::hostIcons() const
{
    PanelHost* host = PanelHost::of(m_owner);
    return host ? host->panelIcons() : nullptr;
}

} // namespace Panels
