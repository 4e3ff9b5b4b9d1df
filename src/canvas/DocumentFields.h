#pragma once
// The drawing document's field machinery: the wire types, and records described as tables
// of fields that one writer and one reader walk. The tables themselves are in
// DocumentLayout.h.
#include "canvas/DocumentStreams.h"
#include "platform/Color.h"
#include "platform/Numbers.h"
#include "platform/SlotList.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>
#include <variant>

namespace dy::doc {

// How a field is stored.
enum class Wire : std::uint8_t {
    Long,    // 32-bit signed; Double members are stored through toInt32
    Double,  // 8-byte IEEE 754
    Byte,    // one byte: 1 for a true Boolean member, 0 for false; only 1 reads as true
    Boolean, // one byte, 1 or 0
    Str,     // a Long byte count, then the UTF-8 bytes
    Colour,  // three Longs: red, green, blue
    IdList,  // a Long count n, then n Doubles (an object's group ids)
};

// Which documents hold a field. Older layouts end some tails early.
enum class Gate : std::uint8_t {
    Always,
    LongFigures, // version 202 and later: the player tail's label, style and rotation
    Alignment,   // version 208 and later: the text box's alignment
};

constexpr bool gateOpen(Gate gate, std::int32_t version) noexcept {
    switch (gate) {
    case Gate::Always:
        return true;
    case Gate::LongFigures:
        return version > 201;
    case Gate::Alignment:
        return version >= 208;
    }
    return false;
}

// The range a Long is clamped into when it is read.
struct Limit {
    std::int32_t lo = std::numeric_limits<std::int32_t>::min();
    std::int32_t hi = std::numeric_limits<std::int32_t>::max();
};

// A Long reached through a getter and a setter (the pen size).
template <class R> struct IntAccess {
    std::int32_t (*get)(const R&);
    void (*set)(R&, std::int32_t);
};

template <class R>
using Member = std::variant<std::int32_t R::*, double R::*, bool R::*, QString R::*, Color R::*,
                            SlotList<double> R::*, IntAccess<R>>;

template <class R> struct Field {
    const char* name;
    Wire wire;
    Member<R> member;
    Gate gate = Gate::Always;
    Limit limit = {};
};

// The fewest bytes a field takes in a document.
constexpr qint64 minimumBytes(Wire wire) noexcept {
    switch (wire) {
    case Wire::Long:
        return 4;
    case Wire::Double:
        return 8;
    case Wire::Byte:
    case Wire::Boolean:
        return 1;
    case Wire::Str:
        return 4;
    case Wire::Colour:
        return 12;
    case Wire::IdList:
        return 4;
    }
    return 0;
}

// The fewest bytes a record of these fields takes in any layout.
template <class R> qint64 minimumBytes(std::span<const Field<R>> fields) noexcept {
    qint64 n = 0;
    for (const Field<R>& f : fields)
        if (f.gate == Gate::Always) n += minimumBytes(f.wire);
    return n;
}

template <class R> void writeField(DocumentOutput& out, const R& record, const Field<R>& f) {
    std::visit(
        [&](auto member) {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, IntAccess<R>>) {
                out.writeLong(member.get(record));
            } else {
                const auto& v = record.*member;
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::int32_t>)
                    out.writeLong(v);
                else if constexpr (std::is_same_v<V, double>) {
                    if (f.wire == Wire::Long)
                        out.writeLong(toInt32(v));
                    else
                        out.writeDouble(v);
                } else if constexpr (std::is_same_v<V, bool>) {
                    if (f.wire == Wire::Byte)
                        out.writeByte(v ? 1 : 0);
                    else
                        out.writeBoolean(v);
                } else if constexpr (std::is_same_v<V, QString>)
                    out.writeStr(v);
                else if constexpr (std::is_same_v<V, Color>)
                    out.writeColour(v);
                else if constexpr (std::is_same_v<V, SlotList<double>>) {
                    out.writeLong(v.ubound());
                    for (double id : v)
                        out.writeDouble(id);
                }
            }
        },
        f.member);
}

template <class R> void readField(DocumentInput& in, R& record, const Field<R>& f) {
    std::visit(
        [&](auto member) {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, IntAccess<R>>) {
                member.set(record, in.readLong());
            } else {
                auto& v = record.*member;
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::int32_t>) {
                    v = std::clamp(in.readLong(), f.limit.lo, f.limit.hi);
                } else if constexpr (std::is_same_v<V, double>) {
                    if (f.wire == Wire::Long)
                        v = std::clamp(in.readLong(), f.limit.lo, f.limit.hi);
                    else
                        v = in.readDouble();
                } else if constexpr (std::is_same_v<V, bool>) {
                    if (f.wire == Wire::Byte)
                        v = in.readByte() == 1;
                    else
                        v = in.readBoolean();
                } else if constexpr (std::is_same_v<V, QString>)
                    v = in.readStr();
                else if constexpr (std::is_same_v<V, Color>)
                    v = in.readColour();
                else if constexpr (std::is_same_v<V, SlotList<double>>) {
                    const std::int32_t n = in.readCount(minimumBytes(Wire::Double));
                    for (std::int32_t i = 0; i < n; ++i)
                        v.append(in.readDouble());
                }
            }
        },
        f.member);
}

// Every field, in order (writers always write the current layout).
template <class R>
void writeFields(DocumentOutput& out, const R& record, std::span<const Field<R>> fields) {
    for (const Field<R>& f : fields)
        writeField(out, record, f);
}

// The fields that a document of this version holds, in order.
template <class R>
void readFields(DocumentInput& in, R& record, std::span<const Field<R>> fields,
                std::int32_t version) {
    for (const Field<R>& f : fields)
        if (gateOpen(f.gate, version)) readField(in, record, f);
}

} // namespace dy::doc
