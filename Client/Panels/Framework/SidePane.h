#pragma once

#include "PanelBinding.h"

class QKeyEvent;

namespace Panels {

// A side pane of the help pane (the list, the nutrition label, the to-do list…): the help
// pane makes it by class name, binds it and calls CreatePanel once and Refresh at every show.
// The base gives every pane the help pane's paper colour, the one-time creation, the help
// pane's title and Done on Escape; the pane declares its controls and its Refresh.
class SidePane : public PanelBinding
{
    Q_OBJECT
    Q_PROPERTY(bool PanelCreated READ PanelCreated)

public:
    SidePane(LibraryContext& library, const char* objectName, QWidget* parent = nullptr);

    bool PanelCreated() const { return m_created; }
    // What the pane builds once (createContent); a second call does nothing.
    Q_INVOKABLE void CreatePanel();
    Q_INVOKABLE void Redraw() {}
    Q_INVOKABLE void Dispose() {}

Q_SIGNALS:
    void Done();

protected:
    virtual void createContent() {}
    // The help pane's title (the pane's grandparent) becomes the text `textId`.
    void setPaneTitle(qint32 textId);
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_created = false;
};

} // namespace Panels
