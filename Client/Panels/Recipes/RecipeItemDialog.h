#pragma once

#include "DialogFrame.h"

#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

namespace kvcmctl1 {
class FlatControl;
}

class Parameters;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class SortedComboBox;

// The frame of the recipe library's item dialogs: the common dialog frame bound to this
// library, never kept for a later show, with the texts that change with the record mode and
// the small helpers their windows share.
class RecipeItemDialog : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    static constexpr int kAddMode = 0;
    static constexpr int kEditMode = 1;
    static constexpr int kAddOkText = 1029;
    static constexpr int kEditOkText = 1037;

    explicit RecipeItemDialog(qint32 helpContextId, QWidget* parent = nullptr);
    ~RecipeItemDialog() override;

    bool IsCacheable() const { return false; }

    // The text with its leading and trailing spaces removed; line breaks stay.
    static QString trimBlanks(const QString& text);

protected:
    // Where the focus goes when the window first shows; later activations, as when a dialog
    // it opened closes, leave the focus where it was.
    virtual void focusFirstControl() {}
    void activated() override;

    // Design places are in twips, 15 to a pixel.
    static QRect twips(int left, int top, int width, int height);
    QLabel* makeLabel(const char* name, int textId, const QRect& place);
    QPlainTextEdit* makeNotesBox(const char* name, const QRect& place);
    // Window caption, heading and OK caption of add and edit mode; other modes keep the texts
    // of the tags.
    void applyModeTexts(QLabel* heading, int addCaption, int addHeading, int editCaption,
                        int editHeading);
    // The flat look of a list box while the flat boxes setting is on; a tip shows the texts
    // when drop-down tips are on as well.
    void attachFlatLook(QWidget* box, int tipTitle = 0, int tipText = 0);
    // A line that names a record chosen in a list, with notes ("<idName>" and "Notes" in the
    // bag): the edited line shown when editing, the first focus (its notes when editing), and
    // the answer, which fails when no record is chosen.
    void loadChosenLine(QComboBox* box, const QString& idName, QPlainTextEdit* notes);
    void focusChosenLine(QWidget* box, QPlainTextEdit* notes);
    void answerChosenLine(const QComboBox* box, const QString& idName, const QPlainTextEdit* notes);

    // A warning box with the text of that id.
    void warn(int textId);

    // The panel that opened the dialog ("Parent" of the bag), which shows other dialogs for it.
    void readParent();
    QObject* parentPanel() const { return m_parent; }
    // A name typed into a lookup box that lists no such record: a new record of the kind is
    // made, the opening panel's dialog of `formName` fills it, and once saved it is listed and
    // selected. The request travels in a bag of its own, so the caller's bag never holds the
    // record. False only when that dialog was cancelled (the box keeps the focus); a failed
    // save shows the text `saveFailedText`.
    bool addLookupRecord(SortedComboBox* box, int itemType, const QString& formName,
                         const std::function<void(Parameters&, QObject*)>& fillRequest,
                         int saveFailedText);

private:
    std::vector<std::unique_ptr<kvcmctl1::FlatControl>> m_flatLooks;
    QPointer<QObject> m_parent;
    bool m_activatedOnce = false;
};
