#pragma once

#include "RecipeWizardFrame.h"

#include <QPointer>
#include <array>

class Animation;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace Panels {
class MailSending;
}

// Sends recipes by e-mail in three steps: the format, then recipients, subject and message,
// then the progress of the export and the send. Reads "Parent" with "Recipe" (from the recipe
// editor) or "Recipes" (ids separated by commas); it answers nothing and always ends cancelled.
class frmRecipeEmail : public RecipeWizardFrame
{
    Q_OBJECT

public:
    explicit frmRecipeEmail(QWidget* parent = nullptr);
    ~frmRecipeEmail() override;

    kvcmctl1::FlatButton* helpButton() const { return m_help; }
    kvcmctl1::FlatButton* setupButton() const { return m_setup; }
    kvcmctl1::FlatButton* previousButton() const { return m_previous; }
    kvcmctl1::FlatButton* nextButton() const { return m_next; }
    kvcmctl1::FlatButton* okButton() const { return m_ok; }
    kvcmctl1::FlatButton* cancelButton() const { return m_cancel; }
    QRadioButton* formatOption(int index) const { return m_formats.at(index); }
    QComboBox* toBox() const { return m_to; }
    QLineEdit* subjectBox() const { return m_subject; }
    QPlainTextEdit* messageBox() const { return m_message; }
    QPlainTextEdit* progressBox() const { return m_progress; }
    // The ids to send, as the export takes them.
    QString recipeList() const { return m_recipeList; }

    // Exports the recipes into a private folder and sends them; the window stays open.
    void send();

protected:
    void readInputs() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFormatStep();
    void buildMessageStep();
    void buildProgressStep();
    void fillRecipients();
    bool readRecipes();
    void showFormatStep();
    void showMessageStep();
    void updateOkButton();
    bool mailIsSetUp();
    bool exportAndSend(const QString& folder);
    QObject* makeExport(const QString& folder);
    void startAnimation();
    void stopAnimation();
    void failed(int textId, const QString& detail = QString());
    void showHelp();

    std::array<QRadioButton*, 3> m_formats{};
    QComboBox* m_to = nullptr;
    QLineEdit* m_subject = nullptr;
    QPlainTextEdit* m_message = nullptr;
    Animation* m_animation = nullptr;
    QPlainTextEdit* m_progress = nullptr;
    kvcmctl1::FlatButton* m_help = nullptr;
    kvcmctl1::FlatButton* m_setup = nullptr;
    kvcmctl1::FlatButton* m_previous = nullptr;
    kvcmctl1::FlatButton* m_next = nullptr;
    kvcmctl1::FlatButton* m_ok = nullptr;
    kvcmctl1::FlatButton* m_cancel = nullptr;
    Panels::MailSending* m_mail = nullptr;
    QPointer<QObject> m_caller;
    QString m_recipeList;
    QList<qint32> m_recipeIds;
    bool m_sending = false;
    bool m_closing = false;
    bool m_shown = false;
};
