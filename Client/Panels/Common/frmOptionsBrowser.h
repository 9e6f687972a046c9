#pragma once

#include "CommonDialogFrame.h"

#include <QList>
#include <QStringList>
#include <functional>

class QRadioButton;

namespace kvcmctl1 {
class FlatButton;
}

// The browser settings: whether web addresses followed from the internal pages open inside
// the program or in the desktop's browser, and a button to the desktop's connection settings.
class frmOptionsBrowser : public CommonDialogFrame
{
    Q_OBJECT

public:
    // Starts an installed program by its name, without a shell and without waiting; true
    // when it started.
    using ProgramStarter =
        std::function<bool(const QString& program, const QStringList& arguments)>;

    explicit frmOptionsBrowser(QWidget* parent = nullptr);

    const QList<QRadioButton*>& browseButtons() const { return m_optBrowse; }
    kvcmctl1::FlatButton* settingsButton() const { return m_cmdSettings; }

    // Tests replace the starter so that no desktop program runs; an empty one restores it.
    static void setProgramStarter(ProgramStarter starter);

protected:
    void readInputs() override;
    void storeValues() override;

private:
    void makeConnectionGroup();
    void makeBrowseGroup();
    void openConnectionSettings();

    kvcmctl1::FlatButton* m_cmdSettings = nullptr;
    QList<QRadioButton*> m_optBrowse;
};
