#pragma once

#include "CommonDialogFrame.h"

#include <memory>

class QComboBox;
class QLabel;

namespace kvcmctl1 {
class FlatButton;
class FlatControl;
class Hyperlink;
} // namespace kvcmctl1

// Database maintenance: compacts the open user database with the two shared reference
// databases, or compacts them again with another sort order (locale), then opens the user
// database again. It has no Cancel: the dialog ends "cancelled" unless its last compaction
// in this showing succeeded, so the caller knows whether anything was rebuilt.
class frmOptionsDatabase : public CommonDialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    // The database's sort orders offered, in the user-interface folder.
    static constexpr const char* kLocaleFile = "locales.dat";

    explicit frmOptionsDatabase(QWidget* parent = nullptr);
    ~frmOptionsDatabase() override;

    bool IsCacheable() const { return false; }

    kvcmctl1::FlatButton* compactButton() const { return m_compact; }
    kvcmctl1::FlatButton* backupButton() const { return m_backup; }
    kvcmctl1::FlatButton* changeLocaleButton() const { return m_changeLocale; }
    QComboBox* localeList() const { return m_locales; }
    QLabel* localeInfo() const { return m_localeInfo; }
    kvcmctl1::Hyperlink* link(int which) const { return which == 0 ? m_q1008 : m_q1009; }
    bool rebuilt() const { return m_rebuilt; }

    // The locale line of the user's own locale: country and language, each in English and
    // in its own language.
    static QString countryName(const QLocale& locale);
    static QString languageName(const QLocale& locale);

protected:
    void readInputs() override;
    void done(int result) override;

private:
    void layOutCompaction();
    void layOutLocale();
    void readLocales(const QString& file, int current);
    void compact();
    void changeLocale();
    bool compactWith(int locale, QString& firstCopy, QString& secondCopy);
    void openAgain();
    void showFailure(const QString& firstCopy, const QString& secondCopy);
    void showInformation(const QString& text);
    void startBackupWizard();
    void openLink(kvcmctl1::Hyperlink* link);
    QString text(int id) const;

    kvcmctl1::FlatButton* m_compact;
    kvcmctl1::Hyperlink* m_q1008;
    kvcmctl1::Hyperlink* m_q1009;
    kvcmctl1::FlatButton* m_backup;
    QLabel* m_localeInfo;
    QComboBox* m_locales;
    kvcmctl1::FlatButton* m_changeLocale;
    QString m_databasePath;
    bool m_rebuilt = false;
    std::unique_ptr<kvcmctl1::FlatControl> m_flatLook;
};
