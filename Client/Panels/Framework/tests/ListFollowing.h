#pragma once
// For the panel libraries' tests of their list panels: a list that opened on stored rows
// follows what other record objects of the business library store, rename and delete.

#include "ListPanel.h"
#include "ListPanelRows.h"
#include "ResultsModel.h"

#include <Application.h>
#include <Record.h>
#include <twEnums.h>

#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace ListFollowing {

// One list panel of a library, a row of the table.
struct Case
{
    const char* list; // named in the failures
    int itemType;     // the twItemType of its records
    // Stores a new record of the list's kind under that name, as another window does; its id.
    std::function<qint32(const QString& name)> store;
    // The panel, bound, created and refreshed, with its rows read.
    std::function<Panels::ListPanel*()> open;
    // The result field that holds a row's name.
    QString nameField = QStringLiteral("Name");
};

inline QStringList names(const Panels::ListPanel& list, const QString& field)
{
    return ListPanelRows::values(*list.model(), field);
}

// The names as one line, for a failure to show.
inline std::string shown(const Panels::ListPanel& list, const QString& field)
{
    return names(list, field).join(QLatin1Char('|')).toStdString();
}

// Loads the stored record, lets `change` act on it and stores what it did through `member`
// ("Save", "Delete"), as another window holding its own record object would.
inline void changeStored(TW3Lib::Application& application, const Case& listed, qint32 id,
                         const std::function<void(TW3Lib::Record&)>& change, const char* member)
{
    std::unique_ptr<QObject> loaded(application.GetItem(listed.itemType, id));
    auto* record = qobject_cast<TW3Lib::Record*>(loaded.get());
    ASSERT_NE(record, nullptr) << listed.list << " record " << id;
    change(*record);
    qint32 status = -1;
    ASSERT_TRUE(QMetaObject::invokeMethod(record, member, Q_RETURN_ARG(qint32, status)));
    EXPECT_EQ(status, TW3Lib::twRecordSuccess) << listed.list << ' ' << member;
}

// Opens the list on two stored rows, chooses the first, and elsewhere renames it (to the end of
// the order), stores a third and deletes the second: the list shows each change at once in its
// order, as a list read afresh shows them, without reading its rows again, and the chosen row
// stays chosen through the changes of other rows.
inline void followsChangesMadeElsewhere(TW3Lib::Application& application, const Case& listed)
{
    SCOPED_TRACE(listed.list);
    const qint32 renamed = listed.store(QStringLiteral("Aaron's first"));
    const qint32 deleted = listed.store(QStringLiteral("Abbot's second"));
    QPointer<Panels::ListPanel> list = listed.open();
    ASSERT_TRUE(list);
    const QString& field = listed.nameField;
    ASSERT_TRUE(names(*list, field).contains(QStringLiteral("Abbot's second")))
        << shown(*list, field);
    ASSERT_TRUE(list->selectId(renamed));
    QSignalSpy resets(list->model(), &QAbstractItemModel::modelReset);

    changeStored(
        application, listed, renamed,
        [](TW3Lib::Record& record) { record.setName(QStringLiteral("Zyzzyva's first")); }, "Save");
    ASSERT_TRUE(list);
    EXPECT_TRUE(names(*list, field).contains(QStringLiteral("Zyzzyva's first")));
    EXPECT_FALSE(names(*list, field).contains(QStringLiteral("Aaron's first")));
    EXPECT_EQ(list->selectedId(), renamed);

    const qint32 added = listed.store(QStringLiteral("Abacus third"));
    ASSERT_TRUE(list);
    EXPECT_GE(list->model()->rowOfId(added), 0);
    const qint32 chosen = list->selectedId();

    changeStored(
        application, listed, deleted, [](TW3Lib::Record&) {}, "Delete");
    ASSERT_TRUE(list);
    EXPECT_LT(list->model()->rowOfId(deleted), 0);
    EXPECT_EQ(list->selectedId(), chosen);
    EXPECT_EQ(resets.count(), 0) << "the rows were read again";

    QPointer<Panels::ListPanel> fresh = listed.open();
    ASSERT_TRUE(fresh && list);
    EXPECT_EQ(shown(*list, field), shown(*fresh, field));
}

} // namespace ListFollowing
