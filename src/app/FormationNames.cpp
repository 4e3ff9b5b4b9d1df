#include "app/FormationNames.h"

#include "app/AppDatabaseSchema.h"

namespace dy {

QString formationPrefix(std::int32_t fieldtype) {
    const QStringList& prefixes = formationPitchPrefixes();
    return fieldtype >= 0 && fieldtype < prefixes.size() ? prefixes[fieldtype] : QString();
}

} // namespace dy
