#pragma once

#include <MessageSink.h>

#include <QString>
#include <QVariant>

class QWidget;
class vbalCommandBar;
class vbalImageList;

namespace Panels {

class LibraryContext;

// The services a panel, its helpers and its dialogs share: the library's texts by id, messages
// through the message sink, and the host's menu bar and image list. A cheap value: make one
// where it is needed from the library and, for the host, the widget that sits in it.
class PanelServices
{
public:
    using Icon = Platform::MessageRequest::Icon;
    using Buttons = Platform::MessageRequest::Buttons;

    explicit PanelServices(LibraryContext& library, const QWidget* owner = nullptr);

    // The text of that id with "%1" (and "%2") filled; empty without a resource helper.
    QString text(qint32 id, const QVariant& parameter = QVariant(),
                 const QVariant& second = QVariant()) const;
    // A message with the text of `textId` and an OK button.
    void tell(qint32 textId, Icon icon = Icon::Information,
              const QVariant& parameter = QVariant()) const;
    // A message whose text is already made.
    void tellText(const QString& text, Icon icon = Icon::Information) const;
    Platform::MessageAnswer ask(qint32 textId, Buttons buttons, Icon icon = Icon::Question,
                                const QVariant& parameter = QVariant(),
                                const QVariant& second = QVariant()) const;
    Platform::MessageAnswer askText(const QString& text, Buttons buttons,
                                    Icon icon = Icon::Question) const;
    // The same services with messages under that caption (the program's title).
    PanelServices titled(const QString& caption) const;

    // The host's command bar holding the popup bars, and its 16-pixel images; none while the
    // owner stands alone.
    vbalCommandBar* hostMenu() const;
    vbalImageList* hostIcons() const;

private:
    LibraryContext* m_library;
    const QWidget* m_owner;
    QString m_caption;
};

} // namespace Panels
