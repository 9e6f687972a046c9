#pragma once

#include "basPanels.h"

#include <Swallowed.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QPlainTextEdit>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace Panels {

// The fields of a details panel, declared once each: the control, how the record's value is
// shown in it (fill), how it goes back (write), an optional check before anything is written,
// and the change mark the control keeps ("DataChanged"). A section is a list of these
// declarations instead of a pair of mirrored fill and write functions.
template <class Record> class DetailsFields
{
public:
    using Fill = std::function<void(Record&)>;
    using Write = std::function<void(Record&)>;
    // A text id to tell the user when the field cannot be written; 0 when it can.
    using Check = std::function<qint32()>;

    struct Field
    {
        QWidget* control = nullptr;
        Fill fill;
        Write write;
        Check check;
    };

    // A field of any kind; `write` may be empty for a field that only shows.
    Field& add(QWidget* control, Fill fill, Write write, Check check = {})
    {
        basPanels::TrackDataChanged(control);
        m_fields.push_back({control, std::move(fill), std::move(write), std::move(check)});
        return m_fields.back();
    }

    // A text box; the text goes back without surrounding blanks.
    template <class Get, class Set> Field& text(QLineEdit* box, Get get, Set set)
    {
        return add(
            box, [box, get](Record& record) { box->setText(std::invoke(get, record)); },
            [box, set](Record& record) { std::invoke(set, record, box->text().trimmed()); });
    }

    // A text area; the text goes back without surrounding blanks.
    template <class Get, class Set> Field& notes(QPlainTextEdit* area, Get get, Set set)
    {
        return add(
            area, [area, get](Record& record) { area->setPlainText(std::invoke(get, record)); },
            [area, set](Record& record) {
                std::invoke(set, record, area->toPlainText().trimmed());
            });
    }

    template <class Get, class Set> Field& flag(QCheckBox* box, Get get, Set set)
    {
        return add(
            box, [box, get](Record& record) { box->setChecked(std::invoke(get, record)); },
            [box, set](Record& record) { std::invoke(set, record, box->isChecked()); });
    }

    // A list whose entries carry record ids: the entry of the record's id is chosen (none for
    // an id below 1), and the chosen entry's id goes back (0 for none).
    template <class Get, class Set> Field& choice(QComboBox* list, Get get, Set set)
    {
        return add(
            list,
            [list, get](Record& record) {
                const qint32 id = std::invoke(get, record);
                list->setCurrentIndex(id > 0 ? list->findData(id) : -1);
            },
            [list, set](Record& record) { std::invoke(set, record, chosenId(list)); });
    }

    // A list of fixed entries whose item data is the value (0 may be an entry of its own): the
    // entry of the record's value is chosen (none when no entry has it), and the chosen
    // entry's value goes back; without a choice the record keeps its value.
    template <class Get, class Set> Field& entry(QComboBox* list, Get get, Set set)
    {
        return add(
            list,
            [list, get](Record& record) {
                list->setCurrentIndex(list->findData(int(std::invoke(get, record))));
            },
            [list, set](Record& record) {
                if (list->currentIndex() >= 0)
                    std::invoke(set, record, list->currentData().toInt());
            });
    }

    // A number in the user's form, shown shortest; a blank or other text leaves the record's
    // value as it was.
    template <class Get, class Set> Field& number(QLineEdit* box, Get get, Set set)
    {
        return add(
            box,
            [box, get](Record& record) {
                box->setText(QLocale().toString(double(std::invoke(get, record)), 'g',
                                                QLocale::FloatingPointShortest));
            },
            [box, set](Record& record) {
                bool ok = false;
                const double value = QLocale().toDouble(box->text().trimmed(), &ok);
                if (ok)
                    std::invoke(set, record, value);
            });
    }

    // Shows the record in every field; a field whose record value cannot be read keeps what
    // it showed, and the others still fill.
    void fill(Record& record) const
    {
        for (const Field& field : m_fields)
            Platform::guardLoadStep("details field", "the field keeps what it showed",
                                    [&] { field.fill(record); });
    }

    // The text id of the first field that cannot be written, 0 when all can.
    qint32 check() const
    {
        for (const Field& field : m_fields) {
            if (const qint32 refusal = field.check ? field.check() : 0)
                return refusal;
        }
        return 0;
    }

    // Writes every field back in the order declared; an error a record raises passes up.
    void write(Record& record) const
    {
        for (const Field& field : m_fields) {
            if (field.write)
                field.write(record);
        }
    }

    bool changed() const { return basPanels::IsDataChanged(controls()); }

    void resetChanged() const { basPanels::ResetDataChanged(controls()); }

    QList<QObject*> controls() const
    {
        QList<QObject*> all;
        for (const Field& field : m_fields)
            all.append(field.control);
        return all;
    }

    static qint32 chosenId(const QComboBox* list)
    {
        return list->currentIndex() >= 0 ? list->currentData().toInt() : 0;
    }

private:
    std::vector<Field> m_fields;
};

} // namespace Panels
