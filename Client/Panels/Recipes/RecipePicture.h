#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLabel;
class QMimeData;
class QTemporaryDir;
class QWidget;
class RecipeEditing;
class ScrollBox;
namespace kvcmctl1 {
class Hyperlink;
}

// The recipe's picture: a picture file chosen or a picture dropped into the box, saved as a
// bitmap, removed, opened in the desktop's viewer, and the menu of the picture link. What the
// box shows goes to the recipe when the panel saves.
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

    RecipePicture(RecipeEditing& editing, const Controls& controls);
    ~RecipePicture() override;

    // Runs a picture menu key; false for any other key.
    bool run(const QString& key);
    void showMenu();
    void choose();
    // Only a picture is taken; dropped files are not.
    void takeDropped(const QMimeData* data);
    // Save writes a bitmap named after the picture in the user's pictures folder; Save As asks
    // for the name first.
    void save(bool ask);
    void remove();
    void open();

private:
    void connectControls();

    RecipeEditing& m_editing;
    Controls m_controls;
    // Copies handed to the desktop's viewer, in a private folder that goes with the panel.
    std::unique_ptr<QTemporaryDir> m_copies;
    int m_copyCount = 0;
};
