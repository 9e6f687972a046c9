#pragma once

#include "MainRecord.h"

namespace TW3Lib {

// A bar or restaurant menu. A row of the table "barmenus".
class BarMenuItems;

class BarMenu : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::BarMenuItems* Items READ Items STORED false)
    Q_MOC_INCLUDE("BarMenuItems.h")

public:
    explicit BarMenu(QObject* parent = nullptr);

    // Library-internal: true when the row was found.
    bool Load(qint32 ID);
    int Class() const override { return twBarMenu; }
    // The lines, made on first use and loaded for a stored menu; saved with the menu.
    TW3Lib::BarMenuItems* Items();

protected:
    QString tableName() const override { return QStringLiteral("barmenus"); }
    QString listView() const override { return QStringLiteral("search_barmenus"); }
    bool validate() override;

private:
    TW3Lib::BarMenuItems* m_items = nullptr;
};

} // namespace TW3Lib
