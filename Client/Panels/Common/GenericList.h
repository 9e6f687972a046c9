#pragma once

#include "SidePane.h"

#include <QPointer>
#include <memory>

class QLabel;
class vbalGrid;

namespace TW3Lib {
class Search;
}

// The help pane's list: a one-column copy of the lines of another panel's grid, or a recipe
// line's quantity in every unit its unit converts to in the user's measure system (choosing a
// row converts the line), or nothing.
class GenericList : public Panels::SidePane
{
    Q_OBJECT

public:
    explicit GenericList(QWidget* parent = nullptr);
    ~GenericList() override;

    vbalGrid* grid() const { return m_grdList; }

    // A grid, a recipe line or nothing; any other object leaves the list as it is.
    Q_INVOKABLE void Refresh(QObject* Source);

protected:
    void createContent() override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString sourceType() const;
    void copyGrid(vbalGrid* source);
    void showGridColumn();
    void startConversions();
    void conversionsStarted();
    void conversionFound(qint32 position);
    void conversionChosen(int row);
    void layOut();

    vbalGrid* m_grdList;
    QLabel* m_lblTitle;
    QPointer<QObject> m_source;
    bool m_sourceChanged = false;
    std::unique_ptr<TW3Lib::Search> m_units;
};
