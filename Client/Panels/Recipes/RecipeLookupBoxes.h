#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QComboBox;
class QKeyEvent;
class QLabel;
namespace kvcmctl1 {
class FlatButton;
}
namespace Panels {
class PanelControl;
}

// The recipe's lookup boxes (category, glass, cuisine, meal type, course, wine): typing
// completes the text to an entry, each box's Remove button follows its choice, the glass box
// shows the chosen glass, and a name the list lacks is added through the kind's add dialog
// once the user leaves the box.
class RecipeLookupBoxes : public QObject
{
    Q_OBJECT

public:
    struct Box
    {
        QComboBox* list = nullptr;
        kvcmctl1::FlatButton* remove = nullptr;
    };

    // `glass` shows the picture of the glass chosen in the glass box (may be none).
    RecipeLookupBoxes(Panels::PanelControl& panel, const QList<Box>& boxes, QLabel* glass);

    bool isLookup(const QComboBox* box) const;
    // A backspace or a dot stops the completion until another character is typed.
    void keyPressed(const QKeyEvent& key);
    // Checks the box's text once the focus has moved on; the add dialog is modal.
    void left(QComboBox* box);

private:
    void connectBox(const Box& box);
    void complete(QComboBox* combo);
    void deselectKeepingText(QComboBox* combo);
    void chosen(QComboBox* combo);
    bool validate(QComboBox* combo);
    qint32 addRecord(QComboBox* combo, const QString& typed);
    qint32 addEntry(QComboBox* combo, QObject* record);

    Panels::PanelControl& m_panel;
    QList<Box> m_boxes;
    QLabel* m_glass;
    bool m_skipAutoComplete = false;
    bool m_inValidation = false;
};
