/*
 * Gives none for null data, data offering no text, or empty text; otherwise the plain text.
 */
#include "platform/ui/PlainTextPaste.h"

namespace dy {

std::optional<QString> pastedText(const QMimeData* data) {
    if (!data || !data->hasText()) return std::nullopt;
    QString text = data->text();
    if (text.isEmpty()) return std::nullopt;
    return text;
}

} // namespace dy
