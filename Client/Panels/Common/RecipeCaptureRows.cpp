// How the capture pane takes what was copied, converts its letter case and hands a row back.
#include "RecipeCapture.h"

#include "CustomClipboard.h"
#include "LibraryContext.h"

#include <Application.h>
#include <LifeGuard.h>
#include <Options.h>
#include <Recipe.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

// Text rows and picture rows share this column. Its item data tells them apart: 0 for a text,
// otherwise the picture's number in `m_pictures`.
const QString kItemColumn = QStringLiteral("Item");
const QString kCaseColumn = QStringLiteral("Case");
constexpr int kTextRowFormat = 262160;    // word break, word ellipsis
constexpr int kPictureRowFormat = 262176; // single line, word ellipsis
constexpr QSize kThumbnail(61, 46);
constexpr qint32 kCaseOriginal = 4;

bool isTextFormat(qint32 id)
{
    return id == CustomClipboard::kText || id == CustomClipboard::kDisplayText ||
           id == CustomClipboard::kOemText || id == CustomClipboard::kUnicodeText;
}

} // namespace

// Read afresh on each call, so switching the option takes effect with the next copy. Without an
// import engine the answer is false and copies become plain rows.
bool RecipeCapture::liveCapture() const
{
    TW3Lib::Application* application = library().application();
    return m_import && application && application->Options()->CaptureLive();
}

// `m_busy` is set while CaptureWholeRecipe runs, so a clipboard change that arrives during its
// questions or its parsing is dropped, not captured inside the first one.
void RecipeCapture::ClipboardChanged()
{
    // Copies made while another page shows are not the cook's capture.
    if (m_busy || !m_clipboard || m_grid->ColumnCount() == 0 || !isVisible())
        return;
    const qint64 window = reinterpret_cast<qint64>(this);
    const qint32 count = m_clipboard->GetCurrentFormats(window);
    if (!m_clipboard->ClipboardOpen(window))
        return;
    // One copy can offer the same text in several formats. With live capture on, "Soup" as kText
    // is remembered here, and "Soup" as kUnicodeText is then passed over, so the cook is not asked
    // twice.
    QString offered;
    for (qint32 index = 1; index <= count; ++index) {
        const qint32 format = m_clipboard->GetCurrentFormatID(index);
        if (isTextFormat(format)) {
            QString text;
            if (m_clipboard->GetTextData(format, text))
                captureText(text.trimmed(), offered);
        } else if (format == CustomClipboard::kBitmap) {
            // The picture is read through Qt's clipboard; `m_clipboard` only tells that a bitmap
            // is there.
            if (QClipboard* clipboard = QGuiApplication::clipboard())
                capturePicture(clipboard->image());
        }
    }
    m_clipboard->ClipboardClose();
    showEmptyState();
}

// One text of the change; `offered` is the text live capture saw during this change.
bool RecipeCapture::captureText(const QString& text, QString& offered)
{
    if (text.isEmpty() || text == offered)
        return false;
    if (liveCapture()) {
        offered = text;
        // Only a recipe that was made ends the matter. After a refusal or a failed parse the text
        // still becomes an ordinary row below.
        if (CaptureWholeRecipe(text))
            return false;
    } else {
        offered.clear();
    }
    // Letter case is ignored because ConvertCase may have changed the row since: "Soup" copied
    // again matches a row that now reads "SOUP". Hidden rows do not count, so a text found only in
    // one of them is added anew.
    const QString lower = text.toLower();
    for (int row = 1; row <= m_grid->Rows(); ++row)
        if (m_grid->RowVisible(row) && pictureIndex(row) == 0 && rowText(row).toLower() == lower)
            return false;
    insertTextRow(text);
    return true;
}

void RecipeCapture::insertTextRow(const QString& text)
{
    m_grid->setRedraw(false);
    const int row = m_grid->AddRow(m_grid->Rows() > 0 ? 1 : 0);
    m_grid->CellDetails(row, kItemColumn, text, kTextRowFormat);
    m_grid->setCellItemData(row, kItemColumn, 0);
    // Works on row 1, so it relies on the new row having been put at the top.
    ConvertCase(1, false);
    m_grid->setRedraw(true);
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundCapture);
}

// Every picture is a new row: pictures are not compared with earlier ones.
void RecipeCapture::capturePicture(const QImage& image)
{
    if (image.isNull())
        return;
    if (liveCapture() && CaptureWholeRecipe(QVariant::fromValue(image)))
        return;
    // Counted up before use, so the first picture gets 1 and 0 stays free to mean a text row.
    const int n = ++m_lastPicture;
    m_pictures.insert(n, image);
    // The thumbnail is squeezed to 61 by 46 whatever the picture's proportions. PasteRow hands
    // over the full image from `m_pictures`.
    m_thumbnails.insert(n, QPixmap::fromImage(image.scaled(kThumbnail, Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation)));
    m_grid->setRedraw(false);
    const int row = m_grid->AddRow(m_grid->Rows() > 0 ? 1 : 0);
    m_grid->CellDetails(row, kItemColumn, QString(), kPictureRowFormat);
    m_grid->setCellItemData(row, kItemColumn, n);
    m_grid->setRedraw(true);
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundCapture);
}

// Converts one text row, or all of them when `row` is 0 or less. With five rows, 0 gives the range
// 1 to 5 and 3 gives 3 to 3. Picture rows are passed over.
void RecipeCapture::ConvertCase(int row, bool ask)
{
    TW3Lib::Application* application = library().application();
    TW3Lib::Options* options = application ? application->Options() : nullptr;
    // Asked, the cook chooses a case even while captured text keeps its own: the dialog is
    // the only way to choose one.
    if (!options || (!ask && options->CaptureCaseType() == kCaseOriginal))
        return;
    if (ask) {
        OwnParameters()->Clear();
        const Platform::LifeGuard guard(this);
        const bool answered = raiseForm(QStringLiteral("FormChangeCase"));
        // The case type is read again because the dialog may have changed it; choosing to keep the
        // original leaves the rows untouched.
        if (!guard.alive() || !answered || options->CaptureCaseType() == kCaseOriginal)
            return;
    }
    SaveSettings();
    // The menu's check mark governs only the automatic conversion of new text; a case chosen in
    // the dialog is applied regardless.
    if (!ask && !checked(QStringLiteral("popRecipeCaptureOptions_Case")))
        return;
    const int first = row <= 0 ? 1 : row;
    const int last = row <= 0 ? m_grid->Rows() : row;
    const qint32 caseType = options->CaptureCaseType();
    m_grid->setRedraw(false);
    for (int each = first; each <= last && each <= m_grid->Rows(); ++each) {
        if (pictureIndex(each) != 0)
            continue;
        m_grid->setCellText(each, kItemColumn, options->ChangeCase(rowText(each), caseType));
        m_grid->setCellItemData(each, kCaseColumn, 1);
    }
    m_grid->setRedraw(true);
}

// Offers the row's picture or text through the Paste signal. The receiver reports back through
// `success`, which stays false when nobody takes the data, and then the row gets no mark.
void RecipeCapture::PasteRow(int row)
{
    if (row <= 0 || row > m_grid->Rows())
        return;
    const int n = pictureIndex(row);
    const QVariant data = n >= 1 ? QVariant(m_pictures.value(n)) : QVariant(rowText(row));
    bool success = false;
    const Platform::LifeGuard guard(this);
    Q_EMIT Paste(data, &success);
    if (!guard.alive())
        return;
    // The row count is checked again because a receiver may have removed rows during the signal.
    if (success && row <= m_grid->Rows())
        setMark(row, Pasted);
    (void)guard.yield();
}
