#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QMimeData;
class QTemporaryDir;
class QWidget;
class ScrollBox;
namespace kvcmctl1 {
class Hyperlink;
}
namespace Panels {
class PanelControl;
}

// The recipe's picture: a picture file chosen, scanned or dropped into the box, saved as a
// bitmap, removed, opened in the desktop's viewer, and the menu of the picture link. What the
// box shows goes to the recipe when the panel saves. The recipe editor and the scanned recipe
// panel each hold one, with the keys of their own picture menu.
class RecipePicture : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        ScrollBox* box = nullptr;
        // The hint shown over an empty box.
        QLabel* hint = nullptr;
        kvcmctl1::Hyperlink* link = nullptr;
        // The section pane that holds the link, for placing its menu.
        QWidget* pane = nullptr;
    };

    // What the picture reaches of its panel.
    struct Owner
    {
        Panels::PanelControl* panel = nullptr;
        // The picture menu's key; its entries are the key, "_" and the command.
        QString menu;
        std::function<void()> markChanged;
        // Keeps the folder a picture was written to for the next dialog.
        std::function<void(const QString&)> keepFolder;
    };

    RecipePicture(Owner owner, const Controls& controls);
    ~RecipePicture() override;

    // Runs a picture menu key; false for any other key.
    bool run(const QString& key);
    void showMenu();
    void choose();
    // A page from the scanner replaces the picture only; its file reference stays.
    void scan();
    // Only a picture is taken, also when its file comes with it; files alone are not.
    void takeDropped(const QMimeData* data);
    // Save writes a bitmap named after the picture in the user's pictures folder; Save As asks
    // for the name first.
    void save(bool ask);
    void remove();
    void open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    QString key(const char* command) const;
    // Before a file that is not the picture's own is replaced, the user is asked.
    bool mayWrite(const QString& target) const;

    Owner m_owner;
    Controls m_controls;
    // Copies handed to the desktop's viewer, in a private folder that goes with the panel.
    std::unique_ptr<QTemporaryDir> m_copies;
    int m_copyCount = 0;
    int m_unfocusedUnderline = 0;
};
