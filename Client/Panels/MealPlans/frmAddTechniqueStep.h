#pragma once

#include "DialogFrame.h"

#include <QPointer>

class QLabel;
class QPlainTextEdit;
class vbalGrid;
namespace TW3Lib {
class Technique;
class TechniqueItem;
} // namespace TW3Lib

// One step of a technique, on two pages: its text, and the media files (pictures, videos,
// sounds) that show it. It works on the objects it is handed: in add mode OK appends the new
// step to the technique's steps, in edit mode it rewrites the step given as "Text"; OK answers
// the step as "Text". Saving the technique stays with the caller.
class frmAddTechniqueStep : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmAddTechniqueStep(QWidget* parent = nullptr);

    QPlainTextEdit* textBox() const { return m_txtNotes; }
    vbalGrid* linksGrid() const { return m_grdLinks; }
    kvcmctl1::FlatButton* nextButton() const { return m_cmdNext; }
    kvcmctl1::FlatButton* previousButton() const { return m_cmdPrevious; }
    kvcmctl1::FlatButton* addLinkButton() const { return m_cmdAdd; }
    kvcmctl1::FlatButton* removeLinkButton() const { return m_cmdRemove; }
    kvcmctl1::FlatButton* removeAllLinksButton() const { return m_cmdRemoveAll; }
    // Appends a media file as the Add button does with the file chosen; a file that does not
    // exist is passed over.
    void addLink(const QString& path);

protected:
    void readInputs() override;
    void storeValues() override;
    void activated() override;

private:
    void buildPages();
    void showDetailsPage();
    void showLinksPage();
    void chooseLink();
    void removeSelectedLinks();
    void removeAllLinks();
    void evaluateButtons();
    static QString mediaFilter(const std::function<QString(qint32)>& text);

    QLabel* m_lblTitle;
    QLabel* m_lblTitleDesc;
    QWidget* m_pbxDetails;
    QPlainTextEdit* m_txtNotes;
    QWidget* m_pbxLinks;
    vbalGrid* m_grdLinks;
    kvcmctl1::FlatButton* m_cmdAdd;
    kvcmctl1::FlatButton* m_cmdRemove;
    kvcmctl1::FlatButton* m_cmdRemoveAll;
    kvcmctl1::FlatButton* m_cmdPrevious;
    kvcmctl1::FlatButton* m_cmdNext;
    QPointer<TW3Lib::Technique> m_technique;
    QPointer<TW3Lib::TechniqueItem> m_step;
    QString m_startFolder;
};
