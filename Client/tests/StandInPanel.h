#pragma once

#include "LibraryContext.h"
#include "PanelControl.h"
#include "basPanels.h"

#include <QObject>
#include <QPointer>
#include <QString>

// A panel of a library not built here, on the panel base the main window binds and drives;
// the stand-ins of the tests add the members they watch.
class StandInPanel : public Panels::PanelControl
{
    Q_OBJECT

public:
    explicit StandInPanel(Panels::LibraryContext& library = sharedLibrary()) : PanelControl(library)
    {
    }

    // The library of the stand-ins that need none of their own. Its colours are the default
    // scheme's, the ones the window starts with, so showing a stand-in leaves the bars alone.
    static Panels::LibraryContext& sharedLibrary()
    {
        static Panels::LibraryContext context(QStringLiteral("pnlStandIn"),
                                              QStringLiteral("StandIn"));
        context.schemeColors = {Panels::basPanels::DefaultSchemeTitle,
                                Panels::basPanels::DefaultSchemeTasks,
                                Panels::basPanels::DefaultSchemeLink};
        return context;
    }

    void Refresh(::Parameters*) override {}
    // The control a test puts forward as focused; the panel's own focused child otherwise.
    QObject* ActiveControl() const override
    {
        return activeControl ? activeControl.data() : PanelControl::ActiveControl();
    }

    QPointer<QObject> activeControl;
};
