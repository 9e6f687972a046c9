#include "LibraryPictures.h"

#include "Field.h"
#include "Fields.h"
#include "File.h"
#include "OpenRows.h"
#include "Variant.h"

namespace TW3Lib {

bool forEachPicture(TW3Lib::File* file, bool browsing, const QString& keywords,
                    const std::function<bool(qint32 id, const QVariant& name)>& visit)
{
    if (!file)
        return true;
    // The rows are held in memory once opened; the file keeps its session to itself, so the
    // guard deletes them without it.
    OpenRows rows(nullptr, browsing ? file->ListPictures() : file->SearchByKeywords(keywords));
    if (!rows || rows->RecordCount() <= 0)
        return true;
    for (; !rows->isEOF(); rows->MoveNext()) {
        KvADO::Fields* row = rows->Fields();
        const QVariant name = row->Item(QStringLiteral("Name"))->Value();
        if (!visit(Vb::CLng(row->Item(QStringLiteral("ID"))->Value()), name))
            return false;
    }
    return true;
}

} // namespace TW3Lib
