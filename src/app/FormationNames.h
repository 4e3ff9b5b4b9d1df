#pragma once
// The name of a stored formation: the pitch prefix of a pitch type followed by a formation
// key ("fullfield" + "442attack").
#include <QString>
#include <cstdint>

namespace dy {

// "fullfield" for 0 ... "whitebg" for 8; empty for any other code.
QString formationPrefix(std::int32_t fieldtype);
inline QString formationName(std::int32_t fieldtype, const QString& key) {
    return formationPrefix(fieldtype) + key;
}

} // namespace dy
