#pragma once

#include "DialogWindow.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <memory>
#include <vector>

class Animation;
class QComboBox;
class QLabel;

namespace kvcmctl1 {
class FlatButton;
} // namespace kvcmctl1

namespace Panels {

// The frame of the libraries' step-by-step windows: a title with a description and an icon on
// top, step panels lying at one place below it (the current one in front), and a bar of flat
// buttons at the bottom. The close box counts as Cancel while the window's Cancel is enabled.
class WizardFrame : public DialogWindow
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    static constexpr QSize kDefaultSize{492, 372};
    // The height of the title band above the steps and of the button bar below them.
    static constexpr int kTitleBand = 64;
    static constexpr int kButtonBar = 46;

    WizardFrame(LibraryContext& library, int steps, QSize size = kDefaultSize,
                QWidget* parent = nullptr);
    ~WizardFrame() override;

    bool IsCacheable() const { return false; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* descriptionLabel() const { return m_description; }
    QWidget* stepPanel(int step) const { return m_steps.at(step); }
    int currentStep() const { return m_current; }
    // Where the step panels lie.
    QRect stepArea() const;

protected:
    // A flat button of the bar, `slot` counted from the left edge, or from the right one
    // when negative (-1 is the rightmost).
    kvcmctl1::FlatButton* addButton(const char* name, int textId, int slot);
    // The bar of the search wizards: Help at the left; Back, Next, Finish and Cancel at the
    // right. In that array order: Help, Cancel, Back, Next, Finish. Cancel decides whether the
    // close box may close the window.
    std::array<kvcmctl1::FlatButton*, 5> addSearchButtons();
    // The window's own help file while it is open: `prefix` + the client language's last two
    // letters + ".chm". The library's help file comes back when the window goes.
    void useOwnHelpFile(const QString& prefix);
    // The first activation: the window in the middle of the screen, and every key of the
    // window and its controls through its event filter.
    void centreAndWatchKeys();
    // Opens the help topic of the context id in the library's current help file.
    void showHelp(int contextId);
    // Plays the searching clip while a search runs; true when it plays.
    bool playSearchClip(Animation* animation);
    // Brings the step's panel to the front; the others are hidden and disabled.
    void showStepPanel(int step);
    void setTitles(int titleId, int descriptionId);
    void showIcon(int iconId);
    void centre();
    // The button whose state decides whether the close box may close the window.
    void setCancelButton(kvcmctl1::FlatButton* button) { m_cancelButton = button; }
    // Translated text, empty without a Helper.
    QString text(int id) const;

    void closeEvent(QCloseEvent* event) override;

private:
    QSize m_size;
    QLabel* m_title;
    QLabel* m_description;
    QLabel* m_icon;
    QList<QWidget*> m_steps;
    kvcmctl1::FlatButton* m_cancelButton = nullptr;
    int m_current = 0;
    bool m_ownHelpFile = false;
    QString m_savedHelpFile;
};

} // namespace Panels
