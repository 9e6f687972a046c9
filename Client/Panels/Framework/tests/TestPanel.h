/*
 * A panel whose overrides count their calls, so a test can check when content is created,
 * refreshed and disposed.
 */
#pragma once

#include "LibraryContext.h"
#include "PanelControl.h"

#include <QLineEdit>
#include <stdexcept>

// A panel of a test library: counts what the host asks of it.
class TestPanel : public Panels::PanelControl
{
    Q_OBJECT

public:
    explicit TestPanel(Panels::LibraryContext& library, QWidget* parent = nullptr)
        : PanelControl(library, parent)
    {
        setObjectName(QStringLiteral("TestPanel"));
        edit = new QLineEdit(this);
    }
    // Dispose runs here because disposeContent still resolves to this class; from the base
    // destructor it no longer would.
    ~TestPanel() override { Dispose(); }

    void Refresh(Parameters* parameters = nullptr) override
    {
        ++refreshes;
        lastRefresh = parameters;
    }

    int creations = 0;
    int disposals = 0;
    int refreshes = 0;
    bool failCreation = false;
    Parameters* lastRefresh = nullptr;
    QLineEdit* edit;

protected:
    void createContent() override
    {
        // Counted before the throw, so a failed creation counts too.
        ++creations;
        if (failCreation)
            throw std::runtime_error("menu file unreadable");
    }
    void disposeContent() override { ++disposals; }
};
