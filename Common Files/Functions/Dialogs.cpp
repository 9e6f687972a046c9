#include "Dialogs.h"

#include "Component.h"
#include "FileFilters.h"
#include "Paths.h"
#include "PrinterObject.h"
#include "WindowHandles.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

PANTRIO_COMPONENT("kvcmnfnc.Dialogs", kvcmnfnc::Dialogs);

namespace kvcmnfnc {

namespace {

quint32 colorValue(const QColor& color)
{
    return static_cast<quint32>(color.red()) | static_cast<quint32>(color.green()) << 8 |
           static_cast<quint32>(color.blue()) << 16;
}

QColor colorOf(quint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The file dialog as the object's properties set it up; an empty title or folder leaves the
// dialog's own.
QString runFileDialog(const Dialogs& settings, const QVariant& owner, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(windowOf(owner));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!settings.title().isEmpty())
        dialog.setWindowTitle(settings.title());
    if (!settings.initialDir().isEmpty())
        dialog.setDirectory(Platform::Paths::toInternal(settings.initialDir()));
    const QStringList filters = FileFilters::toNameFilters(settings.filter());
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (mode == QFileDialog::AcceptSave && !settings.fileName().trimmed().isEmpty())
        dialog.selectFile(Platform::Paths::toInternal(settings.fileName().trimmed()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst().trimmed();
}

} // namespace

Dialogs::Dialogs(QObject* parent) : QObject(parent) {}

int Dialogs::ShowColor(const QVariant& hWnd, const QVariant& hInstance)
{
    Q_UNUSED(hInstance);
    // The dialog's custom colours are shared by the whole program: each object brings its own.
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, colorOf(m_customColors[i]));
    QColorDialog dialog(Qt::black, windowOf(hWnd));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    for (int i = 0; i < 16; ++i)
        m_customColors[i] = colorValue(QColorDialog::customColor(i));
    return static_cast<int>(colorValue(dialog.selectedColor()));
}

QString Dialogs::ShowOpen(const QVariant& hWnd, const QVariant& hInstance)
{
    Q_UNUSED(hInstance);
    return runFileDialog(*this, hWnd, QFileDialog::AcceptOpen);
}

QString Dialogs::ShowSave(const QVariant& hWnd, const QVariant& hInstance)
{
    Q_UNUSED(hInstance);
    return runFileDialog(*this, hWnd, QFileDialog::AcceptSave);
}

int Dialogs::ShowPageSetup(const QVariant& hWnd)
{
    QPrinter printer;
    QPageSetupDialog dialog(&printer, windowOf(hWnd));
    return dialog.exec() == QDialog::Accepted ? 0 : -1;
}

QObject* Dialogs::ShowPrinter(const QVariant& hWnd, int PrintFlags)
{
    Q_UNUSED(PrintFlags); // the options of the platform's print dialog have no such flags
    QPrinter printer(QPrinterInfo::defaultPrinter());
    QPrintDialog dialog(&printer, windowOf(hWnd));
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    const QString chosen = printer.printerName().toUpper();
    for (const QPrinterInfo& installed : QPrinterInfo::availablePrinters()) {
        if (installed.printerName().compare(chosen, Qt::CaseInsensitive) == 0)
            return new PrinterObject(installed, printer);
    }
    return nullptr;
}

} // namespace kvcmnfnc
