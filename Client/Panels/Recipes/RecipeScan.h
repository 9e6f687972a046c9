#pragma once

#include "RecipeSimple.h"

#include <memory>

class RecipePicture;

// The scanned recipe panel: the simple recipe panel's fields on a details page, beside a
// picture page that shows the recipe's page, scanned, opened from a file or dropped. The
// recipe keeps only a reference to the picture's file: a scanned or dropped picture stays
// with it once Save As wrote it to a file.
class RecipeScan : public RecipeSimple
{
    Q_OBJECT

public:
    explicit RecipeScan(QWidget* parent = nullptr);
    ~RecipeScan() override;

    RecipePicture& picture() const { return *m_picture; }
    // The task item's tag names the page it shows next: "Details" or "Picture".
    void ShowSection(ExplorerBarItem& item);
    // The picture link takes the title link's colours with the scheme.
    Q_INVOKABLE void Redraw() override;

protected:
    void declareCommands(Panels::ListCommands& commands) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void addLeadingTasks(ExplorerBar& common) override;
    bool startLoading() override;
    bool runOwnTask(ExplorerBarItem& item) override;
    void recipeShown() override;
    void loadPictureSettings() override;
    void savePictureSettings() override;

private:
    void retrieveStarted(qint32 kind);
    void retrieveEnded(qint32 kind);

    std::unique_ptr<RecipePicture> m_picture;
};
