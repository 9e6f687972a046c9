/*
 * Edits the automatic backup options for two targets, a hard disk folder and a disc recorder. The
 * constructor builds the controls; readInputs looks for the recording component, fills both halves
 * from the program options and sets what is enabled. The result of that search, m_discAvailable,
 * governs the disc half: while it is false the half is unticked and disabled, and storeValues
 * passes over its settings. The component object is kept from detectRecorders until the destructor
 * closes and deletes it.
 */
#include "frmOptionsBackup.h"

#include "Cmn.h"
#include "Component.h"
#include "FlatButton.h"
#include "FlatControl.h"
#include "Helper.h"
#include "LibraryContext.h"
#include "Options.h"
#include "SettingsControls.h"
#include "Swallowed.h"
#include "Variant.h"
#include "VbControls.h"
#include "basSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

namespace {

const QLatin1String kBackupSource("frmOptionsBackup");
constexpr int kBackupCaption = 14014;
constexpr int kBackupHelpContext = 1227;
constexpr int kBrowseTitle = 14073;
constexpr int kBackupWidth = 380;
constexpr int kBackupHeight = 300;

// The number of days as a 16-bit whole number; a decimal number is rounded.
qint16 daysOf(const QString& text)
{
    // The text is read by the default locale, which decides the decimal sign. Empty or non-numeric
    // text leaves ok false and ends in the throw. In the usual rounding mode halves go to the even
    // neighbour: 2.5 gives 2, 3.5 gives 4. The range is checked after rounding, so 32767.4 passes
    // as 32767 while 32767.5 becomes 32768 and throws.
    bool ok = false;
    const double days = QLocale().toDouble(text.trimmed(), &ok);
    const double rounded = std::nearbyint(days);
    if (!ok || rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max())
        throw std::invalid_argument("days are no 16-bit number");
    return static_cast<qint16>(rounded);
}

} // namespace

frmOptionsBackup::frmOptionsBackup(QWidget* parent) : CommonDialogFrame(kBackupHelpContext, parent)
{
    VbControls::setTag(this, QString::number(kBackupCaption));
    // The frame keeps 8 pixels free on either side and ends at 6 + 256 = 262, which leaves 38
    // pixels below it for the buttons.
    QGroupBox* frame = SettingsControls::makeFrame(
        this, "fraBackup", kBackupCaption, QRect(8, 6, kBackupWidth - 16, kBackupHeight - 44));
    SettingsControls::makeText(frame, "lblTitle", 14015, QRect(12, 18, 340, 32));
    layOutHardDisk(frame);
    layOutDisc(frame);
    SettingsControls::placeFrameButtons(*this, kBackupWidth, kBackupHeight);
    fixSize(kBackupWidth, kBackupHeight);
}

frmOptionsBackup::~frmOptionsBackup()
{
    closeBurner();
}

void frmOptionsBackup::layOutHardDisk(QWidget* frame)
{
    m_hardDisk = SettingsControls::make<QCheckBox>(frame, "chkHD", 14016, QRect(12, 54, 340, 20));
    m_hardDiskLabel = SettingsControls::make<QLabel>(frame, "lblHD", 14017, QRect(32, 78, 60, 21));
    m_hardDiskPath =
        SettingsControls::make<QLineEdit>(frame, "txtHDPath", 0, QRect(94, 78, 176, 21));
    // Fits the box above, which starts unticked; applyHardDiskEnabling takes over once the options
    // are read.
    m_hardDiskPath->setEnabled(false);
    m_browse = SettingsControls::make<kvcmctl1::FlatButton>(frame, "cmdBrowse", 14018,
                                                            QRect(276, 78, 77, 21));
    m_hardDiskPrompt =
        SettingsControls::make<QCheckBox>(frame, "chkHDPrompt", 14019, QRect(32, 102, 320, 20));
    m_hardDiskCompress =
        SettingsControls::make<QCheckBox>(frame, "chkHDCompress", 14020, QRect(32, 122, 320, 20));
    // toggled is emitted for setChecked as well as for clicks, so changes made by readInputs pass
    // through the same enabling.
    connect(m_hardDisk, &QCheckBox::toggled, this, &frmOptionsBackup::applyHardDiskEnabling);
    connect(m_browse, &kvcmctl1::FlatButton::Click, this, &frmOptionsBackup::browse);
}

void frmOptionsBackup::layOutDisc(QWidget* frame)
{
    m_disc = SettingsControls::make<QCheckBox>(frame, "chkCD", 14021, QRect(12, 152, 200, 20));
    m_discDays = SettingsControls::make<QLineEdit>(frame, "txtCDDays", 0, QRect(214, 151, 40, 21));
    m_daysLabel = SettingsControls::make<QLabel>(frame, "lblDays", 14022, QRect(260, 153, 90, 18));
    m_recorderLabel = SettingsControls::make<QLabel>(frame, "lblCD", 14074, QRect(32, 178, 80, 21));
    m_recorders = SettingsControls::make<QComboBox>(frame, "cboCDROM", 0, QRect(114, 178, 238, 21));
    // With typing ruled out, the text storeValues saves is one of the listed names, or empty when
    // there are none.
    m_recorders->setEditable(false);
    m_discCompress =
        SettingsControls::make<QCheckBox>(frame, "chkCDCompress", 14020, QRect(32, 204, 320, 20));
    connect(m_disc, &QCheckBox::toggled, this, &frmOptionsBackup::applyDiscEnabling);
}

void frmOptionsBackup::readInputs()
{
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kBackupSource);
    if (options.PerformanceFlatCombos()) {
        m_flatLook = std::make_unique<kvcmctl1::FlatControl>();
        m_flatLook->Attach(m_recorders);
    }
    // Must come before the disc settings are read: it decides m_discAvailable and fills the list
    // chooseRecorder searches.
    detectRecorders();
    m_hardDisk->setChecked(options.BackupEnabled(TW3Lib::twBackupHD));
    m_hardDiskPath->setText(options.BackupPath(TW3Lib::twBackupHD));
    m_hardDiskPrompt->setChecked(options.BackupPrompt(TW3Lib::twBackupHD));
    m_hardDiskCompress->setChecked(options.BackupCompress(TW3Lib::twBackupHD));
    if (m_discAvailable) {
        m_disc->setChecked(options.BackupEnabled(TW3Lib::twBackupCD));
        m_discDays->setText(QString::number(options.BackupDays(TW3Lib::twBackupCD)));
        m_discCompress->setChecked(options.BackupCompress(TW3Lib::twBackupCD));
        chooseRecorder(options.BackupPath(TW3Lib::twBackupCD), options.IsIMAPIBurn());
    }
    // toggled is emitted only on a change. A stored False meets a box that is already unticked and
    // sends nothing, so the enabling is applied directly here, and again for the disc half below.
    applyHardDiskEnabling();
    if (!m_discAvailable) {
        // applyDiscEnabling goes by the tick alone, so unticking disables the rest of the half;
        // disabling the box itself keeps the user from ticking it again.
        m_disc->setChecked(false);
        m_disc->setEnabled(false);
    }
    applyDiscEnabling();
}

// Every failure here only leaves the CD part unavailable.
void frmOptionsBackup::detectRecorders()
{
    try {
        if (!Platform::Component::canCreate(QString::fromLatin1(kDiscBurner)))
            return;
        m_burner = Platform::Component::create(QString::fromLatin1(kDiscBurner), this);
        if (!m_burner)
            return;
        Platform::Component::call(m_burner, QStringLiteral("Open"));
        listRecorders();
        // Set last, so that the component counts as available only after it was created, opened
        // and listed without an exception. A list that turns out empty still counts.
        m_discAvailable = true;
    } catch (const std::exception&) {
        // The failure can come halfway through the list, so names already added are removed. An
        // object already created stays in m_burner for closeBurner.
        m_recorders->clear();
    }
}

void frmOptionsBackup::listRecorders()
{
    if (basSettings::ProgramOptions(library(), kBackupSource).IsIMAPIBurn()) {
        QObject* recorders =
            Platform::Component::property(m_burner, QStringLiteral("Recorders")).value<QObject*>();
        const int count =
            recorders ? Vb::CLng(Platform::Component::property(recorders, QStringLiteral("Count")))
                      : 0;
        // The collection is numbered from 1, and a null collection was counted as 0 above, so the
        // loop is then passed over.
        for (int number = 1; number <= count; ++number) {
            QObject* recorder =
                Platform::Component::call(recorders, QStringLiteral("Item"), {number})
                    .value<QObject*>();
            const QString vendor =
                Vb::CStr(Platform::Component::property(recorder, QStringLiteral("Vendor")));
            const QString product =
                Vb::CStr(Platform::Component::property(recorder, QStringLiteral("Product")));
            // This text is also what storeValues saves and chooseRecorder looks up; a change to
            // its form would keep stored choices from being found. The item's number goes along as
            // its data.
            m_recorders->addItem(vendor + QLatin1Char(' ') + product, number);
        }
        return;
    }
    // In this mode the list gets one entry at most, the default writer, and stays empty when none
    // is present.
    QObject* writer =
        Platform::Component::property(m_burner, QStringLiteral("DefaultWriter")).value<QObject*>();
    if (writer && Vb::CBool(Platform::Component::property(writer, QStringLiteral("IsPresent"))))
        m_recorders->addItem(
            Vb::CStr(Platform::Component::property(writer, QStringLiteral("Name"))));
}

void frmOptionsBackup::chooseRecorder(const QString& stored, bool byName)
{
    if (m_recorders->count() == 0)
        return;
    // MatchFixedString ignores case. When byName is false or the stored name is not listed, the
    // first entry is chosen, and storeValues then saves that one in place of the stored name.
    const int found = byName ? m_recorders->findText(stored, Qt::MatchFixedString) : -1;
    m_recorders->setCurrentIndex(found >= 0 ? found : 0);
}

void frmOptionsBackup::browse()
{
    const auto browseFolder = [&] {
        kvcmnfnc::Cmn cmn;
        Resource::Helper* helper = library().helper();
        const QString folder =
            cmn.BrowseFolders(helper ? helper->Translate(kBrowseTitle) : QString(),
                              QVariant::fromValue<QObject*>(this));
        // An empty result leaves the box as it was. A chosen folder goes into the box only; the
        // options get it in storeValues.
        if (!folder.isEmpty())
            m_hardDiskPath->setText(folder);
    };
    Platform::guardCommand("browse for a backup folder", "the folder box keeps its text",
                           browseFolder);
}

void frmOptionsBackup::applyHardDiskEnabling()
{
    // The tick box itself is not in the list; otherwise unticking it would disable it and it could
    // not be ticked again.
    SettingsControls::enableAll(
        {m_hardDiskLabel, m_hardDiskPath, m_browse, m_hardDiskPrompt, m_hardDiskCompress},
        m_hardDisk->isChecked());
}

void frmOptionsBackup::applyDiscEnabling()
{
    SettingsControls::enableAll(
        {m_recorderLabel, m_discDays, m_daysLabel, m_recorders, m_discCompress},
        m_disc->isChecked());
}

void frmOptionsBackup::storeValues()
{
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kBackupSource);
    // The path and the other choices are stored even when the box is unticked, so they are there
    // again when the backup is turned back on.
    options.setBackupEnabled(TW3Lib::twBackupHD, m_hardDisk->isChecked());
    options.setBackupPath(TW3Lib::twBackupHD, m_hardDiskPath->text());
    options.setBackupPrompt(TW3Lib::twBackupHD, m_hardDiskPrompt->isChecked());
    options.setBackupCompress(TW3Lib::twBackupHD, m_hardDiskCompress->isChecked());
    if (!m_discAvailable)
        return; // no disc recording here: the CD settings stay as they are
    options.setBackupEnabled(TW3Lib::twBackupCD, m_disc->isChecked());
    options.setBackupDays(TW3Lib::twBackupCD, daysOf(m_discDays->text()));
    options.setBackupPath(TW3Lib::twBackupCD, m_recorders->currentText());
    options.setBackupCompress(TW3Lib::twBackupCD, m_discCompress->isChecked());
}

void frmOptionsBackup::closeBurner()
{
    // Released while m_recorders, to which it is attached, still exists; the child controls are
    // destroyed later, by the base class.
    m_flatLook.reset();
    // Null when no component was created, and also when the object has been destroyed elsewhere,
    // because a QPointer clears itself.
    if (!m_burner)
        return;
    // Close is called even if Open had failed, since m_burner is set before Open; the guard is
    // there so that the delete below still follows.
    Platform::guardCommand("close the disc recorder", "the recorder object is deleted all the same",
                           [&] { Platform::Component::call(m_burner, QStringLiteral("Close")); });
    delete m_burner;
}
