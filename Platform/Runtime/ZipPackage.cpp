/*
 * Builds the archive in a libzip memory buffer: the parts are registered, closing the archive
 * writes them, and the finished bytes are read back.
 */
#include "ZipPackage.h"

#include <zip.h>

namespace Platform {

QByteArray zipPackage(const QList<QPair<QString, QByteArray>>& parts)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        return {};
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        return {};
    }
    // The archive owns the buffer once opened and drops it on closing; this extra reference keeps
    // the bytes readable until the last zip_source_free().
    zip_source_keep(buffer);
    bool added = true;
    for (const auto& [name, content] : parts) {
        zip_source_t* source =
            zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source,
                                    ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // zip_file_add() takes over the source only when it succeeds.
            zip_source_free(source);
            added = false;
            break;
        }
    }
    QByteArray bytes;
    if (!added || zip_close(archive) != 0) {
        // A failed zip_close() leaves the archive open, so it is discarded here as well.
        zip_discard(archive);
    } else if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(qsizetype(size));
            if (zip_source_read(buffer, bytes.data(), zip_uint64_t(size)) != size)
                bytes.clear();
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return bytes;
}

} // namespace Platform
